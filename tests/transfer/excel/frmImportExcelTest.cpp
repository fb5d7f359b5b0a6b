// The workbook import window offscreen: the workbook's sheets listed, a sheet read into the row
// boxes and the preview, a team imported into a new season and shown in its list, a refusal
// naming its box, an existing season's teams, an unreadable workbook, and Cancel.
#include "transfer/excel/windows/frmImportExcel.h"

#include "ImportWorkbookFixture.h"
#include "data/SeasonActivation.h"
#include "league/ArchiveFiles.h"
#include "platform/db/Recordset.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/zip/ZipWriter.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"
#include "transfer/excel/SheetColors.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include <gtest/gtest.h>

using namespace sheetColor;

namespace {

// Runs the import window offscreen on a workbook the fixture builds itself: a first sheet with
// coloured batter and pitcher rows, then the sheets Mets and Cubs without content. The path
// reaches the window through the program's flags, so a test calls open first, then chooses a
// sheet, which fills the row boxes, then sets the team's boxes and clicks Import Team. The helpers
// signal by hand the choices a user would make. Outcomes are read from the window's own controls,
// from the last message shown and from the season database on disk.
class ImportExcelWindow : public ::testing::Test {
protected:
    ImportExcelWindow()
    {
        folder.addSeason(QStringLiteral("1998 Season"), true);
        {
            auto db = Database::open(folder.addSeason(QStringLiteral("1985 Season"), false));
            // The two blanks at the end are missing from the window's list, which shows "Boston
            // Red Sox (BOS)".
            SeasonBuilder(*db).addTeam("BOS", "Boston Red Sox  ");
        }
        EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
        program->mainMenu = &mainMenu;

        book.text(1, 1, QStringLiteral("Cardinals charts"));
        // The fills mark the blocks of rows: green on 4 and 5 is read as batters 4 to 5, red on 8
        // and 9 as starters 8 to 9. No further colour is used, so both reliever boxes show 0.
        for (int row = 4; row <= 5; ++row)
            book.fill(row, 2, Green);
        book.text(4, 2, QStringLiteral("Ozzie Smith"));
        book.text(5, 2, QStringLiteral("SS+3"));
        book.text(8, 2, QStringLiteral("John Tudor"));
        book.fill(8, 2, Red);
        book.text(9, 2, QStringLiteral("Joaquin Andujar"));
        book.fill(9, 2, Red);
        book.addSheet(QStringLiteral("Mets"));
        book.addSheet(QStringLiteral("Cubs"));
        // The workbook has to be on disk before it can be copied. The copy's name matters, since
        // "Teams1977" becomes the season name the window proposes.
        book.written();
        workbookPath = QDir(folder.data08()).filePath(QStringLiteral("Teams1977.xlsx"));
        QFile::copy(book.path(), workbookPath);
    }
    ~ImportExcelWindow() override { delete window.data(); }

    void open(const QString& path)
    {
        program->flags.ImportWorkbookPath = path;
        window = new frmImportExcel(*program);
        window->BuildImportExcelList();
        window->show();
    }
    // row counts from 0. Setting the current row does not emit itemClicked, so the click is
    // signalled as well.
    void chooseSheet(int row)
    {
        window->lstImportWorkSheets->setCurrentRow(row);
        emit window->lstImportWorkSheets->itemClicked(window->lstImportWorkSheets->item(row));
    }
    // Qt emits activated only for a user's choice, not for setCurrentIndex. findText gives -1 for
    // a season that is not listed, and the helper then stops with a failure.
    void chooseSeason(const QString& name)
    {
        const int index = window->cmbSeason->findText(name);
        ASSERT_GE(index, 0);
        window->cmbSeason->setCurrentIndex(index);
        emit window->cmbSeason->activated(index);
    }
    QStringList seasonList() const
    {
        QStringList names;
        for (int index = 0; index < window->cmbSeason->count(); ++index)
            names << window->cmbSeason->itemText(index);
        return names;
    }
    const MessageBoxRequest& lastMessage() const { return folder.fakes.messages->last(); }

    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu mainMenu;
    ImportWorkbookFixture book;
    QString workbookPath;
    QPointer<frmImportExcel> window;
};

} // namespace

TEST_F(ImportExcelWindow, ListsTheSheetsAndReadsTheChosenOne)
{
    open(workbookPath);
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Import Season from Excel");
    EXPECT_EQ(window->txtSeasonName->text(), "Teams1977");
    ASSERT_EQ(window->lstImportWorkSheets->count(), 3);
    EXPECT_EQ(window->lstImportWorkSheets->item(2)->text(), "Cubs");
    // The item carries the sheet's number in the workbook counted from 1, so row 2 holds 3.
    EXPECT_EQ(window->lstImportWorkSheets->item(2)->data(Qt::UserRole).toInt(), 3);
    EXPECT_EQ(window->cmbSeason->currentIndex(), -1);
    EXPECT_EQ(seasonList(), (QStringList{"1985 Season", "1998 Season"}));
    EXPECT_FALSE(window->chkImportTeam->isEnabled());
    EXPECT_FALSE(window->OLEWorkSheet->isEnabled());

    // Anything typed here has to be gone once a sheet is read, so one team's ID is not carried
    // over to the next sheet.
    window->txtTeamID->setText(QStringLiteral("XXX"));
    chooseSheet(0);
    EXPECT_EQ(window->txtBatterStartingRow->text(), "4");
    EXPECT_EQ(window->txtBatterEndingRow->text(), "5");
    EXPECT_EQ(window->txtStarterStartingRow->text(), "8");
    EXPECT_EQ(window->txtStarterEndingRow->text(), "9");
    EXPECT_EQ(window->txtRelieverStartingRow->text(), "0");
    EXPECT_EQ(window->txtRelieverEndingRow->text(), "0");
    EXPECT_EQ(window->txtTeamShortName->text(), "Team");
    EXPECT_EQ(window->txtTeamID->text(), "");
    EXPECT_TRUE(window->chkImportTeam->isEnabled());
    EXPECT_TRUE(window->OLEWorkSheet->isEnabled());
    const GridModel& preview = window->OLEWorkSheet->grid();
    EXPECT_EQ(preview.text(1, 1), "Cardinals charts");
    EXPECT_EQ(preview.text(4, 2), "Ozzie Smith");
    EXPECT_EQ(preview.rows(), 1051);
    EXPECT_FALSE(window->lblProgress->isVisible());

    // A box that takes the focus selects its text.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(window->txtTeamShortName, &focusIn);
    // Lets a selection that is put off to the event loop take place before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->txtTeamShortName->selectedText(), "Team");
}

// ctest's "transfer_windows_on_a_small_screen", under each font set.
using SmallScreenImportExcelWindow = ImportExcelWindow;

// The preview shows the sheet's names whole, and no caption runs under the box beside it.
TEST_F(SmallScreenImportExcelWindow, ThePreviewAndTheCaptionsReadWhole)
{
    open(workbookPath);
    chooseSheet(0);
    const QStringList unreadable = unreadableTexts(*window);
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
}

TEST_F(ImportExcelWindow, ImportsATeamIntoANewSeason)
{
    open(workbookPath);
    chooseSheet(0);
    // Reading the sheet has emptied the team ID, so this first click is refused, and it has to be
    // refused before the season's database is created.
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage().text, "Please specify Team ID.");
    EXPECT_EQ(lastMessage().title, "Import Season From Excel");
    EXPECT_FALSE(QFile::exists(folder.seasonDbPath(QStringLiteral("Teams1977"))));

    window->txtTeamID->setText(QStringLiteral("STL"));
    window->txtTeamShortName->setText(QStringLiteral("Cardinals"));
    window->txtTeamFullName->setText(QStringLiteral("St. Louis Cardinals"));
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage().text, "Cardinals have been imported to Teams1977 season.");
    EXPECT_EQ(lastMessage().title, "Import Season From Excel");
    EXPECT_EQ(lastMessage().icon, MsgIcon::None);
    EXPECT_TRUE(QFile::exists(folder.seasonDbPath(QStringLiteral("Teams1977"))));
    // The new season joins the list at once, yet nothing is selected in it; the grid below shows
    // the season named in the text box.
    EXPECT_EQ(seasonList(), (QStringList{"1985 Season", "1998 Season", "Teams1977"}));
    EXPECT_EQ(window->cmbSeason->currentIndex(), -1);
    EXPECT_TRUE(window->grdTeams->isVisible());
    EXPECT_EQ(window->lblTeamsInSeason->text(), "Teams in Teams1977 Season");
    ASSERT_EQ(window->grdTeams->grid().rows(), 1);
    EXPECT_EQ(window->grdTeams->grid().text(0, 0), "St. Louis Cardinals (STL)");
    // White on the grid's own colour.
    EXPECT_GT(drawnTextWidth(*window->grdTeams, window->grdTeams->model()->index(0, 0)), 60);
    EXPECT_EQ(program->season.ActiveSeasonName, "1998 Season");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ImportExcelWindow, ALineBreakOrTabPastedIntoTheTeamsNamesBecomesABlank)
{
    open(workbookPath);
    chooseSheet(0);
    // Goes through the clipboard because setText would not exercise what the box does with pasted
    // text.
    const auto paste = [](QLineEdit* box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        box->selectAll();
        box->paste();
    };
    paste(window->txtTeamID, QStringLiteral("S\tL"));
    paste(window->txtTeamShortName, QStringLiteral("Cardinals\r\n"));
    paste(window->txtTeamFullName, QStringLiteral("St. Louis\nCardinals"));
    window->chkImportTeam->click();
    // The carriage return and the line feed each become a blank, so the short name ends in two;
    // with the sentence's own blank that makes three before "have".
    EXPECT_EQ(lastMessage().text, "Cardinals   have been imported to Teams1977 season.");
    ASSERT_EQ(window->grdTeams->grid().rows(), 1);
    EXPECT_EQ(window->grdTeams->grid().text(0, 0), "St. Louis Cardinals (S L)");
    // The stored row shows that the replaced characters, and not only their display, reach the
    // database, and that blanks at the end of the short name are kept.
    auto db = Database::open(folder.seasonDbPath(QStringLiteral("Teams1977")));
    Recordset team = db->openRecordset(QStringLiteral("SELECT teamID, shortName, fullName FROM ZOLTTeams"));
    ASSERT_FALSE(team.eof());
    EXPECT_EQ(team["teamID"].toText(), "S L");
    EXPECT_EQ(team["shortName"].toText(), "Cardinals  ");
    EXPECT_EQ(team["fullName"].toText(), "St. Louis Cardinals");
}

TEST_F(ImportExcelWindow, AnExistingSeasonsTeamsAndCancel)
{
    open(workbookPath);
    chooseSeason(QStringLiteral("1985 Season"));
    EXPECT_EQ(window->txtSeasonName->text(), "1985 Season");
    EXPECT_EQ(window->lblTeamsInSeason->text(), "Teams in 1985 Season");
    ASSERT_EQ(window->grdTeams->grid().rows(), 1);
    EXPECT_EQ(window->grdTeams->grid().text(0, 0), "Boston Red Sox (BOS)");

    chooseSheet(0);
    // The season holds "BOS", so the refusal shows that team IDs are compared without regard to
    // case.
    window->txtTeamID->setText(QStringLiteral("bos"));
    window->txtTeamFullName->setText(QStringLiteral("Boston Again"));
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage().text, "Team ID already used - please specify another.");
    EXPECT_EQ(lastMessage().icon, MsgIcon::Exclamation);

    window->cmdCancel->click();
    EXPECT_EQ(mainMenu.returns, 1);
    EXPECT_TRUE(!window || !window->isVisible());
    EXPECT_EQ(program->season.ActiveSeasonName, "1998 Season");
}

// A worksheet that cannot be read after one that could: Import Team, which would import nothing,
// is disabled until a sheet is read again.
TEST_F(ImportExcelWindow, AWorksheetThatCannotBeReadDisablesImportTeam)
{
    const QString damaged = QDir(folder.data08()).filePath(QStringLiteral("Damaged.xlsx"));
    // Copies each part of the good archive unchanged except the second sheet's XML, which is cut
    // off inside its first tag. The workbook therefore still opens and lists three sheets, and
    // only reading Mets fails.
    ZipWriter writer;
    for (const auto& [part, bytes] : archiveEntries(workbookPath))
        writer.addData(part, part == QLatin1String("xl/worksheets/sheet2.xml") ? QByteArray("<worksheet") : bytes);
    ASSERT_EQ(writer.write(damaged), std::nullopt);
    open(damaged);
    ASSERT_EQ(window->lstImportWorkSheets->count(), 3);
    // A good sheet first turns the button on, so that the failed one has something to turn off.
    chooseSheet(0);
    ASSERT_TRUE(window->chkImportTeam->isEnabled());

    chooseSheet(1);
    EXPECT_TRUE(lastMessage().text.startsWith("The worksheet Mets cannot be read: "))
        << lastMessage().text.toStdString();
    EXPECT_FALSE(window->chkImportTeam->isEnabled());
    chooseSheet(0);
    EXPECT_TRUE(window->chkImportTeam->isEnabled());
}

TEST_F(ImportExcelWindow, AnUnreadableWorkbookLeavesOnlyCancel)
{
    const QString damaged = QDir(folder.data08()).filePath(QStringLiteral("Broken.xlsx"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first four bytes are those of a zip file, but no archive follows, so the failure comes
    // from opening the content.
    file.write("PK\x03\x04 not really a workbook");
    file.close();
    open(damaged);
    EXPECT_TRUE(lastMessage().text.startsWith("The workbook")) << lastMessage().text.toStdString();
    EXPECT_EQ(window->lstImportWorkSheets->count(), 0);
    // The season name comes from the file's name, so it is filled in even though nothing could be
    // read.
    EXPECT_EQ(window->txtSeasonName->text(), "Broken");
    EXPECT_FALSE(window->chkImportTeam->isEnabled());
    window->chkCancel->click();
    EXPECT_EQ(mainMenu.returns, 1);
}
