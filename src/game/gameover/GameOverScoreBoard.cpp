// The game-over line score.
#include "game/gameover/GameOverScoreBoard.h"

#include "platform/ui/GridModel.h"
#include "state/game/GameState.h"

#include <algorithm>

namespace {

// Rebuilds the line score grid from nothing on each call: headings, then a row for each team, then
// the mark for an unplayed home ninth. The width function and the grid's columns share these
// constants and must change together.
constexpr int NameColWidth = 1800;
constexpr int InningColWidth = 350;
constexpr int LobColWidth = 450;
constexpr int BorderWidth = 50;
constexpr int NinthInning = 9;

} // namespace

int gameOverScoreBoardWidth(int innings)
{
    // Runs, hits and errors are as wide as an inning, hence the 3: nine innings give 1800 + 350 *
    // 12 + 450 + 50 = 6500.
    return NameColWidth + InningColWidth * (innings + 3) + LobColWidth + BorderWidth;
}

void BuildGameOverScoreBoard(GridModel& board, const GameState& game)
{
    const int innings = std::max<int>(game.Inning, 1);
    const int runsCol = innings + 1;
    board.clear();
    board.setRows(3);
    board.setCols(innings + 5);
    board.setColWidth(0, NameColWidth);
    board.setText(0, 0, QStringLiteral("  "));
    for (int col = 1; col < board.cols(); ++col) {
        board.setColWidth(col, col == innings + 4 ? LobColWidth : InningColWidth);
        board.setColAlignment(col, GridAlign::CenterTop);
    }
    board.setColAlignment(0, GridAlign::LeftTop);
    for (int inning = 1; inning <= innings; ++inning)
        board.setText(0, inning, QString::number(inning));
    const QString totals[] = {QStringLiteral("R"), QStringLiteral("H"), QStringLiteral("E"), QStringLiteral("LOB")};
    for (int k = 0; k < 4; ++k)
        board.setText(0, runsCol + k, totals[k]);

    for (Side s : BothSides) {
        const GameSide& side = game.side(s);
        const int row = s == Side::Visitor ? 1 : 2;
        board.setText(row, 0, side.Team.shortName);
        for (int inning = 1; inning <= innings; ++inning)
            board.setText(row, inning, QString::number(side.runsInInning(inning)));
        const std::int16_t figures[] = {side.Runs, side.Hits, side.Errors, side.LOB};
        for (int k = 0; k < 4; ++k)
            board.setText(row, runsCol + k, QString::number(figures[k]));
    }
    // Must follow the loop, whose 0 it overwrites. In an eight-inning game column 9 holds the
    // runs, so the length is tested too.
    if (game.HomeNinthNotPlayed && innings >= NinthInning)
        board.setText(2, NinthInning, QStringLiteral("x"));
}
