// The tournament window from the main menu's results row: its report links open the report
// windows over the tournament, whose Cancel brings the tournament window back, and its Cancel
// gives the menu back.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "data/roster/TeamVsTeam.h"
#include "platform/forms/CommandButton.h"
#include "reports/windows/ReportLinkLabel.h"
#include "support/SeasonBuilder.h"
#include "tourney/windows/frmTourneySetup.h"

#include <QApplication>

namespace tourney_menu_row_tests {
namespace {

template <typename T> T* shownWindow(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return qobject_cast<T*>(widget);
    return nullptr;
}

// A season in the rig's data folder whose one-game tournament is played.
void addPlayedTournamentSeason(MainWindowRig& rig)
{
    auto season = Database::open(rig.folder.addSeason("1985", true));
    SeasonBuilder builder(*season);
    builder.fillSeason(4, 3, 2);
    RebuildTeamVsTeam(*season);
    builder.makePlayedOneGameTournament(QStringLiteral("T01"), QStringLiteral("T02"));
}

TEST(TourneyMenuRow, TheResultsRowOpensTheTournamentWindowAndItsReportsComeBackToIt)
{
    MainWindowRig rig;
    addPlayedTournamentSeason(rig);
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());

    ASSERT_TRUE(rig.window->rowAvailable(MenuGrid::Reports, 10));
    rig.window->runCommand(MenuGrid::Reports, 10);
    auto* tourney = shownWindow<frmTourneySetup>(QStringLiteral("frmTourneySetup"));
    ASSERT_TRUE(tourney);
    EXPECT_TRUE(tourney->resultsView());
    EXPECT_FALSE(rig.window->isEnabled());
    EXPECT_EQ(tourney->lblTeam[0]->text(), "Test Team 1");

    // "Game Results" hides the tournament window while its report is open; the report's Cancel
    // brings it back.
    ASSERT_TRUE(tourney->lblGameResults->isEnabled());
    emit tourney->lblGameResults->clicked();
    QWidget* report = shownWindow<QWidget>(QStringLiteral("frmGameResults"));
    ASSERT_TRUE(report);
    EXPECT_FALSE(tourney->isVisible());
    EXPECT_TRUE(rig.program->flags.ReportFromTourney);
    report->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tourney->isVisible());
    EXPECT_TRUE(tourney->isEnabled());
    EXPECT_FALSE(rig.program->flags.ReportFromTourney);

    // "Export Reports/Build Website" opens the export window in tournament mode in the same way.
    ASSERT_TRUE(tourney->lblExportReports->isEnabled());
    emit tourney->lblExportReports->clicked();
    QWidget* exporter = shownWindow<QWidget>(QStringLiteral("frmExportReports"));
    ASSERT_TRUE(exporter);
    EXPECT_FALSE(tourney->isVisible());
    EXPECT_TRUE(exporter->windowTitle().contains(QStringLiteral("Tourn"), Qt::CaseInsensitive)
        || exporter->windowTitle().contains(QStringLiteral("Post"), Qt::CaseInsensitive))
        << exporter->windowTitle().toStdString();
    exporter->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tourney->isVisible());
    EXPECT_TRUE(tourney->isEnabled());

    tourney->chkCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownWindow<frmTourneySetup>(QStringLiteral("frmTourneySetup")));
    EXPECT_TRUE(rig.window->isEnabled());
}

// A report the main menu opened in a tournament season links to "Tournament Results": the
// tournament window shows them, its links the tournament's figures (not the season's report left
// open), and its Cancel gives the menu back (the menu stayed hidden, with no window left).
TEST(TourneyMenuRow, TheReportsTournamentResultsLinkComesBackToTheMenu)
{
    MainWindowRig rig;
    addPlayedTournamentSeason(rig);
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());

    for (const int row : {2, 3, 4, 5}) {
        rig.window->runCommand(MenuGrid::Reports, row);
        QWidget* report = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget != rig.window.get())
                report = widget;
        ASSERT_TRUE(report) << row;
        const std::string name = report->objectName().toStdString();
        auto* link = report->findChild<ReportLinkLabel*>(QStringLiteral("lblStandings"));
        ASSERT_TRUE(link) << name;
        ASSERT_EQ(link->text(), "Tournament Results");
        emit link->clicked();
        auto* tourney = shownWindow<frmTourneySetup>(QStringLiteral("frmTourneySetup"));
        ASSERT_TRUE(tourney) << name;
        EXPECT_TRUE(tourney->resultsView()) << name;
        // Its Team Stats are the tournament's, not the season's of the report left behind.
        emit tourney->lblTeamStats->clicked();
        QWidget* stats = shownWindow<QWidget>(QStringLiteral("frmTeamStats"));
        ASSERT_TRUE(stats) << name;
        EXPECT_TRUE(stats->windowTitle().endsWith("(Tournament)"))
            << name << ": " << stats->windowTitle().toStdString();

        tourney->chkCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shownWindow<frmTourneySetup>(QStringLiteral("frmTourneySetup"))) << name;
        EXPECT_TRUE(rig.window->isVisible()) << name;
        EXPECT_TRUE(rig.window->isEnabled()) << name;
        rig.closeOtherWindows();
    }
}

// The statistics reports open beside the tournament window read figures that a restart resets
// and a removal takes away: they close with them, as they do on the window's Cancel, and the
// window stays.
TEST(TourneyMenuRow, ARestartOrARemovalClosesTheStatisticsReportsOpenBesideIt)
{
    for (const bool removal : {false, true}) {
        MainWindowRig rig;
        addPlayedTournamentSeason(rig);
        registerMainMenuWindows(*rig.window);
        ASSERT_TRUE(rig.start());
        rig.window->runCommand(MenuGrid::Reports, 10);
        auto* tourney = shownWindow<frmTourneySetup>(QStringLiteral("frmTourneySetup"));
        ASSERT_TRUE(tourney);
        emit tourney->lblTeamStats->clicked();
        emit tourney->lblLeadersBatting->clicked();
        ASSERT_TRUE(shownWindow<QWidget>(QStringLiteral("frmTeamStats")));
        ASSERT_TRUE(shownWindow<QWidget>(QStringLiteral("frmLeadersBatting")));
        ASSERT_TRUE(tourney->isVisible() && tourney->isEnabled()) << "the statistics reports stay beside it";

        tourney->chkResults->click();
        rig.fakes.messages->answerNext(MsgAnswer::Yes);
        (removal ? tourney->chkRemoveAll : tourney->chkRestart)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shownWindow<QWidget>(QStringLiteral("frmTeamStats"))) << removal;
        EXPECT_FALSE(shownWindow<QWidget>(QStringLiteral("frmLeadersBatting"))) << removal;
        EXPECT_FALSE(rig.program->flags.ReportFromTourney) << removal;
        EXPECT_FALSE(rig.program->flags.ShowPostSeasonStats) << removal;
        EXPECT_EQ(shownWindow<frmTourneySetup>(QStringLiteral("frmTourneySetup")), tourney) << removal;
        EXPECT_TRUE(tourney->isEnabled()) << removal;
        tourney->chkCancel->click();
        rig.closeOtherWindows();
        ASSERT_FALSE(shownWindow<frmTourneySetup>(QStringLiteral("frmTourneySetup"))) << removal;
    }
}

} // namespace
} // namespace tourney_menu_row_tests
