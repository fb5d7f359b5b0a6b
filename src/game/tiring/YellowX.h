// The Yellow X charts a yellow "X" of the pitcher's chart leads to: the basic chart "X" (a wild
// pitch, passed ball, balk, hit batter or nothing) and, when the league plays with injuries, the
// injury chart "XI", whose rows 2 and 3 name the player who may be hurt and for how long.
#pragma once

#include "game/engine/Sheet.h"

class GameEngine;

// The sheet "X": the basic chart's one row. Its throw settles the play the yellow "X" began.
class YellowXBasicSheet : public Sheet {
public:
    // Thrown at once in quick play and with 1-click results (on the machine holding control in an
    // internet game).
    void putInForce(GameEngine& engine) override;
    // "WP", "PB", "BK" and "H" (a hit batter, "HBP") are played as on the pitcher's chart; any
    // other cell leaves "YellowX": nothing happens and the batter stays up. The play is recorded
    // and the pitcher's chart comes back; a hit batter's plate appearance is over.
    void settle(GameEngine& engine) override;
    bool extendsPlay() const override { return true; }
};

// The sheet "XI": the injury chart's three rows, in force for up to three throws: the result
// (row 1), then the position of the player who may be hurt (row 2, skipped after a hit batter),
// then the length of the injury (row 3, blue: nobody is hurt). Each throw puts it in force again
// while an injury is being settled, so the prompt and the narrative ("PossibleInjury") follow.
class YellowXInjurySheet : public Sheet {
public:
    // Thrown at once in quick play and with 1-click results, never in an internet game.
    void putInForce(GameEngine& engine) override;
    // Row 1 as on the basic chart, with "I" starting an injury check that settles no play; a hit
    // batter goes to first and his check follows. A row-3 cell other than blue is the injury's
    // number of days (a cell that is no number 0..255 counts as 0) for HandleInjury.
    void settle(GameEngine& engine) override;
    bool extendsPlay() const override { return true; }
};
