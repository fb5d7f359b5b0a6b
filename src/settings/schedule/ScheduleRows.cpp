// Reading and writing Schedule rows.
#include "settings/schedule/ScheduleRows.h"

#include "data/ScheduleDates.h"
#include "platform/db/Database.h"

namespace {

// Played is not named here, so a new row gets the table's own default; the reads in this file take
// a null there as unplayed.
const QString InsertGame = QStringLiteral(
    "INSERT INTO Schedule (GameDate, VisitorTeamIndex, VisitorLineupNbr, HomeTeamIndex, HomeLineupNbr) "
    "VALUES (?, ?, 0, ?, 0)");

// Opens no transaction itself. Its callers hold one, or a failure in the middle would leave the
// earlier games in the table.
void insertGames(Database& season, const std::vector<NewGame>& games)
{
    for (const NewGame& game : games)
        season.execute(InsertGame, {game.GameDate, game.VisitorTeamIndex, game.HomeTeamIndex});
}

} // namespace

std::vector<ScheduledGame> readSchedule(Database& season)
{
    std::vector<ScheduledGame> games;
    // GameID settles the order of games on one date, so a doubleheader comes out the same way at
    // each read.
    auto rs = season.openRecordset(QStringLiteral("SELECT GameID, GameDate, VisitorTeamIndex, VisitorLineupNbr, "
                                                  "HomeTeamIndex, HomeLineupNbr, Played FROM Schedule ORDER BY ")
        + QLatin1String(ScheduleDateOrder) + QStringLiteral(", GameID"));
    for (; !rs.eof(); rs.moveNext()) {
        ScheduledGame game;
        game.GameID = rs["GameID"].toLong();
        game.GameDate = rs["GameDate"].toText();
        // The stored text is kept beside the parsed date, so a text that is no date can still be
        // shown or compared.
        game.date = scheduleDate(game.GameDate);
        game.VisitorTeamIndex = rs["VisitorTeamIndex"].orIfNull(0).toLong();
        game.VisitorLineupNbr = rs["VisitorLineupNbr"].orIfNull(0).toInteger();
        game.HomeTeamIndex = rs["HomeTeamIndex"].orIfNull(0).toLong();
        game.HomeLineupNbr = rs["HomeLineupNbr"].orIfNull(0).toInteger();
        game.Played = rs["Played"].orIfNull(0).toFlag();
        games.push_back(game);
    }
    return games;
}

int countUnplayedGames(Database& season)
{
    // A null Played counts as unplayed, in step with readSchedule, which reads it as 0.
    return season.scalar(QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE Played = 0 OR Played IS NULL")).toLong();
}

void addScheduledGames(Database& season, const std::vector<NewGame>& games)
{
    Transaction transaction(season);
    insertGames(season, games);
    transaction.commit();
}

// Day offsets start at 0: from January 30 a count of 3 gives 01/30, 01/31 and 02/01. A count of 0
// or less gives an empty list.
std::vector<NewGame> consecutiveGames(QDate first, int count, qint32 visitorTeamIdx, qint32 homeTeamIdx)
{
    std::vector<NewGame> games;
    for (int k = 0; k < count; ++k)
        games.push_back({scheduleDateText(first.addDays(k)), visitorTeamIdx, homeTeamIdx});
    return games;
}

bool deleteScheduledGames(Database& season, const std::vector<qint32>& gameIds)
{
    // Returning before commit drops the deletions already made. A GameID listed twice also ends in
    // false, as its second DELETE finds no row.
    Transaction transaction(season);
    for (const qint32 gameId : gameIds)
        if (season.execute(QStringLiteral("DELETE FROM Schedule WHERE GameID = ?"), {gameId}) != 1)
            return false;
    transaction.commit();
    return true;
}

// Has no transaction of its own, so replaceSchedule can run it inside the one that also adds the
// new games.
void DeleteAllScheduleRows(Database& season)
{
    season.execute(QStringLiteral("DELETE FROM Schedule"));
}

void replaceSchedule(Database& season, const std::vector<NewGame>& games)
{
    // The deletion and the insertions share this transaction; committing between them could leave
    // an empty schedule if an insertion fails.
    Transaction transaction(season);
    DeleteAllScheduleRows(season);
    insertGames(season, games);
    transaction.commit();
}
