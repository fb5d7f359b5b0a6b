// The Retrosheet schedule and game-log imports.
#include "settings/schedule/RetroScheduleImport.h"

#include "data/roster/TeamList.h"
#include "platform/sys/TextFiles.h"

namespace {

QString aborted(const QString& what, int line)
{
    return what + QStringLiteral(" - Line ") + QString::number(line) + QStringLiteral(" - Import Aborted");
}

} // namespace

RetroScheduleCheck checkRetroGames(const RetroGames& read, const std::vector<TeamListEntry>& teams)
{
    RetroScheduleCheck check;
    check.games.reserve(read.games.size());
    for (const RetroGame& game : read.games) {
        const TeamListEntry* visitor = findTeamByID(teams, game.visitor);
        if (!visitor) {
            check.message = aborted(
                QStringLiteral("Import file visitor team id ") + game.visitor + QStringLiteral(" was not found"),
                game.line);
            return check;
        }
        const TeamListEntry* home = findTeamByID(teams, game.home);
        if (!home) {
            check.message = aborted(
                QStringLiteral("Import file home team id ") + game.home + QStringLiteral(" was not found"), game.line);
            return check;
        }
        const QString date = retroDateText(game.date);
        if (date.isEmpty()) {
            check.message = aborted(QStringLiteral("Import file date is not valid"), game.line);
            return check;
        }
        check.games.push_back({date, visitor->TeamIdx, home->TeamIdx});
    }
    if (read.shortRecordLine != 0)
        check.message = aborted(QStringLiteral("Import file ends in the middle of a game"), read.shortRecordLine);
    return check;
}

ScheduleImportResult importRetroFile(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path, RetroFileKind kind)
{
    ScheduleImportResult result;
    const auto text = readTextFile(path);
    if (!text) {
        result.message = QStringLiteral("Import file could not be read - Import Aborted");
        return result;
    }
    const RetroScheduleCheck check = checkRetroGames(readRetroGames(*text, kind), teams);
    if (!check.message.isEmpty()) {
        result.message = check.message;
        return result;
    }
    replaceSchedule(season, check.games);
    result.succeeded = true;
    result.games = int(check.games.size());
    return result;
}

ScheduleImportResult ImportRetroSchedule(Database& season, const std::vector<TeamListEntry>& teams, const QString& path)
{
    return importRetroFile(season, teams, path, RetroFileKind::Schedule);
}

ScheduleImportResult ImportRetroGameLogSchedule(
    Database& season, const std::vector<TeamListEntry>& teams, const QString& path)
{
    return importRetroFile(season, teams, path, RetroFileKind::GameLog);
}
