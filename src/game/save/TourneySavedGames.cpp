// Finding and removing a tournament's saved games.
#include "game/save/TourneySavedGames.h"

#include "game/save/SavedGame.h"
#include "game/seams/GameFiles.h"
#include "platform/db/Database.h"

#include <cstdint>

namespace {

// Lists the saves of tournament games by joining three sources: the TourneySchedule row gives
// number and clubs, the file found under that number shows who really played, and Schedule tells
// whether the season has the same pairing there. A path must pass all three checks to be listed.
// Removal is a separate step on the returned paths and reports those that remain.
struct GameClubs {
    std::int32_t gameId = 0;
    std::int32_t visitors = 0;
    std::int32_t home = 0;
    QString visitorsId, homeId;
};

bool sameClub(const GameSide& side, std::int32_t teamIdx, const QString& teamId)
{
    return side.TeamIdx == teamIdx && side.Team.teamID.trimmed().compare(teamId, Qt::CaseInsensitive) == 0;
}

bool seasonGameOfTheseClubs(Database& season, const GameClubs& game)
{
    // Without a Schedule table no season game can compete for the file, and the query is not run.
    if (!season.tableExists(QStringLiteral("Schedule")))
        return false;
    return season
               .scalar(QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE GameID = ? AND VisitorTeamIndex = ? AND "
                                      "HomeTeamIndex = ?"),
                   {game.gameId, game.visitors, game.home})
               .toInt64()
        > 0;
}

} // namespace

QStringList TourneySavedGameFiles(
    Database& season, GameFiles& files, const QString& dataPath, const QString& seasonName)
{
    QStringList found;
    if (!season.tableExists(QStringLiteral("TourneySchedule")) || !season.tableExists(QStringLiteral("TourneyTeams")))
        return found;
    Recordset rs = season.openRecordset(QStringLiteral(
        "SELECT s.GameID, s.VisitorTeamIndex, s.HomeTeamIndex, "
        "(SELECT teamID FROM TourneyTeams WHERE TeamIdx = s.VisitorTeamIndex), "
        "(SELECT teamID FROM TourneyTeams WHERE TeamIdx = s.HomeTeamIndex) "
        "FROM TourneySchedule s WHERE s.VisitorTeamIndex > 0 AND s.HomeTeamIndex > 0 ORDER BY s.GameID"));
    for (; !rs.eof(); rs.moveNext()) {
        const GameClubs game{rs.field(0).toLong(), rs.field(1).toLong(), rs.field(2).toLong(),
            rs.field(3).orIfNull(QString()).toText().trimmed(), rs.field(4).orIfNull(QString()).toText().trimmed()};
        // The false asks for the numbered name, so game 12 looks for SaveGame12.txt and
        // ExhGame.txt is not considered.
        const QString path = SavedGameFile(dataPath, seasonName, game.gameId, false);
        if (found.contains(path) || !files.exists(path))
            continue;
        const std::optional<QByteArray> bytes = files.read(path);
        if (!bytes)
            continue;
        const SavedGameParse parse = ParseSavedGame(*bytes);
        // The saved game is dereferenced just below, so a file that does not parse has to be
        // passed over first.
        if (!parse.saved)
            continue;
        const GameState& saved = *parse.saved->game;
        if (!sameClub(saved.Visitor, game.visitors, game.visitorsId) || !sameClub(saved.Home, game.home, game.homeId))
            continue;
        if (seasonGameOfTheseClubs(season, game))
            continue;
        found << path;
    }
    return found;
}

QStringList RemoveSavedGameFiles(GameFiles& files, const QStringList& paths)
{
    QStringList kept;
    // The existence test comes first so that a missing file is not taken for a failed removal.
    for (const QString& path : paths)
        if (files.exists(path) && !files.remove(path))
            kept << path;
    return kept;
}
