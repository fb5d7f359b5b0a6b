// The computer manager's relief pitcher: whom it would bring in, and bringing him in.
#pragma once

#include "state/game/Side.h"

#include <cstdint>

class GameEngine;

// The most pitchers a side uses in a game; the computer manager brings in nobody after them.
constexpr int MaxPitchersPerGame = 10;

// Whether the side wants a new pitcher (the pitching-change rules) or needs one (a position left
// open, the pitcher's limit reached).
enum class ReliefNeed { Wanted, Needed };

struct ReliefRequest {
    std::int32_t drawnCloser = 0; // in a save situation, the closer to try first (DrawCloser)
    ReliefNeed need = ReliefNeed::Wanted;
};

// The reliever the computer manager of `side` would bring in, 0 for nobody (the third out of a
// top half, ten pitchers used, nobody available). The side's pitchers are ranked by their out
// shares (OutChance + SOChance + GreenKChance, then HRReduceChance). In a save situation
// (side.CloserSituation) the closer list comes first, then the relievers ("R") by rank; close and
// late (within 3 runs from the 7th) the relief list, then the relievers by rank; early with the
// starter in and more than two starters available, the starters ranked sixth or lower; otherwise,
// from the 5th or with a reliever in, the relief list, then everybody by rank but the best
// reliever (and starters only from the sixth, with more than two available). Nobody so far: every
// pitcher by rank, starters only with more than two available. Each candidate passes the pitcher
// availability test. side.CloserIn tells whether he came from the closer list. Nothing else
// changes. With actual usage in force, a save situation tries `request.drawnCloser` (when he is on
// the closer list) before the list, and outside one the closers are passed over unless the
// pitcher is needed and nobody else is left.
std::int32_t ChooseReliever(GameEngine& engine, Side side, const ReliefRequest& request = {});

// With actual usage in force, the closer a save situation calls for: one of the closer list,
// drawn with his share of the listed closers' real saves; 0 when the side has no list, its
// closers no real saves, or actual usage is not in force.
std::int32_t DrawCloser(GameEngine& engine, Side side);

// Whether the new pitcher's chart is put in force by NewPitcher, or left to the caller (the end of
// a play puts the next chart in force itself).
enum class NextChart { Put, LeftToCaller };

// Brings in the reliever ChooseReliever names (in a save situation trying the closer DrawCloser
// draws first), once a person watching confirms it: he takes the
// lineup's pitcher (and without the DH the first slot held by "P ", "PH" or "PR"), the side's
// defence has changed, the box score and score sheet record it, and with NextChart::Put his
// chart (or the stamina chart) is put in force. In the maker-functions mode a closer's entry is
// logged to the season's "CloserLog.txt". When the person declines, the side's positions and
// pitcher's limit are checked again and may hand the change to the lineup window. Answers whether
// a pitcher came in.
bool NewPitcher(GameEngine& engine, Side side, NextChart next, ReliefNeed need = ReliefNeed::Wanted);
