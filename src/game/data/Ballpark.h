// Loading the ballpark of a game from ZOLTBallparks.
#pragma once

#include "game/data/FieldReading.h"
#include "state/gamedata/BallparkData.h"
#include "state/gamedata/BaselineAverages.h"

#include <QString>

#include <cstdint>
#include <optional>

class Database;
struct GameDataState;

// A park and the five hit averages of its year's baseline (the year effect " <year> Combined";
// 0 when there is none, or for an average park). Its strikeout and walk averages stay 0.
struct BallparkLoad {
    BallparkData park;
    BaselineAverages yearBaseline;
};

inline const GameDataMessage BallparkNotFound{
    QStringLiteral("Error reading Ballpark data - contact Tarquel"), QStringLiteral("ZOLT Ballparks")};

// Reads the park whose parkID is GameParkID from the common database; its picture is looked for
// in the data folder's "Ballpark Images". Nothing when there is no such row, or several (the
// caller shows BallparkNotFound). Raises DbError when a field without a default is Null or the
// database fails.
std::optional<BallparkLoad> LoadBallpark(Database& common, const QString& dataPath, std::int16_t GameParkID);

// The picture's full path when a file of that name is in the data folder's "Ballpark Images" (a
// name with a folder part in it names none); empty otherwise.
QString ballparkPicturePath(const QString& dataPath, const QString& name);

// Puts a load into the game data: the park and the five hit averages of the baseline. Nothing
// loaded clears them, so that no game goes on with another park's values.
void useBallpark(GameDataState& data, const std::optional<BallparkLoad>& load);
