#include "game/save/SavedPicturesHere.h"

#include "data/roster/PlayerPictureFolder.h"
#include "game/data/Ballpark.h"
#include "game/setup/TeamLogo.h"
#include "platform/sys/Paths.h"
#include "state/game/GameState.h"
#include "state/gamedata/BallparkData.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Only a file of the folder this copy keeps such pictures in is taken as it was saved. Any other
// path, even one naming a file here, is looked for again: the game's end copies its clubs' logos
// beside the box score, and a saved game from someone else could name any file of this computer.
bool foundHere(const QString& path, const QString& folder)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && file.canonicalPath() == canonicalFolder;
}

bool sought(const QString& path, const QString& folder)
{
    return !path.isEmpty() && !foundHere(path, folder);
}

// The last part of a path, whichever separator the computer that wrote it used.
QString bareName(const QString& path)
{
    return path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

void findPlayerPicture(QString& path, const QString& fileName, PlayerPictureFolder& pictures)
{
    if (sought(path, pictures.path()))
        path = pictures.find(fileName.isEmpty() ? bareName(path) : fileName).value_or(QString());
}

void findLineupPictures(LineupDetails& lineup, PlayerPictureFolder& pictures)
{
    for (int slot = 1; slot <= 9; ++slot)
        findPlayerPicture(lineup.ImageFile[slot], {}, pictures);
    findPlayerPicture(lineup.PitcherImageFile, {}, pictures);
}

} // namespace

void findSavedPicturesHere(GameState& game, BallparkData& park, const QString& dataPath)
{
    PlayerPictureFolder pictures(dataPath);
    for (Side side : BothSides) {
        GameSide& team = game.side(side);
        if (sought(team.Team.LogoPath, joinPath(dataPath, QStringLiteral("Team Images"))))
            team.Team.LogoPath = teamLogoPath(dataPath, team.Team.ImageFile);
        for (BatterRecord& batter : team.Batters)
            findPlayerPicture(batter.ImagePath, batter.ImageFile, pictures);
        for (PitcherRecord& pitcher : team.Pitchers)
            findPlayerPicture(pitcher.ImagePath, pitcher.ImageFile, pictures);
        findLineupPictures(team.LineupDetails, pictures);
        findLineupPictures(team.LineupDetailsBackup, pictures);
    }
    if (sought(park.ParkImagePath, joinPath(dataPath, QStringLiteral("\\Ballpark Images"))))
        park.ParkImagePath = ballparkPicturePath(
            dataPath, park.ParkImageLoc.isEmpty() ? bareName(park.ParkImagePath) : park.ParkImageLoc);
}
