// Schedule: one row per game of the regular season, scheduled and, once played, with its result
// and both sides' totals. The four fields an upgrade appends to an older layout of 95 end it.
#include "data/schema/SeasonSchema.h"

namespace {

const char* const sideStatistics[] = {"AB", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH",
    "SF", "GIDP", "Games", "GS", "CG", "SHO", "SV", "BS", "IPOuts", "OppH", "OppHR", "ER", "OppBB", "OppSO", "OppIBB",
    "WP", "OppHBP", "BK", "GF", "OppAB"};
const char* const sideFielding[]
    = {"PutOuts", "Assists", "Errors", "DoublePlays", "PassBalls", "OpponentSB", "OpponentCS"};

} // namespace

void appendGameTotalsFields(std::vector<FieldDef>& fields)
{
    for (const char* side : {"Visitor", "Home"})
        for (const char* statistic : sideStatistics)
            fields.push_back(integerField(QLatin1String(side) + QLatin1String(statistic), 0));
    for (const char* side : {"Visitor", "Home"})
        for (const char* statistic : sideFielding)
            fields.push_back(integerField(QLatin1String(side) + QLatin1String(statistic), 0));
}

std::vector<FieldDef> scheduleAppendedFields()
{
    return {integerField("VisitorGreatDefensivePlays", 0), integerField("HomeGreatDefensivePlays", 0),
        integerField("VisitorPitcherAutoOuts", 0), integerField("HomePitcherAutoOuts", 0)};
}

TableSchema scheduleTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("Schedule");
    auto& f = table.def.fields;
    f = {
        counterField("GameID"),
        plainField("GameDate", FieldType::Text, 10), // "mm/dd/yyyy"
        longField("VisitorTeamIndex", 0),
        longField("HomeTeamIndex", 0),
        integerField("VisitorLineupNbr", 0),
        integerField("HomeLineupNbr", 0),
        byteField("VisitorScore", 0),
        byteField("HomeScore", 0),
        byteField("Innings", 0),
        yesNoField("Played", false),
        yesNoField("Imported", false),
        yesNoField("Exported", false),
        textField("ResultsFile1", 255, ""),
        textField("ResultsFile2", 255, ""),
        yesNoField("DivGame", false),
    };
    appendGameTotalsFields(f);
    for (auto& field : scheduleAppendedFields())
        f.push_back(field);
    // The games of one team, which its streaks are replayed from.
    table.indexes = {{QStringLiteral("ScheduleVisitor"), {QStringLiteral("VisitorTeamIndex")}},
        {QStringLiteral("ScheduleHome"), {QStringLiteral("HomeTeamIndex")}}};
    return table;
}
