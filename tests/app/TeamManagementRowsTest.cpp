// "Team Management" opens the team screen from the main menu and from the league organiser, as
// the program registers them, and the screen gives its opener back on Cancel.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "league/organiser/windows/DivisionList.h"
#include "league/organiser/windows/frmLeagues.h"
#include "league/team/windows/frmTeam.h"
#include "platform/forms/CommandButton.h"
#include "support/SeasonBuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace team_management_rows_tests {
namespace {

// Null means either that no visible top-level window has this name, or that the first one found is
// not a Window, because qobject_cast then yields null. The search stops at that first match and
// does not try a later window of the same name.
template <class Window> Window* shownWindow(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return qobject_cast<Window*>(widget);
    return nullptr;
}

// The rig is a base class, so its folder and window already exist when the constructor body runs.
// The body only fills the season and registers the windows; each test calls start() itself, where
// ASSERT_TRUE can stop it on failure.
struct TeamManagementRows : ::testing::Test, MainWindowRig {
    TeamManagementRows()
    {
        // The handle is local to the constructor, so it is gone before any test starts the program
        // on this season.
        auto db = Database::open(folder.addSeason("1985", true));
        SeasonBuilder season(*db);
        season.addLeague(1, "American League", "AL");
        season.addDivision(1, "East", 1);
        season.addTeam("BAL", "Baltimore Orioles", {{"divIdx", 1}, {"lgIdx", 1}});
        season.addTeam("BOS", "Boston Red Sox", {{"divIdx", 1}, {"lgIdx", 1}});
        season.addBatter("BOS", "Wade Boggs", {{"lgIdx", 1}});
        registerMainMenuWindows(*window);
    }
};

TEST_F(TeamManagementRows, TheMenuRowOpensTheTeamScreenAndCancelGivesTheMenuBack)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(window->rowAvailable(MenuGrid::Leagues, 2));
    window->runCommand(MenuGrid::Leagues, 2);
    auto* screen = shownWindow<frmTeam>(QStringLiteral("frmTeam"));
    ASSERT_TRUE(screen);
    // No team was picked beforehand, and the screen comes up on Baltimore, the first of the two
    // added.
    EXPECT_EQ(screen->cmbTeams->currentText(), "Baltimore Orioles (BAL)");
    EXPECT_FALSE(window->isEnabled());
    screen->cmdCancel->click();
    // deleteLater only queues an event, and no event loop runs here to deliver it. Sending it by
    // hand lets a closed window really go before the next lookup by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownWindow<frmTeam>(QStringLiteral("frmTeam")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(TeamManagementRows, TheOrganisersButtonOpensItOnEveryTeam)
{
    ASSERT_TRUE(start());
    window->runCommand(MenuGrid::Leagues, 1);
    auto* organiser = shownWindow<frmLeagues>(QStringLiteral("frmLeagues"));
    ASSERT_TRUE(organiser);
    ASSERT_TRUE(organiser->chkTeam->isEnabled());
    // The lists count from 0 and the division ids from 1, so division 1 is lstDiv[0].
    DivisionList* east = organiser->lstDiv[0];
    ASSERT_EQ(east->count(), 2);
    for (int row = 0; row < east->count(); ++row) {
        // Item views take mouse input on their viewport, and visualItemRect gives viewport
        // coordinates, so the click lands in the middle of the row: row 0 is Baltimore, row 1
        // Boston.
        QTest::mouseClick(east->viewport(), Qt::LeftButton, {}, east->visualItemRect(east->item(row)).center());
        organiser->chkTeam->click();
        // Looked up afresh for each row, since the previous pass cancelled its screen.
        auto* screen = shownWindow<frmTeam>(QStringLiteral("frmTeam"));
        ASSERT_TRUE(screen) << row;
        EXPECT_EQ(screen->cmbTeams->currentText(), east->item(row)->text());
        // The organiser is hidden while the screen is open, unlike the main menu, which is only
        // disabled.
        EXPECT_FALSE(organiser->isVisible());
        screen->cmdCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(organiser->isVisible());
        EXPECT_TRUE(organiser->isEnabled());
    }
    organiser->cmdCancel->click();
}

// The team screen's own list chooses another team: back in the organiser, its buttons still act on
// the team picked in its lists.
TEST_F(TeamManagementRows, TheOrganisersButtonsActOnItsPickedTeamAfterTheScreenChoseAnother)
{
    ASSERT_TRUE(start());
    window->runCommand(MenuGrid::Leagues, 1);
    auto* organiser = shownWindow<frmLeagues>(QStringLiteral("frmLeagues"));
    ASSERT_TRUE(organiser);
    DivisionList* east = organiser->lstDiv[0];
    ASSERT_EQ(east->item(0)->text(), "Baltimore Orioles (BAL)");
    QTest::mouseClick(east->viewport(), Qt::LeftButton, {}, east->visualItemRect(east->item(0)).center());
    organiser->chkTeam->click();
    auto* screen = shownWindow<frmTeam>(QStringLiteral("frmTeam"));
    ASSERT_TRUE(screen);
    const int boston = screen->cmbTeams->findText(QStringLiteral("Boston Red Sox (BOS)"));
    screen->cmbTeams->setCurrentIndex(boston);
    // setCurrentIndex changes the row without emitting activated, which Qt keeps for a choice made
    // by the user. The signal is emitted by hand so that the screen reacts as to a real choice.
    emit screen->cmbTeams->activated(boston);
    screen->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(organiser->isVisible());

    // The answer is queued first because the question comes up inside the click. With No the team
    // stays, and the settings check below can still find it.
    fakes.messages->answerNext(MsgAnswer::No);
    organiser->chkDeleteTeam->click();
    ASSERT_FALSE(messages().empty());
    // The question names the team the button acts on: Baltimore, picked in the list, not Boston,
    // chosen last on the screen.
    EXPECT_TRUE(messages().back().text.startsWith("This will delete the Baltimore Orioles "))
        << messages().back().text.toStdString();
    organiser->chkTeamInfo->click();
    QWidget* settings = shownWindow<QWidget>(QStringLiteral("frmTeamInfo"));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->findChild<QComboBox*>(QStringLiteral("cmbTeams"))->currentText(), "Baltimore Orioles (BAL)");
    settings->findChild<CommandButton*>(QStringLiteral("chkCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    organiser->cmdCancel->click();
}

} // namespace
} // namespace team_management_rows_tests
