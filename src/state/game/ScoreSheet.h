// The score sheet as a model: the line score, and each side's batting grid (a row per batting
// slot, a column per inning) and pitching grid. A window shows the grids when asked to.
#pragma once

#include "platform/ui/GridModel.h"
#include "state/game/Side.h"

#include <QString>

struct GameState;
struct LineupDetails;

// What a window shows of a score-sheet grid beyond its cells.
struct ScoreSheetGridLook {
    bool WordWrap = false;
    bool VerticalScrollBar = false;
    bool operator==(const ScoreSheetGridLook&) const = default;
};

class ScoreSheet {
public:
    // The grids at their starting sizes, empty.
    ScoreSheet();

    // Rows 0 headings, 1 visitors, 2 home. Columns: 0 auto outs, 1 teams, inning k in k + 1, then
    // R, H, E and LOB after the last inning.
    GridModel Teams;
    // Rows 0 headings, 1..9 the batting slots, 10 empty, 11 the pitcher under the DH rule.
    // Columns: 0 player ID, 1 slot, 2 POS, 3 DR, 4 RR, 5 names, inning k in k + 5.
    GridModel VisitorBatters, HomeBatters;
    // Row 0 headings, row n the side's n-th pitcher: name, IP, H, BB, SO, R, ER.
    GridModel VisitorPitchers, HomePitchers;

    GridModel& batters(Side side) { return side == Side::Visitor ? VisitorBatters : HomeBatters; }
    const GridModel& batters(Side side) const { return side == Side::Visitor ? VisitorBatters : HomeBatters; }
    GridModel& pitchers(Side side) { return side == Side::Visitor ? VisitorPitchers : HomePitchers; }
    const GridModel& pitchers(Side side) const { return side == Side::Visitor ? VisitorPitchers : HomePitchers; }

    // Word wrap and scroll bars, turned on as names and marks pile up in a cell or pitchers in a grid.
    ScoreSheetGridLook VisitorBattersLook, HomeBattersLook, VisitorPitchersLook, HomePitchersLook;
    ScoreSheetGridLook& battersLook(Side side) { return side == Side::Visitor ? VisitorBattersLook : HomeBattersLook; }
    ScoreSheetGridLook& pitchersLook(Side side)
    {
        return side == Side::Visitor ? VisitorPitchersLook : HomePitchersLook;
    }

    // Back to the starting sizes, every cell empty: a new game.
    void reset();

    // False in an unattended run whose games' score sheets nobody reads: the grids stay as they
    // are and every write below and during play is skipped. The play itself is the same either way.
    bool kept = true;
};

// Writes the headings, the teams' auto-out texts and short names, both starting lineups (the
// DR cell of the catcher with " I" for his I rating and then " O" for his O rating when the league
// rule catcherORatingRule is on), the DH pitcher in row 11 when useDH is on, and both starting
// pitchers. Starts from empty grids of the starting sizes.
void BuildScoreSheetGrids(ScoreSheet& sheet, const GameState& game, bool useDH, bool catcherORatingRule);

// The "DR" cell of a batting slot: the position rating, and for the catcher at "C " " I" for his
// I rating and then " O" for his O rating when the league rule catcherORatingRule is on.
QString scoreSheetRating(const LineupDetails& lineup, int slot, bool catcherORatingRule);

// At the start of extra inning k = game.Inning (13 or more): one more line-score column with the
// heading k, the totals moved one column on and written afresh; one more column in both batting
// grids with the heading k. New columns take the width of column 2. Does nothing before the 13th.
void AddScoreSheetInningColumn(ScoreSheet& sheet, const GameState& game);

// The line score's auto-out column: "Auto Outs" and both sides' texts, left-aligned.
void AppendScoreSheetAutoOuts(ScoreSheet& sheet, const QString& visitorText, const QString& homeText);
