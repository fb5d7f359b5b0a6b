// The score sheet's layout at the start of a game and its growth in extra innings.
#include "state/game/GameState.h"

#include <gtest/gtest.h>

namespace {

// Only slot 2 gets the catcher position passed in. The values follow the slot number, so a cell
// shows which slot it came from: slot 9 is player 109 with position rating 9.
void lineup(GameSide& side, const char* shortName, const char* catcherPosition)
{
    side.Team.shortName = shortName;
    side.AutoOutsText = "14 ";
    LineupDetails& details = side.LineupDetails;
    for (int slot = 1; slot <= 9; ++slot) {
        details.PlayerID[slot] = 100 + slot;
        details.PlayerName[slot] = QStringLiteral("Player %1").arg(slot);
        details.Position[slot] = slot == 2 ? catcherPosition : "LF";
        details.PositionRating[slot] = std::int16_t(slot);
        details.RunRating[slot] = 3;
    }
    details.PitcherName = "Ace";
    details.PitcherPositionRating = 4;
}

} // namespace

TEST(ScoreSheet, TheStartingLineupsHeadingsAndCatcherMarksAreLaidOut)
{
    // The expected text is the position rating of slot 2 followed by the catcher's marks. The O
    // mark needs both the rating and the rule: with the rating but no rule, "2 I O" becomes "2 I".
    const struct {
        bool iRating, oRating;
        bool oRule;
        const char* dr;
    } marks[] = {
        {true, true, true, "2 I O"}, {true, true, false, "2 I"}, {false, true, true, "2 O"}, {false, true, false, "2"}};
    for (const auto& m : marks) {
        GameState game;
        lineup(game.Visitor, "Visitors", "C ");
        lineup(game.Home, "Homers", "C ");
        game.Visitor.LineupDetails.CatcherIRating = m.iRating;
        game.Visitor.LineupDetails.CatcherORating = m.oRating;
        BuildScoreSheetGrids(game.scoreSheet, game, false, m.oRule);
        EXPECT_EQ(game.scoreSheet.VisitorBatters.text(2, 3), m.dr);
        EXPECT_EQ(game.scoreSheet.VisitorBatters.text(3, 3), "3") << "only the catcher's slot";
    }

    GameState game;
    lineup(game.Visitor, "Visitors", "C ");
    lineup(game.Home, "Homers", "1B");
    // The home team has this rating but a first baseman in slot 2, so the mark must depend on the
    // position and not on the rating alone.
    game.Home.LineupDetails.CatcherIRating = true;
    BuildScoreSheetGrids(game.scoreSheet, game, true, true);
    const ScoreSheet& sheet = game.scoreSheet;
    EXPECT_EQ(sheet.Teams.text(0, 0), "Auto Outs");
    EXPECT_EQ(sheet.Teams.text(2, 0), "14 ");
    EXPECT_EQ(sheet.Teams.text(2, 1), "Homers");
    // In the team grid an inning stands in column inning + 1, so the 12th is column 13. In the
    // batter grids it is inning + 5, so the 12th is column 17.
    EXPECT_EQ(sheet.Teams.text(0, 13), "12");
    EXPECT_EQ(sheet.Teams.text(0, 17), "LOB");
    const GridModel& batters = sheet.HomeBatters;
    EXPECT_EQ(batters.text(0, 5), "Homers");
    EXPECT_EQ(batters.text(0, 17), "12");
    EXPECT_EQ(batters.text(9, 0), "109");
    EXPECT_EQ(batters.text(9, 1), "9");
    EXPECT_EQ(batters.text(2, 3), "2") << "no catcher at that slot";
    EXPECT_EQ(batters.text(9, 5), "Player 9");
    EXPECT_EQ(batters.text(10, 2), "") << "row 10 stays empty";
    const QStringList dhRow = {"P", "4", "-", "Ace"};
    for (int col = 2; col <= 5; ++col)
        EXPECT_EQ(batters.text(11, col), dhRow[col - 2]);
    EXPECT_EQ(sheet.HomePitchers.text(0, 6), "ER");
    EXPECT_EQ(sheet.HomePitchers.text(1, 0), "Ace");

    // The same sheet is built a second time, so the pitcher row written by the first build must be
    // gone and not just left unwritten.
    BuildScoreSheetGrids(game.scoreSheet, game, false, true);
    EXPECT_EQ(game.scoreSheet.HomeBatters.text(11, 2), "") << "no pitcher row without the DH";
}

TEST(ScoreSheet, EachExtraInningAddsAColumnAndMovesTheTotals)
{
    GameState game;
    lineup(game.Visitor, "Visitors", "C ");
    lineup(game.Home, "Homers", "C ");
    BuildScoreSheetGrids(game.scoreSheet, game, false, false);
    ScoreSheet& sheet = game.scoreSheet;
    // The width is set on the first inning's column only. The new column 14 is expected to have it
    // too.
    sheet.Teams.setColWidth(2, 450);
    game.Inning = 12;
    AddScoreSheetInningColumn(sheet, game);
    EXPECT_EQ(sheet.Teams.cols(), 18) << "nothing before the 13th";

    game.Inning = 13;
    // These totals change after the sheet was built, so the moved columns must be filled from the
    // game and not copied from their old cells.
    game.Visitor.Runs = 4;
    game.Home.LOB = 11;
    AddScoreSheetInningColumn(sheet, game);
    EXPECT_EQ(sheet.Teams.cols(), 19);
    EXPECT_EQ(sheet.Teams.text(0, 14), "13");
    EXPECT_EQ(sheet.Teams.text(1, 14), "");
    EXPECT_EQ(sheet.Teams.text(0, 15), "R");
    EXPECT_EQ(sheet.Teams.text(1, 15), "4");
    EXPECT_EQ(sheet.Teams.text(2, 18), "11");
    EXPECT_EQ(sheet.Teams.colWidth(14), 450);
    EXPECT_EQ(sheet.VisitorBatters.cols(), 22);
    EXPECT_EQ(sheet.HomeBatters.text(0, 18), "13");

    // Each call adds one column for the inning just reached, so the innings are stepped through
    // one at a time.
    for (int inning = 14; inning <= 31; ++inning) {
        game.Inning = std::uint8_t(inning);
        AddScoreSheetInningColumn(sheet, game);
    }
    // Inning 31 stands in column 31 + 1 = 32, and the four totals follow it, ending with LOB in
    // column 36.
    EXPECT_EQ(sheet.Teams.text(0, 32), "31");
    EXPECT_EQ(sheet.Teams.text(0, 36), "LOB");
    // Innings 13 to 31 are 19 extra columns on top of the 21 the batter grid starts with.
    EXPECT_EQ(sheet.HomeBatters.cols(), 21 + 19);
    EXPECT_EQ(sheet.HomeBatters.text(0, 36), "31");
}
