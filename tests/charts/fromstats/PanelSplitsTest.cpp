// "Generate Splits": totals split 30 per cent to the vs-left row, the hitting fields then
// adjusted for the batter's hand, or not, by the throw.
#include "charts/fromstats/PanelSplits.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 Left = 255;
constexpr qint32 Right = 65280;
// Switch holds the bits of both other values: 255 + 65280 = 65535.
constexpr qint32 Switch = 65535;

// Fills only the totals, in the first row's boxes, and leaves the vs-right boxes and several
// others empty, so that the split has to supply them.
StatsPanelBoxes totals(int atBats, int hits)
{
    StatsPanelBoxes boxes;
    boxes.stat[0] = QString::number(atBats);
    boxes.stat[1] = QString::number(hits);
    boxes.stat[7] = QStringLiteral("15"); // SO
    boxes.stat[9] = QStringLiteral("5"); // SH
    boxes.stat[20] = QStringLiteral("80"); // R stays
    return boxes;
}

TEST(PanelSplits, TotalsSplitByHandAndThrow)
{
    struct Case {
        qint32 hand;
        int throwResult;
        int hits;
        int leftHits;
    };
    // The left share is rounded before the hand's factor applies, as the case of 12 hits shows. A
    // throw of 45 swaps the two factors, 51 and 149 keep them, and 160 uses neither. A throwResult
    // of 0 means that no thrower is passed.
    const Case cases[] = {
        {Left, 0, 150, 39}, // 45 x 0.875 = 39.375
        {Right, 0, 150, 48}, // 45 x 1.065 = 47.925
        {Switch, 0, 150, 45},
        {Left, 0, 12, 4}, // 3.6 gives 4; 4 x 0.875 = 3.5 gives 4
        {Left, 45, 150, 48}, // reversed
        {Right, 45, 150, 39},
        {Left, 160, 150, 45}, // no adjustment
        {Right, 160, 150, 45},
        {Left, 51, 150, 39},
        {Right, 149, 150, 48},
    };
    for (const Case& test : cases) {
        // The split overwrites the totals in place, so each case starts from new boxes.
        StatsPanelBoxes boxes = totals(500, test.hits);
        ASSERT_TRUE(splitPanelTotals(
            boxes, PlayerKind::Batter, test.hand, test.throwResult == 0 ? std::function<int()>() : [&] {
                return test.throwResult;
            }).ok());
        EXPECT_EQ(boxes.stat[0], QStringLiteral("150"));
        EXPECT_EQ(boxes.stat[10], QStringLiteral("350"));
        EXPECT_EQ(boxes.stat[1].toInt(), test.leftHits) << test.hand << " " << test.throwResult;
        EXPECT_EQ(boxes.stat[11].toInt(), test.hits - test.leftHits);
        // Strikeouts and sacrifices never take the hand's factor; halves go to the even neighbour.
        EXPECT_EQ(boxes.stat[7], QStringLiteral("4"));
        // The right share is the total less the rounded left share, so nothing is lost: 15 x 0.3 =
        // 4.5 gives 4 and leaves 11, and 5 x 0.3 = 1.5 gives 2 and leaves 3.
        EXPECT_EQ(boxes.stat[17], QStringLiteral("11"));
        EXPECT_EQ(boxes.stat[9], QStringLiteral("2"));
        EXPECT_EQ(boxes.stat[19], QStringLiteral("3"));
        EXPECT_EQ(boxes.stat[20], QStringLiteral("80"));
        EXPECT_EQ(boxes.stat[12], QStringLiteral("0")); // empty boxes were made "0"
    }
}

TEST(PanelSplits, NoAtBatsOrLettersStopTheSplit)
{
    StatsPanelBoxes noAtBats = totals(0, 0);
    // A value in a box the split would overwrite, to show that the refusal comes before any
    // writing there.
    noAtBats.stat[10] = QStringLiteral("40");
    const ActionResult refused = splitPanelTotals(noAtBats, PlayerKind::Batter, Left);
    EXPECT_EQ(refused.message, QStringLiteral("Batter has no At Bats - cannot generate splits"));
    EXPECT_EQ(refused.focus, QStringLiteral("txtStat0"));
    EXPECT_EQ(noAtBats.stat[10], QStringLiteral("40"));

    StatsPanelBoxes letters = totals(500, 150);
    letters.stat[3] = QStringLiteral("x");
    bool thrown = false;
    // The lambda records that it was called and returns 45. It must not run, since the boxes are
    // checked before the throw.
    EXPECT_EQ(splitPanelTotals(letters, PlayerKind::Batter, Left, [&] { return thrown = true, 45; }).focus,
        QStringLiteral("txtStat3"));
    EXPECT_FALSE(thrown);
    EXPECT_EQ(letters.stat[0], QStringLiteral("500"));
    // The refusal does not restore everything: the empty box 2 has already become "0", while the
    // totals are still unsplit.
    EXPECT_EQ(letters.stat[2], QStringLiteral("0"));
}

} // namespace
