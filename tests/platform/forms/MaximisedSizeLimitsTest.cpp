// Maximised windows take the size the window system gives them where it cannot be refused.
#include "platform/forms/MaximisedSizeLimits.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct LimitedCase {
    const char* what;
    std::function<void(QWidget&, QSize given)> limit;
};

// Limits the size a maximised window is given breaks, as on a screen of 1024 pixels inside a
// frame: the chart editor's fixed size, 2 pixels too wide and 8 too short, and the game screen's
// least width, 1 pixel too wide.
const LimitedCase Cases[] = {
    {"fixed size", [](QWidget& window, QSize given) { window.setFixedSize(given + QSize(2, -8)); }},
    {"least width", [](QWidget& window, QSize given) { window.setMinimumWidth(given.width() + 1); }},
};

// The size the window system gives a maximised window that sets no limits.
QSize maximisedSize()
{
    QWidget free;
    free.showMaximized();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&free));
    return free.size();
}

// Whether the limits the window system is told allow it to give the window `size`.
bool allows(const QWidget& window, QSize size)
{
    const QWindow* handle = window.windowHandle();
    return handle && handle->minimumSize().boundedTo(size) == handle->minimumSize()
        && handle->maximumSize().expandedTo(size) == handle->maximumSize();
}

class MaximisedSizeLimits : public ::testing::Test {
protected:
    void TearDown() override { forceWindowSystemSizesMaximisedWindows(std::nullopt); }
};

} // namespace

TEST_F(MaximisedSizeLimits, AreSetAsideWhileTheWindowSystemSizesTheWindowAndTakenBackAfter)
{
    forceWindowSystemSizesMaximisedWindows(true);
    const QSize given = maximisedSize();
    for (const LimitedCase& c : Cases) {
        QWidget window;
        c.limit(window, given);
        const QSize least = window.minimumSize();
        const QSize most = window.maximumSize();
        window.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << c.what;
        EXPECT_TRUE(allows(window, given)) << c.what;
        // Restored and maximised again at once (a window laid out again for new settings): the
        // window system still has it maximised in between.
        window.showNormal();
        EXPECT_TRUE(allows(window, given)) << c.what << " restored by the program while shown";
        window.showMaximized();
        EXPECT_TRUE(allows(window, given)) << c.what;
        // Hidden first: restored, the window is again larger than the screen.
        window.hide();
        window.setWindowState(Qt::WindowNoState);
        EXPECT_EQ(window.minimumSize(), least) << c.what;
        EXPECT_EQ(window.maximumSize(), most) << c.what;
    }
}

TEST_F(MaximisedSizeLimits, AreKeptWhereTheWindowSystemKeepsTheWindowWithinThem)
{
    forceWindowSystemSizesMaximisedWindows(false);
    QWidget window;
    window.setFixedSize(1020, 695);
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.minimumSize(), QSize(1020, 695));
    EXPECT_EQ(window.maximumSize(), QSize(1020, 695));
}
