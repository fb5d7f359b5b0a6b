// A lineup change during play: begun when the game hands a side to the lineup window, applied
// when the window's Play passes the lineups, or taken back by its Cancel or Undo.
#pragma once

#include "game/seams/Prompter.h"
#include "state/game/Side.h"

#include <cstdint>
#include <vector>

class GameEngine;
struct GameSide;
struct Program;
struct GameState;
struct LineupDetails;

// Records one lineup change of `side` at batting slot `slot` in the score sheet and the box score
// (AppendScoreSheet) and tells it ("LineupChange"); a slot outside the lineup changes nothing and
// tells nothing. Whoever made the change calls this: the computer manager, the lineup window once
// per changed slot, an injury's replacement, the other machine.
void RecordLineupChange(GameEngine& engine, Side side, int slot);

// The side's lineup as the change begins is kept (its lineup details and its saved lineup in
// use), the lineup window is marked open and the side's shortage of pitchers will be checked
// again.
void BeginLineupChange(GameState& game, Side side);

// The side's lineup details, saved lineup in use, defence flag and automatic outs (with the score
// sheet's), and whether a stamina throw is due, as the change began.
void RestoreLineupBackup(GameState& game, Side side);

// Rebuilds the details of the side being changed after an edit in the lineup window. A slot whose
// position the build does not rate (a pitcher batting for himself, a pinch hitter or runner, a
// position still to be chosen) keeps the rating and letter it held as the change began, not
// those an earlier step of the change gave it: the other copy of an internet game builds the
// change's lineup once. A pitcher who was not on the mound as the change began takes his own
// stamina ratings afresh, as the other copy does.
void RebuildChangingSide(Program& program, Side side);

// The window's Cancel or Undo during a game: a post-season game's rosters are reloaded and the
// side's lineup is put back as the change began. With Cancel (`closes`: the user began the change
// himself) the window is marked closed, the pitcher's chart is put in force again and play goes
// on; after Undo the change the game asked for must still be made.
void CancelLineupChange(GameEngine& engine, Side side, bool closes);

// Whether the nine slots hold every fielding position: with the DH rule "DH" and the eight
// fielders with a pitcher in the pitcher block, without it "P " and the eight fielders.
bool PositionsComplete(const LineupDetails& lineup, bool useDH);
// The slot (1 to 9) where the pitcher bats under his pitcher's record, in the game still wherever
// he plays; 0 when he bats in none.
int PitcherBattingSlot(const LineupDetails& lineup, std::int32_t pitcherID);
// "Visitor Team Lineup positions are Incomplete" (or "Home ..."), in the game's warning colours.
Prompt PositionsIncompletePrompt(Side side);

// The chart for the next batter after a change: the stamina chart when a stamina throw is due
// and waits on a change of the fielding side's defence (or on a pending stamina check), else the
// pitcher's chart; the stamina flags of both sides are cleared.
void PutSheetAfterLineupChange(GameEngine& engine);

// The changed slots (10 the pitcher under the DH rule) less those that hold the man, his kind and
// his position they held when the change began, with the same pitcher: a position chosen and then
// chosen back enters nobody.
std::vector<int> SlotsToEnter(const GameSide& team, const std::vector<int>& changedSlots);

// A change made: each changed slot recorded in the score sheet and the box score, the screen told
// to show it, the lineup window marked closed and the next chart put in force as above.
void RecordLineupChanges(GameEngine& engine, Side side, const std::vector<int>& changedSlots);

// Whether the change of `side` may be applied: unless the batter is injured the side in the field
// holds every position and keeps no pitcher who has to be replaced (each refusal told as below);
// the side at bat has not taken its pitcher out of the batting order with no pitcher left whom
// the window could offer to take the mound after him ("The <club> have no pitcher left to take
// the mound after <name>, so he cannot leave the batting order."), for its lineup could never be
// completed once it took the field; and the game is not over. A change that passes passes again,
// telling nothing.
bool LineupChangeReady(GameEngine& engine, Side side);

// The change the window passed, for `side` with the batting slots changed in order (10 the
// pitcher under the DH rule). Unless the batter is injured, the side in the field must hold
// every position (a person managing it, or a side missing a fielder whoever manages it, is told
// and must complete it) and must not keep a pitcher who has to be replaced (told); then nothing
// is done and the answer is false, as it is once the game is over. Otherwise: a post-season
// game's rosters are reloaded, each changed slot is recorded in the score sheet and the box
// score, the screen is told to show the change, the window is marked closed, and the pitcher's
// chart (or the stamina chart when a stamina throw is due after a change of defence) is put in
// force. Registered with the engine by play resolution as its lineup-change step.
bool ApplyLineupChange(GameEngine& engine, Side side, const std::vector<int>& changedSlots);
