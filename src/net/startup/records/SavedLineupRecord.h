// SVL / SHL: one saved lineup or depth chart of a side, with the slot it fills on the guest.
#pragma once

#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"
#include "state/roster/LineupRecord.h"

struct SavedLineupMessage {
    int index = 1; // the lineup's slot in the side's list, from 1
    LineupRecord lineup;
};

// `code` is SVL for the visitors, SHL for the home side.
StartupRecord encodeSavedLineup(MessageCode code, int index, const LineupRecord& lineup);
// The index must lie in 1..count. The DH mark is set as the lineup loader sets it; GameID and
// the computer manager's work values do not travel.
ProtocolResult<SavedLineupMessage> decodeSavedLineup(const StartupRecord& record, int count);
