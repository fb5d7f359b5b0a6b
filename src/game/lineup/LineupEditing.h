// Editing the lineup in use of the side the lineup window works on: players dropped on batting
// slots or on the pitcher row, two slots swapped, a player removed, a slot's position chosen.
// Each operation changes the side's saved lineup in use (in memory only); the window then shows
// the lineup again and, when the outcome says so, rebuilds the side's lineup details.
#pragma once

#include "game/seams/Prompter.h"
#include "state/game/Side.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct GameSide;
struct GameState;
struct LineupDetails;
struct LineupWindowState;

// The lineup being edited: the side is the one the game handed over during a change in play
// (state.LookupSide), else the side shown.
struct LineupEdit {
    GameState& game;
    LineupWindowState& state;
    bool useDH = false;

    Side side() const;
    GameSide& team() const;
    bool inGameChange() const;
};

// What a drag carries: the player and his type ("B" or "P"), and the batting slot the drag
// started from (0 for a drag out of a roster grid).
struct DraggedPlayer {
    std::int32_t playerID = 0;
    QString playerType;
    QString playerName;
    int originSlot = 0;
};

struct EditOutcome {
    bool changed = false; // the lineup in use changed
    bool rebuildDetails = false; // the side's lineup details are to be built again
    bool newLineup = false; // a saved lineup was created and chosen: the list is to be filled again
    std::optional<Prompt> refusal; // shown instead; nothing changed unless `changed` says so
};

// A drag out of the lineup grid: only before a game, from a filled batting slot of the lineup in
// use. Nothing otherwise.
std::optional<DraggedPlayer> LineupDragStart(const LineupEdit& edit, int row);

// A drop on row 1..9 (a batting slot) or 10 (the pitcher row). On a batting slot: a player out of
// a roster grid takes the slot (before a game a batter on a slot without a position takes his
// primary position, a pitcher "P" and becomes the lineup's pitcher; during a game the slot's
// position is emptied for the position list, and the slot is recorded as changed); a batter out
// of the roster on the pitcher's slot while the roster shows batters leaves the lineup without a
// pitcher; a slot dragged onto another swaps the two with their types and positions (the
// lineup's pitcher stays). On the pitcher row only a pitcher is taken ("Selected player cannot
// pitch."), and before a game only one who is not resting (refused as the check before the game
// refuses him; the row keeps its man): he becomes the lineup's pitcher (before a game the side's
// starter), and without the DH also bats ninth, during a game in the slot of the man he relieves
// (dragged from the ninth slot he keeps it; the lineup's pitcher dragged from the slot he bats in
// keeps that slot). A side without a lineup in use gets a new saved lineup first.
// `rosterShowsBatters`: a batter view is on show.
EditOutcome DropOnLineup(LineupEdit& edit, int row, const DraggedPlayer& player, bool rosterShowsBatters);

// Del on row 1..10: empties the slot (the lineup's pitcher stays), or on the pitcher row takes
// the lineup's pitcher and the side's starter away, and without the DH empties slot 9 when the
// pitcher batted there. Nothing without a lineup in use.
EditOutcome DeleteFromLineup(LineupEdit& edit, int row);

// The positions the list offers: "P", "C", "1B" ... "RF", "DH" under the DH rule, and during a
// change in play "PH", then "PR" when the side has a runner on first or second or the batter is
// injured.
QStringList PositionListEntries(bool useDH, bool inGameChange, const LineupDetails& changeSide, bool batterInjured);

// Whether choosing `position` for `row` is a pinch hitter for a slot that is not up, which the
// user confirms first (PinchHitterQuestion); No puts the side back as the change began.
bool PinchHitterOutOfTurn(const LineupEdit& edit, int row, const QString& position);
Prompt PinchHitterQuestion();

// A position chosen for batting slot `row` (the pitcher row is left alone): during a change in
// play the slot is recorded as changed (once); "P" is refused for a player who is not a pitcher
// ("Selected player cannot pitch."), otherwise it makes him the lineup's pitcher and marks the
// side's defence changed.
EditOutcome ChoosePosition(LineupEdit& edit, int row, const QString& position);
