// The columns of the three league statistics tables, as every writer and the window's grid show
// them: the label, the form of the value, and where it comes from in a team line.
#pragma once

#include "reports/kit/ReportFormat.h"
#include "reports/leaguestats/LeagueStatsModel.h"

#include <vector>

enum class StatsTable { Batting, Pitching, Fielding };

struct StatColumn {
    enum class Form { Count, Rate, Innings };

    const char* label; // as the files head it
    const char* gridLabel; // as the window's grid heads it
    Form form = Form::Count;
    Mask mask = Mask::None; // of a rate
    std::int64_t (*count)(const LeagueTeam&) = nullptr; // a count, or the outs of the innings
    double (*rate)(const LeagueTeam&) = nullptr;
};

// The columns after the team's name, in order. The window's batting grid has a "G" (W + L)
// before them (gridBattingGames).
const std::vector<StatColumn>& statColumns(StatsTable table);
const StatColumn& gridBattingGames();

// The value of a team line or a totals line as written: a count in digits, a rate through its
// mask, innings of outs. A totals line's counts are the sums of its column, the pitching "G" (the
// pitchers' appearances) among them.
QString statText(const StatColumn& column, const LeagueTeam& line);

// The teams of a pass for one table, in that table's order.
const std::vector<LeagueTeam>& passTeams(const LeagueStatsPass& pass, StatsTable table);
// " Batting", " Pitching" or " Fielding".
QString tableWord(StatsTable table);
