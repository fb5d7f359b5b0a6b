// VLB / HLB and VLP / HLP: one real-life batting or pitching line of a side, with the slot it
// fills on the guest. The lines travel only when both sides have real-life batting and pitching.
#pragma once

#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"
#include "state/game/ActualUsage.h"

struct ActualBattingMessage {
    int index = 1; // the line's slot in the side's list, from 1
    ActualBattingUsage line;
};

struct ActualPitchingMessage {
    int index = 1;
    ActualPitchingUsage line;
};

// `code` is VLB for the visitors, HLB for the home side. The steals, sacrifices, walks and home
// runs travel twice, as the record's layout has them; the split hit batsmen follow the layout's
// fields, so that the guest's roster views show what the host's show.
StartupRecord encodeActualBatting(MessageCode code, int index, const ActualBattingUsage& line);
// The index must lie in 1..count, every count in 0..32767, every rate finite, both copies of a
// doubled field equal. The splits' OPS and runs created are formed as the loader forms them.
ProtocolResult<ActualBattingMessage> decodeActualBatting(const StartupRecord& record, int count);

// `code` is VLP for the visitors, HLP for the home side; the hit batsmen follow the layout.
StartupRecord encodeActualPitching(MessageCode code, int index, const ActualPitchingUsage& line);
ProtocolResult<ActualPitchingMessage> decodeActualPitching(const StartupRecord& record, int count);
