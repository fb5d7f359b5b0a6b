// A club's scheduled game saved in progress.
#include "league/team/SavedClubGame.h"

#include "game/seams/GameFiles.h"
#include "platform/db/Database.h"

namespace {

// Finds the first unplayed game that has a saved-game file. Both public functions select GameID
// and GameDate from Schedule, in that column order, and pass the rows here, where they are tried
// by ascending GameID until a file exists. The database alone cannot answer, as the saved state is
// known from the file.
std::optional<SavedClubGame> firstSaved(
    Recordset games, GameFiles& files, const QString& dataPath, const QString& seasonName)
{
    for (; !games.eof(); games.moveNext()) {
        const qint32 gameID = games.field(0).toLong();
        if (files.exists(SavedGameFile(dataPath, seasonName, gameID, false)))
            return SavedClubGame{gameID, games.field(1).toText()};
    }
    return std::nullopt;
}

} // namespace

// A Played of NULL counts as unplayed. teamIdx is bound twice, once for the visitor and once for
// the home side.
std::optional<SavedClubGame> SavedGameOfClub(
    Database& season, GameFiles& files, const QString& dataPath, const QString& seasonName, qint32 teamIdx)
{
    return firstSaved(
        season.openRecordset(QStringLiteral("SELECT GameID, GameDate FROM Schedule WHERE COALESCE(Played, 0) = 0 "
                                            "AND (VisitorTeamIndex = ? OR HomeTeamIndex = ?) ORDER BY GameID"),
            {teamIdx, teamIdx}),
        files, dataPath, seasonName);
}

std::optional<SavedClubGame> SavedGameOfSeason(
    Database& season, GameFiles& files, const QString& dataPath, const QString& seasonName)
{
    return firstSaved(season.openRecordset(QStringLiteral("SELECT GameID, GameDate FROM Schedule WHERE "
                                                          "COALESCE(Played, 0) = 0 ORDER BY GameID")),
        files, dataPath, seasonName);
}
