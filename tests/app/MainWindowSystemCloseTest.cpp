// The main window's close box while a window it opened keeps it disabled: the program waits for
// that window, which is then left through its own Cancel with the menu and its season back.
#include "TwoClubSeason.h"

#include "app/MainMenuCommands.h"
#include "support/WindowSystemClose.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

namespace main_window_system_close_tests {
namespace {

QWidget* openedWindow(const QWidget* main)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != main && widget->isVisible())
            return widget;
    return nullptr;
}

struct MainWindowSystemClose : ::testing::Test, MainWindowRig {
    MainWindowSystemClose() { addTwoClubSeason(*this); }
};

TEST_F(MainWindowSystemClose, WaitsForTheOpenedWindowWhichGivesTheMenuAndItsSeasonBack)
{
    ASSERT_TRUE(start());
    const struct {
        MenuGrid grid;
        int row;
        const char* window;
    } cases[] = {
        {MenuGrid::Charts, 3, "frmChartEditor"},
        {MenuGrid::Leagues, 2, "frmTeam"},
        {MenuGrid::Settings, 0, "frmSettingsGame"},
        {MenuGrid::Settings, 1, "frmSettingsLeague"},
        {MenuGrid::Settings, 2, "frmSettingsSound"},
    };
    for (const auto& c : cases) {
        window->runCommand(c.grid, c.row);
        QPointer<QWidget> opened = openedWindow(window.get());
        ASSERT_TRUE(opened) << c.window;
        ASSERT_EQ(opened->objectName(), c.window);
        ASSERT_FALSE(window->isEnabled()) << c.window;

        EXPECT_FALSE(closeFromWindowSystem(*window)) << c.window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window->isVisible()) << c.window;
        ASSERT_TRUE(opened && opened->isVisible()) << c.window << " is not closed under the menu";

        auto* cancel = opened->findChild<QAbstractButton*>("cmdCancel");
        ASSERT_TRUE(cancel) << c.window;
        cancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(opened && opened->isVisible()) << c.window;
        EXPECT_TRUE(window->isEnabled()) << c.window;
        ASSERT_TRUE(program->season.SeasonDb) << c.window;
        EXPECT_TRUE(program->season.SeasonDb->isOpen()) << c.window;
    }
    EXPECT_TRUE(messages().empty());

    // With the menu in use again its close box ends the program.
    EXPECT_TRUE(closeFromWindowSystem(*window));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowSystemClose, AMenuLeftDisabledWithNoWindowOpenStillCloses)
{
    ASSERT_TRUE(start());
    window->setEnabled(false);
    EXPECT_TRUE(closeFromWindowSystem(*window));
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace main_window_system_close_tests
