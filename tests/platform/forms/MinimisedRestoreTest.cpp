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
        count += event->type() == QEvent::Hide;
        return false;
    }
};

class MinimisedRestore : public ::testing::Test {
protected:
    void TearDown() override { forceWindowSystemRestoresMinimisedWindows(std::nullopt); }
};

} // namespace

TEST_F(MinimisedRestore, AMinimisedWindowIsShownAnewOnlyWhereAskingDoesNotBringItBack)
{
    const struct {
        const char* what;
        bool restores;
        bool minimised;
        Qt::WindowStates state;
        int hides;
    } cases[] = {
        {"Wayland, to its normal state", false, true, Qt::WindowNoState, 1},
        {"Wayland, maximised", false, true, Qt::WindowMaximized, 1},
        {"Wayland, a window not minimised", false, false, Qt::WindowNoState, 0},
        {"X, to its normal state", true, true, Qt::WindowNoState, 0},
        {"X, maximised", true, true, Qt::WindowMaximized, 0},
    };
    for (const auto& c : cases) {
        forceWindowSystemRestoresMinimisedWindows(c.restores);
        QWidget window;
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << c.what;
        if (c.minimised)
            window.showMinimized();
        Hides hides(window);
        showRestored(window, c.state);
        EXPECT_EQ(hides.count, c.hides) << c.what;
        EXPECT_TRUE(window.isVisible()) << c.what;
        EXPECT_EQ(window.windowState(), c.state) << c.what;
    }
}
