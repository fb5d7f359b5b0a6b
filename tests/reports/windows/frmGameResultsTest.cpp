// The game results window offscreen: the games and the caption, a team's games, a file opened
// through the shell, the tournament's games, an export and print through the seams.
#include "reports/windows/frmGameResults.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridTableModel.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "program/Program.h"
#include "reports/games/GameResultsWriters.h"
#include "reports/windows/GamesGrids.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The season holds three games of three clubs, two played and one not, and only the first has
// result files. Tests change the season, the flags or the files on disk first and then call
// open(), because the window takes its source and games from them. Shell, messages, file dialog
// and printer are fakes under folder that record what the window asked for.
class GameResultsWindow : public ::testing::Test {
protected:
    GameResultsWindow()
        : program(folder.makeProgram())
    {
        program->mainMenu = &menu;
        program->season.ActiveSeasonName = "1985 Season";
        program->season.SeasonDb = Database::open(folder.addSeason("1985 Season", true));
        reports.registerWindow(ReportKind::GameResults,
            [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmGameResults(p, r); });
        SeasonBuilder builder(*program->season.SeasonDb);
        boston = builder.addTeam("BOS", "Boston");
        newYork = builder.addTeam("NYA", "New York");
        chicago = builder.addTeam("CHA", "Chicago");
        // The first club given is the visitor: Boston wins 5-3 in 11 innings. It is the one game
        // with both a box score and a score sheet to click.
        builder.addScheduledGame("04/08/1985", boston, newYork,
            {{"VisitorScore", 5}, {"HomeScore", 3}, {"Innings", 11}, {"Played", 1}, {"ResultsFile1", "BoxScore1.htm"},
                {"ResultsFile2", "ScoreSheet1.htm"}});
        builder.addScheduledGame("04/09/1985", chicago, newYork, {{"VisitorScore", 2}, {"Played", 1}, {"Innings", 9}});
        // No Played value is given, so this game stays out of the list until a test marks it as
        // played.
        builder.addScheduledGame("04/10/1985", chicago, boston);
    }
    ~GameResultsWindow() override
    {
        // Closing comes first and the deferred deletions are delivered right after it, so that no
        // window outlives the program and menu it points to.
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A result file in the season's "Game Results" folder, or a folder in its place.
    void placeFile(const QString& season, const QString& name, bool asFolder = false)
    {
        const QDir results(folder.path() + "/DATA08/" + season + "/Game Results");
        // With asFolder the path made ends in a folder bearing the file's name; otherwise only the
        // results folder is made. A failed ASSERT leaves this helper alone, and the calling test
        // runs on.
        ASSERT_TRUE(results.mkpath(asFolder ? name : QStringLiteral(".")));
        if (asFolder)
            return;
        QFile file(results.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<HTML>");
    }

    frmGameResults* open() { return static_cast<frmGameResults*>(reports.show(*program, ReportKind::GameResults)); }

    // The order of these members matters: program is made from folder, and reports, declared last
    // of the objects, is destroyed before the menu and the program.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    ReportWindows reports;
    qint32 boston = 0;
    qint32 newYork = 0;
    qint32 chicago = 0;
};

TEST_F(GameResultsWindow, ListsThePlayedGamesAndOpensAFileOnItsClick)
{
    frmGameResults* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Game Results:  1985 Season");
    EXPECT_EQ(window->lblHeader->text(), "1985 Season Game Results");
    const GridModel& grid = window->table->grid();
    // Row 0 is the heading, followed by the two played games. The innings are added to the
    // winner's or visitor's text only for the 11-inning game; the nine-inning one reads plain
    // "Chicago 2".
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.text(0, 4), "Results File 1");
    EXPECT_EQ(grid.text(1, 1), "Boston 5 (11 inn)");
    EXPECT_EQ(grid.text(2, 1), "Chicago 2");
    EXPECT_EQ(grid.cellForeColor(1, GameResultsFile1Col), 0x0000FF00u);
    EXPECT_TRUE(grid.cellFontUnderline(1, GameResultsFile1Col)) << "a file name reads as a link";
    EXPECT_FALSE(grid.cellFontUnderline(2, GameResultsFile1Col)) << "a game without files has no link";
    EXPECT_EQ(window->cmbTeams->count(), 3);
    EXPECT_EQ(window->cmbTeams->itemText(0), "Boston (BOS)");
    EXPECT_EQ(window->cmbTeams->currentIndex(), -1);

    // The file has to be on disk before the click, as a missing one would bring a message and no
    // link.
    placeFile("1985 Season", "ScoreSheet1.htm");
    emit window->grdResults->cellClicked(1, GameResultsFile2Col);
    ASSERT_EQ(folder.fakes.shell->urls.size(), 1);
    EXPECT_TRUE(folder.fakes.shell->urls[0].startsWith("file:///"));
    EXPECT_TRUE(folder.fakes.shell->urls[0].endsWith("/DATA08/1985%20Season/Game%20Results/ScoreSheet1.htm"));
    // A clicked cell changes from 0x0000FF00 to 0x000040C0, which tells the visited files from the
    // others.
    EXPECT_EQ(window->table->grid().cellForeColor(1, GameResultsFile2Col), 0x000040C0u);
    // A game without files: the click marks the cell and opens nothing; other columns do nothing.
    emit window->grdResults->cellClicked(2, GameResultsFile1Col);
    emit window->grdResults->cellClicked(1, 1);
    EXPECT_EQ(folder.fakes.shell->urls.size(), 1);
    EXPECT_EQ(window->table->grid().cellForeColor(2, GameResultsFile1Col), 0x000040C0u);

    // A team's games, in the same order; its name goes into the caption and the export's name.
    window->cmbTeams->setCurrentIndex(2);
    EXPECT_EQ(window->windowTitle(), "Tarquel Baseball - Game Results: Chicago ");
    EXPECT_EQ(window->lblHeader->text(), "Chicago  Game Results");
    ASSERT_EQ(window->table->grid().rows(), 2);
    EXPECT_EQ(window->table->grid().text(1, 1), "Chicago 2");

    const QString path = folder.path() + "/results.txt";
    // A file already at the chosen path makes the export ask before it overwrites. The answer and
    // the path are queued ahead of the click because the whole export runs inside it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    folder.fakes.files->choices = {path};
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkExportText->click();
    // The window puts a space after the club's name, and it carries over into the suggested file
    // name as "Chicago _Game_Results".
    EXPECT_TRUE(folder.fakes.files->asked.at(0).folder.endsWith("/DATA08/1985 Season/Chicago _Game_Results"));
    EXPECT_EQ(folder.fakes.files->asked.at(0).filter, "Tarquel Baseball Export Game Results (*.txt)|*.txt");
    ASSERT_EQ(folder.fakes.messages->shown.size(), 2u) << "the question, then where the file went";
    EXPECT_EQ(folder.fakes.messages->last().text, "Written to " + QDir::toNativeSeparators(path));
    EXPECT_EQ(folder.fakes.messages->shown[0].title, "Export Game Results");
    EXPECT_EQ(folder.fakes.messages->shown[0].text,
        "Do you wish to override the existing file?\nClick Yes to Export Game Results to an existing file, otherwise "
        "Click No.");
    // The expected bytes come from the same writer, so this does not check the layout. It checks
    // that the window exports just the games it shows and that nothing of "old" remains.
    ResultLines expected;
    writeGameResultsText(window->shownGames(), expected);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.bytes());
}

// Only a file that is there goes to the desktop, which would say nothing of one that is not; the
// link finds the file whatever characters the season's name holds.
TEST_F(GameResultsWindow, AResultFileGoneOrAFolderIsToldAndNotOpened)
{
    // Each odd character could break a link put together as plain text: # would begin a fragment,
    // and the literal %20 would turn into a space when decoded.
    const QString season = QStringLiteral("1985 #1 %20 & Sé'ason");
    // Only the name changes, while the database opened by the fixture stays in use. The name alone
    // decides in which folder the files are looked for.
    program->season.ActiveSeasonName = season;
    // The third game becomes played and names a file that is never made. It is row 3 of the grid,
    // which now has a heading and three games.
    program->season.SeasonDb->execute(
        "UPDATE Schedule SET Played = 1, ResultsFile1 = 'BoxScore3.htm' WHERE GameDate = '04/10/1985'");
    placeFile(season, "BoxScore1.htm");
    // A folder stands where the first game's score sheet should be, so the name exists on disk but
    // is no file.
    placeFile(season, "ScoreSheet1.htm", true);
    frmGameResults* window = open();
    ASSERT_EQ(window->table->grid().rows(), 4);

    emit window->grdResults->cellClicked(1, GameResultsFile1Col);
    ASSERT_EQ(folder.fakes.shell->urls.size(), 1);
    // Reading the link back as a local path shows that it was encoded once and correctly: it must
    // give the very path the file was placed under.
    EXPECT_EQ(QUrl(folder.fakes.shell->urls[0]).toLocalFile(),
        folder.path() + "/DATA08/" + season + "/Game Results/BoxScore1.htm");
    EXPECT_TRUE(folder.fakes.messages->shown.empty());

    const QString results = QDir::toNativeSeparators(folder.path() + "/DATA08/" + season + "/Game Results");
    const struct {
        int row;
        int col;
        QString told;
    } cases[] = {
        {1, GameResultsFile2Col,
            "\"ScoreSheet1.htm\" in the folder \"" + results + "\" is not a file, so it cannot be opened."},
        {3, GameResultsFile1Col, "The result file \"BoxScore3.htm\" is no longer in the folder \"" + results + "\"."},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that a count of 1 means one message for this click and not a
        // sum over the cases.
        folder.fakes.messages->shown.clear();
        emit window->grdResults->cellClicked(c.row, c.col);
        ASSERT_EQ(folder.fakes.messages->shown.size(), 1u) << c.told.toStdString();
        EXPECT_EQ(folder.fakes.messages->last().text, c.told);
        EXPECT_EQ(folder.fakes.messages->last().title, "Game Results");
        // The cell is marked even though nothing opened: the mark records the click, not its
        // success.
        EXPECT_EQ(window->table->grid().cellForeColor(c.row, c.col), 0x000040C0u);
    }
    // Still the single link from the click on BoxScore1.htm; neither case added another.
    EXPECT_EQ(folder.fakes.shell->urls.size(), 1);
}

// The whole "Game Results" folder taken away by a person: a clicked file is marked as any other
// and told with its folder gone, not as missing from a folder that is there.
TEST_F(GameResultsWindow, AResultsFolderGoneIsToldAsGoneWhenAFileIsClicked)
{
    placeFile("1985 Season", "BoxScore1.htm");
    const QString results = folder.path() + "/DATA08/1985 Season/Game Results";
    // Making the file and then removing its folder ensures that the folder is gone, whatever the
    // season's setup created.
    ASSERT_TRUE(QDir(results).removeRecursively());
    frmGameResults* window = open();
    GridView* grid = window->grdResults;
    // A real mouse press goes through the view here, where other tests emit cellClicked
    // themselves, so the path from the mouse to the handler is covered too. visualRect gives
    // viewport coordinates, hence the click on the viewport.
    QTest::mouseClick(
        grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, GameResultsFile1Col)).center());
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    EXPECT_EQ(folder.fakes.messages->last().text,
        "The result file \"BoxScore1.htm\" is no longer there: its folder \"" + QDir::toNativeSeparators(results)
            + "\" is gone.");
    EXPECT_EQ(folder.fakes.messages->last().title, "Game Results");
    EXPECT_EQ(window->table->grid().cellForeColor(1, GameResultsFile1Col), 0x000040C0u);
    // The file beside it in the same row keeps its first colour: a click marks one cell, not the
    // game.
    EXPECT_EQ(window->table->grid().cellForeColor(1, GameResultsFile2Col), 0x0000FF00u);
    EXPECT_TRUE(folder.fakes.shell->urls.empty());
}

TEST_F(GameResultsWindow, OpenedFromTheTournamentReadsItsGamesAndReturnsThere)
{
    bool tourneyShown = false;
    // The callback stands in for the tournament's window and only notes that it was asked for.
    reports.setTourneyWindow([&](Program&) { tourneyShown = true; });
    // Tournament games have a table of their own. This one, New York 1 at Chicago 2, differs from
    // the season's games, so the single row found below can only come from there.
    program->season.SeasonDb->execute(
        "INSERT INTO TourneySchedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, VisitorScore, HomeScore, "
        "Innings, Played) VALUES (1, '10/05/1985', ?, ?, 1, 2, 9, 1)",
        {newYork, chicago});
    // Set before open(), since this flag makes the window read the tournament. With type "D" the
    // caption ends in "(Tournament)".
    program->flags.ReportFromTourney = true;
    program->rules.TourneyType = "D";
    frmGameResults* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Game Results:  1985 Season (Tournament)");
    ASSERT_EQ(window->table->grid().rows(), 2);
    EXPECT_EQ(window->table->grid().text(1, 2), "Chicago 2");
    window->cmdCancel->click();
    EXPECT_TRUE(tourneyShown);
    // Going back also clears the flag; left set, it would send the next report opened from
    // elsewhere to the tournament's games.
    EXPECT_FALSE(program->flags.ReportFromTourney);
}

TEST_F(GameResultsWindow, TheWorkbookLinksEachFileAndTakesTheColours)
{
    frmGameResults* window = open();
    // The colours are taken at the time of the export, so the box has to be checked before the
    // click.
    window->chkUseGameSettingsReportColors->setChecked(true);
    const QString path = folder.path() + "/results.xlsx";
    folder.fakes.files->choices = {path};
    window->chkExportExcel->click();
    EXPECT_EQ(folder.fakes.files->asked.at(0).filter, "Tarquel Baseball Export Game Results (*.xlsx)|*.xlsx");
    QString error;
    const auto workbook = XlsxWorkbook::open(path, error);
    ASSERT_TRUE(workbook) << error.toStdString();
    const XlsxSheet* sheet = workbook->sheet("Game Results", error);
    ASSERT_TRUE(sheet) << error.toStdString();
    // Sheet rows and columns count from 1: the heading is row 1 and the first game row 2, with the
    // visitors in column 2 and the files in columns 4 and 5.
    EXPECT_EQ(sheet->cell(1, 4).string, "Results File 1");
    EXPECT_EQ(sheet->cell(2, 2).string, "Boston 5 (11 inn)");
    EXPECT_EQ(sheet->cell(2, 5).string, "ScoreSheet1.htm");
    EXPECT_TRUE(sheet->hyperlink(2, 5).endsWith("/Game%20Results/ScoreSheet1.htm"))
        << sheet->hyperlink(2, 5).toStdString();
    // The second game has no files, so its cell must hold no link at all, not a link to the bare
    // folder.
    EXPECT_TRUE(sheet->hyperlink(3, 4).isEmpty());
    EXPECT_EQ(sheet->columnWidth(2).value_or(0), 25);
    EXPECT_EQ(sheet->interiorColor(10, 10), sheet->fontColor(1, 1)); // the heading reversed
}

// The rules describe a tournament, but ReportFromTourney is not set. That flag, and not the rules,
// turns the window to the tournament's games, so the season's two played games are listed.
TEST_F(GameResultsWindow, FromTheGameScreenOfATournamentSeasonItReadsTheSeason)
{
    program->flags.ReportFromGame = true;
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = "P";
    frmGameResults* window = open();
    EXPECT_EQ(window->source(), Source::Season);
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Game Results:  1985 Season");
    EXPECT_EQ(window->table->grid().rows(), 3);
}

TEST_F(GameResultsWindow, PrintsPortraitWithTheFileColumnsCollapsed)
{
    frmGameResults* window = open();
    window->chkPrint->click();
    RecordingPrinting& printer = *folder.fakes.printing;
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].orientation, PageOrientation::Portrait);
    // The printer fake notes which controls were visible at the moment of printing, so what the
    // page leaves out can be checked after the window has put it back.
    for (const char* hidden : {"chkExportExcel", "chkPrint", "cmdCancel", "cmbTeams", "lblAnother", "Label2"})
        EXPECT_FALSE(printer.printed[0].visibleControls.contains(hidden)) << hidden;
    EXPECT_TRUE(printer.printed[0].visibleControls.contains("lblHeader"));
    EXPECT_TRUE(printer.printed[0].visibleControls.contains("chkUseGameSettingsReportColors"));
    // Collapsing and hiding last only for the print: afterwards the file column has its full width
    // and the team list shows again.
    EXPECT_EQ(window->table->grid().colWidth(GameResultsFile1Col), GameResultsFileWidth);
    EXPECT_TRUE(window->cmbTeams->isVisible());
}

// A club named as long as Create Team takes, and the longest name of a real club: each reads whole
// once chosen, and the list with the caption and box over it stays clear of the export buttons.
TEST_F(GameResultsWindow, AClubsLongestNameReadsWholeInTheTeamListClearOfTheExports)
{
    SeasonBuilder builder(*program->season.SeasonDb);
    builder.addTeam("NSD", "Nandu O'Hara Sea Dogs FCX");
    builder.addTeam("ANA", "Los Angeles Angels of Anaheim");
    frmGameResults* window = open();
    // Lets pending layout events run first, so that the positions read below are the final ones.
    QCoreApplication::processEvents();
    ASSERT_EQ(window->cmbTeams->count(), 5);
    const QStringList clipped = clippedComboItems(*window->cmbTeams);
    EXPECT_TRUE(clipped.isEmpty()) << qPrintable(clipped.join(QLatin1Char('\n')));
    // The type is spelled out because the controls are of different classes, from which no common
    // pointer type would be deduced.
    for (const QWidget* control : std::initializer_list<const QWidget*>{window->cmbTeams, window->lblAnother,
             window->chkUseGameSettingsReportColors, window->lblUseGameSettingsReportColors}) {
        EXPECT_GE(control->x(), 0) << qPrintable(control->objectName());
        EXPECT_FALSE(control->geometry().intersects(window->chkExportExcel->geometry()))
            << qPrintable(control->objectName());
    }
    EXPECT_EQ(window->cmbTeams->x(), window->lblAnother->x()) << "the caption stands over its list";
}

// Twenty-five wide letters, as Create Team takes them, are too long even at the window's edge: the
// list ends before "Export to Excel", beside its caption, and its drop-down shows the name whole.
TEST_F(GameResultsWindow, ANameOfWideLettersEndsTheListBeforeTheExportsAndReadsWholeInItsDropDown)
{
    SeasonBuilder builder(*program->season.SeasonDb);
    builder.addTeam("WWW", "WWWWWWWWWWWWWWWWWWWWWWWWW");
    frmGameResults* window = open();
    QCoreApplication::processEvents();
    // An entry is the club's name with its code in brackets, and the search needs the whole text.
    // Choosing it makes it the current text measured against the drop-down below.
    window->cmbTeams->setCurrentIndex(window->cmbTeams->findText("WWWWWWWWWWWWWWWWWWWWWWWWW (WWW)"));
    EXPECT_GE(window->cmbTeams->x(), 0);
    EXPECT_EQ(window->cmbTeams->x(), window->lblAnother->x());
    EXPECT_LT(window->cmbTeams->geometry().right(), window->chkExportExcel->geometry().left());
    // The drop-down has to be open when it is measured, as its view is given its size on being
    // shown.
    window->cmbTeams->showPopup();
    const QAbstractItemView* list = window->cmbTeams->view();
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(window->cmbTeams->currentText()));
    window->cmbTeams->hidePopup();
}

// On the smallest screen (ctest's "report_windows_on_a_small_screen"): a post season's games,
// whose file names are the longest the program writes, with the longest clubs and scores of a
// whole season played, read whole without the grid scrolling across.
using SmallScreenGameResults = GameResultsWindow;

// The alias gives this test a suite name of its own, by which it can be picked for the small
// screen, while it keeps the whole fixture.
TEST_F(SmallScreenGameResults, APostSeasonsLongestFileNamesReadWholeBesideTheClubs)
{
    // The widths checked here mean something only at this size, so on any other screen the test
    // counts as skipped, not passed.
    if (QGuiApplication::primaryScreen()->size() != QSize(1024, 768))
        GTEST_SKIP() << "for a 1024 x 768 screen";
    SeasonBuilder builder(*program->season.SeasonDb);
    const qint32 visitors = builder.addTeam("TBA", "Tampa Bay Devil Rays");
    const qint32 home = builder.addTeam("SLN", "St. Louis Cardinals");
    for (int game = 0; game < 40; ++game)
        program->season.SeasonDb->execute(
            "INSERT INTO TourneySchedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, VisitorScore, HomeScore, "
            "Innings, Played, ResultsFile1, ResultsFile2) VALUES (?, '10/22/1998', ?, ?, 10, 8, 16, 1, ?, ?)",
            {2433 + game, visitors, home, QStringLiteral("PostSeasonBoxScoreTBA@SLN%1.htm").arg(2433 + game),
                QStringLiteral("PostSeasonScoreSheetTBA@SLN%1.htm").arg(2433 + game)});
    program->flags.ReportFromTourney = true;
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = "P";
    frmGameResults* window = open();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->table->grid().text(1, 1), "Tampa Bay Devil Rays 10 (16 inn)");
    // A scroll bar whose maximum is 0 has nowhere to go: all columns fit the grid's width.
    EXPECT_EQ(window->grdResults->horizontalScrollBar()->maximum(), 0);
    const QStringList unreadable = unreadableTexts(*window);
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
}

} // namespace
