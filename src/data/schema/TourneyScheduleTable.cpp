// TourneySchedule: one row per game of every series of the tournament's bracket, laid down when
// the bracket is set up, with the series' place in the bracket and, once played, the result and
// both sides' totals. The fields of the first layout (100) come first, then those the two
// widenings appended.
#include "data/schema/SeasonSchema.h"

std::vector<FieldDef> tourneyScheduleAppendedFields()
{
    std::vector<FieldDef> fields = scheduleAppendedFields();
    fields.push_back(byteField("AdvanceToSeriesNbrL", 0));
    fields.push_back(yesNoField("LosersBracket", false));
    return fields;
}

TableSchema tourneyScheduleTable()
{
    using T = FieldType;
    TableSchema table;
    table.def.name = QStringLiteral("TourneySchedule");
    auto& f = table.def.fields;
    // The result file names hold no value until the game is posted.
    f = {
        plainField("GameID", T::Long),
        plainField("GameDate", T::Text, 10), // "mm/dd/yyyy"
        longField("VisitorTeamIndex", 0),
        integerField("VisitorLineupNbr", 0),
        longField("HomeTeamIndex", 0),
        integerField("HomeLineupNbr", 0),
        byteField("VisitorScore", 0),
        byteField("HomeScore", 0),
        byteField("Innings", 0),
        yesNoField("Played", false),
        yesNoField("Imported", false),
        yesNoField("Exported", false),
        plainField("ResultsFile1", T::Text, 255),
        plainField("ResultsFile2", T::Text, 255),
    };
    appendGameTotalsFields(f);
    f.push_back(byteField("SeriesNbr", 0));
    f.push_back(byteField("AdvanceToSeriesNbr", 0));
    f.push_back(byteField("TourneyRound", 0));
    f.push_back(byteField("NbrOfRounds", 0));
    f.push_back(byteField("GamesNeededToWin", 0));
    f.push_back(yesNoField("GameNotNeeded", false));
    for (auto& field : tourneyScheduleAppendedFields())
        f.push_back(field);
    return table;
}
