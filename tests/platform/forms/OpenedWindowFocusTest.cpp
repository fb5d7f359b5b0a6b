// A window opened from one that disabled itself for it takes the keyboard, as a window manager
// would give it; other windows are left to the window manager.
#include "platform/forms/OpenedWindowFocus.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Opening {
    Opening()
    {
        watcher.reset(giveOpenedWindowsTheKeyboard(*qApp, [this](QWidget& window) { activated.push_back(&window); }));
        opener->setObjectName(QStringLiteral("opener"));
        opener->resize(300, 200);
        opener->show();
        opener->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(opener.get()));
        activated.clear();
    }

    std::unique_ptr<QObject> watcher;
    std::unique_ptr<QWidget> opener = std::make_unique<QWidget>();
    std::vector<QWidget*> activated;
};

} // namespace

TEST(OpenedWindowFocus, AWindowOpenedFromADisabledOneTakesTheKeyboardAndNoOtherDoes)
{
    struct Case {
        const char* what;
        bool openerEnabled;
        Qt::WindowType type;
        bool takesKeyboard;
    } cases[] = {
        {"a window opened from the disabled menu", false, Qt::Window, true},
        {"a box opened from the disabled menu", false, Qt::Dialog, true},
        {"a tool tip over the disabled menu", false, Qt::ToolTip, false},
        {"a window shown while the menu is in use", true, Qt::Window, false},
    };
    for (const Case& c : cases) {
        Opening opening;
        opening.opener->setEnabled(c.openerEnabled);
        QWidget opened(nullptr, c.type);
        opened.show();
        const bool took = opening.activated == std::vector<QWidget*>{&opened};
        EXPECT_EQ(took, c.takesKeyboard) << c.what;
        EXPECT_TRUE(took || opening.activated.empty()) << c.what;
    }
}
