#include "game/save/SavedPicturesHere.h"

#include "data/roster/PlayerPictureFolder.h"
#include "game/data/Ballpark.h"
#include "game/setup/TeamLogo.h"
#include "state/game/GameState.h"
#include "state/gamedata/BallparkData.h"

#include <QFileInfo>

#include <algorithm>

namespace {

bool missing(const QString& path)
{
    return !path.isEmpty() && !QFileInfo(path).isFile();
}

// The last part of a path, whichever separator the computer that wrote it used.
QString bareName(const QString& path)
{
    return path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

void findPlayerPicture(QString& path, const QString& fileName, PlayerPictureFolder& pictures)
{
    if (missing(path))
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
        if (missing(team.Team.LogoPath))
            team.Team.LogoPath = teamLogoPath(dataPath, team.Team.ImageFile);
        for (BatterRecord& batter : team.Batters)
            findPlayerPicture(batter.ImagePath, batter.ImageFile, pictures);
        for (PitcherRecord& pitcher : team.Pitchers)
            findPlayerPicture(pitcher.ImagePath, pitcher.ImageFile, pictures);
        findLineupPictures(team.LineupDetails, pictures);
        findLineupPictures(team.LineupDetailsBackup, pictures);
    }
    if (missing(park.ParkImagePath))
        park.ParkImagePath = ballparkPicturePath(
            dataPath, park.ParkImageLoc.isEmpty() ? bareName(park.ParkImagePath) : park.ParkImageLoc);
}
