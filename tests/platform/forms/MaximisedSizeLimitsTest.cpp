// Maximised windows take the size the window system gives them where it cannot be refused.
#include "platform/forms/MaximisedSizeLimits.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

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

// Maximised again whenever it is resized while restored, as the chart editor is on a small screen.
class Remaximising : public QWidget {
public:
    bool remaximising = false;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (remaximising && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
            setWindowState(windowState() | Qt::WindowMaximized);
    }
};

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

// The person restores the window from its title bar; taking its fixed size back resizes it, and it
// maximises itself again: none of its limits may then stay in force.
TEST_F(MaximisedSizeLimits, StayAsideForAWindowThatMaximisesItselfAgainAsItIsRestored)
{
    forceWindowSystemSizesMaximisedWindows(true);
    const QSize given = maximisedSize();
    const QSize design = given + QSize(2, -8);
    Remaximising window;
    window.setFixedSize(design);
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Restored by the window system, as the person asks from the title bar: Qt has the window in
    // the normal state and smaller than its design before the window system's word comes.
    window.setWindowState(Qt::WindowNoState);
    window.resize(design / 2);
    QTest::qWait(20);
    window.remaximising = true;
    QWindowStateChangeEvent restored(Qt::WindowMaximized);
    QSpontaneKeyEvent::setSpontaneous(&restored);
    QApplication::instance()->notify(&window, &restored);
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(allows(window, given)) << "maximum " << window.maximumWidth() << "x" << window.maximumHeight();
    window.remaximising = false;
    window.hide();
    window.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(window.minimumSize(), design);
    EXPECT_EQ(window.maximumSize(), design);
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
