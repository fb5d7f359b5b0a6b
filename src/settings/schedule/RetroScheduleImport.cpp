// The Retrosheet schedule and game-log imports.
#include "settings/schedule/RetroScheduleImport.h"

#include "data/roster/TeamList.h"
#include "platform/db/Database.h"
#include "platform/sys/TextFiles.h"

#include <QDate>
#include <QHash>

namespace {

// Checks a Retrosheet file completely and only then replaces the season's schedule.
// importRetroFile has checkRetroFile read the text and readRetroGames split it; checkRetroGames
// then turns the records into team indexes and stored dates. A message that is not empty is the
// sign of failure all along this path, so replaceSchedule is reached only when it is empty.
QString aborted(const QString& what, int line)
{
    return what + QStringLiteral(" - Line ") + QString::number(line) + QStringLiteral(" - Import Aborted");
}

} // namespace

// Records are checked before the problems the reader noted, because the games read come before the
// line where reading stopped. On an abort, games still holds the records that passed until then,
// so a caller must look at message first.
RetroScheduleCheck checkRetroGames(
    const RetroGames& read, const std::vector<TeamListEntry>& teams, RetroFileKind kind, int year)
{
    RetroScheduleCheck check;
    check.games.reserve(read.games.size());
    // Returns a copy of check with the message set, so each test below can leave the function in
    // one statement.
    auto abort = [&](const QString& what, int line) {
        check.message = aborted(what, line);
        return check;
    };
    // A game already read, by date, number and clubs: the line it was on.
    QHash<QString, int> gamesRead;
    QDate firstGame;
    for (const RetroGame& game : read.games) {
        const TeamListEntry* visitor = findTeamByID(teams, game.visitor);
        if (!visitor)
            return abort(
                QStringLiteral("Import file visitor team id ") + game.visitor + QStringLiteral(" was not found"),
                game.line);
        const TeamListEntry* home = findTeamByID(teams, game.home);
        if (!home)
            return abort(
                QStringLiteral("Import file home team id ") + game.home + QStringLiteral(" was not found"), game.line);
        // Compares the list entries found, not the text of the codes.
        if (visitor == home)
            return abort(
                QStringLiteral("Import file has team id ") + game.home + QStringLiteral(" as visitor and home team"),
                game.line);
        const QString date = retroDateText(game.date);
        // Must come before the year and QDate are taken: a date that passes is eight digits and a
        // real day, so both conversions below succeed.
        if (date.isEmpty())
            return abort(QStringLiteral("Import file date is not valid"), game.line);
        const int gameYear = game.date.left(4).toInt();
        const QDate gameDate = QDate::fromString(game.date, QStringLiteral("yyyyMMdd"));
        // Without a given year the first record sets it, and the later records are held to that
        // year.
        if (year == 0)
            year = gameYear;
        // A season begun in its year, as a winter league's or one the schedule editor ran past the
        // new year (its export writes it so), may run on into the next, up to a year from its first game.
        const bool seasonGoesOn = firstGame.isValid() && gameDate > firstGame && gameDate < firstGame.addYears(1);
        // Set once, by the first record in the season's year, and after seasonGoesOn was worked
        // out. With year 2024 and a first game on 20241015, 20250110 passes but 20251015 does not,
        // as the end is excluded. A 2025 record before any 2024 one aborts.
        if (!firstGame.isValid() && gameYear == year)
            firstGame = gameDate;
        if (gameYear != year && !seasonGoesOn)
            return abort(QStringLiteral("Import file date ") + date + QStringLiteral(" is not in ")
                    + QString::number(year) + QStringLiteral(", the season's year"),
                game.line);
        // With an empty number two games of the same clubs on one day cannot be told from a
        // repeat, so both are kept.
        if (!game.number.isEmpty()) {
            const QString key = game.date + QLatin1Char(',') + game.number + QLatin1Char(',') + visitor->teamID
                + QLatin1Char(',') + home->teamID;
            if (const auto first = gamesRead.constFind(key); first != gamesRead.constEnd())
                return abort(
                    QStringLiteral("Import file repeats the game of line ") + QString::number(*first), game.line);
            gamesRead.insert(key, game.line);
        }
        check.games.push_back({date, visitor->TeamIdx, home->TeamIdx});
    }
    // From here on every record read has passed; what remains are the reader's findings. A file
    // cut short by a Ctrl-Z is reported as ending inside a game before the mark itself is named.
    if (read.shortRecordLine != 0)
        return abort(QStringLiteral("Import file ends in the middle of a game"), read.shortRecordLine);
    if (read.wrongCountLine != 0)
        return abort(wrongItemCountText(read, kind), read.wrongCountLine);
    if (read.endMarkLine != 0)
        return abort(QStringLiteral("Import file goes on after its end-of-file mark (Ctrl-Z)"), read.endMarkLine);
    // There is no line to name here, so the text is not built by aborted().
    if (check.games.empty())
        check.message = QStringLiteral("Import file holds no games - Import Aborted");
    return check;
}

RetroScheduleCheck checkRetroFile(
    const QString& path, const std::vector<TeamListEntry>& teams, RetroFileKind kind, int year)
{
    // Asked before the file is read as text; its message is passed on as it stands, without a line
    // number.
    if (const std::optional<QString> wide = wideTextFileProblem(path)) {
        RetroScheduleCheck check;
        check.message = *wide;
        return check;
    }
    const auto text = readTextFile(path);
    if (!text) {
        RetroScheduleCheck check;
        check.message = QStringLiteral("Import file could not be read - Import Aborted");
        return check;
    }
    return checkRetroGames(readRetroGames(*text, kind), teams, kind, year);
}

ScheduleImportResult importRetroFile(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path, RetroFileKind kind, int year)
{
    ScheduleImportResult result;
    const RetroScheduleCheck check = checkRetroFile(path, teams, kind, year);
    if (!check.message.isEmpty()) {
        result.message = check.message;
        return result;
    }
    // The only write of the import. If it raises, no result is returned, so succeeded is never set
    // for a schedule that was not replaced.
    replaceSchedule(season, check.games);
    result.succeeded = true;
    result.games = int(check.games.size());
    return result;
}

ScheduleImportResult ImportRetroSchedule(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path, int year)
{
    return importRetroFile(season, teams, path, RetroFileKind::Schedule, year);
}

// DISTINCT gives one row for each different yearID, a null one included, so a season of one year
// gives a single row. The 0 returned in doubtful cases is also the value that makes
// checkRetroGames take the first game's year.
int seasonYearOfTeams(Database& season)
{
    auto rs = season.openRecordset(QStringLiteral("SELECT DISTINCT yearID FROM ZOLTTeams"));
    int year = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const Value& held = rs["yearID"];
        const int teamYear = held.isNull() ? 0 : int(held.toInteger());
        // A null counts as 0 and ends the search. With 2023 and 2024 the first sets year and the
        // second differs, so the result is 0.
        if (teamYear <= 0 || (year != 0 && teamYear != year))
            return 0;
        year = teamYear;
    }
    return year;
}

ScheduleImportResult ImportRetroGameLogSchedule(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path, int year)
{
    return importRetroFile(season, teams, path, RetroFileKind::GameLog, year);
}
