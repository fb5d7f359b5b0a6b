// SBP: the park of the game, with its chart, picture name and marker places.
#pragma once

#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"
#include "state/gamedata/BallparkData.h"

StartupRecord encodeBallpark(const BallparkData& park);
// The host's park laid over `kept`, whose location, averages and rates do not travel. The
// picture is looked up by its plain name in the data folder's "Ballpark Images"; a missing one
// leaves ParkImagePath empty.
ProtocolResult<BallparkData> decodeBallpark(
    const StartupRecord& record, const BallparkData& kept, const QString& dataPath);
