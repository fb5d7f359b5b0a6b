// "Team Chart Design/Editor" opens the chart editor from the main menu, as the program registers
// it; its Cancel gives the menu back with the active season open again. Its "Go To Team
// Management" opens the team screen on the editor's team alone.
#include "TwoClubSeason.h"

#include "charts/editor/windows/frmChartEditor.h"
#include "league/seasons/SeasonContext.h"
#include "league/team/windows/frmTeam.h"
#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/ChartStripView.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"

#include <QApplication>
#include <QComboBox>

namespace chart_editor_row_tests {
namespace {

// Drives the chart editor from the running main menu, over a season of two clubs added before the
// start. Menu commands open the windows, and the signals of the grids and the season box are
// emitted by hand where a person would click. Each window is then looked up by its object name
// among the shown ones, and posted deletions are sent by hand after a Cancel. The tests check that
// an opener is disabled while its window is up and enabled after it; the last one also compares
// the chart on the screen with the player's stored row.
frmChartEditor* shownEditor()
{
    return shownTopLevel<frmChartEditor>(QStringLiteral("frmChartEditor"));
}

struct ChartEditorRow : ::testing::Test, MainWindowRig {
    // The season is added here, ahead of the start() that each test calls for itself, so the
    // program finds it when it comes up.
    ChartEditorRow() { addTwoClubSeason(*this); }

    // The editor opened from the menu on the active season, or nullptr.
    frmChartEditor* openOnTheSeason()
    {
        window->runCommand(MenuGrid::Charts, 3);
        frmChartEditor* editor = shownEditor();
        if (editor) {
            // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
            // user, so the signal is emitted by hand as well.
            editor->cmbSeason->setCurrentIndex(0);
            emit editor->cmbSeason->activated(0);
        }
        return editor;
    }
};

TEST_F(ChartEditorRow, TheMenuRowOpensTheEditorAndCancelGivesTheMenuAndItsSeasonBack)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(window->rowAvailable(MenuGrid::Charts, 3));
    window->runCommand(MenuGrid::Charts, 3);
    frmChartEditor* editor = shownEditor();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(editor->cmbSeason->count(), 1);

    // The active season is edited through the program's own connection.
    editor->cmbSeason->setCurrentIndex(0);
    emit editor->cmbSeason->activated(0);
    ASSERT_TRUE(editor->season());
    EXPECT_TRUE(editor->season()->isActiveSeason());

    editor->cmdCancel->click();
    // A deletion posted with deleteLater() waits for an event loop, and none runs between these
    // lines: it is delivered here, before the editor is looked for again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownEditor());
    EXPECT_TRUE(window->isEnabled());
    ASSERT_TRUE(program->season.SeasonDb);
    EXPECT_TRUE(program->season.SeasonDb->isOpen());
}

TEST_F(ChartEditorRow, TheTeamScreenOpenedFromTheEditorOffersNoMovesNoOtherTeamAndNoManagerExchange)
{
    ASSERT_TRUE(start());
    frmChartEditor* editor = openOnTheSeason();
    ASSERT_TRUE(editor);
    // Gives the first row below row 0 whose text begins with `text`, so whatever follows the
    // club's name in the cell does not matter; -1 when no row does.
    const auto rowOf = [](GridView* grid, int column, const QString& text) {
        for (int row = 1; row < grid->grid().rows(); ++row)
            if (grid->grid().text(row, column).startsWith(text))
                return row;
        return -1;
    };
    emit editor->grdTeams->cellClicked(rowOf(editor->grdTeams, 4, "Baltimore Orioles"), 4);
    emit editor->grdPlayers->cellClicked(1, 2);
    editor->chkTeam->click();
    frmTeam* screen = shownTopLevel<frmTeam>(QStringLiteral("frmTeam"));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(editor->isEnabled());
    // `screen` is captured by reference: once it is set to the second team screen below, the same
    // lambda asks that one. A control that is not found also gives false, which would pass for a
    // withheld one, so its absence is a failure of its own.
    const auto enabled = [&](const char* name) {
        auto* control = screen->findChild<QWidget*>(QLatin1String(name));
        EXPECT_TRUE(control) << name;
        return control && control->isEnabled();
    };
    for (const char* offered : {"chkPlayerInfo", "chkActInact", "cmdCancel"})
        EXPECT_TRUE(enabled(offered)) << offered;
    for (const char* withheld :
        {"chkRelease", "chkTrade", "chkDraft", "chkExportCompMgr", "chkImportCompMgr", "chkCompMgr", "cmbTeams"})
        EXPECT_FALSE(enabled(withheld)) << withheld;

    screen->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor->isEnabled());
    editor->cmdCancel->click();
    // Both windows are closed by now, so the team screen found after the next menu command is the
    // menu's and not the editor's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // From the menu's Team Management the same team's screen offers them all.
    window->runCommand(MenuGrid::Leagues, 2);
    screen = shownTopLevel<frmTeam>(QStringLiteral("frmTeam"));
    ASSERT_TRUE(screen);
    for (const char* offered :
        {"chkRelease", "chkTrade", "chkDraft", "chkExportCompMgr", "chkImportCompMgr", "chkCompMgr", "cmbTeams"})
        EXPECT_TRUE(enabled(offered)) << offered;
    screen->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An edited chart is asked about before team management, as before any other way out of it, and
// the editor comes back on the player's rows as they then are.
TEST_F(ChartEditorRow, GoingToTeamManagementAsksAboutAnEditedChartFirst)
{
    ASSERT_TRUE(start());
    frmChartEditor* editor = openOnTheSeason();
    ASSERT_TRUE(editor);
    for (int row = 1; row < editor->grdTeams->grid().rows(); ++row)
        if (editor->grdTeams->grid().text(row, 0) == "BAL")
            emit editor->grdTeams->cellClicked(row, 4);
    emit editor->grdPlayers->cellClicked(1, 2);
    const qint32 playerID = editor->grdPlayers->grid().text(1, 0).toInt();
    ASSERT_EQ(editor->grdPlayers->grid().text(1, 1), "Batter");
    // Reads the database anew at each call, so it shows what has been saved and not what the
    // editor holds. The column vsL20 is where cell 10 of the first chart is stored, as the checks
    // after the Yes show.
    const auto storedCell = [&] {
        return program->season.SeasonDb->scalar("SELECT vsL20 FROM ZOLTBatters WHERE playerID = ?", {playerID})
            .toText();
    };
    const QString before = storedCell();
    // With HR already stored, dropping one would change nothing and a save could not be told from
    // no save.
    ASSERT_NE(before, "HR");
    // The two tens are different things: the first picks the home run among the results, the
    // second is the chart cell it is dropped on. A failed ASSERT in a lambda leaves only the
    // lambda, and the test goes on after the call.
    const auto dropHomeRun = [&] {
        constexpr int HomeRun = 10;
        editor->grdResults->pick(HomeRun);
        editor->grdPlayerChart1->dropAt(10);
        ASSERT_TRUE(editor->chartChanged());
    };
    const auto teamScreen = [] { return shownTopLevel<frmTeam>(QStringLiteral("frmTeam")); };
    const auto leaveTeamScreen = [&] {
        teamScreen()->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(teamScreen());
        ASSERT_TRUE(editor->isEnabled());
    };

    dropHomeRun();
    const size_t asked = messages().size();
    // The answer is set before the click because the question is asked and answered while click()
    // runs. Cancel must leave everything as it was: no team screen, and the HR still unsaved in
    // the chart.
    fakes.messages->answerNext(MsgAnswer::Cancel);
    editor->chkTeam->click();
    ASSERT_EQ(messages().size(), asked + 1);
    EXPECT_TRUE(messages().back().text.startsWith("Player Chart has changed. Do you want to save your changes?"));
    EXPECT_FALSE(teamScreen());
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_TRUE(editor->chartChanged());
    EXPECT_EQ(editor->grdPlayerChart1->cell(10).code, "HR");

    // The edit kept by the Cancel is still there, so no second drop is needed before it is saved
    // with Yes.
    fakes.messages->answerNext(MsgAnswer::Yes);
    editor->chkTeam->click();
    ASSERT_TRUE(teamScreen());
    EXPECT_EQ(storedCell(), "HR");
    leaveTeamScreen();
    EXPECT_FALSE(editor->chartChanged());
    EXPECT_FALSE(editor->chkSave->isEnabled());
    EXPECT_EQ(editor->grdPlayerChart1->cell(10).code, "HR");

    // No drops the edit: the editor comes back on the chart as stored.
    program->season.SeasonDb->execute("UPDATE ZOLTBatters SET vsL20 = ? WHERE playerID = ?", {before, playerID});
    // The row was set back in the database without the editor's knowledge. Clicking the player
    // again comes before the drop, so that the HR is once more a change from the stored chart.
    emit editor->grdPlayers->cellClicked(1, 2);
    dropHomeRun();
    fakes.messages->answerNext(MsgAnswer::No);
    editor->chkTeam->click();
    ASSERT_TRUE(teamScreen());
    leaveTeamScreen();
    // The stored cell alone would not prove that the edit was dropped, so the chart on the screen
    // is compared with it too.
    EXPECT_EQ(storedCell(), before);
    EXPECT_FALSE(editor->chartChanged());
    EXPECT_EQ(editor->grdPlayerChart1->cell(10).code, before);
    // Unlike the other tests, this one does not cancel the editor itself.
    closeOtherWindows();
}

} // namespace
} // namespace chart_editor_row_tests
