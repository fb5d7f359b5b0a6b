// The chart export window offscreen: its warnings, a season other than the active one exported
// team by team in the list's order, the save dialog's cancel, the question before an existing
// file is replaced, Cancel back to the main menu, and the commands off while an export runs.
#include "transfer/excel/windows/frmExportSeasonExcel.h"

#include "data/SeasonActivation.h"
#include "platform/forms/CommandButton.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

namespace {

// Runs the export window offscreen against two seasons in a test data folder: "1998 Season", which
// is the active one, and "1985 Season", which holds the teams to export. The fixture fills the
// folder, opens the active season and only then creates the window. The dialogs are fakes: a test
// queues the save path in choices and the reply with answerNext before it clicks Export, because
// the click returns only when the export is over. Results are read from the fakes' records and by
// opening the written workbook again.
class ExportSeasonExcelWindow : public ::testing::Test {
protected:
    ExportSeasonExcelWindow()
    {
        folder.addSeason(QStringLiteral("1998 Season"), true);
        {
            // db goes at the end of this block, so the fixture holds no connection to the season
            // once the window works with it.
            auto db = Database::open(folder.addSeason(QStringLiteral("1985 Season"), false));
            SeasonBuilder season(*db);
            // Added in neither name nor ID order, so the sorted list the tests expect cannot be
            // the order of insertion. The years decide the sheet names: 1985 gives "1985
            // Cardinals", while 1900 and no year at all give plain "Orioles" and "Yankees".
            season.addTeam("SLN", "St. Louis Cardinals", {{"shortName", "Cardinals"}, {"yearID", 1985}});
            season.addTeam("BAL", "Baltimore Orioles", {{"shortName", "Orioles"}, {"yearID", 1900}});
            season.addTeam("NYA", "New York Yankees", {{"shortName", "Yankees"}});
            season.addBatter("BAL", "Cal Ripken");
            season.addBatter("BAL", "Benched Guy", {{"Inactive", -1}});
            season.addPitcher("BAL", "Mike Boddicker", {{"pitcherType", "S"}});
            season.addBatter("SLN", "Ozzie Smith");
        }
        EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
        program->mainMenu = &mainMenu;
        window = new frmExportSeasonExcel(*program);
        window->show();
    }
    // The window may already have deleted itself, which leaves the QPointer null and the delete
    // without effect. Otherwise it goes here, before the program and the menu it uses are
    // destroyed.
    ~ExportSeasonExcelWindow() override { delete window.data(); }

    QString lastMessage() const
    {
        return folder.fakes.messages->shown.empty() ? QString() : folder.fakes.messages->last().text;
    }
    // Qt does not emit itemClicked when the current item is set from code, so the click is
    // signalled by hand. A failed ASSERT leaves only this helper, not the calling test.
    void chooseSeason(const QString& name)
    {
        const auto found = window->lstOrgs->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        window->lstOrgs->setCurrentItem(found[0]);
        emit window->lstOrgs->itemClicked(found[0]);
    }
    QStringList teamNames() const
    {
        QStringList names;
        for (int row = 0; row < window->lstTeams->count(); ++row)
            names << window->lstTeams->item(row)->text();
        return names;
    }
    QString exportPath() const { return QDir(folder.path()).filePath(QStringLiteral("charts.xlsx")); }

    // Order matters: program is made from folder, so folder has to be constructed first and
    // destroyed last.
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu mainMenu;
    QPointer<frmExportSeasonExcel> window;
};

TEST_F(ExportSeasonExcelWindow, WarnsWithoutASeasonOrATeam)
{
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Export Teams to Excel");
    window->chkExportExcel->click();
    EXPECT_EQ(lastMessage(), "Please select a Season.");
    EXPECT_EQ(folder.fakes.messages->last().title, "Export Teams to Excel");
    chooseSeason("1985 Season");
    window->chkExportExcel->click();
    EXPECT_EQ(lastMessage(), "There are no teams selected for Export to Excel");
    EXPECT_TRUE(folder.fakes.files->asked.empty());
}

TEST_F(ExportSeasonExcelWindow, ExportsTheChosenTeamsOfAnotherSeason)
{
    chooseSeason("1985 Season");
    EXPECT_EQ(teamNames(), (QStringList{"Baltimore Orioles", "New York Yankees", "St. Louis Cardinals"}));
    // A double-click selects every team, the one its own clicks toggled too.
    window->lstTeams->item(1)->setSelected(true);
    // Row 1 alone is selected by now, as the clicks of a real double-click could leave it; the
    // signal then has to select the other two as well.
    emit window->lstTeams->itemDoubleClicked(window->lstTeams->item(1));
    for (int row = 0; row < window->lstTeams->count(); ++row)
        EXPECT_TRUE(window->lstTeams->item(row)->isSelected());
    window->chkExcludeInactive->setChecked(true);

    folder.fakes.files->choices.push_back(exportPath());
    window->chkExportExcel->click();
    ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
    EXPECT_EQ(folder.fakes.files->asked[0].title, "Specify Export File");
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("1985 Season/ZOLT_1985 Season.xlsx"));
    // The one message is the report of success: the path does not exist yet, so no question about
    // replacing a file comes first.
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u) << lastMessage().toStdString();
    EXPECT_EQ(lastMessage(), "Written to " + QDir::toNativeSeparators(exportPath()));

    QString error;
    const auto workbook = XlsxWorkbook::open(exportPath(), error);
    ASSERT_TRUE(workbook) << error.toStdString();
    EXPECT_EQ(workbook->sheetNames(), (QStringList{"Orioles", "Yankees", "1985 Cardinals"}));
    const XlsxSheet* orioles = workbook->sheet("Orioles", error);
    ASSERT_TRUE(orioles);
    EXPECT_EQ(orioles->cell(1, 32).text(), "Baltimore Orioles");
    EXPECT_EQ(orioles->cell(4, 2).text(), "Cal Ripken");
    EXPECT_EQ(orioles->cell(6, 2).text(), QString()); // the inactive batter is left out
    EXPECT_EQ(orioles->cell(11, 2).text(), "Mike Boddicker");
    // The active season stays the program's; the window stays open for another export.
    EXPECT_EQ(program->season.ActiveSeasonName, "1998 Season");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ExportSeasonExcelWindow, CancelAndTheExistingFileQuestion)
{
    chooseSeason("1985 Season");
    window->lstTeams->item(0)->setSelected(true);
    // No path is queued, which the fake dialog answers as a cancel: neither a file nor a message
    // may follow.
    window->chkExportExcel->click(); // the dialog is cancelled
    EXPECT_FALSE(QFile::exists(exportPath()));
    EXPECT_TRUE(folder.fakes.messages->shown.empty());

    {
        QFile old(exportPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    folder.fakes.files->choices.push_back(exportPath());
    folder.fakes.messages->answerNext(MsgAnswer::No);
    window->chkExportExcel->click();
    EXPECT_EQ(lastMessage(),
        "Do you wish to override the existing file?\nClick Yes to Export Teams to an existing file, otherwise Click "
        "No.");
    EXPECT_EQ(folder.fakes.messages->last().title, "Export Charts to Excel");
    QFile kept(exportPath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    // An open handle can keep a file from being replaced on Windows, so it is closed before the
    // export that is answered with Yes.
    kept.close();

    folder.fakes.files->choices.push_back(exportPath());
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkExportExcel->click();
    QString error;
    const auto workbook = XlsxWorkbook::open(exportPath(), error);
    ASSERT_TRUE(workbook) << error.toStdString();
    EXPECT_EQ(workbook->sheetNames(), QStringList{"Orioles"});

    window->cmdCancel->click();
    EXPECT_EQ(mainMenu.returns, 1);
    EXPECT_TRUE(!window || !window->isVisible());
}

TEST_F(ExportSeasonExcelWindow, CancelOpensTheActiveSeasonTheMenuClosedAgain)
{
    program->season.SeasonDb.reset(); // as the main menu does when it opens the window
    window->cmdCancel->click();
    ASSERT_TRUE(program->season.SeasonDb);
    EXPECT_EQ(program->season.SeasonDb->path(), program->season.SeasonDbPath);
    EXPECT_EQ(mainMenu.returns, 1);
}

TEST_F(ExportSeasonExcelWindow, ItsCommandsAreOffWhileTheExportRuns)
{
    chooseSeason("1985 Season");
    for (int row = 0; row < window->lstTeams->count(); ++row)
        window->lstTeams->item(row)->setSelected(true);
    folder.fakes.files->choices.push_back(exportPath());
    // Cancel pressed while the teams are written: it closed the season the export was reading.
    std::optional<bool> cancelEnabled;
    // A zero timer fires only when events are processed, and here that has to happen inside the
    // export, between the click and its return.
    QTimer::singleShot(0, [this, &cancelEnabled] {
        cancelEnabled = window->chkCancel->isEnabled();
        QTest::mouseClick(window->chkCancel, Qt::LeftButton);
    });
    window->chkExportExcel->click();
    // Fails for true and also for an empty optional, so a timer that never ran during the export
    // cannot pass as a disabled button.
    ASSERT_EQ(cancelEnabled, false);
    QString error;
    const auto workbook = XlsxWorkbook::open(exportPath(), error);
    ASSERT_TRUE(workbook) << error.toStdString();
    EXPECT_EQ(workbook->sheetNames(), (QStringList{"Orioles", "Yankees", "1985 Cardinals"}));
    // The mouse click on the disabled button had no effect: the menu was not called back and all
    // three sheets were written.
    EXPECT_EQ(mainMenu.returns, 0);
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_TRUE(window->chkCancel->isEnabled());
}

} // namespace
