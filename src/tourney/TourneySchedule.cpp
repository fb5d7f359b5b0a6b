// Writing the bracket's games.
#include "tourney/TourneySchedule.h"

#include "data/ScheduleDates.h"
#include "data/TourneyTables.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/Database.h"
#include "tourney/KnownFields.h"

#include <utility>
#include <vector>

namespace {

// Innings and every total of both sides, which a new game holds at 0, and the flags it holds
// false. The result files stay empty.
std::vector<std::pair<QString, Value>> unplayedValues()
{
    // The names of the totals come from the same field lists as the schema, so a total added there
    // also starts at 0 here.
    std::vector<FieldDef> totals;
    appendGameTotalsFields(totals);
    for (const FieldDef& field : scheduleAppendedFields())
        totals.push_back(field);
    std::vector<std::pair<QString, Value>> values = {{QStringLiteral("Innings"), 0}};
    for (const FieldDef& field : totals)
        values.emplace_back(field.name, 0);
    for (const char* flag : {"Played", "Imported", "Exported", "GameNotNeeded"})
        values.emplace_back(QLatin1String(flag), false);
    return values;
}

} // namespace

std::int32_t firstTourneyGameID(Database& db, bool postSeason)
{
    // Outside a post season the numbers start at 1 and Schedule is not read.
    if (!postSeason)
        return 1;
    // MAX gives null for an empty table, which becomes 0 and so number 1; a highest GameID of 162
    // gives 163.
    return std::int32_t(db.scalar(QStringLiteral("SELECT MAX(GameID) FROM Schedule")).orIfNull(0).toLong()) + 1;
}

QDate lastRegularSeasonDay(Database& db)
{
    // Sorts by ScheduleDateOrder rather than by the GameDate text itself, and takes the last day
    // from the top of the descending order.
    const Value last = db.scalar(
        QStringLiteral("SELECT GameDate FROM Schedule ORDER BY %1 DESC LIMIT 1").arg(QLatin1String(ScheduleDateOrder)));
    return last.isNull() ? QDate() : scheduleDate(last.toText());
}

void CreateTourneySchedule(Database& db, const BracketSettings& settings, bool postSeason)
{
    // Covers the changes to the table as well as its rows, so a failure at any later step leaves
    // both as they were.
    Transaction transaction(db);
    createMissingTourneyTables(db);
    appendMissingTourneyFields(db);
    // The games are worked out before the old rows are deleted, so settings that make no bracket
    // are refused first. The first number depends on Schedule, not on the rows about to go.
    const std::vector<TourneyGameRow> games = generateBracket(settings, firstTourneyGameID(db, postSeason));
    // Read after the missing fields are appended, so that the definition includes them.
    const TableDef stored = db.tableDef(QStringLiteral("TourneySchedule"));
    db.execute(QStringLiteral("DELETE FROM TourneySchedule"));
    // The same for every game, so the list is built once and added to each row's own values.
    const auto unplayed = unplayedValues();
    for (const TourneyGameRow& game : games) {
        std::vector<std::pair<QString, Value>> values = {
            {QStringLiteral("SeriesNbr"), game.SeriesNbr},
            {QStringLiteral("AdvanceToSeriesNbr"), game.AdvanceToSeriesNbr},
            {QStringLiteral("AdvanceToSeriesNbrL"), game.AdvanceToSeriesNbrL},
            {QStringLiteral("LosersBracket"), game.LosersBracket},
            {QStringLiteral("GameID"), game.GameID},
            {QStringLiteral("GameDate"), scheduleDateText(game.GameDate)},
            {QStringLiteral("VisitorTeamIndex"), game.VisitorTeamIndex},
            {QStringLiteral("VisitorLineupNbr"), 0},
            {QStringLiteral("HomeTeamIndex"), game.HomeTeamIndex},
            {QStringLiteral("HomeLineupNbr"), 0},
            {QStringLiteral("VisitorScore"), 0},
            {QStringLiteral("HomeScore"), 0},
            {QStringLiteral("TourneyRound"), game.TourneyRound},
            {QStringLiteral("NbrOfRounds"), game.NbrOfRounds},
            {QStringLiteral("GamesNeededToWin"), game.GamesNeededToWin},
        };
        // The row's own values and the unplayed ones must not name the same field, or it would
        // stand in the list twice.
        values.insert(values.end(), unplayed.begin(), unplayed.end());
        insertKnownFields(db, stored, values);
    }
    // Nothing is kept until all games are in.
    transaction.commit();
}
