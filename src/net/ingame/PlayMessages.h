// The play and state messages of an internet game, composed from this copy's game and read back
// into the engine's entry points; and what the play sender remembers to suppress a repeat.
#pragma once

#include "game/remote/RemotePlay.h"
#include "net/protocol/Messages.h"

#include <QString>

struct GameState;

// GPR from the throw being settled: the chart number and sheet, the dice faces of the chart
// number, the play dice, the chart modifier and the runner choice ("Done" travels as none).
PlayResult composePlayResult(const GameState& game);
// GSR from the game: the batting side's batter and runners, the fielding side's pitcher flags.
SanityResult composeSanityResult(const GameState& game);

RemoteThrow remoteThrowOf(const PlayResult& message);
RemoteState remoteStateOf(const SanityResult& message);

// The last play result composed: its sheet and both sides' pitcher counts then.
struct LastSentPlay {
    ChartSheet sheet = ChartSheet::None;
    int visitorPitchers = 0;
    int homePitchers = 0;
};

// Whether a stamina check repeats the last one sent against the same pitcher of the fielding side.
bool repeatedStaminaCheck(const LastSentPlay& last, const GameState& game);
LastSentPlay lastSentPlayOf(const GameState& game);
