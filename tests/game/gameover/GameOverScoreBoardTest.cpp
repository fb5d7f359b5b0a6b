// The game-over line score: its columns and widths for games of any length, the totals, and the
// home team's ninth that was not played.
#include "game/gameover/GameOverScoreBoard.h"

#include "platform/ui/GridModel.h"
#include "state/game/GameState.h"

#include <gtest/gtest.h>

namespace game_over_score_board_tests {
namespace {

// The totals are set by hand and do not match the innings: over nine innings the visitors' runs
// add up to 9 against a total of 7. A board that summed the innings would therefore fail.
void finishGame(GameState& game, int innings)
{
    game.Inning = std::uint8_t(innings);
    game.Visitor.Team.shortName = QStringLiteral("Visitors");
    game.Home.Team.shortName = QStringLiteral("Hosts");
    for (int inning = 1; inning <= innings; ++inning) {
        game.Visitor.setRunsInInning(inning, std::int16_t(inning % 3));
        game.Home.setRunsInInning(inning, std::int16_t(inning == innings ? 1 : 0));
    }
    game.Visitor.Runs = 7;
    game.Visitor.Hits = 11;
    game.Visitor.Errors = 0;
    game.Visitor.LOB = 9;
    game.Home.Runs = 8;
    game.Home.Hits = 12;
    game.Home.Errors = 2;
    game.Home.LOB = 4;
}

// There are five columns besides the innings: the name, R, H, E and LOB, so 9 innings give 14. The
// width grows by 350 an inning from 3350: 3350 + 9 * 350 = 6500, with no upper limit at 30
// innings.
TEST(GameOverScoreBoard, ColumnsAndWidthFollowTheInningsPlayed)
{
    const struct {
        int innings;
        int cols;
        int width;
    } cases[] = {{9, 14, 6500}, {12, 17, 7550}, {30, 35, 13850}};
    for (const auto& c : cases) {
        GameState game;
        finishGame(game, c.innings);
        GridModel board;
        BuildGameOverScoreBoard(board, game);
        EXPECT_EQ(board.rows(), 3);
        EXPECT_EQ(board.cols(), c.cols) << c.innings;
        EXPECT_EQ(gameOverScoreBoardWidth(c.innings), c.width) << c.innings;
        EXPECT_EQ(board.colWidth(0), 1800);
        EXPECT_EQ(board.colWidth(c.innings), 350);
        // The last column is LOB, one of the four totals, which are wider than an inning.
        EXPECT_EQ(board.colWidth(c.cols - 1), 450);
        EXPECT_EQ(board.text(0, c.innings), QString::number(c.innings));
    }
}

TEST(GameOverScoreBoard, RowsHoldTheNamesRunsByInningAndTotals)
{
    GameState game;
    finishGame(game, 10);
    GridModel board;
    BuildGameOverScoreBoard(board, game);
    // Ten innings, so that a two-digit heading is covered and the totals start at column 11.
    const QStringList heading{"  ", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "R", "H", "E", "LOB"};
    const QStringList visitors{"Visitors", "1", "2", "0", "1", "2", "0", "1", "2", "0", "1", "7", "11", "0", "9"};
    const QStringList home{"Hosts", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "8", "12", "2", "4"};
    for (int col = 0; col < board.cols(); ++col) {
        EXPECT_EQ(board.text(0, col), heading[col]) << col;
        EXPECT_EQ(board.text(1, col), visitors[col]) << col;
        EXPECT_EQ(board.text(2, col), home[col]) << col;
    }
    // Names stand to the left, figures in the middle.
    EXPECT_EQ(board.cellAlignment(1, 0), GridAlign::LeftTop);
    EXPECT_EQ(board.cellAlignment(1, 3), GridAlign::CenterTop);
}

TEST(GameOverScoreBoard, TheHomeNinthNotPlayedShowsAnXAndLeavesTheTotal)
{
    GameState game;
    finishGame(game, 9);
    // Drops the home team's ninth entry, so the board has only eight home innings to read and must
    // still fill the ninth column, with the x.
    game.Home.RunsByInning.resize(8);
    game.HomeNinthNotPlayed = true;
    GridModel board;
    BuildGameOverScoreBoard(board, game);
    EXPECT_EQ(board.text(2, 9), "x");
    EXPECT_EQ(board.text(1, 9), "0");
    // Column 10 is R after nine innings. It shows the stored 8, which the missing inning does not
    // change.
    EXPECT_EQ(board.text(2, 10), "8");
}

} // namespace
} // namespace game_over_score_board_tests
