// The pitcher's chart ("P"): every plate appearance starts on the chart of the fielding side's
// pitcher, with the defensive era's cells, the park and year-effect rows.
#pragma once

#include "game/engine/Sheet.h"
#include "game/play/KeptPitcherSheet.h"

class GameEngine;

class PitcherSheet : public Sheet {
public:
    // Keeps the previous play's chart; sets up the quick-play progress once per game and stops
    // quick play at the inning after its stop inning (the roles put back); fills the pitcher's
    // row, the park and year rows and the header; makes the engine's pre-pitch decisions (the
    // computer managers' moves, the offence's steal and bunt: one that puts a sheet in force, this
    // chart again after a move, ends this call there); shows a pending reminder; and throws at
    // once in quick play or in a spectated game of the computer against itself.
    void putInForce(GameEngine& engine) override;
    // Settles the throw on the pitcher's chart.
    void settle(GameEngine& engine) override;

private:
    int nested_ = 0; // calls made from within the pre-pitch decisions
    KeptPitcherSheet kept_[2]; // each side's chart last built where no window shows it
};

// Row 1 of the active chart for the fielding side's pitcher: his name and type, his 30 cells
// (chart numbers 10..15 from the defensive era when the league plays with defensive eras), and
// his stamina ratings in columns 31 and 32 under the stamina rule. The row stays empty when no
// game pitcher has the pitching side's PitcherID (taken from its current pitcher's line when 0).
void FillPitcherRow(GameEngine& engine);

// Chart numbers 10..15 of the current row from the defensive era's band of the fielding side's DR
// total (a negative total counts, and is stored, as 0). A total in no band takes the last band
// that starts at or below it, else band 1.
void SetDefensiveEraCells(GameEngine& engine);
