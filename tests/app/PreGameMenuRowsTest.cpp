// The main menu's game-play rows open the pre-game windows of the active season, and each window
// gives the menu back when it is cancelled.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "game/pregame/windows/frmPreExGame.h"
#include "game/pregame/windows/frmPreSchedGame.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "support/ShownWindow.h"

#include <QTest>

namespace pregame_menu_rows_tests {
namespace {

TEST(PreGameMenuRows, OpenTheirWindowsAndCancelGoesBack)
{
    MainWindowRig rig;
    rig.folder.addSeason("1985", true);
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());
    // The season has no games: the offer to set it up as a tournament is declined.
    rig.fakes.messages->answerNext(MsgAnswer::No);
    const struct {
        int row;
        const char* window;
    } rows[] = {{0, "frmPreSchedGame"}, {1, "frmPreExGame"}};
    for (const auto& row : rows) {
        ASSERT_TRUE(rig.window->rowAvailable(MenuGrid::GamePlay, row.row)) << row.window;
        rig.window->runCommand(MenuGrid::GamePlay, row.row);
        QWidget* opened = shownWindow(QLatin1String(row.window));
        ASSERT_TRUE(opened) << row.window;
        EXPECT_FALSE(rig.window->isVisible());
        opened->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shownWindow(QLatin1String(row.window)));
        EXPECT_TRUE(rig.window->isVisible()) << "the menu is back";
        EXPECT_TRUE(rig.window->isEnabled());
    }
}

// Whatever brings the menu back while an internet game is being set up or played, it starts
// nothing beside that game's windows until the session is over.
TEST(PreGameMenuRows, StartNothingWhileAnInternetSessionLasts)
{
    MainWindowRig rig;
    rig.folder.addSeason("1985", true);
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());
    for (const bool host : {false, true}) {
        SCOPED_TRACE(host ? "host" : "guest");
        (host ? rig.program->app.InternetHost : rig.program->app.InternetGuest) = true;
        for (int row : {0, 1, 2}) {
            rig.window->runCommand(MenuGrid::GamePlay, row);
            EXPECT_FALSE(shownWindow(QStringLiteral("frmPreSchedGame")) || shownWindow(QStringLiteral("frmPreExGame"))
                || shownWindow(QStringLiteral("frmInternetGuest")))
                << row;
            EXPECT_TRUE(rig.window->isVisible() && rig.window->isEnabled()) << row;
        }
        rig.program->app.InternetHost = rig.program->app.InternetGuest = false;
    }
    rig.window->runCommand(MenuGrid::GamePlay, 1);
    QWidget* opened = shownWindow(QStringLiteral("frmPreExGame"));
    ASSERT_TRUE(opened) << "once the session is over";
    opened->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace pregame_menu_rows_tests
