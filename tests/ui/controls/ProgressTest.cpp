// The progress bar's ranges and picture, and the two progress windows.
#include "ui/controls/ProgBar.h"
#include "ui/controls/frmProgress.h"
#include "ui/controls/frmProgress2.h"
#include "ui/services/RemoveCloseMenu.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Placement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks how the progress bar keeps Min, Max and Value consistent, which part of its area it
// fills, that it reports a click, and how the two progress windows are placed, fed with text and
// kept hidden. The bar's three numbers are compared as one Range, so a failed check prints them
// together. Since a setter may also move the other two numbers, the order of the calls is part of
// what is tested. The window tests work as a caller does: set the range, show the window, then
// change text and value step by step.
struct Range {
    qint32 min;
    qint32 max;
    qint32 value;
};

Range rangeOf(const ProgBar& bar)
{
    return {bar.min(), bar.max(), bar.value()};
}

bool operator==(const Range& a, const Range& b)
{
    return a.min == b.min && a.max == b.max && a.value == b.value;
}

std::ostream& operator<<(std::ostream& out, const Range& r)
{
    return out << r.min << ".." << r.max << " value " << r.value;
}

} // namespace

TEST(ProgBar, SettersPullEveryValueIntoRange)
{
    // Each case starts from a new bar (0 to 100, value 50) and sets Max, Min and Value in turn,
    // in the order callers and a stored bar use.
    const struct {
        // An empty optional leaves that setter uncalled, so the bar keeps what it had. In the case
        // {10, 30}, Max 10 first pulls Value from 50 to 10, then Min 30 is cut to 9, which gives
        // 9..10 with Value 10.
        std::optional<qint32> max, min, value;
        Range expected;
    } cases[] = {
        {0, {}, {}, {0, 1, 1}}, // a task with no units: an empty bar
        {-7, {}, {}, {0, 1, 1}},
        {20, {}, {}, {0, 20, 20}}, // Max below Value pulls Value down
        {{}, 100, {}, {99, 100, 99}}, // Min not below Max becomes Max - 1 and pulls Value up
        {{}, -5, {}, {0, 100, 50}},
        {{}, {}, 250, {0, 100, 100}},
        {{}, {}, -1, {0, 100, 0}},
        {10, 30, {}, {9, 10, 10}}, // a stored Min not below the stored Max
        {40, 10, 5, {10, 40, 10}},
        {7, 0, 3, {0, 7, 3}},
    };
    for (const auto& c : cases) {
        ProgBar bar("ProgBar1", nullptr);
        if (c.max)
            bar.setMax(*c.max);
        if (c.min)
            bar.setMin(*c.min);
        if (c.value)
            bar.setValue(*c.value);
        EXPECT_EQ(rangeOf(bar), c.expected);
    }

    ProgBar bar("ProgBar1", nullptr);
    // Min 60 lifts Value from 50 to 60 while Max is still 100. Max 60 then gives way to Min and
    // becomes 61, the reverse of the cases above, where Min gives way to Max: the number set last
    // is the one corrected.
    bar.setMin(60);
    bar.setMax(60);
    EXPECT_EQ(rangeOf(bar), (Range{60, 61, 60})) << "Max not above Min becomes Min + 1";
    // The style is held within 0 to 1, not refused: 7 is stored as 1 and -3 as 0.
    for (auto [given, stored] : {std::pair{7, 1}, {-3, 0}, {1, 1}, {0, 0}}) {
        bar.setBorderStyle(given);
        EXPECT_EQ(bar.borderStyle(), stored) << given;
    }
}

TEST(ProgBar, TheFilledShareFollowsTheValue)
{
    ProgBar bar("ProgBar1", nullptr);
    // With style 0 the expected rectangles below run right up to the widget's edges, so the shares
    // can be worked out from the full 200 by 40.
    bar.setBorderStyle(0);
    bar.resize(200, 40);
    bar.setBackColor(0xFFFFFF);
    bar.setBarColor(0x0000FF);
    bar.setMin(0);
    bar.setMax(4);
    // Value 1 in a range of 0 to 4 is a quarter: 200 / 4 = 50 pixels wide. The pixel at x 10
    // therefore lies in the bar and the one at x 150 in the background.
    bar.setValue(1);
    EXPECT_EQ(bar.barRect(), QRect(0, 0, 50, 40)) << "the left quarter";
    QImage picture = bar.grab().toImage();
    EXPECT_EQ(picture.pixelColor(10, 20), winColor(0x0000FF));
    EXPECT_EQ(picture.pixelColor(150, 20), winColor(0xFFFFFF));

    // A vertical bar grows from the bottom: 40 / 4 = 10 pixels high, so its top is at 40 - 10 =
    // 30.
    bar.setVertical(true);
    EXPECT_EQ(bar.barRect(), QRect(0, 30, 200, 10)) << "the bottom quarter";

    bar.setValue(0);
    // A grabbed picture is a snapshot, so it has to be taken again after each change of value.
    picture = bar.grab().toImage();
    EXPECT_TRUE(bar.barRect().isEmpty());
    // Row 39 is the first a vertical bar would fill and row 0 the last, so these two pixels tell
    // empty and full apart from nearly so.
    EXPECT_EQ(picture.pixelColor(100, 39), winColor(0xFFFFFF)) << "only the background";
    bar.setValue(4);
    picture = bar.grab().toImage();
    EXPECT_EQ(picture.pixelColor(100, 0), winColor(0x0000FF)) << "only the bar";
}

TEST(ProgBar, AClickIsPassedOn)
{
    ProgBar bar("ProgBar1", nullptr);
    bar.resize(100, 20);
    int clicks = 0;
    QObject::connect(&bar, &ProgBar::clicked, [&] { ++clicks; });
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(clicks, 1);
}

TEST(ProgressWindows, TheCountingWindowIsDrivenUnitByUnit)
{
    frmProgress window;
    EXPECT_EQ(window.windowTitle(), "Database Import Progress");
    // An earlier window of the same run may have left the frame the placement takes for this one.
    const QMargins frame = frameMargins(window);
    // The expected position centres the outer window, frame included, on a screen of 1280 by 1024
    // around contents of 561 by 133. Without a frame that is (1280 - 561) / 2 = 359 and (1024 -
    // 133) / 2 = 445, both rounded down.
    EXPECT_EQ(window.pos(),
        QPoint((1280 - frame.left() - 561 - frame.right()) / 2, (1024 - frame.top() - 133 - frame.bottom()) / 2))
        << "centred on the screen";
    EXPECT_TRUE(closeMenuRemoved(&window));
    auto* bar = window.findChild<ProgBar*>("ProgBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(rangeOf(*bar), (Range{0, 100, 50}));

    bar->setMin(0);
    bar->setMax(3);
    // Value has to be set after Max: Max 3 pulls the starting 50 down to 3, so without this line
    // the bar would begin full.
    bar->setValue(0);
    window.setWindowTitle("Tarquel Baseball - Export Games");
    window.show();
    for (int game = 1; game <= 3; ++game) {
        window.showProgressText(QString("Exporting Game %1 please wait ...").arg(game));
        bar->setValue(bar->value() + 1);
    }
    EXPECT_EQ(window.findChild<QLabel*>("lblProgress")->text(), "Exporting Game 3 please wait ...");
    EXPECT_EQ(bar->value(), 3);
}

TEST(ProgressWindows, TheOneLineWindowStaysHiddenAtTheEndOfAQuickPlayGame)
{
    frmProgress2 plain;
    EXPECT_EQ(plain.windowTitle(), "Finalize League Settings");
    EXPECT_TRUE(closeMenuRemoved(&plain));
    const QMargins frame = frameMargins(plain);
    EXPECT_EQ(plain.pos(),
        QPoint((1280 - frame.left() - 645 - frame.right()) / 2, (1024 - frame.top() - 133 - frame.bottom()) / 2));
    plain.show();
    plain.showProgressText("Generating charts for the Boston Americans");
    EXPECT_EQ(plain.lblProgress->text(), "Generating charts for the Boston Americans");

    // This load and the next differ only in the second flag. Both leave the window hidden, but
    // only with that flag set does the load go on to remove the close box.
    frmProgress2 quickPlayOver(Progress2Load{true, false, true});
    EXPECT_FALSE(quickPlayOver.isVisible());
    EXPECT_FALSE(closeMenuRemoved(&quickPlayOver)) << "the load ends before the close box goes";

    frmProgress2 playToOver(Progress2Load{true, true, true});
    EXPECT_FALSE(playToOver.isVisible());
    EXPECT_TRUE(closeMenuRemoved(&playToOver));
}

TEST(ProgressWindows, SpaceBringsAMinimisedPlayToRunBackOnce)
{
    QWidget preSchedGame;
    preSchedGame.showMinimized();
    frmProgress2 window;
    window.show();
    bool playToActive = true;
    bool playToMinimized = true;
    // The window works on the caller's own variables: the space bar clears playToMinimized, and
    // the test sees it here.
    window.attachPlayToRun(&preSchedGame, playToActive, playToMinimized);

    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_TRUE(preSchedGame.isMinimized()) << "only the space bar";
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_FALSE(preSchedGame.isMinimized());
    EXPECT_FALSE(playToMinimized);

    // The window is minimised again but the flag stays false, so the second space must leave it
    // alone.
    preSchedGame.showMinimized();
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(preSchedGame.isMinimized()) << "the run is no longer marked minimised";
}
