// The lineup grid as the window shows it, the saved-lineup list and the row a drop lands on.
#include "game/lineup/LineupFixture.h"

#include "game/lineup/LineupGrid.h"
#include "game/lineup/SavedLineupList.h"
#include "platform/ui/GridModel.h"

#include <gtest/gtest.h>

namespace lineuptest {

// Checks what the lineup window shows and loads: the grid's cells, the saved-lineup list and the
// row a drop picks. The grid tests draw a side into a grid model and read it back by cell or by
// whole row, where row 0 is the header, rows 1 to 9 are the batting slots and row 10 is the
// pitcher. The last list test fills the list and feeds its selections back as choices, because the
// window state carries the scheduled and hand-chosen entries from one fill to the next.
QStringList row(const GridModel& grid, int r)
{
    QStringList cells;
    for (int col = 0; col < LineupGridCols; ++col)
        cells << grid.text(r, col);
    return cells;
}

TEST(LineupGridShown, SlotsPitcherAndHeadersBeforeAGame)
{
    LineupFixture f;
    GridModel grid;
    // The two flags are a change in play and the DH rule, in that order.
    ShowLineupInGrid(grid, f.game.Visitor, {false, true});
    EXPECT_EQ(row(grid, 0), QStringList({"", "#", "Player", "Pos"}));
    EXPECT_EQ(row(grid, 1), QStringList({"3", "1", "Centre", "CF"}));
    EXPECT_EQ(row(grid, 5), QStringList({"1", "5", "Cat", "C"})) << "a one-letter position shows without its blank";
    EXPECT_EQ(row(grid, 6), QStringList({"", "6", "", ""}));
    // The starter shows twice, in slot 9 and in the pitcher's row, because this lineup holds him
    // both at playerID[8] and in playerIDP.
    EXPECT_EQ(row(grid, 9), QStringList({"101", "9", "Ace", "P"}));
    EXPECT_EQ(row(grid, 10), QStringList({"101", "P", "Ace", "P"})) << "the DH rule shows P beside the pitcher";
    EXPECT_TRUE(grid.isKeyCol(LineupIdCol));
}

TEST(LineupGridShown, DuringAChangeInPlayTheBatterUpAndRunnersAreMarked)
{
    LineupFixture f;
    LineupDetails& details = f.game.Visitor.LineupDetails;
    // These fields hold batting slots, not player ids: slot 2 is Short and slot 3 is First, so
    // their names get <1> and <3> for the bases they stand on.
    details.BatterUp = 4;
    details.RunnerOnFirst = 2;
    details.RunnerOnThird = 3;
    GridModel grid;
    ShowLineupInGrid(grid, f.game.Visitor, {true, false});
    EXPECT_EQ(grid.text(4, LineupLabelCol), "4>");
    EXPECT_EQ(grid.text(2, LineupNameCol), "Short<1>");
    EXPECT_EQ(grid.text(3, LineupNameCol), "First<3>");
    EXPECT_EQ(grid.text(10, LineupPosCol), "") << "no P beside the pitcher without the DH";
    // Drawn again into the same grid, which must lose the earlier marks although the details still
    // hold the batter and runners.
    ShowLineupInGrid(grid, f.game.Visitor, {false, false});
    EXPECT_EQ(grid.text(4, LineupLabelCol), "4");
    EXPECT_EQ(grid.text(2, LineupNameCol), "Short") << "no marks outside play";
}

TEST(LineupGridShown, AChosenStarterShowsWhileNoLineupIsInUse)
{
    LineupFixture f;
    // 0 means no lineup is in use, so the pitcher's name and id have to come from StarterID.
    f.game.Visitor.LineupIdx = 0;
    f.game.Visitor.StarterID = Starter;
    GridModel grid;
    ShowLineupInGrid(grid, f.game.Visitor, {false, false});
    EXPECT_EQ(row(grid, 9), QStringList({"101", "9", "Ace", "P"}));
    EXPECT_EQ(row(grid, 10), QStringList({"101", "P", "Ace", ""}));
    ShowLineupInGrid(grid, f.game.Visitor, {false, true});
    EXPECT_EQ(grid.text(9, LineupIdCol), "") << "under the DH he does not bat";
}

TEST(LineupGridShown, TheLoadedLineupTellsItsHandAndTakesTheStarter)
{
    LineupFixture f;
    f.game.Visitor.StarterID = Reliever;
    qint32 selected = 7;
    // The record is found by its id and LineupIdx moves to its place, counted from 1. Id 7 gives
    // 1, so f.lineup() below reads the record just loaded.
    const LoadedLineup loaded = GetBatterLineup(f.game.Visitor, selected, false, false);
    EXPECT_TRUE(loaded.found);
    EXPECT_EQ(loaded.hand, LineupHand::Unknown) << "saved against neither hand: the buttons stay";
    EXPECT_EQ(f.game.Visitor.LineupIdx, 1);
    EXPECT_EQ(f.lineup().playerIDP, Reliever) << "a lineup without a pitcher takes the starter";
    EXPECT_EQ(f.lineup().playerID[8], Reliever);

    // StarterID is still Reliever here, but lineup 8 already has Starter as its pitcher and must
    // not be overwritten.
    selected = 8;
    EXPECT_EQ(GetBatterLineup(f.game.Visitor, selected, false, false).hand, LineupHand::Left);
    EXPECT_EQ(f.lineup().playerIDP, Starter) << "a lineup with a pitcher keeps him";

    selected = 0;
    EXPECT_FALSE(GetBatterLineup(f.game.Visitor, selected, false, false).found);
    EXPECT_EQ(f.game.Visitor.LineupIdx, 2) << "nothing found leaves the lineup in use";
    // With the play flag set, a selected value of 0 is replaced by the id of the lineup in use:
    // LineupIdx 2 gives 8.
    EXPECT_TRUE(GetBatterLineup(f.game.Visitor, selected, true, false).found);
    EXPECT_EQ(selected, 8) << "during play no choice means the lineup in use";
}

TEST(LineupGridDrop, ADropLandsOnTheRowUnderThePointer)
{
    // With rows 240 high, the expected row is y divided by 240, kept between 1 and 10: 719 gives
    // 2, 239 gives 0 and so row 1, and 9000 gives 37 and so row 10. A drop on the header counts as
    // the first slot, one below the grid as the pitcher's row.
    const struct {
        int y;
        int row;
    } cases[] = {{0, 1}, {239, 1}, {240, 1}, {480, 2}, {719, 2}, {2400, 10}, {2639, 10}, {9000, 10}};
    for (auto c : cases)
        EXPECT_EQ(LineupDropRow(c.y, 240), c.row) << "y " << c.y;
}

TEST(SavedLineupListFill, EntriesAreTheBattingLineupsWithTheirNumbers)
{
    LineupFixture f;
    const auto entries = SavedLineupEntries(f.game.Visitor);
    ASSERT_EQ(entries.size(), 2u) << "the depth chart is not listed";
    EXPECT_EQ(entries[0].text, " 1) vs Right");
    EXPECT_EQ(entries[1].text, " 2) vs Left");
    EXPECT_EQ(entries[1].lineupID, 8);
    // Adds nine copies of the first lineup after the depth chart. The number shown is the record's
    // place in Lineups, not in the list: the depth chart at 3 is left out, yet the twelfth record
    // is still numbered 12.
    f.game.Visitor.Lineups.edit().resize(12, LineupRecord(f.game.Visitor.Lineups[0]));
    f.game.Visitor.Lineups.edit()[11].LineupName = "Twelve";
    EXPECT_EQ(SavedLineupEntries(f.game.Visitor).back().text, " 12) Twelve");
}

TEST(SavedLineupListFill, RowsNeverGivenANameOrAPlayerAreNotListed)
{
    LineupFixture f;
    GameSide& side = f.game.Visitor;
    LineupRecord unused;
    unused.LineupType = "L";
    for (qint32 id = 20; id < 24; ++id) {
        unused.lineupID = id;
        side.Lineups.edit().push_back(unused); // records 4 to 7
    }
    // Index 4 is the fifth record. One player is enough to list it without a name, while records
    // 4, 6 and 7 stay out.
    side.Lineups.edit()[4].playerID[2] = Short;
    const auto texts = [&side] {
        std::vector<QString> shown;
        for (const SavedLineupEntry& entry : SavedLineupEntries(side))
            shown.push_back(entry.text);
        return shown;
    };
    EXPECT_EQ(texts(), std::vector<QString>({" 1) vs Right", " 2) vs Left", " 5) "})) << "a player makes a lineup";
    // LineupNbr names a lineup by id and LineupIdx by place: id 22 is record 6, and place 7 is the
    // record with id 23. Record 4 is neither and stays unlisted.
    side.LineupNbr = 22;
    side.LineupIdx = 7;
    EXPECT_EQ(texts(), std::vector<QString>({" 1) vs Right", " 2) vs Left", " 5) ", " 6) ", " 7) "}))
        << "the scheduled lineup and the one in use are listed however empty";
}

TEST(SavedLineupListFill, TheScheduledEntryIsChosenAndAHandChoiceWins)
{
    LineupFixture f;
    GameSide& side = f.game.Visitor;
    side.LineupNbr = 8;
    SavedLineupFill fill = FillSavedLineupList(side, Side::Visitor, f.state, false);
    // List indexes count from 0 and -1 means none, so lineup 8, the second entry, is 1.
    EXPECT_EQ(f.state.SchedListIndex[0], 1);
    EXPECT_EQ(fill.selections, std::vector<int>({1}));
    // Applies the selections in order, so the last one decides which lineup is in use.
    for (int index : fill.selections)
        ChooseSavedLineup(side, Side::Visitor, f.state, fill.entries, index, false, false);
    EXPECT_EQ(f.state.ChosenListIndex[0], -1) << "the scheduled entry is not a hand choice";

    ChooseSavedLineup(side, Side::Visitor, f.state, fill.entries, 0, false, false);
    EXPECT_EQ(f.state.ChosenListIndex[0], 0);
    EXPECT_EQ(side.LineupIdx, 1);
    ChooseSavedLineup(side, Side::Visitor, f.state, fill.entries, 1, false, false);
    EXPECT_EQ(f.state.ChosenListIndex[0], 0) << "choosing the scheduled entry by hand keeps the hand choice";
    fill = FillSavedLineupList(side, Side::Visitor, f.state, false);
    // Entry 1 is the scheduled one and entry 0 the hand choice, so applying them in this order
    // ends on the hand choice.
    EXPECT_EQ(fill.selections, std::vector<int>({1, 0})) << "coming back to the side: the hand choice last";

    fill = FillSavedLineupList(side, Side::Visitor, f.state, true);
    EXPECT_EQ(f.state.SchedListIndex[0], -1) << "scheduled lineups ignored";
    side.LineupNbr = 99;
    FillSavedLineupList(side, Side::Visitor, f.state, false);
    EXPECT_EQ(f.state.SchedListIndex[0], -1) << "no such lineup";
}

} // namespace lineuptest
