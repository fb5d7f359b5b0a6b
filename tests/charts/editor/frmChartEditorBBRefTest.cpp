// The chart editor's Baseball Reference import offscreen: the button's place, the file chosen
// through the files seam, the header recognised, the question, and the messages after.
#include "charts/editor/windows/frmChartEditor.h"

#include "charts/fromstats/BBRefImport.h"
#include "league/addplayer/windows/frmAddPlayer.h"
#include "league/seasons/SeasonContext.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "support/DatabaseDump.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"
#include "ui/controls/UrlLabel.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Drives the import button of a real editor window, with fakes standing in for the file dialog and
// the message boxes. A test picks a team, queues a file and an answer, and then clicks, since the
// click runs the import through to its last message. The results are read from the recorded
// messages, the season's database and the window's state. The last test goes on into the
// add-player window and makes a chart from the imported line. This sample holds a header and one
// record of 28 items.
const QString BattingFile = QStringLiteral(
    "Rk,Pos,Name,Age,G,PA,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,BA,OBP,OPS,SLG,OPS+,TB,GDP,HBP,SH,SF,IBB\n"
    "1,SS,Cal Ripken,24,161,718,642,116,181,32,5,26,110,2,3,67,68,.282,.347,.816,.469,125,301,32,1,0,8,5\n");

struct ChartEditorBBRef : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu menu;
    // A QPointer turns null if the window is destroyed early, and deleting null in the destructor
    // does nothing.
    QPointer<frmChartEditor> window;

    ChartEditorBBRef()
    {
        program->mainMenu = &menu;
        // The import button needs this mode, so it is on for all tests but the one that switches
        // it off.
        program->app.VQMFunctionsMode = true;
        auto db = Database::open(folder.addSeason("1985", false));
        SeasonBuilder season(*db);
        season.addLeague(1, "American League", "AL");
        season.addTeam("BAL", "Baltimore Orioles", {{"lgIdx", 1}, {"YearID", 1985}});
        // The season has just league 1, so this team points to a league that is not there.
        season.addTeam("XXX", "No League", {{"lgIdx", 3}});
        window = new frmChartEditor(*program);
        window->show();
        const int at = window->cmbSeason->findText("1985");
        window->cmbSeason->setCurrentIndex(at);
        // Selecting from code does not emit activated, so it is sent by hand to make the window
        // open the season.
        emit window->cmbSeason->activated(at);
    }
    // The window has to go first: the program, the menu and the folder it works with are members
    // and are destroyed after this body.
    ~ChartEditorBBRef() override { delete window.data(); }

    void chooseTeam(int row) { emit window->grdTeams->cellClicked(row, 4); }
    // The path is the same for each call and the old content is cut off, so a test holds one
    // import file at a time. The file is closed when the function returns, which puts the content
    // on disk before the window reads it.
    QString writeFile(const QString& content)
    {
        const QString path = folder.path() + QStringLiteral("/Baltimore.csv");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content.toUtf8());
        return path;
    }
    // A queued choice answers one file dialog. With none queued, the dialog counts as cancelled.
    void chooseFile(const QString& content) { folder.fakes.files->choices.push_back(writeFile(content)); }
    const std::vector<MessageBoxRequest>& messages() const { return folder.fakes.messages->shown; }
    QString dump() { return dumpDatabase(window->season()->db()); }
};

TEST_F(ChartEditorBBRef, ABattingFileIsImportedForTheChosenTeamAfterTheQuestion)
{
    EXPECT_FALSE(window->chkImportBaseballReference->isVisible());
    chooseTeam(1);
    ASSERT_TRUE(window->chkImportBaseballReference->isVisible());
    EXPECT_EQ(window->chkImportBaseballReference->text(), "Import Baseball Reference CSV data ");
    // The tables for imported lines are not there at first, and the import below has to create
    // them.
    EXPECT_FALSE(window->season()->BBRefTablesExist);

    chooseFile(BattingFile);
    // The answer has to be queued before the click, because the question comes up while the click
    // is still being handled.
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkImportBaseballReference->click();

    ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
    EXPECT_EQ(folder.fakes.files->asked[0].title, "Specify Import CSV File");
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("/Baseball Reference CSV"));
    EXPECT_EQ(folder.fakes.files->asked[0].filter, "Tarquel PC Baseball Import Baseball Reference (*.csv)|*.csv");
    // The question comes first and the report second, and nothing else is shown.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].text, bbRefConfirmation(BBRefKind::Batting, "Baltimore Orioles (BAL)"));
    EXPECT_EQ(messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::ChartQuestion));
    EXPECT_EQ(messages()[1].text, bbRefImportedMessage(BBRefKind::Batting, "Baltimore Orioles (BAL)"));
    EXPECT_EQ(messages()[1].title, "Import from Baseball Reference");
    EXPECT_EQ(messages()[1].colors, schemeColors(DialogScheme::Success));
    // The file has no year column, so 1985 has to be filled in from the season and team.
    EXPECT_EQ(
        window->season()->db().scalar("SELECT YearID FROM BaseballReferenceBatting WHERE TeamID = 'BAL'").toLong(),
        1985);
    EXPECT_TRUE(window->season()->BBRefTablesExist);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ChartEditorBBRef, CancelNoAndAnUnknownFileImportNothing)
{
    chooseTeam(1);
    const QString before = dump();
    window->chkImportBaseballReference->click(); // the file dialog cancelled
    EXPECT_TRUE(messages().empty());

    // This header has a small "g" and just six columns. The file is turned down before any
    // question is asked, so one message is all that appears.
    chooseFile("Rk,Pos,Name,Age,g,PA\n");
    window->chkImportBaseballReference->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, bbRefNotRecognisedMessage());
    EXPECT_EQ(messages()[0].title, "Baseball Reference CSV Import");
    EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::Warning));

    // A file saved as UTF-16 is told as such, not as a file of another kind.
    const QString wide = writeFile(QString());
    QFile file(wide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringEncoder(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom).encode(BattingFile));
    // The object lives to the end of the test, so without this close the bytes might still be in
    // its buffer when the window reads the file.
    file.close();
    folder.fakes.files->choices.push_back(wide);
    window->chkImportBaseballReference->click();
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1].text,
        "Baltimore.csv is saved as UTF-16 text. Save it as plain text (ANSI or UTF-8) and import it again.");

    chooseFile(BattingFile);
    folder.fakes.messages->answerNext(MsgAnswer::No);
    window->chkImportBaseballReference->click();
    // The question is the third message. Answering No adds no further one.
    EXPECT_EQ(messages().size(), 3u);
    EXPECT_EQ(dump(), before);
}

TEST_F(ChartEditorBBRef, ARefusedFileIsToldAndLeavesTheSeasonAsItWas)
{
    chooseTeam(1);
    const QString before = dump();
    chooseFile(BattingFile + "2,C,Rick Dempsey,35,132,x\n");
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkImportBaseballReference->click();
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_TRUE(messages()[1].text.startsWith("Line 3 of the file holds 6 items where a batting record has 28."));
    EXPECT_EQ(messages()[1].colors, schemeColors(DialogScheme::Warning));
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(window->season()->BBRefTablesExist);

    // A team whose league the season lacks.
    chooseTeam(2);
    // This overwrites the broken file at the same path, so the league is now the one thing wrong.
    chooseFile(BattingFile);
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkImportBaseballReference->click();
    // Both attempts gave a question and a warning, which puts the second warning at index 3.
    ASSERT_EQ(messages().size(), 4u);
    EXPECT_TRUE(messages()[3].text.startsWith("The league of the team No League (XXX) is not in this season."));
    EXPECT_EQ(dump(), before);
}

TEST_F(ChartEditorBBRef, TheButtonIsTheMakersOnly)
{
    // The mode is changed before a team is chosen, because choosing the team is what would show
    // the button.
    program->app.VQMFunctionsMode = false;
    chooseTeam(1);
    EXPECT_FALSE(window->chkImportBaseballReference->isVisible());
}

} // namespace

// Covers the way from the import to a finished chart: the second button stays disabled until there
// are imported lines, opens the add-player window, and the player made there is looked up in the
// season. The editor is disabled for as long as that window is open.
TEST_F(ChartEditorBBRef, ImportedRowsBecomeAPlayerThroughTheAddPlayerWindow)
{
    chooseTeam(1);
    ASSERT_TRUE(window->chkBaseballReference->isVisible());
    EXPECT_FALSE(window->chkBaseballReference->isEnabled());
    // Compares the button's rectangle with its neighbours', so a layout change that makes them
    // overlap fails here.
    for (QWidget* other : std::initializer_list<QWidget*>{
             window->chkCreatePlayer, window->chkImportBaseballReference, window->UrlLabel1, window->grdPlayers})
        EXPECT_FALSE(window->chkBaseballReference->geometry().intersects(other->geometry()))
            << other->objectName().toStdString();
    EXPECT_EQ(screenFitProblem(*window), "");

    chooseFile(BattingFile);
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkImportBaseballReference->click();
    ASSERT_TRUE(window->chkBaseballReference->isEnabled());

    window->chkBaseballReference->click();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(window->chkImportBaseballReference->isVisible());
    frmAddPlayer* adding = nullptr;
    // The test has no pointer to the new window, so it searches the application's top-level
    // widgets and takes the visible one of the right class.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmAddPlayer*>(widget); found && found->isVisible())
            adding = found;
    ASSERT_TRUE(adding);
    EXPECT_FALSE(adding->chkDisplayList->isEnabled());
    // One heading row and one row for the single imported record.
    ASSERT_EQ(adding->grdPlayers->grid().rows(), 2);
    EXPECT_EQ(adding->grdPlayers->grid().text(1, 3), "Cal Ripken");
    EXPECT_EQ(adding->grdPlayers->grid().text(1, 4), "SS");

    emit adding->grdPlayers->cellClicked(1, 3);
    ASSERT_EQ(adding->lstPlayer->count(), 1);
    EXPECT_TRUE(adding->lstPlayer->item(0)->text().startsWith("1985 "))
        << adding->lstPlayer->item(0)->text().toStdString();
    EXPECT_TRUE(adding->txtPAFactor->isVisible());
    EXPECT_EQ(screenFitProblem(*adding), "");

    adding->lstPlayer->setCurrentRow(0);
    adding->lstPlayer->item(0)->setSelected(true);
    // Selecting an item from code does not emit itemClicked, so the selection is made first and
    // the signal sent after it.
    emit adding->lstPlayer->itemClicked(adding->lstPlayer->item(0));
    // An era has to be selected before the import button is clicked.
    ASSERT_GE(adding->cmbEra1->currentIndex(), 0);
    adding->chkImportPlayer->click();
    Database& db = window->season()->db();
    // If no batter was added, the last message shown is printed to tell why.
    EXPECT_EQ(
        db.scalar("SELECT count(*) FROM ZOLTBatters WHERE playerName = 'Cal Ripken' AND teamID = 'BAL'").toInt64(), 1)
        << messages().back().text.toStdString();
    // The at-bats come straight from the file's AB column, so the real-life line is copied along
    // with the chart.
    EXPECT_EQ(db.scalar("SELECT AB FROM LahmanBatting WHERE ZOLTTeamID = 'BAL'").toInt64(), 642);
    EXPECT_EQ(db.scalar("SELECT playerID FROM LahmanBatting WHERE ZOLTTeamID = 'BAL'").toText(), "1");
    EXPECT_TRUE(messages().back().text.startsWith("Player Chart has been Generated."));
    // Closing the add-player window has to give the editor back, or it would stay disabled.
    adding->chkCancel->click();
    EXPECT_TRUE(window->isEnabled());
}
