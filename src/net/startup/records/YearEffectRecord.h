// SYE: the era of the game, with its year chart.
#pragma once

#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"
#include "state/gamedata/YearEffectData.h"

StartupRecord encodeYearEffect(const YearEffectData& era);
// The host's era laid over `kept`, whose range, rates and averages do not travel.
ProtocolResult<YearEffectData> decodeYearEffect(const StartupRecord& record, const YearEffectData& kept);
