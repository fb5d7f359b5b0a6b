// SVB / SHB: one batter of a side's game roster, with the slot it fills on the guest.
#pragma once

#include "data/roster/PlayerPictureFolder.h"
#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"
#include "state/roster/BatterRecord.h"

struct BatterMessage {
    int index = 1; // the batter's slot in the side's list, from 1
    BatterRecord batter;
};

// `code` is SVB for the visitors, SHB for the home side. Without `sendLahmanLinks` (a game in
// which a side lacks actual statistics) "xyz" stands in for the real-life link.
StartupRecord encodeBatter(MessageCode code, int index, const BatterRecord& batter, bool sendLahmanLinks);
// The index must lie in 1..count. The defence text (`defenceSummary`) and position count are
// built from the positions received, under the league's error-rating rule; the picture is looked up by its bare
// name in the guest's own picture folder. lgIdx, teamID, CombinedPlayerID, the power and steal
// ratings, IBB and the injury dates do not travel and stay cleared.
ProtocolResult<BatterMessage> decodeBatter(
    const StartupRecord& record, int count, qint16 useErrorRatings, PlayerPictureFolder& pictures);
