// A window opened from one that disabled itself for it takes the keyboard, as a window manager
// would give it; other windows are left to the window manager.
#include "platform/forms/OpenedWindowFocus.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Sets up an active opener window and a watcher from giveOpenedWindowsTheKeyboard whose callback
// only records the windows it is handed. Each case disables the opener or moves the person
// elsewhere, shows a second window and reads the record. The record is cleared after each setup
// step, so it holds only what the opened window caused.
struct Opening {
    explicit Opening(Qt::WindowFlags openerFlags = {})
        : opener(std::make_unique<QWidget>(nullptr, openerFlags))
    {
        watcher.reset(giveOpenedWindowsTheKeyboard(*qApp, [this](QWidget& window) { activated.push_back(&window); }));
        opener->setObjectName(QStringLiteral("opener"));
        opener->resize(300, 200);
        opener->show();
        opener->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(opener.get()));
        activated.clear();
    }

    // The person turns to another program: a window of it takes the keyboard and none of ours is active.
    void leaveForAnotherProgram()
    {
        // This window belongs to the test too; hiding it while it is active leaves the application
        // with no active window, as checked below.
        QWidget elsewhere;
        elsewhere.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        elsewhere.hide();
        EXPECT_EQ(QApplication::activeWindow(), nullptr);
        activated.clear();
    }

    std::unique_ptr<QObject> watcher;
    std::unique_ptr<QWidget> opener;
    std::vector<QWidget*> activated;
};

} // namespace

TEST(OpenedWindowFocus, AWindowOpenedFromADisabledOneTakesTheKeyboardAndNoOtherDoes)
{
    struct Case {
        const char* what;
        bool openerEnabled;
        bool personElsewhere;
        // The last two cases differ only in these flags: with a framed opener the box is left
        // alone, with a frameless one it takes the keyboard.
        Qt::WindowFlags openerFlags;
        Qt::WindowType type;
        bool takesKeyboard;
    } cases[] = {
        {"a window opened from the disabled menu", false, false, {}, Qt::Window, true},
        {"a box opened from the disabled menu", false, false, {}, Qt::Dialog, true},
        {"a tool tip over the disabled menu", false, false, {}, Qt::ToolTip, false},
        {"a window shown while the menu is in use", true, false, {}, Qt::Window, false},
        {"a box shown while the person works in another program", true, true, {}, Qt::Dialog, false},
        {"a box shown while another program is used and no window of ours has a frame", true, true,
            Qt::Window | Qt::FramelessWindowHint, Qt::Dialog, true},
    };
    for (const Case& c : cases) {
        Opening opening(c.openerFlags);
        opening.opener->setEnabled(c.openerEnabled);
        if (c.personElsewhere)
            opening.leaveForAnotherProgram();
        QWidget opened(nullptr, c.type);
        opened.show();
        // Read straight after show() with no wait between, so the callback must have come by the
        // time show() returns.
        const bool took = opening.activated == std::vector<QWidget*>{&opened};
        EXPECT_EQ(took, c.takesKeyboard) << c.what;
        // Rules out what a plain false would hide: another window recorded, or the opened one
        // recorded twice.
        EXPECT_TRUE(took || opening.activated.empty()) << c.what;
    }
}
