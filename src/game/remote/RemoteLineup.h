// The other machine's lineups in an internet game: a side's saved lineup in use, sent before the
// game and after each change during it, and the release of a side's resting pitchers.
//
// Like the other entry points, each checks that the lineup fits the game before it changes
// anything: one that does not raises RemoteMismatch and leaves the game as it was.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class GameEngine;
struct Program;

struct RemoteLineupSlot {
    std::int32_t playerID = 0;
    QString position = QStringLiteral("  "); // two characters
    QString playerType = QStringLiteral(" "); // "B", "P" or " "
    std::int16_t slotValue = 0;
};

// One saved lineup of a side: its index in the side's list (one past the last adds a lineup),
// its lineupID, the nine batting slots and the lineup's pitcher.
struct RemoteLineup {
    int index = 1;
    std::int32_t lineupID = 0;
    std::array<RemoteLineupSlot, 9> battingSlots;
    std::int32_t playerIDP = 0;
};

// What came before the lineup during a game: the batting slots changed, in the order they were
// changed (10 the pitcher under the DH rule), and whether the side's defence changed while a
// stamina throw is due.
struct RemoteLineupChanges {
    std::vector<int> changedSlots;
    bool defenceChanged = false;
};

// Before a game: the lineup is stored as the side's saved lineup at its index and becomes the
// side's lineup in use (its lineup details built again). Each player must be one of the side's
// batters or pitchers as his type says, each position one of the list's, the lineup's pitcher
// one of the side's pitchers, and the index at most one past the side's last lineup (which adds
// one, numbered after the last one).
void StoreRemoteLineup(Program& program, Side side, const RemoteLineup& lineup);

// During a game: the lineup stored as before the game, then the change applied as the changing
// machine applied it: each changed slot recorded in the score sheet and the box score, the screen
// told, and the pitcher's chart (or the stamina chart when a stamina throw waits on a change of
// defence) put in force. Besides the checks of StoreRemoteLineup, a changed slot must be a batting
// slot (10 only under the DH rule) and a pitcher who has left the game may not come back.
void ApplyLineupMessage(GameEngine& engine, Side side, const RemoteLineup& lineup, const RemoteLineupChanges& changes);

// The other machine's side ran out of rested pitchers: its resting pitchers pitch for the rest of
// the game with the ineffective chart, as they do there (once per game).
void OpponentOutOfPitchers(GameEngine& engine, Side side);
