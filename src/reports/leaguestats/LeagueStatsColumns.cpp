// The league statistics columns.
#include "reports/leaguestats/LeagueStatsColumns.h"

namespace {

using Form = StatColumn::Form;

// Defines the statistics tables as data: each column joins its labels and value form to a small
// function that reads one figure from a LeagueTeam. A writer takes the columns from statColumns
// and the lines from passTeams for the same table, then calls statText for each cell, so its loops
// name no field. statText picks the function by form, so a column has to set the one its form
// calls: count for Count and Innings, rate for Rate.
#define COUNT(field) [](const LeagueTeam& t) -> std::int64_t { return t.field; }
// The lambdas capture nothing, which lets them convert to the plain function pointers of
// StatColumn. The explicit return type makes each match its pointer, whatever number type the
// field has.
#define RATE(field) [](const LeagueTeam& t) -> double { return t.field; }

// The order here is the order on the page. A label need not be the field's name: R reads RF here
// and RA in Pitching. Rate columns pass nullptr for count so that their function lands in the rate
// slot. RC is no average but takes the Rate form too, because that is the form that shows a double
// through a mask.
const std::vector<StatColumn> Batting = {
    {"AB", "AB", Form::Count, Mask::None, COUNT(AB)},
    {"R", "R", Form::Count, Mask::None, COUNT(RF)},
    {"H", "H", Form::Count, Mask::None, COUNT(H)},
    {"2B", "2B", Form::Count, Mask::None, COUNT(Doubles)},
    {"3B", "3B", Form::Count, Mask::None, COUNT(Triples)},
    {"HR", "HR", Form::Count, Mask::None, COUNT(HR)},
    {"RBI", "RBI", Form::Count, Mask::None, COUNT(RBI)},
    {"BB", "BB", Form::Count, Mask::None, COUNT(BB)},
    {"SO", "SO", Form::Count, Mask::None, COUNT(SO)},
    {"AVG", "Avg", Form::Rate, Mask::Rate, nullptr, RATE(Avg)},
    {"OBP", "OBP", Form::Rate, Mask::Rate, nullptr, RATE(OBP)},
    {"SLG", "SLG", Form::Rate, Mask::Rate, nullptr, RATE(SLG)},
    {"OPS", "OPS", Form::Rate, Mask::Rate, nullptr, RATE(OPS)},
    {"RC", "RC", Form::Rate, Mask::OneDecimal, nullptr, RATE(RC)},
    {"SB", "SB", Form::Count, Mask::None, COUNT(SB)},
    {"CS", "CS", Form::Count, Mask::None, COUNT(CS)},
    {"HBP", "HBP", Form::Count, Mask::None, COUNT(HBP)},
    {"SH", "SH", Form::Count, Mask::None, COUNT(SH)},
    {"SF", "SF", Form::Count, Mask::None, COUNT(SF)},
    {"GIDP", "GIDP", Form::Count, Mask::None, COUNT(GIDP)},
};

// H, BB, SO, HR and HBP read the opponents' fields, so the labels shared with Batting show
// different figures. IP reads outs, which is why it has the Innings form rather than Count.
const std::vector<StatColumn> Pitching = {
    {"W", "W", Form::Count, Mask::None, COUNT(W)},
    {"L", "L", Form::Count, Mask::None, COUNT(L)},
    {"Pct", "Pct", Form::Rate, Mask::Rate, nullptr, RATE(Pct)},
    {"ERA", "ERA", Form::Rate, Mask::TwoDecimals, nullptr, RATE(ERA)},
    {"WHIP", "WHIP", Form::Rate, Mask::TwoDecimals, nullptr, RATE(WHIP)},
    {"G", "G", Form::Count, Mask::None, COUNT(Games)},
    {"GS", "GS", Form::Count, Mask::None, COUNT(GS)},
    {"CG", "CG", Form::Count, Mask::None, COUNT(CG)},
    {"SV", "SV", Form::Count, Mask::None, COUNT(SV)},
    {"SHO", "SHO", Form::Count, Mask::None, COUNT(SHO)},
    {"IP", "IP", Form::Innings, Mask::None, COUNT(IPOuts)},
    {"H", "H", Form::Count, Mask::None, COUNT(oppH)},
    {"BB", "BB", Form::Count, Mask::None, COUNT(OppBB)},
    {"SO", "SO", Form::Count, Mask::None, COUNT(OppSO)},
    {"R", "R", Form::Count, Mask::None, COUNT(RA)},
    {"ER", "ER", Form::Count, Mask::None, COUNT(ER)},
    {"HR", "HR", Form::Count, Mask::None, COUNT(OppHR)},
    {"HBP", "HBP", Form::Count, Mask::None, COUNT(OppHBP)},
    {"AO", "AO", Form::Count, Mask::None, COUNT(PitcherAutoOuts)},
};

// G is worked out by decisions(), while the G of Pitching reads the Games field, so the two can
// differ for the same line.
const std::vector<StatColumn> Fielding = {
    {"G", "G", Form::Count, Mask::None, [](const LeagueTeam& t) -> std::int64_t { return t.decisions(); }},
    {"PO", "PO", Form::Count, Mask::None, COUNT(PutOuts)},
    {"A", "A", Form::Count, Mask::None, COUNT(Assists)},
    {"DP", "DP", Form::Count, Mask::None, COUNT(DoublePlays)},
    {"E", "E", Form::Count, Mask::None, COUNT(Errors)},
    {"PB", "PB", Form::Count, Mask::None, COUNT(PassBalls)},
    {"Opp SB", "OpSB", Form::Count, Mask::None, COUNT(OpponentSB)},
    {"Opp CS", "OpCS", Form::Count, Mask::None, COUNT(OpponentCS)},
    {"Fld Pct", "FPct", Form::Rate, Mask::Rate, nullptr, RATE(FieldingPct)},
    {"GDP", "GDP", Form::Count, Mask::None, COUNT(GreatDefensivePlays)},
};

// Kept apart from Batting so that writers walking statColumns do not get a games column; the grid
// has to add it itself.
const StatColumn BattingGames{
    "G", "G", Form::Count, Mask::None, [](const LeagueTeam& t) -> std::int64_t { return t.decisions(); }};

#undef COUNT
#undef RATE

} // namespace

// Fielding leaves the switch for the final return, so every path returns a list. The lists are
// built during static initialisation, so a static initialiser in another source file must not rely
// on them.
const std::vector<StatColumn>& statColumns(StatsTable table)
{
    switch (table) {
    case StatsTable::Batting:
        return Batting;
    case StatsTable::Pitching:
        return Pitching;
    case StatsTable::Fielding:
        break;
    }
    return Fielding;
}

const StatColumn& gridBattingGames()
{
    return BattingGames;
}

// Calls count or rate without a null check, so the column's form and its function must match. For
// innings, count gives outs: 137 stands for 45 innings and 2 outs, and inningsText does the
// conversion.
QString statText(const StatColumn& column, const LeagueTeam& line)
{
    switch (column.form) {
    case Form::Count:
        return countText(column.count(line));
    case Form::Rate:
        return maskedText(column.rate(line), column.mask);
    case Form::Innings:
        break;
    }
    return inningsText(int(column.count(line)));
}

// The reference points into `pass`, which has to outlive its use.
const std::vector<LeagueTeam>& passTeams(const LeagueStatsPass& pass, StatsTable table)
{
    switch (table) {
    case StatsTable::Batting:
        return pass.batting;
    case StatsTable::Pitching:
        return pass.pitching;
    case StatsTable::Fielding:
        break;
    }
    return pass.fielding;
}

// The leading space lets a caller append the word straight to a pass's label.
QString tableWord(StatsTable table)
{
    switch (table) {
    case StatsTable::Batting:
        return QStringLiteral(" Batting");
    case StatsTable::Pitching:
        return QStringLiteral(" Pitching");
    case StatsTable::Fielding:
        break;
    }
    return QStringLiteral(" Fielding");
}
