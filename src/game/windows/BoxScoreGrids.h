// The box score window's five grids, built from the box-score lines and the line score of both
// sides: a snapshot of the game in progress or just finished.
#pragma once

#include "platform/ui/GridModel.h"
#include "state/game/Side.h"

struct GameState;

struct BoxScoreGrids {
    GridModel Teams; // the line score: "Teams", the innings, R, H, E, LOB
    GridModel VisitorBatters, HomeBatters; // a row per batting line in batting order
    GridModel VisitorPitchers, HomePitchers; // a row per pitcher in the order they came in

    GridModel& batters(Side side) { return side == Side::Visitor ? VisitorBatters : HomeBatters; }
    GridModel& pitchers(Side side) { return side == Side::Visitor ? VisitorPitchers : HomePitchers; }
};

// What the window shows of the grids beyond their cells.
struct BoxScoreGridLook {
    bool VisitorBattersScroll = false, HomeBattersScroll = false; // more than eleven batting lines
    bool VisitorPitchersScroll = false, HomePitchersScroll = false; // more than four pitchers
    int HomePitchersExtraWidth = 0; // twips the home pitchers' grid grows by with its scroll bar
};

inline constexpr int BoxScoreBattingCols = 21;
inline constexpr int BoxScorePitchingCols = 10;

// Fills the grids from the game. `afterGame`: the line score shows every inning played and the
// pitchers of record carry " (W)", " (L)" or " (SV)"; during play the line score shows nine
// innings (every inning reached in extra innings) and no marks. Column widths are set too.
BoxScoreGridLook BuildBoxScoreGrids(BoxScoreGrids& grids, const GameState& game, bool useDH, bool afterGame);
