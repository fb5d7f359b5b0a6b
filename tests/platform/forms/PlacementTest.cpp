// Windows centred on the part of the screen that the desktop's panels leave, with their frames.
#include "platform/forms/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A frame of icewm's kind: 24 pixels of title bar, 5 of border.
constexpr QMargins TitleAndBorders(5, 24, 5, 5);

struct CentredCase {
    const char* what;
    QSize size;
    QRect area;
    QPoint frameAt;
};

} // namespace

TEST(Placement, AWindowsFrameIsCentredInTheWorkAreaWithItsTitleBarOnIt)
{
    const CentredCase cases[] = {
        // The game-play settings window over a panel of 26 pixels: its buttons stay above it.
        {"panel below", {1000, 688}, {0, 0, 1024, 742}, {7, 12}},
        {"panel above", {1000, 688}, {0, 40, 1024, 728}, {7, 45}},
        {"second screen", {400, 300}, {1024, 0, 1920, 1050}, {1024 + 755, 360}},
        // The main menu: its frame is wider than the screen, so the window itself is centred and
        // only its side borders lie off the screen.
        {"window as wide as the area", {1024, 713}, {0, 0, 1024, 742}, {-5, 0}},
        // A frame taller than the area keeps its title bar at the area's top, to be moved by it.
        {"taller than the area", {1012, 728}, {0, 30, 1024, 712}, {1, 30}},
        {"larger both ways", {1200, 900}, {0, 0, 1024, 742}, {-5, 0}},
    };
    for (const auto& c : cases) {
        const QPoint at = centredFramePosition(c.size, TitleAndBorders, c.area);
        EXPECT_EQ(at, c.frameAt) << c.what;
        // The title bar's row lies in the area.
        EXPECT_GE(at.y(), c.area.top()) << c.what;
        EXPECT_LE(at.y() + TitleAndBorders.top(), c.area.bottom()) << c.what;
        const QRect frame(at, c.size.grownBy(TitleAndBorders));
        if (frame.height() <= c.area.height() && frame.width() <= c.area.width())
            EXPECT_TRUE(c.area.contains(frame)) << c.what;
    }
}

TEST(Placement, AShownWindowIsCentredWithItsFrameAndAnotherTakesTheSameFrame)
{
    QWidget shown;
    shown.resize(600, 400);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    const QMargins frame = frameMargins(shown);
    ASSERT_FALSE(frame.isNull()) << "the platform frames its windows";
    centreOnScreen(shown);
    const QRect area = workArea(shown);
    EXPECT_TRUE(area.contains(shown.frameGeometry()));
    EXPECT_LE(std::abs(shown.frameGeometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(shown.frameGeometry().center().y() - area.center().y()), 1);

    // A window not shown yet is centred as it will be framed.
    QWidget next;
    next.resize(500, 300);
    EXPECT_EQ(frameMargins(next), frame);
    centreOnScreen(next);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_LE(std::abs(next.frameGeometry().center().y() - area.center().y()), 1);
}

// Run on a screen of 1920 x 1080 with one of 1024 x 768 to its right (placement_on_two_screens).
TEST(TwoScreens, AWindowOpensCentredOrMaximisedOnTheScreenOfTheWindowItIsOpenedFrom)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "needs a second screen";
    const QRect second = screens[1]->availableGeometry();
    auto opener = std::make_unique<QWidget>();
    opener->resize(600, 400);
    opener->move(second.topLeft() + QPoint(50, 50));
    opener->show();
    opener->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(opener.get()));
    ASSERT_EQ(opener->screen(), screens[1]);

    const auto opensOnTheSecond = [&](const char* what) {
        QWidget window;
        window.resize(900, 600);
        centreOnScreen(window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << what;
        EXPECT_EQ(window.screen(), screens[1]) << what;
        EXPECT_TRUE(second.contains(window.frameGeometry())) << what;

        QWidget maximised;
        takeOpenersScreen(maximised);
        maximised.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&maximised)) << what;
        EXPECT_EQ(maximised.screen(), screens[1]) << what;
        EXPECT_TRUE(second.contains(maximised.geometry().center())) << what;
    };
    opensOnTheSecond("the opener active");
    // The main menu hides while its windows are open.
    opener->hide();
    opensOnTheSecond("the opener hidden");
    opener.reset();
    opensOnTheSecond("the opener gone");
}
