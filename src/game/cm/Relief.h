// The computer manager's relief pitcher: whom it would bring in, and bringing him in.
#pragma once

#include "state/game/Side.h"

#include <cstdint>

class GameEngine;

// The most pitchers a side uses in a game; the computer manager brings in nobody after them.
constexpr int MaxPitchersPerGame = 10;

// Whether the side wants a new pitcher (the pitching-change rules), needs one (the pitcher's limit
// reached) or has none in the field (his position left open).
enum class ReliefNeed { Wanted, Needed, Missing };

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
// changes. With actual usage in force (PitcherPace.h):
// - a save situation with the side ahead tries `request.drawnCloser` before the closer list, and
//   he counts as a closer;
// - close and late, the second closer (the setup man) is tried before the relief list;
// - outside a save situation a listed closer at his pace of relief games without a save is passed
//   over;
// - the search is made first among the pitchers below their pace of relief games who relieved in
//   real life, then among those of them on neither list, then among all who relieved, last among
//   everyone.
// A pitcher missing from the field (`request.need`) whom nobody passes the test for is the first by
// rank who is fit to pitch, rested or not (AvailabilityTest::Relaxed).
std::int32_t ChooseReliever(GameEngine& engine, Side side, const ReliefRequest& request = {});

// With actual usage in force, the pitcher a save situation calls for: one of the club's pitchers
// with real saves (the closer list's, then the other relievers) who has not pitched in the game,
// drawn with his share of the club's real saves; 0 when the draw falls on the saves of pitchers no
// longer with the club (the closer list then decides), and without actual usage.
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
