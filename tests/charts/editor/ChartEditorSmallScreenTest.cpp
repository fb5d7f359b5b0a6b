// The chart editor on a 1024 x 768 screen: the longest names read whole in the lists of teams and
// players, and a pitcher's panel reads whole. ctest runs these under each font set (the tests
// "chart_windows_on_a_small_screen").
#include "charts/editor/windows/frmChartEditor.h"

#include "platform/forms/GridView.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

QStringList listProblems(const QWidget& window)
{
    QStringList found;
    for (const QString& problem : unreadableTexts(window))
        if (problem.startsWith(QLatin1String("grdTeams")) || problem.startsWith(QLatin1String("grdPlayers")))
            found << problem;
    return found;
}

} // namespace

TEST(SmallScreenChartEditor, TheLongestTeamAndPlayerNamesReadWholeInTheirLists)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu menu;
    program->mainMenu = &menu;
    {
        auto db = Database::open(folder.addSeason("1998", false));
        SeasonBuilder season(*db);
        season.addLeague(1, "National League", "NL");
        season.addDivision(1, "West", 1);
        // More teams than the list shows, so that its vertical scroll bar is there.
        const char* teams[][2] = {{"ANA", "Anaheim Angels"}, {"ARI", "Arizona Diamondbacks"}, {"ATL", "Atlanta Braves"},
            {"BAL", "Baltimore Orioles"}, {"BOS", "Boston Red Sox"}, {"CHA", "Chicago White Sox"},
            {"CHN", "Chicago Cubs"}, {"CIN", "Cincinnati Reds"}, {"CLE", "Cleveland Indians"},
            {"COL", "Colorado Rockies"}, {"TBA", "Tampa Bay Devil Rays"}, {"SFN", "San Francisco Giants"}};
        for (const auto& team : teams)
            season.addTeam(team[0], team[1], {{"divIdx", 1}, {"lgIdx", 1}});
        for (int number = 0; number < 14; ++number) {
            season.addBatter("ARI", QStringLiteral("Player %1").arg(number));
            season.addBatter("TBA",
                number == 5 ? QStringLiteral("Christopher Montgomery-Hollingsworth")
                            : QStringLiteral("Player %1").arg(number));
        }
    }
    QPointer<frmChartEditor> window = new frmChartEditor(*program);
    window->show();
    const int at = window->cmbSeason->findText(QStringLiteral("1998"));
    window->cmbSeason->setCurrentIndex(at);
    emit window->cmbSeason->activated(at);
    const auto chooseTeam = [&](const QString& text) {
        for (int row = 1; row < window->grdTeams->grid().rows(); ++row)
            if (window->grdTeams->grid().text(row, 4) == text)
                emit window->grdTeams->cellClicked(row, 4);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };

    chooseTeam(QStringLiteral("Arizona Diamondbacks (ARI)"));
    ASSERT_EQ(window->grdPlayers->grid().text(1, 2), "Player 0");
    EXPECT_TRUE(listProblems(*window).isEmpty()) << listProblems(*window).join(QLatin1Char('\n')).toStdString();
    // Short names fit beside the vertical scroll bar: that list does not scroll sideways.
    EXPECT_EQ(window->grdPlayers->horizontalScrollBar()->maximum(), 0);

    chooseTeam(QStringLiteral("Tampa Bay Devil Rays (TBA)"));
    EXPECT_TRUE(listProblems(*window).isEmpty()) << listProblems(*window).join(QLatin1Char('\n')).toStdString();
    delete window.data();
}

TEST(SmallScreenChartEditor, APitchersPanelReadsWhole)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu menu;
    program->mainMenu = &menu;
    {
        auto db = Database::open(folder.addSeason("1985", false));
        SeasonBuilder season(*db);
        season.addLeague(1, "National League", "NL");
        season.addDivision(1, "East", 1);
        season.addTeam("ATL", "Atlanta Braves", {{"divIdx", 1}, {"lgIdx", 1}});
        season.addPitcher("ATL", "Len Barker", {{"pitcherType", "S"}, {"Pos1", "P "}, {"Pos1Rating", 1}});
    }
    QPointer<frmChartEditor> window = new frmChartEditor(*program);
    window->show();
    const int at = window->cmbSeason->findText(QStringLiteral("1985"));
    window->cmbSeason->setCurrentIndex(at);
    emit window->cmbSeason->activated(at);
    emit window->grdTeams->cellClicked(1, 4);
    emit window->grdPlayers->cellClicked(1, 2);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->framPitcherType->isVisible());
    const QStringList unreadable = unreadableTexts(*window);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
    delete window.data();
}
