// The team screen and the windows it and the organiser open, on the 1985 season as the program
// builds it: every text of their grids reads whole, whatever fonts the desktop has. ctest runs
// these on a 1024 x 768 screen under two font sets (the tests "league_windows_on_a_small_screen").
#include "charts/Imported1985Season.h"
#include "data/SeasonActivation.h"
#include "league/moves/windows/frmTradePlayer.h"
#include "league/team/windows/TeamLineupPanel.h"
#include "league/team/windows/frmDupePlayer.h"
#include "league/team/windows/frmTeam.h"
#include "league/team/windows/frmTeamInfo.h"
#include "platform/forms/GridView.h"
#include "support/TallTabsStyle.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

class SmallScreenTeamWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { season_ = new Imported1985Season(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985")); }
    static void TearDownTestSuite()
    {
        delete season_;
        season_ = nullptr;
    }

    SmallScreenTeamWindows()
    {
        EXPECT_TRUE(OpenSeasonByName(program(), QStringLiteral("1985 Season")));
        program().flags.OpenedFromMainMenu = true;
    }

    static Program& program() { return season_->program(); }
    static qint32 teamIdx(const char* teamID)
    {
        return qint32(program()
                          .season.SeasonDb
                          ->scalar(QStringLiteral("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?"),
                              {QString::fromLatin1(teamID)})
                          .toLong());
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The texts of the window that do not read whole, each under the view it was seen in.
    static void collect(QWidget& window, const QString& view, QStringList& problems)
    {
        settle();
        for (const QString& problem : unreadableTexts(window))
            problems << view + ": " + problem;
    }

    static Imported1985Season* season_;
};

Imported1985Season* SmallScreenTeamWindows::season_ = nullptr;

} // namespace

TEST_F(SmallScreenTeamWindows, EveryViewOfTheTeamScreenReadsWhole)
{
    QStringList problems;
    for (const char* teamID : {"BAL", "PHI"}) {
        program().roster.CurrentTeamIdx = teamIdx(teamID);
        QPointer<frmTeam> screen = new frmTeam(program());
        screen->show();
        for (int tab = 0; tab < screen->tabRoster->count(); ++tab) {
            screen->tabRoster->setCurrentIndex(tab);
            collect(*screen, QLatin1String(teamID) + " " + screen->tabRoster->tabText(tab), problems);
        }
        delete screen.data();
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Atlanta's lineups bat "Claudell Washington", the season's widest batter name.
TEST_F(SmallScreenTeamWindows, EveryViewOfTheLineupEditorReadsWhole)
{
    QStringList problems;
    for (const char* teamID : {"BAL", "PHI", "ATL"}) {
        program().roster.CurrentTeamIdx = teamIdx(teamID);
        QPointer<frmTeam> screen = new frmTeam(program());
        screen->show();
        TeamLineupPanel& editor = screen->lineupEditor();
        editor.optLineups->click();
        for (int lineup = 0; lineup < 4; ++lineup) {
            editor.cmbTeamLineups->setCurrentIndex(lineup);
            emit editor.cmbTeamLineups->activated(lineup);
            collect(*screen, QStringLiteral("%1 lineup %2").arg(QLatin1String(teamID)).arg(lineup + 1), problems);
        }
        for (QRadioButton* option : {editor.optDepth, editor.optStarters, editor.optRelievers, editor.optCloser}) {
            option->click();
            collect(*screen, QLatin1String(teamID) + " " + option->text(), problems);
        }
        delete screen.data();
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Under a style with taller tabs than the design's, the tabs take their height and the roster grid
// stands below them.
TEST_F(SmallScreenTeamWindows, TheTeamScreensTabsReadWholeAboveTheRosterUnderTallerTabs)
{
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
    QApplication::setStyle(new TallTabsStyle);
    program().roster.CurrentTeamIdx = teamIdx("BAL");
    QPointer<frmTeam> screen = new frmTeam(program());
    screen->show();
    QStringList problems;
    for (int tab = 0; tab < screen->tabRoster->count(); ++tab) {
        screen->tabRoster->setCurrentIndex(tab);
        collect(*screen, screen->tabRoster->tabText(tab), problems);
        for (auto* grid : screen->findChildren<GridView*>())
            if (grid->isVisible() && grid->geometry().intersects(screen->tabRoster->geometry()))
                problems << screen->tabRoster->tabText(tab) + ": " + grid->objectName() + " under the tabs";
    }
    delete screen.data();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SmallScreenTeamWindows, TheDuplicatePlayerReportReadsWholeOnBothLists)
{
    QPointer<frmDupePlayer> report = new frmDupePlayer(program(), [] {});
    report->show();
    QStringList problems;
    collect(*report, QStringLiteral("Batters"), problems);
    emit report->tabDupePlayer->tabBarClicked(1);
    collect(*report, QStringLiteral("Pitchers"), problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    // The tabs stand above the list, not under it.
    EXPECT_LT(report->tabDupePlayer->geometry().bottom(), report->grdPlayers->geometry().top());
    delete report.data();
}

TEST_F(SmallScreenTeamWindows, TheTradeWindowShowsEveryTeamWhole)
{
    // An Oriole, so that "Philadelphia Phillies (PHI)" and "San Francisco Giants (SFN)" are listed.
    TradeRequest request;
    request.sourceTeamIdx = teamIdx("BAL");
    request.sourceTeamID = QStringLiteral("BAL");
    request.playerName = QStringLiteral("Cal Ripken");
    QPointer<frmTradePlayer> trade = new frmTradePlayer(program(), request);
    trade->show();
    QStringList problems;
    collect(*trade, QStringLiteral("Teams"), problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    delete trade.data();
}

TEST_F(SmallScreenTeamWindows, TheTeamSettingsListEveryShippedParkWhole)
{
    QPointer<frmTeamInfo> info = new frmTeamInfo(program());
    info->show();
    settle();
    ASSERT_GE(info->cmbParks->findText(QStringLiteral("Launching Pad Stadium"), Qt::MatchContains), 0);
    const QStringList clipped = clippedComboItems(*info->cmbParks);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(info->cmbParks->geometry().right(), info->aicTeam->geometry().left());
    delete info.data();
}

// The colour samples show the club's name as it is stored, up to the 50 characters its field
// holds: a long one wraps onto the sample's second line rather than losing both its ends.
TEST_F(SmallScreenTeamWindows, TheTeamSettingsColourSamplesShowTheLongestNameWhole)
{
    Database& seasonDb = *program().season.SeasonDb;
    const QString renamed = QStringLiteral("UPDATE ZOLTTeams SET fullName = ? WHERE teamID = 'CAL'");
    seasonDb.execute(renamed, {QStringLiteral("The Greater Los Angeles and Anaheim Angels Club 85")});
    program().roster.CurrentTeamIdx = teamIdx("CAL");
    QPointer<frmTeamInfo> info = new frmTeamInfo(program());
    info->show();
    settle();
    QStringList problems;
    for (const QString& problem : unreadableTexts(*info))
        if (problem.startsWith(QStringLiteral("lbl")))
            problems << problem;
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    delete info.data();
    seasonDb.execute(renamed, {QStringLiteral("California Angels")});
}

// 1998's longest club and code, "Tampa Bay Devil Rays (TBA)", was cut to "(T" in the list's 2640
// twips (1985's "San Francisco Giants (SFN)" to "(SF"): the list widens, and the tabs beside it
// start past it and still end over the roster grid's right edge, which stays where it stood.
TEST_F(SmallScreenTeamWindows, TheTeamListShowsTheLongestClubWholeBesideTheTabs)
{
    Database& seasonDb = *program().season.SeasonDb;
    const QString renamed = QStringLiteral("UPDATE ZOLTTeams SET fullName = ? WHERE teamID = 'TOR'");
    seasonDb.execute(renamed, {QStringLiteral("Tampa Bay Devil Rays")});
    program().roster.CurrentTeamIdx = teamIdx("BAL");
    QPointer<frmTeam> screen = new frmTeam(program());
    screen->show();
    settle();
    ASSERT_GE(screen->cmbTeams->findText(QStringLiteral("Tampa Bay Devil Rays (TOR)")), 0);
    EXPECT_TRUE(clippedComboItems(*screen->cmbTeams).isEmpty())
        << qPrintable(clippedComboItems(*screen->cmbTeams).join('\n'));
    EXPECT_LT(screen->cmbTeams->geometry().right(), screen->tabRoster->geometry().left());
    EXPECT_EQ(screen->grdPlayers->x(), 205);
    EXPECT_EQ(screen->tabRoster->geometry().right(), screen->grdPlayers->geometry().right());
    QStringList problems;
    for (int tab = 0; tab < screen->tabRoster->count(); ++tab) {
        screen->tabRoster->setCurrentIndex(tab);
        collect(*screen, screen->tabRoster->tabText(tab), problems);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    delete screen.data();
    seasonDb.execute(renamed, {QStringLiteral("Toronto Blue Jays")});
}
