// The chart editor on a 1024 x 768 screen: the longest names read whole in the lists of teams and
// players, and a pitcher's panel reads whole. ctest runs these under each font set (the tests
// "chart_windows_on_a_small_screen").
#include "charts/editor/windows/frmChartEditor.h"

#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/ChartStripView.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/ScrollingPage.h"
#include "support/RecordingMainMenu.h"
#include "support/ScrolledControls.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include "ui/controls/UrlLabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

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

// A data folder whose season `name` the filler builds, and the chart editor opened on it.
class EditorOnASeason {
public:
    template <typename Fill>
    EditorOnASeason(const QString& name, Fill fill)
        : folder_()
        , program_(folder_.makeProgram())
    {
        program_->mainMenu = &menu_;
        {
            auto db = Database::open(folder_.addSeason(name, false));
            SeasonBuilder season(*db);
            fill(season);
        }
        window = new frmChartEditor(*program_);
        window->show();
        const int at = window->cmbSeason->findText(name);
        window->cmbSeason->setCurrentIndex(at);
        emit window->cmbSeason->activated(at);
    }
    ~EditorOnASeason() { delete window.data(); }

    QPointer<frmChartEditor> window;

private:
    TestDataFolder folder_;
    std::unique_ptr<Program> program_;
    RecordingMainMenu menu_;
};

// One club with one starting pitcher.
void oneStarterOfAtlanta(SeasonBuilder& season)
{
    season.addLeague(1, "National League", "NL");
    season.addDivision(1, "East", 1);
    season.addTeam("ATL", "Atlanta Braves", {{"divIdx", 1}, {"lgIdx", 1}});
    season.addPitcher("ATL", "Len Barker", {{"pitcherType", "S"}, {"Pos1", "P "}, {"Pos1Rating", 1}});
}

} // namespace

TEST(SmallScreenChartEditor, TheLongestTeamAndPlayerNamesReadWholeInTheirLists)
{
    EditorOnASeason editor(QStringLiteral("1998"), [](SeasonBuilder& season) {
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
    });
    frmChartEditor* window = editor.window;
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
}

TEST(SmallScreenChartEditor, APitchersPanelReadsWhole)
{
    EditorOnASeason editor(QStringLiteral("1985"), oneStarterOfAtlanta);
    frmChartEditor* window = editor.window;
    emit window->grdTeams->cellClicked(1, 4);
    emit window->grdPlayers->cellClicked(1, 2);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->framPitcherType->isVisible());
    const QStringList unreadable = unreadableTexts(*window);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
}

// ctest's "chart_windows_above_a_tall_panel", on a screen of 1024 by 690, under each font set:
// what a 1024 by 768 screen leaves a maximised window below a title bar and above a tall panel.
TEST(AboveATallPanelChartEditor, TheMaximisedEditorScrollsToEveryControlOfAPlayersPanel)
{
    if (!screenShorterThan(695))
        GTEST_SKIP() << "for a screen shorter than the editor's design";
    EditorOnASeason editor(QStringLiteral("1985"), oneStarterOfAtlanta);
    frmChartEditor* window = editor.window;
    ASSERT_TRUE(window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMaximized());
    emit window->grdTeams->cellClicked(1, 4);
    // A click on the scrolled page picks the player.
    auto* page = window->findChild<ScrollingPage*>();
    ASSERT_TRUE(page);
    page->ensureWidgetVisible(window->grdPlayers, 0, 0);
    QTest::mouseClick(window->grdPlayers->viewport(), Qt::LeftButton, {},
        window->grdPlayers->visualRect(window->grdPlayers->model()->index(1, 2)).center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->framPitcherType->isVisible());
    const QStringList problems = unreachableControls(*window,
        {window->Label2, window->cmbSeason, window->chkUndo, window->grdResults, window->grdPlayerChart2,
            window->framPitcherType, window->UrlLabel1, window->chkSave, window->cmdCancel});
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
}
