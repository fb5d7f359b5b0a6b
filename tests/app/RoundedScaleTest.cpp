// The program on a desktop scaled by 125% under a rounding policy: ctest runs this with
// QT_SCALE_FACTOR_ROUNDING_POLICY=Round on a screen of 1280 x 960 at 1.25 (the test
// "main_window_under_a_rounded_scale"); without the policy it is skipped.
#include "MainWindowRig.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TEST(RoundedScale, TheMenuIsDrawnAtTheDesktopsWholeScaleWithItsTextAsLaidOut)
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"))
        GTEST_SKIP() << "for a desktop with a rounding policy";
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Rounded to 1, the screen kept its 1280 x 960 pixels with text a quarter larger than the
    // windows hold ("ttings, Preferences and Ru" on the menu).
    EXPECT_EQ(screen->size(), QSize(1024, 768));
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), 1.25);
    EXPECT_EQ(qRound(screen->logicalDotsPerInchY()), 96);

    MainWindowRig rig;
    ASSERT_TRUE(rig.start(screen->size(), qRound(screen->logicalDotsPerInchY())));
    EXPECT_TRUE(rig.messages().empty());
    EXPECT_EQ(rig.window->logicalDpiY(), 96);
    rig.window->close();
}
