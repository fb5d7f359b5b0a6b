// The statistics of one team, computed once for the window's views and every writer: the
// batters, the pitchers' batting and pitching lines (a pitcher who stands twice on the roster
// shown once), the splits against left- and right-handed pitching, the fielding lines by
// position, and the team's own totals.
#pragma once

#include "data/TeamFieldingStats.h"
#include "data/roster/RosterLoadRules.h"
#include "reports/teamstats/TeamTotals.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/PitcherRecord.h"

#include <QString>

#include <vector>

struct BattingLine {
    QString name;
    bool noLongerWithTeam = false;
    int G = 0;
    int AB = 0;
    int R = 0;
    int H = 0;
    int Doubles = 0;
    int Triples = 0;
    int HR = 0;
    int RBI = 0;
    int BB = 0;
    int SO = 0;
    int SB = 0;
    int CS = 0;
    int HBP = 0;
    int SH = 0;
    int SF = 0;
    int GIDP = 0;
    double Avg = 0;
    double OBP = 0;
    double SLG = 0;
    double OPS = 0;
    double RC = 0;
};

// A batter's line against one hand of pitcher; the split's RBI is shown nowhere.
struct SplitLine {
    QString name;
    bool noLongerWithTeam = false;
    int AB = 0;
    int H = 0;
    int Doubles = 0;
    int Triples = 0;
    int HR = 0;
    int BB = 0;
    int SO = 0;
    int HBP = 0;
    int SH = 0;
    int SF = 0;
    int GIDP = 0;
    double Avg = 0;
    double OBP = 0;
    double SLG = 0;
    double OPS = 0;
    double RC = 0;
};

struct PitchingLine {
    QString name;
    bool noLongerWithTeam = false;
    int W = 0;
    int L = 0;
    double Pct = 0;
    double ERA = 0;
    double WHIP = 0;
    int Games = 0;
    int GS = 0;
    int CG = 0;
    int SV = 0;
    int SHO = 0;
    int IPOuts = 0;
    int H = 0;
    int BB = 0;
    int SO = 0;
    int R = 0;
    int ER = 0;
    int HR = 0;
    int HBP = 0;
    int BF = 0;
    int AO = 0;
};

struct FieldingLine {
    QString name;
    int G = 0;
    int PO = 0;
    int A = 0;
    int DP = 0;
    int E = 0;
    int PB = 0;
    int OppSB = 0;
    int OppCS = 0;
    double FieldingPct = 0;
    int GDP = 0;
};

// One position's lines: "P" for the code "P ", "C" for "C " (the catchers' layout, with passed
// balls and the opponents' steals), then "1B" ... "RF".
struct FieldingGroup {
    QString title;
    QString code;
    bool catcherLayout = false;
    std::vector<FieldingLine> lines;
};

struct TeamStatsModel {
    QString teamName; // the title the place gives the team
    QString logoPath; // empty: no logo
    std::vector<BattingLine> batters;
    std::vector<BattingLine> pitcherBatting;
    std::vector<PitchingLine> pitchers;
    std::vector<SplitLine> vsLeft;
    std::vector<SplitLine> vsRight;
    std::vector<FieldingGroup> fielding; // the nine positions in order
    TeamTotals totals;
};

// The model of a team's loaded records. Lines keep the roster's order. A pitcher whose name
// (compared exactly, letter case included) stands on two records is one batting and one
// pitching line at the first record's place, the counts summed and the rates computed from the
// sums, marked by the first record; a third record of the name adds nothing. Pitchers' fielding
// lines pair the same way, but only with another "P " line; other positions never pair. A line
// of any other position code is in no group. Stored rates stand for a line of one record.
TeamStatsModel buildTeamStats(const std::vector<BatterRecord>& batters, const std::vector<PitcherRecord>& pitchers,
    const std::vector<FieldingStatsRecord>& fielding, const TeamTotals& totals);

// The team to read: its index and code in the source's team table.
struct ReportTeam {
    std::int32_t teamIdx = 0;
    QString teamId;
};

// What was read of a team: its model, and whether its totals row was found (exactly one row;
// otherwise the totals are zeros and the caller says "Team data error - contact Tarquel").
struct LoadedTeamStats {
    TeamStatsModel model;
    bool totalsFound = false;
};

// Reads the team's batters, pitchers and fielding lines under the roster rules (the tournament's
// figures laid over the season's when the rules say so), its totals from the source's team
// table and its logo from ZOLTTeams, and builds the model. Raises DbError.
LoadedTeamStats loadTeamStats(Database& season, Source source, const RosterLoadRules& rules, const ReportTeam& team);
