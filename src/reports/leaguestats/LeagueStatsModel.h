// The league statistics: every team's batting, pitching and fielding line as stored, in three
// orders, grouped into passes (each league, then every team) that close with totals whose rates
// are computed from the summed counts.
#pragma once

#include "reports/kit/ReportSource.h"

#include <QString>

#include <cstdint>
#include <vector>

class Database;

// One team's row of the teams table, or the totals of a pass (name "Totals", counts summed, rates
// recomputed). The rates of a team are as stored, never recomputed.
struct LeagueTeam {
    QString fullName;
    int lgIdx = 0;
    std::int64_t W = 0;
    std::int64_t L = 0;
    // batting
    std::int64_t RF = 0; // runs scored
    std::int64_t AB = 0;
    std::int64_t H = 0;
    std::int64_t Doubles = 0; // 2B
    std::int64_t Triples = 0; // 3B
    std::int64_t HR = 0;
    std::int64_t RBI = 0;
    std::int64_t BB = 0;
    std::int64_t SO = 0;
    std::int64_t SB = 0;
    std::int64_t CS = 0;
    std::int64_t HBP = 0;
    std::int64_t SH = 0;
    std::int64_t SF = 0;
    std::int64_t GIDP = 0;
    double Avg = 0;
    double OBP = 0;
    double SLG = 0;
    double OPS = 0;
    double RC = 0;
    // pitching
    std::int64_t RA = 0; // runs allowed
    std::int64_t Games = 0; // appearances of the team's pitchers
    std::int64_t GS = 0;
    std::int64_t CG = 0;
    std::int64_t SV = 0;
    std::int64_t SHO = 0;
    std::int64_t IPOuts = 0;
    std::int64_t oppH = 0;
    std::int64_t OppBB = 0;
    std::int64_t OppSO = 0;
    std::int64_t ER = 0;
    std::int64_t OppHR = 0;
    std::int64_t OppHBP = 0;
    std::int64_t PitcherAutoOuts = 0;
    double Pct = 0;
    double ERA = 0;
    double WHIP = 0;
    // fielding
    std::int64_t PutOuts = 0;
    std::int64_t Assists = 0;
    std::int64_t Errors = 0;
    std::int64_t DoublePlays = 0;
    std::int64_t PassBalls = 0;
    std::int64_t OpponentSB = 0;
    std::int64_t OpponentCS = 0;
    std::int64_t GreatDefensivePlays = 0;
    double FieldingPct = 0;

    // Decisions: W + L, the "G" of a batting or fielding line.
    std::int64_t decisions() const { return W + L; }
};

// The teams of one pass in the three orders, and their totals.
struct LeagueStatsPass {
    QString label; // the league's short name, or the season's name for every team
    int lgIdx = 0; // 0: every team
    std::vector<LeagueTeam> batting; // batting average, best first
    std::vector<LeagueTeam> pitching; // earned run average, lowest first
    std::vector<LeagueTeam> fielding; // fielding percentage, best first
    LeagueTeam totals;
};

struct LeagueStatsModel {
    QString seasonName;
    // Each league in the order of the Leagues table, then every team (the last pass).
    std::vector<LeagueStatsPass> passes;

    const LeagueStatsPass& allTeams() const { return passes.back(); }
};

struct LeagueStatsOptions {
    // A pass per league before the pass of every team; the export opened from the tournament
    // window has none.
    bool leaguePasses = true;
};

// Reads the source's teams table three times (by Avg descending, ERA ascending and FieldingPct
// descending, ties in stored order) and the leagues, and builds the passes. A value the table
// does not hold reads 0. An empty table gives passes without teams and totals of 0.
LeagueStatsModel buildLeagueStats(
    Database& db, Source source, const QString& seasonName, const LeagueStatsOptions& options = {});

// The totals of the teams: every count summed, the rates computed from the sums (Avg, OBP
// without sacrifice flies, SLG, OPS = OBP + SLG, RC = OBP x SLG x AB; Pct; ERA over innings of
// 0.333 and 0.667; WHIP over exact outs; the fielding percentage), each 0 when its divisor is.
LeagueTeam leagueTotals(const std::vector<LeagueTeam>& teams);

// The name of the workbook's sheet: the season's first 17 characters, then " League Stats".
QString leagueStatsSheetName(const QString& seasonName);
