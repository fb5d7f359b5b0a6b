// Finding and removing the saved games of a season's or its tournament's scheduled games.
#include "game/save/ScheduleSavedGames.h"

#include "game/save/SavedGame.h"
#include "game/seams/GameFiles.h"
#include "platform/db/Database.h"

#include <algorithm>
#include <cstdint>

namespace {

// Walks one schedule in GameID order and keeps a save path only when the parsed file holds the
// row's two clubs on the same sides and the other schedule has no such game under that number. The
// public finders differ in the tables they hand to savedGamesOf, and one adds a filter of GameIDs.
// Finding deletes nothing; RemoveSavedGameFiles works from the paths alone, so they must be
// gathered while the schedule rows still stand.
struct GameClubs {
    std::int32_t gameId = 0;
    std::int32_t visitors = 0;
    std::int32_t home = 0;
    QString visitorsId, homeId;
};

// Number and teamID must both agree, so a club number since given to another team does not match.
// Only the saved teamID is trimmed here; the caller passes `teamId` trimmed.
bool sameClub(const GameSide& side, std::int32_t teamIdx, const QString& teamId)
{
    return side.TeamIdx == teamIdx && side.Team.teamID.trimmed().compare(teamId, Qt::CaseInsensitive) == 0;
}

// A schedule and the club table its team numbers refer to; `other` is the schedule that numbers
// its games alike.
struct ScheduleTables {
    QString schedule, teams, other;
};

// Whether the other schedule gives the game's number to the same clubs on the same sides.
bool otherGameOfTheseClubs(Database& season, const QString& other, const GameClubs& game)
{
    if (!season.tableExists(other))
        return false;
    return season
               .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GameID = ? AND VisitorTeamIndex = ? AND "
                                      "HomeTeamIndex = ?")
                           .arg(other),
                   {game.gameId, game.visitors, game.home})
               .toInt64()
        > 0;
}

QStringList savedGamesOf(Database& season, GameFiles& files, const QString& dataPath, const QString& seasonName,
    const ScheduleTables& tables, const std::vector<std::int32_t>* onlyGames = nullptr)
{
    QStringList found;
    if (!season.tableExists(tables.schedule) || !season.tableExists(tables.teams))
        return found;
    // A club number with no row in the club table yields a NULL teamID, read below as empty text,
    // which matches only a blank saved teamID.
    Recordset rs = season.openRecordset(
        QStringLiteral("SELECT s.GameID, s.VisitorTeamIndex, s.HomeTeamIndex, "
                       "(SELECT teamID FROM %2 WHERE TeamIdx = s.VisitorTeamIndex), "
                       "(SELECT teamID FROM %2 WHERE TeamIdx = s.HomeTeamIndex) "
                       "FROM %1 s WHERE s.VisitorTeamIndex > 0 AND s.HomeTeamIndex > 0 ORDER BY s.GameID")
            .arg(tables.schedule, tables.teams));
    for (; !rs.eof(); rs.moveNext()) {
        const GameClubs game{rs.field(0).toLong(), rs.field(1).toLong(), rs.field(2).toLong(),
            rs.field(3).orIfNull(QString()).toText().trimmed(), rs.field(4).orIfNull(QString()).toText().trimmed()};
        // A null `onlyGames` lets all rows through; an empty list lets none through.
        if (onlyGames && std::find(onlyGames->begin(), onlyGames->end(), game.gameId) == onlyGames->end())
            continue;
        const QString path = SavedGameFile(dataPath, seasonName, game.gameId, false);
        // A GameID on two rows gives the same path twice; it is listed once, though a row that
        // failed to match leaves the next one its chance.
        if (found.contains(path) || !files.exists(path))
            continue;
        const std::optional<QByteArray> bytes = files.read(path);
        if (!bytes)
            continue;
        const SavedGameParse parse = ParseSavedGame(*bytes);
        if (!parse.saved)
            continue;
        const GameState& saved = *parse.saved->game;
        if (!sameClub(saved.Visitor, game.visitors, game.visitorsId) || !sameClub(saved.Home, game.home, game.homeId))
            continue;
        // If both schedules have game 5 as club 3 at club 7, SaveGame5.txt could belong to either,
        // so neither finder lists it.
        if (otherGameOfTheseClubs(season, tables.other, game))
            continue;
        found << path;
    }
    return found;
}

} // namespace

QStringList TourneySavedGameFiles(
    Database& season, GameFiles& files, const QString& dataPath, const QString& seasonName)
{
    return savedGamesOf(season, files, dataPath, seasonName,
        {QStringLiteral("TourneySchedule"), QStringLiteral("TourneyTeams"), QStringLiteral("Schedule")});
}

QStringList SeasonSavedGameFiles(Database& season, GameFiles& files, const QString& dataPath, const QString& seasonName)
{
    return savedGamesOf(season, files, dataPath, seasonName,
        {QStringLiteral("Schedule"), QStringLiteral("ZOLTTeams"), QStringLiteral("TourneySchedule")});
}

QStringList SeasonSavedGameFilesOf(Database& season, GameFiles& files, const QString& dataPath,
    const QString& seasonName, const std::vector<std::int32_t>& gameIds)
{
    return savedGamesOf(season, files, dataPath, seasonName,
        {QStringLiteral("Schedule"), QStringLiteral("ZOLTTeams"), QStringLiteral("TourneySchedule")}, &gameIds);
}

QStringList RemoveSavedGameFiles(GameFiles& files, const QStringList& paths)
{
    QStringList kept;
    // A file already gone counts as removed, so a repeated path is not reported as kept.
    for (const QString& path : paths)
        if (files.exists(path) && !files.remove(path))
            kept << path;
    return kept;
}
