// The report window frame, offscreen: opened from the main menu and from the game screen and
// back, the links between report windows, the source it reads, its saved state, an export
// through the recording dialogs and printing through the recording printer.
#include "TestReportWindow.h"

#include "app/ReportWindowLinks.h"
#include "app/frmMain.h"
#include "game/windows/frmGame.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"
#include "reports/windows/ReportLinkLabel.h"
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/RecordingMainMenu.h"
#include "support/TestDataFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Makes a factory for the kind given. The lambda copies the kind, because it is kept and called
// after this function has returned.
ReportWindowFactory testWindow(ReportKind kind)
{
    return [kind](Program& program, ReportWindows& reports) { return new frmTestReport(program, reports, kind); };
}

// Destroys the windows that have asked for deleteLater. No event loop runs in these tests, so
// without this call a closed window would still exist and the QPointer checks after a Cancel would
// fail. A null receiver means the events of all objects.
void closeDeleted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends the move straight to the widget, with no button held, so the hover tests need no real
// pointer.
void moveMouse(QWidget* widget)
{
    const QPoint at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A full click, press and release, a little inside the corner so that small labels are hit too.
void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
}

// Labels draw their text in the palette's WindowText colour, so this is the colour the user sees.
std::uint32_t textColour(const QWidget* widget)
{
    return winColorNumber(widget->palette().color(QPalette::WindowText));
}

// A file that cannot be opened reads as empty, so compare with expected text and do not take an
// empty result as proof that the file exists.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A game screen of its own program whose Team Stats link opens the test's window.
struct GameWithReports {
    FixtureGame fixture;
    ReportWindows reports;
    FakeGameSeams seams;
    // The QPointer turns null when the screen is destroyed, which lets a test see that the game
    // has really gone.
    QPointer<frmGame> screen;

    GameWithReports()
    {
        // Only the Team Stats window is registered, so the screen's other report links stay
        // disabled.
        reports.registerWindow(ReportKind::TeamStats, testWindow(ReportKind::TeamStats));
        // The links are filled in before the screen opens, because they are moved into it and
        // later changes to this variable would not reach it.
        GameScreenLinks links;
        plugReportLinks(links, fixture.program(), reports);
        screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(seams), std::move(links));
    }
    Program& program() { return fixture.program(); }
};

// A program over a data folder, its main menu recorded, and the report windows.
class ReportWindowTest : public ::testing::Test {
protected:
    // Standings is the one window registered here; a test that needs another registers it before
    // opening.
    ReportWindowTest()
        : program(folder.makeProgram())
    {
        program->mainMenu = &menu;
        reports.registerWindow(ReportKind::Standings, testWindow(ReportKind::Standings));
    }
    // The windows are closed and destroyed in the body, while the program and the recorded menu
    // they use are still alive; members go only after it.
    ~ReportWindowTest() override
    {
        reports.closeAll();
        closeDeleted();
    }
    // The cast holds because the factories registered by this fixture's tests all build a
    // frmTestReport. Ask only for a registered kind.
    frmTestReport* open(ReportKind kind = ReportKind::Standings)
    {
        return static_cast<frmTestReport*>(reports.show(*program, kind));
    }
    RecordingMessageBoxes& messages() { return *folder.fakes.messages; }

    // The folder has to stay declared before the program: members are initialised in this order,
    // and the program is made from the folder.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    ReportWindows reports;
};

} // namespace

TEST(ReportSource, TheTournamentOnlyFromTheTournamentWindowOrAGameOfATournamentSeason)
{
    // The last two columns are the answers for an ordinary report window and for the tournament
    // window. Coming from the tournament gives the tournament to both. Coming from a game gives it
    // only to the ordinary window and only in mode -1, so the last row expects Tournament and then
    // Season.
    const struct {
        bool fromTourney, fromGame;
        qint16 tourneyMode;
        Source window, tourneyWindow;
    } cases[] = {
        {false, false, 0, Source::Season, Source::Season},
        {false, false, -1, Source::Season, Source::Season}, // the main menu of a tournament season
        {true, false, 0, Source::Tournament, Source::Tournament},
        {false, true, 0, Source::Season, Source::Season},
        {false, true, -1, Source::Tournament, Source::Season},
    };
    // Fresh flags for each row keep one case from leaving its marks for the next.
    for (const auto& c : cases) {
        ReturnFlags flags;
        flags.ReportFromTourney = c.fromTourney;
        flags.ReportFromGame = c.fromGame;
        EXPECT_EQ(reportWindowSource(flags, c.tourneyMode), c.window) << c.fromTourney << c.fromGame << c.tourneyMode;
        EXPECT_EQ(tourneyWindowSource(flags), c.tourneyWindow) << c.fromTourney << c.fromGame << c.tourneyMode;
    }
}

TEST(ReportWindowState, ANarrowScreenMaximisesByTheWindowsRule)
{
    // The states are 0 for normal, 1 for minimised and 2 for maximised. A width of 1151 counts as
    // narrow, so state 0 settles to 2 there, while at 1280 it stays 0. The two rules differ for a
    // minimised window: at 1024 the first keeps 1, the other makes it 2.
    const struct {
        std::uint8_t state;
        int width;
        NarrowScreenRule rule;
        std::uint8_t settled;
    } cases[] = {
        {0, 1280, NarrowScreenRule::MaximiseUnlessMinimised, 0},
        {1, 1280, NarrowScreenRule::MaximiseUnlessMinimised, 1},
        {2, 1152, NarrowScreenRule::MaximiseUnlessMinimised, 2},
        {0, 1151, NarrowScreenRule::MaximiseUnlessMinimised, 2},
        {1, 1024, NarrowScreenRule::MaximiseUnlessMinimised, 1},
        {1, 1024, NarrowScreenRule::MaximiseAlways, 2},
    };
    // The state is cast for the message because a uint8_t would be printed as a character.
    for (const auto& c : cases)
        EXPECT_EQ(settledReportState(c.state, c.width, c.rule), c.settled) << int(c.state) << " " << c.width;
}

TEST_F(ReportWindowTest, OpensFromTheMainMenuAndCancelGoesBackToIt)
{
    // This test builds a real main menu with its own program and folder in place of the fixture's
    // recorded one, so that showing and hiding the menu can be seen.
    TestDataFolder menuFolder;
    FakeServices fakes;
    // The variable is set before the program is built, so it is in place for construction and
    // start-up alike.
    qputenv("TARQUEL_DATA_DIR", menuFolder.path().toUtf8());
    Program menuProgram(FakeServices::make(fakes));
    auto main = std::make_unique<frmMain>(menuProgram);
    // The window is registered before the menu starts up; its row is then expected to be
    // available.
    registerReportWindow(*main, ReportKind::Standings, testWindow(ReportKind::Standings));
    ASSERT_TRUE(main->startUp(QSize(1280, 1024)));
    EXPECT_TRUE(main->rowAvailable(MenuGrid::Reports, 0));
    EXPECT_TRUE(main->rowAvailable(MenuGrid::Settings, 4)) << "the menu's own windows are there too";

    menuProgram.season.ActiveSeasonExists = true;
    // A mark left over from a game is planted here, to see that the menu row clears it before the
    // report reads its source.
    menuProgram.flags.ReportFromGame = true;
    main->runCommand(MenuGrid::Reports, 0);
    QPointer<frmTestReport> window = static_cast<frmTestReport*>(reportWindowsOf(*main).loaded(ReportKind::Standings));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(menuProgram.flags.ReportFromGame) << "the row clears the return flags first";
    EXPECT_EQ(window->source(), Source::Season);

    // The click closes the window, but the object goes only when the deferred deletion is carried
    // out; after that the QPointer is null.
    window->cmdCancel->click();
    closeDeleted();
    EXPECT_FALSE(window);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(ReportWindowTest, OpensFromTheGameScreenAndGivesItBack)
{
    GameWithReports game;
    Program& gameProgram = game.program();
    ReportWindows& gameReports = game.reports;
    QPointer<frmGame>& screen = game.screen;
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->lblTeamStats->isEnabled());
    EXPECT_FALSE(screen->lblLeagueStats->isEnabled()) << "its window is not there";
    EXPECT_FALSE(screen->lblStandings->isEnabled());
    // Maximised first, so that the way back can be told from a plain return to the normal state.
    screen->showMaximized();
    // The mode is set only after the screen has opened, yet the report below reads the tournament:
    // the source is settled when the report opens.
    gameProgram.rules.TourneyMode = -1;

    // A release without a press is enough, because the game screen's label acts on the release.
    QTest::mouseRelease(screen->lblTeamStats, Qt::LeftButton, {}, QPoint(2, 2));
    QPointer<ReportWindow> window = gameReports.loaded(ReportKind::TeamStats);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(screen->isMinimized());
    EXPECT_EQ(window->source(), Source::Tournament) << "a game of a tournament season";
    // This flag is on while the report is open over a tournament game, and Cancel has to take it
    // back together with the game's mark.
    EXPECT_TRUE(gameProgram.flags.ShowPostSeasonStats);

    window->cmdCancel->click();
    closeDeleted();
    EXPECT_FALSE(window);
    EXPECT_TRUE(screen->isMaximized()) << "the screen's former state";
    EXPECT_FALSE(gameProgram.flags.ReportFromGame);
    EXPECT_FALSE(gameProgram.flags.ShowPostSeasonStats);
    // The screen is closed and destroyed here, while the game's program still exists.
    screen->close();
    closeDeleted();
}

// The game left under its report (the internet connection lost, the game over finished): the
// report's Cancel finds no screen to go back to and leaves no mark of the game behind it, which
// would have the next report read the tournament's figures.
TEST_F(ReportWindowTest, AReportWhoseGameHasLeftGoesBackWithoutItsMark)
{
    GameWithReports game;
    Program& gameProgram = game.program();
    ReportWindows& gameReports = game.reports;
    QPointer<frmGame>& screen = game.screen;
    ASSERT_TRUE(screen);
    gameProgram.rules.TourneyMode = -1;
    QTest::mouseRelease(screen->lblTeamStats, Qt::LeftButton, {}, QPoint(2, 2));
    QPointer<ReportWindow> window = gameReports.loaded(ReportKind::TeamStats);
    ASSERT_TRUE(window);
    // Checked first, since the test would prove nothing if the mark had not been set.
    ASSERT_TRUE(gameProgram.flags.ReportFromGame);

    // The game goes while its report is still open. The null pointer confirms that the screen is
    // destroyed, not just hidden, before Cancel is clicked.
    screen->close();
    closeDeleted();
    ASSERT_FALSE(screen);
    window->cmdCancel->click();
    closeDeleted();
    EXPECT_FALSE(window);
    EXPECT_FALSE(gameProgram.flags.ReportFromGame);
    // The mode is still -1, so a mark left behind would make this window read the tournament.
    // Season shows that it was cleared.
    window = gameReports.show(gameProgram, ReportKind::TeamStats);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->source(), Source::Season);
    window->close();
    closeDeleted();
}

TEST_F(ReportWindowTest, LinksOpenTheOtherReportWindowsAndCancelClosesThemAll)
{
    // Team Stats is registered before Standings opens, so its link is enabled, while League Stats
    // has no window and shows the unavailable colour.
    reports.registerWindow(ReportKind::TeamStats, testWindow(ReportKind::TeamStats));
    program->rules.TourneyMode = -1;
    QPointer<frmTestReport> standings = open();
    ASSERT_TRUE(standings);
    EXPECT_EQ(standings->source(), Source::Season) << "from the main menu also in tournament mode";
    EXPECT_TRUE(standings->lblTeamStats->isEnabled());
    EXPECT_FALSE(standings->lblLeagueStats->isEnabled());
    EXPECT_EQ(textColour(standings->lblLeagueStats), ReportLinkLabel::Unavailable);

    moveMouse(standings->lblTeamStats);
    EXPECT_EQ(textColour(standings->lblTeamStats), ReportLinkLabel::Hovered);
    // Moving on to the window itself does not set the link's colour back.
    moveMouse(standings);
    EXPECT_EQ(textColour(standings->lblTeamStats), ReportLinkLabel::Hovered) << "the grey stays";

    click(standings->lblTeamStats);
    QPointer<ReportWindow> teamStats = reports.loaded(ReportKind::TeamStats);
    ASSERT_TRUE(teamStats);
    EXPECT_TRUE(teamStats->isVisible());
    EXPECT_TRUE(standings->isVisible()) << "the opener stays open";
    // The second click must find the window already loaded; the same pointer shows that no second
    // one was made.
    click(standings->lblTeamStats);
    EXPECT_EQ(reports.loaded(ReportKind::TeamStats), teamStats.data()) << "a loaded window is shown again";

    // Cancel in one window closes its opener as well, yet the menu is told of the return once, not
    // once for each window.
    teamStats->cmdCancel->click();
    closeDeleted();
    EXPECT_FALSE(teamStats);
    EXPECT_FALSE(standings);
    EXPECT_EQ(menu.returns, 1);
}

TEST_F(ReportWindowTest, TheWindowStateIsKeptAndTheWindowFitsTheSmallScreen)
{
    // The saved state is set before opening, because that is when the window takes it up. From
    // then on each change of state is written back: 0 for normal, 1 for minimised.
    program->screens.StandingsS = 2;
    QPointer<frmTestReport> window = open();
    EXPECT_TRUE(window->isMaximized());
    window->showNormal();
    EXPECT_EQ(program->screens.StandingsS, 0);
    EXPECT_LE(window->width(), 1024);
    window->showMinimized();
    EXPECT_EQ(program->screens.StandingsS, 1);
    window->showNormal();
    // The count is taken after the window is back to normal, so layouts caused by the changes of
    // state are not mistaken for the one under test.
    const int before = window->layouts;
    window->resize(window->width() + 40, window->height());
    // Lets pending resize and layout events run before the count is compared.
    QCoreApplication::processEvents();
    EXPECT_GT(window->layouts, before) << "a change of size lays the window out again";
    // The division gives 260, so after the widening Cancel must stand to the right of pixel 260.
    EXPECT_GT(window->cmdCancel->geometry().left(), 3900 / 15) << "the controls keep their proportions";
}

TEST_F(ReportWindowTest, TheGridTakesTheReportColoursAndSortsAboveItsTotals)
{
    // The colours are set before the window opens, so that its grid is built with them.
    program->settings.ReportGridsBackColor = 0xC0C0C0;
    program->settings.ReportGridsForeColor = 0;
    frmTestReport* window = open();
    const GridModel& grid = window->table->grid();
    EXPECT_EQ(grid.backColor(), 0xC0C0C0u);
    EXPECT_EQ(grid.foreColor(), 0u) << "a lone zero stays black in this window";
    // An inverted row takes the text colour as its background, here 0, where the grid's own
    // background is C0C0C0.
    EXPECT_EQ(grid.cellBackColor(1, 2), 0u) << "the odd rows inverted";

    // Emits the grid's click signal directly, for a click in column 3. The totals must stay in row
    // 4, below the sorted rows, whatever their own figure is.
    window->grdReport->cellClicked(1, 3);
    EXPECT_EQ(grid.text(1, 2), "Baker");
    EXPECT_EQ(grid.text(4, 2), "Totals");
}

TEST_F(ReportWindowTest, AnExportAsksOnceWorksBusyAndWritesTheFileWhole)
{
    frmTestReport* window = open();
    const QString path = folder.path() + "/Test_Report.txt";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old lines");
    // Closing flushes the old text to disk, so the export meets a complete existing file and has
    // to ask before replacing it.
    old.close();
    window->chkPrint->setEnabled(false); // a command that was off stays off

    // No leaves the file alone.
    folder.fakes.files->choices = {path};
    messages().answerNext(MsgAnswer::No);
    window->chkExportText->click();
    EXPECT_EQ(contents(path), "old lines");
    // After No there is just the question: no notice of success and no failure.
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().title, "Export Test");
    EXPECT_EQ(messages().last().colors, schemeColors(DialogScheme::ConfirmDelete));
    EXPECT_EQ(folder.fakes.files->asked.at(0).title, "Specify Export File");
    EXPECT_EQ(folder.fakes.files->asked.at(0).folder, folder.path() + "/Test_Report");

    // Yes writes, busy meanwhile.
    folder.fakes.files->choices = {path};
    messages().answerNext(MsgAnswer::Yes);
    bool busy = false;
    // This runs while the report is being written, the only moment at which the busy state can be
    // seen; afterwards it has been undone. The cursor is tested for null first, since there is
    // none unless one has been set.
    window->whileWriting = [&] {
        busy = window->lblProgress->isVisible() && window->lblProgress->text() == "Exporting Test - Please Wait ..."
            && !window->chkExportText->isEnabled() && !window->cmdCancel->isEnabled() && QApplication::overrideCursor()
            && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    window->chkExportText->click();
    EXPECT_TRUE(busy);
    EXPECT_EQ(contents(path), "Able\t12\r\nBaker\t30\r\nCole\t7\r\n");
    // The count runs over the whole test: the question answered No, the question answered Yes, and
    // the notice.
    ASSERT_EQ(messages().shown.size(), 3u) << "the question, then where the file went";
    EXPECT_EQ(messages().last().text, "Written to " + QDir::toNativeSeparators(path));
    EXPECT_FALSE(window->lblProgress->isVisible());
    EXPECT_TRUE(window->chkExportText->isEnabled());
    EXPECT_TRUE(window->cmdCancel->isEnabled());
    // The commands get back the state they had before the export. Print was off and has to stay
    // off, so simply enabling all of them at the end would fail here.
    EXPECT_FALSE(window->chkPrint->isEnabled());
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(ReportWindowTest, AFailedExportIsShownOnceAndKeepsTheOldFile)
{
    frmTestReport* window = open();
    const QString path = folder.path() + "/Test_Report.txt";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old lines");
    old.close();
    folder.fakes.files->choices = {path};
    // The user agrees to replace the file, so only the writer's failure can keep the old text.
    messages().answerNext(MsgAnswer::Yes);
    // No bytes and an error text are how the writer reports a failure.
    window->writerResult = ExportBytes{std::nullopt, "the disk is full"};
    window->chkExportText->click();
    EXPECT_EQ(contents(path), "old lines");
    // The question and one failure message; the failure is not followed by a notice that the file
    // was written.
    ASSERT_EQ(messages().shown.size(), 2u);
    EXPECT_EQ(messages().last().text, "Export failed: the disk is full");
    EXPECT_EQ(messages().last().title, "Export Test");
    EXPECT_EQ(messages().last().colors, schemeColors(DialogScheme::Warning));
    // The busy state has to be undone on this path too, or the window would stay locked under a
    // wait cursor.
    EXPECT_FALSE(window->lblProgress->isVisible());
    EXPECT_TRUE(window->chkExportText->isEnabled());
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(ReportWindowTest, PrintingLeavesTheCommandsOffThePageAndPutsEverythingBack)
{
    frmTestReport* window = open();
    // The window starts maximised and the printer in portrait, both different from what printing
    // uses, so that each has something to be put back to.
    window->showMaximized();
    RecordingPrinting& printer = *folder.fakes.printing;
    printer.current = PageOrientation::Portrait;

    // One refusal is queued for the print dialog. The next click finds none left and goes through.
    printer.choices = {false};
    window->chkPrint->click();
    EXPECT_TRUE(printer.printed.empty()) << "cancelled in the dialog";

    window->chkExportText->hide(); // a hidden control stays hidden
    window->chkPrint->click();
    ASSERT_EQ(printer.printed.size(), 1u);
    const auto& page = printer.printed[0];
    EXPECT_EQ(page.orientation, PageOrientation::Landscape);
    EXPECT_DOUBLE_EQ(page.scale, 0.5);
    // The window is in its normal state while the page is taken, although it was maximised when
    // Print was clicked.
    EXPECT_TRUE(page.windowNormal);
    EXPECT_TRUE(page.visibleControls.contains("grdReport"));
    EXPECT_TRUE(page.visibleControls.contains("lblTeamStats"));
    // The export command is on this list too, but it was already hidden; the check further down
    // shows that printing does not bring it back.
    for (const char* hidden : {"chkExportText", "chkPrint", "cmdCancel"})
        EXPECT_FALSE(page.visibleControls.contains(hidden)) << hidden;

    EXPECT_TRUE(window->isMaximized());
    // Going to the normal state saves a 0, as the window state test shows, so the 2 has to be back
    // after printing or the next opening would not be maximised.
    EXPECT_EQ(program->screens.StandingsS, 2);
    EXPECT_EQ(printer.current, PageOrientation::Portrait);
    EXPECT_TRUE(window->chkPrint->isVisible());
    EXPECT_TRUE(window->cmdCancel->isVisible());
    EXPECT_FALSE(window->chkExportText->isVisible());
    EXPECT_TRUE(messages().shown.empty());

    // The failure comes from the printer, after the dialog was accepted. It is the first message
    // of the test, as neither the cancelled run nor the good one showed any.
    printer.failure = "the printer is out of paper";
    window->chkPrint->click();
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().text, "Print failed: the printer is out of paper");
    EXPECT_EQ(messages().last().title, "Print Test");
    // The commands have to come back after a failed print as well, so that the user can try again.
    EXPECT_TRUE(window->chkPrint->isVisible());
    EXPECT_TRUE(window->chkPrint->isEnabled());
}
