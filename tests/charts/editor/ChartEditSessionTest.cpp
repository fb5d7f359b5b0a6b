// Dropping palette codes on a player's charts: the palette each kind of player gets, the
// pitcher's refusals, the one-step undo and how refused drops leave it, and the position slots
// moving up.
#include "charts/editor/ChartEditSession.h"
#include "charts/editor/PositionSlots.h"

#include "vocabulary/ChartColours.h"

#include <gtest/gtest.h>

namespace {

// Checks the chart editor's rules without opening a window. The session tests build a
// ChartEditSession from two uniform rows, drop codes on it and compare the returned result with
// the cells, the changed flag and the undo state, which have to agree. First and Second are a
// pitcher's pitching and batting charts. The slot tests work on plain arrays of positions: closing
// a gap, checking the entries and turning one into its stored form.
constexpr qint32 Green = qint32(ChartColour::Green);
constexpr qint32 Blue = qint32(ChartColour::Blue);
constexpr qint32 Yellow = qint32(ChartColour::Yellow);

// Chart numbers 10 to 39 map to columns 0 to 29, so 14 is column 4 and 38 is column 28.
int column(int chartNumber)
{
    return chartNumber - 10;
}

ChartCodeDrag drag(const char* code, qint32 colour = Green)
{
    return {QString::fromLatin1(code), colour};
}

// The cells are Red, a colour no drop in these tests carries, so a cell that took a drop differs
// from its neighbours in colour as well as in code.
ChartRow filled(const char* code)
{
    ChartRow row;
    row.fill({QString::fromLatin1(code), qint32(ChartColour::Red)});
    return row;
}

TEST(ChartEditSessionTest, ABatterPicksUpTwentyOneCodesAPitcherTwentySix)
{
    auto usable = [](PlayerKind kind) {
        int count = 0;
        // Asks for all 27 palette places; an empty optional means that this kind of player cannot
        // pick up the code there.
        for (int at = 0; at < 27; ++at)
            count += paletteDrag(kind, at).has_value();
        return count;
    };
    EXPECT_EQ(usable(PlayerKind::Batter), 21);
    EXPECT_EQ(usable(PlayerKind::Pitcher), 26);
    EXPECT_FALSE(paletteDrag(PlayerKind::Batter, 0));
    EXPECT_FALSE(paletteDrag(PlayerKind::Batter, 23));
    EXPECT_EQ(paletteDrag(PlayerKind::Pitcher, 23)->code, "K");
    EXPECT_EQ(paletteDrag(PlayerKind::Batter, 19)->colour, Blue);
}

// Every row starts filled with G, so the refusals at 14 and 38 depend on the column and the
// carried code, not on what the cell holds.
TEST(ChartEditSessionTest, PitcherDropsFollowEachChartsRules)
{
    struct Case {
        const char* name;
        PlayerKind kind;
        EditedChart chart;
        int chartNumber;
        ChartCodeDrag carried;
        bool accepted;
    };
    const Case cases[] = {
        {"1 on the pitching chart", PlayerKind::Pitcher, EditedChart::First, 20, drag("1"), false},
        {"1+ on chart number 14", PlayerKind::Pitcher, EditedChart::First, 14, drag("1+"), false},
        {"1+ on the Yellow X", PlayerKind::Pitcher, EditedChart::First, 38, drag("1+"), false},
        {"1+ on 39", PlayerKind::Pitcher, EditedChart::First, 39, drag("1+"), true},
        {"K on the batting chart", PlayerKind::Pitcher, EditedChart::Second, 20, drag("K"), false},
        {"green blank on the batting chart", PlayerKind::Pitcher, EditedChart::Second, 20, drag(" "), false},
        {"blue blank on the batting chart", PlayerKind::Pitcher, EditedChart::Second, 20, drag(" ", Blue), true},
        {"yellow blank on the batting chart", PlayerKind::Pitcher, EditedChart::Second, 20, drag(" ", Yellow), true},
        {"a batter takes anything anywhere", PlayerKind::Batter, EditedChart::First, 10, drag("1"), true},
        {"no column under the drop", PlayerKind::Batter, EditedChart::First, 40, drag("1"), false},
    };
    for (const Case& c : cases) {
        ChartEditSession session(c.kind, filled("G"), filled("G"));
        EXPECT_EQ(session.drop(c.chart, column(c.chartNumber), c.carried), c.accepted) << c.name;
        // Chart number 40 gives column 30, one past the last cell, so an empty cell stands in for
        // the lookup and the comparison below comes out false, as a refused drop needs.
        const ChartCell cell
            = column(c.chartNumber) < 30 ? session.chart(c.chart)[size_t(column(c.chartNumber))] : ChartCell{};
        EXPECT_EQ(cell.code == c.carried.code && cell.colour == c.carried.colour, c.accepted) << c.name;
        EXPECT_EQ(session.changed(), c.accepted) << c.name;
        EXPECT_EQ(session.canUndo(), c.accepted) << c.name;
    }
}

// The two drops go to different charts, so the value undo returns shows which one it took back.
// Undo holds a single step: a second call returns nothing, and the first drop stays.
TEST(ChartEditSessionTest, UndoPutsBackOnlyTheLastDrop)
{
    ChartEditSession session(PlayerKind::Batter, filled("G"), filled("F"));
    ASSERT_TRUE(session.drop(EditedChart::First, column(20), drag("HR")));
    ASSERT_TRUE(session.drop(EditedChart::Second, column(21), drag("3")));
    EXPECT_EQ(session.undo(), EditedChart::Second);
    EXPECT_EQ(session.chart(EditedChart::Second), filled("F"));
    EXPECT_EQ(session.chart(EditedChart::First)[size_t(column(20))].code, "HR");
    EXPECT_FALSE(session.canUndo());
    EXPECT_FALSE(session.undo());
    // Undo does not clear the changed flag; here the HR on the first chart is still in place.
    EXPECT_TRUE(session.changed());

    // A drop, then a drop the pitching chart refuses: the first can no longer be undone.
    ChartEditSession pitcher(PlayerKind::Pitcher, filled("G"), filled("F"));
    ASSERT_TRUE(pitcher.drop(EditedChart::First, column(30), drag("HR")));
    ASSERT_FALSE(pitcher.drop(EditedChart::First, column(31), drag("1")));
    EXPECT_FALSE(pitcher.undo());
    EXPECT_EQ(pitcher.chart(EditedChart::First)[size_t(column(30))].code, "HR");

    // A drop the batting chart refuses leaves the last drop undoable.
    ASSERT_TRUE(pitcher.drop(EditedChart::First, column(32), drag("HR")));
    ASSERT_FALSE(pitcher.drop(EditedChart::Second, column(31), drag("K")));
    EXPECT_EQ(pitcher.undo(), EditedChart::First);
    EXPECT_EQ(pitcher.chart(EditedChart::First)[size_t(column(32))].code, "G");
}

TEST(ChartEditSessionTest, ADropOnThePlayerListIsADropOnTheSecondChart)
{
    ChartEditSession pitcher(PlayerKind::Pitcher, filled("G"), filled("F"));
    // K is refused here just as it is on a pitcher's batting chart, so the list follows that
    // chart's rules and not the pitching chart's.
    EXPECT_FALSE(pitcher.dropOnPlayerList(column(20), drag("K")));
    ASSERT_TRUE(pitcher.dropOnPlayerList(column(20), drag("HR")));
    EXPECT_TRUE(pitcher.changed());
    EXPECT_EQ(pitcher.undo(), EditedChart::Second);
    EXPECT_EQ(pitcher.chart(EditedChart::Second), filled("F"));
}

TEST(PositionSlotsTest, EmptyingASlotMovesTheLaterOnesUpAndEmptiesTheLast)
{
    std::array<PositionSlot, 8> entries{{{"1B", 3, "C"}, {"2B", 2, "D"}, {}, {"SS", 5, "B"}, {"LF", 1, "E"},
        {"CF", 4, "F"}, {"RF", 0, "G"}, {"C ", -2, "H"}}};
    // Slot 2 is the gap: SS moves from 3 to 2, and so on until C goes from 7 to 6 and slot 7 is
    // cleared. Slots 0 and 1 stay, and the ratings 0 and -2 travel unchanged.
    shiftSlotsUp(entries, 2);
    const std::array<PositionSlot, 8> expected{{{"1B", 3, "C"}, {"2B", 2, "D"}, {"SS", 5, "B"}, {"LF", 1, "E"},
        {"CF", 4, "F"}, {"RF", 0, "G"}, {"C ", -2, "H"}, {}}};
    EXPECT_EQ(entries, expected);
}

TEST(PositionSlotsTest, APositionNeedsItsRatingAndLetterAndAnEmptySlotIsStoredBlank)
{
    // The two entries not listed are value-initialised and count as empty slots. SS sits at index
    // 1, and the focus name cmbDR1 carries that same index.
    std::array<PositionSlot, 4> entries{{{"P ", 1, "A"}, {"SS", std::nullopt, "B"}}};
    EXPECT_EQ(checkPositionSlots(entries).message, "Please select Defensive Rating for position");
    EXPECT_EQ(checkPositionSlots(entries).focus, "cmbDR1");
    entries[1] = {"SS", 4, ""};
    EXPECT_EQ(checkPositionSlots(entries).message, "Please select Error Rating for position");
    entries[1] = {"SS", 4, "B"};
    // Two spaces count as no position, so neither a rating nor a letter is asked for.
    entries[2] = {"  ", std::nullopt, ""};
    EXPECT_TRUE(checkPositionSlots(entries).ok());

    // Without a position, the given rating 7 and letter K are dropped and stored as 0 and "0".
    const StoredSlot blank = storedSlot({"  ", 7, "K"});
    EXPECT_EQ(blank.position, "  ");
    EXPECT_EQ(blank.rating, 0);
    EXPECT_EQ(blank.errorLetter, "0");
    // A one-letter position is padded with a space to two characters.
    EXPECT_EQ(storedSlot({"P", 2, "A"}).position, "P ");
}

} // namespace
