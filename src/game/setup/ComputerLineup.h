// The computer manager's lineup for a side: a saved batting lineup against the opposing
// starter's hand (or the scheduled one), with its regulars given a rest day or replaced from the
// depth charts, and the side's starter written in.
#pragma once

#include "game/seams/Prompter.h"
#include "state/game/Side.h"

#include <QString>

#include <cstdint>
#include <vector>

class GameRandom;
class RunMemory;
struct Program;

// Works on the side's lineup in use in memory (side.Lineups[LineupIdx - 1]); the saved rows are
// not touched. Does nothing unless the side's lineups are the computer's or `force` is set (a
// pitcher was dropped on the pitcher row). Reads the side's tendencies first. A regular who is
// not on the roster, injured (not in an exhibition), inactive or over his real-life usage is
// replaced; any other regular gets a rest day on a throw of `random`. A replacement is the first
// depth-chart entry of his position who is on the roster, healthy, active, with the team and in
// no other slot; a regular who must be replaced and whom his depth chart cannot replace gives
// way to the first such batter of the roster, one who plays the position before anyone. A
// regular given a rest day or replaced comes back in another place of the lineup only where
// nobody else is free; once the lineup is made, a substitute at a position he does not play gives
// way to one who plays it and came free afterwards. A slot a player who left the club was taken
// out of takes the place the lineup lacks under the game's DH rule and is filled as for a regular
// who is gone. Returns what is to be shown: the tendencies' data
// error, and outside unattended play a notice for each inactive regular replaced. The tendencies
// come from `memory` when a run keeps one.
// The rest-day throw of a regular: a percent throw scaled by the side's pinch-hitting tendency
// (0.82 for 1, 1.18 for 3, rounded half to even), tripled when a scheduled lineup is in use.
int RestDayRoll(int percent, std::uint8_t pinchHitting, bool scheduledLineup);
// Whether the regular of batting slot `slot` (1..9) at `position` keeps his place on that roll.
bool KeepsPlace(int slot, const QString& position, int roll);

std::vector<Prompt> SetComputerLineup(
    Program& program, Side side, GameRandom& random, bool force = false, RunMemory* memory = nullptr);
