// SVP / SHP: one pitcher of a side's game roster, with the slot it fills on the guest.
#pragma once

#include "data/roster/PlayerPictureFolder.h"
#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"
#include "state/roster/PitcherRecord.h"

struct PitcherMessage {
    int index = 1; // the pitcher's slot in the side's list, from 1
    PitcherRecord pitcher;
};

// `code` is SVP for the visitors, SHP for the home side. With `tourneyRestInForce` (a scheduled
// game of a season in tournament mode) the tournament copies of the rest travel, else the
// season's. Without `sendLahmanLinks` "xyz" stands in for the real-life link.
StartupRecord encodePitcher(
    MessageCode code, int index, const PitcherRecord& pitcher, bool sendLahmanLinks, bool tourneyRestInForce);
// The index must lie in 1..count. The rest received is kept as the season copy. The defence text
// and the picture as for batters; lgIdx, teamID, CombinedPlayerID, the power and steal ratings,
// the automatic outs, today's outs, the injury dates and the tournament copies stay cleared.
ProtocolResult<PitcherMessage> decodePitcher(
    const StartupRecord& record, int count, qint16 useErrorRatings, PlayerPictureFolder& pictures);
