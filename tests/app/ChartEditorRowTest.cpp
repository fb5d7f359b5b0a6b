// "Team Chart Design/Editor" opens the chart editor from the main menu, as the program registers
// it; its Cancel gives the menu back with the active season open again.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "charts/editor/windows/frmChartEditor.h"
#include "league/seasons/SeasonContext.h"
#include "platform/forms/CommandButton.h"
#include "support/SeasonBuilder.h"

#include <QApplication>
#include <QComboBox>

namespace chart_editor_row_tests {
namespace {

frmChartEditor* shownEditor()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "frmChartEditor" && widget->isVisible())
            return qobject_cast<frmChartEditor*>(widget);
    return nullptr;
}

struct ChartEditorRow : ::testing::Test, MainWindowRig {
    ChartEditorRow()
    {
        auto db = Database::open(folder.addSeason("1985", true));
        SeasonBuilder season(*db);
        season.addLeague(1, "American League", "AL");
        season.addTeam("BAL", "Baltimore Orioles", {{"lgIdx", 1}});
        registerMainMenuWindows(*window);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownEditor());
    EXPECT_TRUE(window->isEnabled());
    ASSERT_TRUE(program->season.SeasonDb);
    EXPECT_TRUE(program->season.SeasonDb->isOpen());
}

} // namespace
} // namespace chart_editor_row_tests
