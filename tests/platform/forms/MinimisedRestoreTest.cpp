// A window the program minimised comes back where the window system will not bring it back.
#include "platform/forms/MinimisedRestore.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Counts the times the window is hidden.
class Hides : public QObject {
public:
    explicit Hides(QWidget& window) { window.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a hide and 0 for any other event.
        count += event->type() == QEvent::Hide;
        // Returning false passes the event on, so that watching does not change how the window
        // behaves.
        return false;
    }
};

class MinimisedRestore : public ::testing::Test {
protected:
    // The forced answer outlives a single test body, so it is withdrawn here, which also happens
    // when an ASSERT ends the test early.
    void TearDown() override { forceWindowSystemRestoresMinimisedWindows(std::nullopt); }
};

} // namespace

// How the window was put away before it is brought back.
enum class PutAway { No, Minimised, ByTheProgramAndForgotten };

TEST_F(MinimisedRestore, AMinimisedWindowIsShownAnewOnlyWhereAskingDoesNotBringItBack)
{
    const struct {
        const char* what;
        bool restores;
        PutAway putAway;
        Qt::WindowStates state;
        // Showing a window anew means hiding it first, so 1 hide marks that route and 0 means the
        // window was only asked to change its state.
        int hides;
    } cases[] = {
        {"Wayland, to its normal state", false, PutAway::Minimised, Qt::WindowNoState, 1},
        {"Wayland, maximised", false, PutAway::Minimised, Qt::WindowMaximized, 1},
        // The compositor's next word leaves Qt with the state the window had before.
        {"Wayland, the state forgotten", false, PutAway::ByTheProgramAndForgotten, Qt::WindowMaximized, 1},
        {"Wayland, a window not minimised", false, PutAway::No, Qt::WindowNoState, 0},
        {"X, to its normal state", true, PutAway::Minimised, Qt::WindowNoState, 0},
        {"X, maximised", true, PutAway::Minimised, Qt::WindowMaximized, 0},
        {"X, restored by the person meanwhile", true, PutAway::ByTheProgramAndForgotten, Qt::WindowNoState, 0},
    };
    for (const auto& c : cases) {
        forceWindowSystemRestoresMinimisedWindows(c.restores);
        QWidget window;
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << c.what;
        if (c.putAway == PutAway::Minimised)
            window.showMinimized();
        // Qt is made to report the normal state after minimiseWindow, so windowState() alone no
        // longer tells that the program put the window away.
        if (c.putAway == PutAway::ByTheProgramAndForgotten) {
            minimiseWindow(window);
            window.setWindowState(Qt::WindowNoState);
        }
        // For a forgotten state the answer depends on the window system: true in the Wayland row
        // with 1 hide, false in the X row with 0.
        EXPECT_EQ(staysMinimised(window), c.putAway == PutAway::Minimised || c.hides > 0) << c.what;
        // Installed only now, so that hides caused by putting the window away are not counted.
        Hides hides(window);
        showRestored(window, c.state);
        EXPECT_EQ(hides.count, c.hides) << c.what;
        EXPECT_TRUE(window.isVisible()) << c.what;
        EXPECT_EQ(window.windowState(), c.state) << c.what;
        EXPECT_FALSE(staysMinimised(window)) << c.what << ", brought back";
    }
}
