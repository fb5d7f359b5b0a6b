// "Team Chart Design/Editor" opens the chart editor from the main menu, as the program registers
// it; its Cancel gives the menu back with the active season open again. Its "Go To Team
// Management" opens the team screen on the editor's team alone.
#include "TwoClubSeason.h"

#include "charts/editor/windows/frmChartEditor.h"
#include "league/seasons/SeasonContext.h"
#include "league/team/windows/frmTeam.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"

#include <QApplication>
#include <QComboBox>

namespace chart_editor_row_tests {
namespace {

frmChartEditor* shownEditor()
{
    return shownTopLevel<frmChartEditor>(QStringLiteral("frmChartEditor"));
}

struct ChartEditorRow : ::testing::Test, MainWindowRig {
    ChartEditorRow() { addTwoClubSeason(*this); }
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownEditor());
    EXPECT_TRUE(window->isEnabled());
    ASSERT_TRUE(program->season.SeasonDb);
    EXPECT_TRUE(program->season.SeasonDb->isOpen());
}

TEST_F(ChartEditorRow, TheTeamScreenOpenedFromTheEditorOffersNoMovesNoOtherTeamAndNoManagerExchange)
{
    ASSERT_TRUE(start());
    window->runCommand(MenuGrid::Charts, 3);
    frmChartEditor* editor = shownEditor();
    ASSERT_TRUE(editor);
    editor->cmbSeason->setCurrentIndex(0);
    emit editor->cmbSeason->activated(0);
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

} // namespace
} // namespace chart_editor_row_tests
