// The windows over the game screen, offscreen: quitting with and without a save, quick play to an
// inning and back, the reminder, the score sheet and box score, the decision window's answers, the
// lineup button's wait, the players' tooltip, the hover pictures and the report links.
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/RecordingMainMenu.h"

#include "game/play/DecisionChoices.h"
#include "game/save/SavedGame.h"
#include "game/windows/frmBoxScore.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmQuickPlay.h"
#include "game/windows/frmReminder.h"
#include "game/windows/frmScoreSheet.h"
#include "game/windows/frmViewLineup.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/MinimisedRestore.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace gamepopups {

// One fixed seed for the games opened through open() and for the decision window's test, so that
// the throws are the same on each run.
constexpr std::uint64_t WalkOffSeed = 9;

// Sends the move straight to the widget and returns when it has been handled. No real pointer is
// needed, so it works offscreen. Grid views take their moves on the viewport, so callers pass that
// for a grid.
void moveMouse(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The mouse moved over the window to `at`, given to the control under it there as the window
// system gives it, or to the window over its bare background.
void moveMouseOver(QWidget* window, QPoint at)
{
    // childAt() gives null over bare background, and the window itself then gets the move. For a
    // child the point is shifted to its own coordinates: (100, 50) over a child at (90, 40)
    // becomes (10, 10).
    QWidget* under = window->childAt(at);
    moveMouse(under ? under : window, under ? under->mapFrom(window, at) : at);
}

// Sends a release of the left button without a press, which is enough for these labels. The point
// lies just inside the top left corner.
void clickLabel(QWidget* widget)
{
    const QPoint at(2, 2);
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Finds a top-level window by object name and skips hidden ones, so null means closed or not yet
// shown. It is null as well when the window found under that name is of another type.
template <class Window> Window* openWindow(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return qobject_cast<Window*>(widget);
    return nullptr;
}

class GamePopups : public ::testing::Test {
protected:
    // A person manages the visitors, the computer the home team, with the game's throws from a seed.
    void open(GameScreenLinks links = {}, ManagerRoles roles = personAgainstComputer())
    {
        GameSeams seams = FakeGameSeams::make(fakes);
        // Replaces the fakes' random source before the seams are moved into the screen. Tests that
        // open the fixture directly do not get this seed.
        seams.random = std::make_unique<SeededGameRandom>(WalkOffSeed);
        screen = fixture.open(roles, std::move(seams), std::move(links));
        ASSERT_TRUE(screen);
        // Kept for later comparison, since a quick play has to give back the roles the game was
        // opened with.
        chosenRoles = roles;
    }
    // Starts with every role given to people, then hands the three roles of the home side to the
    // computer.
    static ManagerRoles personAgainstComputer()
    {
        ManagerRoles roles = ManagerRoles::all(false);
        roles.Home = {true, true, true};
        return roles;
    }
    // Presses Play until the condition holds. A visible reminder is closed first, because it
    // disables the screen and the press would do nothing. After 500 presses it gives up without a
    // word, so the caller has to assert the condition itself.
    void pressUntil(const std::function<bool()>& done)
    {
        for (int presses = 0; presses < 500 && !done(); ++presses) {
            if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible())
                reminder->cmdOK->click();
            screen->cmdPlay->click();
        }
    }
    // Carries out the deletions queued by closed windows. Raw window pointers taken before this
    // call may dangle after it, so the tests look the windows up again.
    void closeDeleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    GameState& game() { return fixture.program().game; }
    Program& program() { return fixture.program(); }

    FixtureGame fixture;
    FakeGameSeams fakes;
    // Turns null when the screen is deleted, which tells a test that the game was left.
    QPointer<frmGame> screen;
    ManagerRoles chosenRoles;
};

// Each row gives the answer and whether the saved file can be written or deleted, then what has to
// follow: screen gone or kept, save renewed, old or deleted. The defaults of the last two fields
// cover the rows in which just one question is asked.
TEST_F(GamePopups, QuitAsksToSaveAndLeavesOnlyWhenTheGameIsSavedOrGivenUp)
{
    const struct {
        const char* what;
        PromptAnswer answer;
        bool writable;
        bool leaves;
        bool savedAfresh;
        bool savedFileRemains;
        const char* lastPrompt = "QuitSaveGame";
        bool removable = true;
    } cases[] = {
        {"Cancel resumes", PromptAnswer::Cancel, true, false, false, true},
        {"No quits and deletes the saved game", PromptAnswer::No, true, true, false, false},
        {"Yes saves and quits", PromptAnswer::Yes, true, true, true, true},
        {"a save that fails keeps the game and the older save", PromptAnswer::Yes, false, false, false, true,
            "SaveFailed"},
        {"No quits and tells of a saved game that cannot be deleted", PromptAnswer::No, true, true, false, true,
            "SavedGameNotDeleted", false},
    };
    for (const auto& c : cases) {
        // Quitting deletes the screen and its engine, so each row starts with a game and fakes of
        // its own.
        FixtureGame each;
        FakeGameSeams eachFakes;
        RecordingMainMenu menu;
        each.program().mainMenu = &menu;
        QPointer<frmGame> shown = each.open(personAgainstComputer(), FakeGameSeams::make(eachFakes));
        const QString saved = SavedGamePath(each.program());
        // A known text in place of a real save. If the file still holds it afterwards nothing was
        // saved, and if it holds something else the game was saved afresh.
        eachFakes.files->files[saved] = "an earlier save";
        if (!c.writable)
            eachFakes.files->unwritable << saved;
        if (!c.removable)
            eachFakes.files->unremovable << saved;
        // The question is asked and answered within the click on Quit, so the answer has to be
        // queued before it.
        eachFakes.prompter->answers.push_back(c.answer);

        shown->cmdQuit->click();
        // The fakes go with the screen's engine: read them before it is deleted.
        ASSERT_FALSE(eachFakes.prompter->asked.empty()) << c.what;
        // The first question is the same in every row. Where saving or deleting fails a second
        // prompt follows, and the last one asked is then SaveFailed or SavedGameNotDeleted.
        EXPECT_EQ(eachFakes.prompter->asked.front().id, "QuitSaveGame") << c.what;
        EXPECT_EQ(eachFakes.prompter->asked.back().id, c.lastPrompt) << c.what;
        if (!c.removable)
            EXPECT_EQ(eachFakes.prompter->asked.back().text,
                QStringLiteral("The saved game file %1 could not be deleted (Operation not permitted).\nUntil it is "
                               "removed, the game counts as a saved game in progress.")
                    .arg(QDir::toNativeSeparators(saved)))
                << c.what;
        EXPECT_EQ(eachFakes.files->exists(saved), c.savedFileRemains) << c.what;
        // The content is compared only where the file is expected to remain, as a deleted save has
        // none to look at.
        if (c.savedFileRemains)
            EXPECT_EQ(eachFakes.files->files[saved] != "an earlier save", c.savedAfresh) << c.what;
        closeDeleted();
        EXPECT_EQ(bool(shown), !c.leaves) << c.what;
        EXPECT_EQ(menu.returns, c.leaves ? 1 : 0) << c.what;
        // In the rows that keep the game the screen is still open and is closed here, before the
        // fixture of this row goes.
        if (shown)
            shown->close();
        closeDeleted();
    }
}

// Counts the texts a grid measures while a quick play runs.
class MeasuringDelegate : public QStyledItemDelegate {
public:
    // Keeps a reference to the game's modes, so that each measurement is judged by the mode at
    // that moment and not by the one at construction.
    MeasuringDelegate(QObject* parent, const GameModes& modes)
        : QStyledItemDelegate(parent)
        , modes_(modes)
    {
    }
    // Counts and then measures as usual. The rows still get their real heights, which the test
    // compares at the end.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (modes_.QuickPlayActive)
            ++whileQuickPlaying;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Mutable because sizeHint() is const.
    mutable int whileQuickPlaying = 0;

private:
    const GameModes& modes_;
};

// Pitchers who give up home runs on most throws make innings in which the order bats round and
// round, each batter's inning cell taking mark after mark: the hidden score sheet measured every
// text again at each of them, so that a quick play of thousands of plate appearances took hours
// where the same game alone takes a blink. It fits its marks once, when the quick play stops.
TEST_F(GamePopups, TheScoreSheetFitsItsMarksOnceWhenTheQuickPlayStops)
{
    // Builds the list of columns for the UPDATE: numbers 10 to 12 become 'F' and 13 to 39 become
    // 'HR', so 27 of the 30 are home runs. arg() fills both places of a number at once, as in
    // "pitch13 = 'HR', pitch13Color = 65280".
    QStringList cells;
    for (int number = 10; number <= 39; ++number)
        cells << (number <= 12 ? QStringLiteral("pitch%1 = 'F', pitch%1Color = 255")
                               : QStringLiteral("pitch%1 = 'HR', pitch%1Color = 65280"))
                     .arg(number);
    // There is no WHERE, so the pitchers of both sides get these charts. It has to run before
    // open(), which loads the game.
    fixture.program().season.SeasonDb->execute("UPDATE ZOLTPitchers SET " + cells.join(", "));
    fixture.program().rules.DoNotCauseErrorsFromOuts = -1;
    open();
    ASSERT_TRUE(screen->scoreSheetWindow());
    std::vector<std::pair<GridView*, MeasuringDelegate*>> grids;
    for (const char* name : {"grdVisitorBatters", "grdHomeBatters"}) {
        auto* grid = screen->scoreSheetWindow()->findChild<GridView*>(QLatin1String(name));
        ASSERT_TRUE(grid) << name;
        // Made a child of its grid, since a view does not take ownership of its delegate. It is
        // installed before the quick play starts, so that no measurement goes uncounted.
        auto* measuring = new MeasuringDelegate(grid, game().Modes);
        grid->setItemDelegate(measuring);
        grids.emplace_back(grid, measuring);
    }

    screen->chkQuickPlay->click();
    auto* window = openWindow<frmQuickPlay>("frmQuickPlay");
    ASSERT_TRUE(window);
    window->cmbGamePlayOptions->setCurrentIndex(0); // through the 3rd
    window->cmdPlay->click();
    closeDeleted();
    // Through the 3rd means that play stops when the 4th begins.
    ASSERT_EQ(game().Inning, 4);
    ASSERT_TRUE(screen->isVisible());

    // Guards against an empty success. If no row had grown beyond the default height, no cell
    // would have taken several marks and the checks in the loop would prove nothing.
    bool markAfterMark = false;
    for (const auto& [grid, measuring] : grids) {
        EXPECT_EQ(measuring->whileQuickPlaying, 0) << qPrintable(grid->objectName());
        const GridModel& marks = grid->grid();
        for (int row = 0; row < marks.rows(); ++row) {
            markAfterMark = markAfterMark || marks.rowHeight(row) > GridModel::DefaultRowHeight;
            // The model holds its heights in twips and the view in pixels, so the model's height
            // is converted before the two are compared.
            EXPECT_GE(grid->rowHeight(row), twipsToPixels(marks.rowHeight(row)))
                << qPrintable(grid->objectName()) << " row " << row;
        }
    }
    EXPECT_TRUE(markAfterMark) << "an inning cell took more than one mark";
}

// Goes through the quick play window in three ways: cancelled, played without a choice, and played
// to an inning. After the first two the game must be as before; after the third it stands at the
// start of the 4th.
TEST_F(GamePopups, QuickPlayThroughAnInningGivesTheGameBackAtTheNext)
{
    open();
    screen->chkQuickPlay->click();
    auto* window = openWindow<frmQuickPlay>("frmQuickPlay");
    ASSERT_TRUE(window);
    EXPECT_FALSE(screen->isEnabled());
    // Six innings, 3 to 8, and one entry for the rest of the game.
    EXPECT_EQ(window->cmbGamePlayOptions->count(), 7) << "through the 3rd to the 8th, and the rest of the game";
    // Nothing is chosen beforehand, so pressing Play straight away has to be answered with a
    // prompt, as checked further down.
    EXPECT_EQ(window->cmbGamePlayOptions->currentIndex(), -1);

    window->cmdCancel->click();
    closeDeleted();
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_EQ(game().Roles, chosenRoles);

    screen->chkQuickPlay->click();
    // Cancel has deleted the first window, so the new one is looked up again.
    window = openWindow<frmQuickPlay>("frmQuickPlay");
    ASSERT_TRUE(window);
    window->cmdPlay->click();
    ASSERT_FALSE(fakes.prompter->asked.empty());
    EXPECT_EQ(fakes.prompter->asked.back().id, "QuickPlayNoOption");
    EXPECT_TRUE(window->isVisible()) << "Play without a choice changes nothing";
    EXPECT_FALSE(game().Modes.QuickPlayActive);

    window->cmbGamePlayOptions->setCurrentIndex(0); // through the 3rd
    window->cmdPlay->click();
    closeDeleted();
    EXPECT_FALSE(openWindow<frmQuickPlay>("frmQuickPlay"));
    // The stop lies exactly between innings: the visitors are about to bat in the 4th with nobody
    // out.
    EXPECT_EQ(game().Inning, 4);
    EXPECT_EQ(game().HalfInning, Side::Visitor);
    EXPECT_EQ(game().Outs, 0);
    EXPECT_FALSE(game().Modes.QuickPlayActive);
    EXPECT_TRUE(game().Modes.QuickPlayStopReached);
    EXPECT_EQ(game().Roles, chosenRoles) << "the person manages the visitors again";
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_TRUE(screen->cmdPlay->isEnabled());
}

// An exhibition's game ID is 0, and a game's second quick play has the ID of its first: the
// screen shown through either repainted at every play and answered no click until the stop.
TEST_F(GamePopups, EachQuickPlayHidesTheScreenUntilItsStop)
{
    // The exhibition flag and the ID of 0 are set before open(), so the game has them from its
    // start.
    program().pregame.ExhibitionGame = true;
    program().pregame.CurrentGameID = 0;
    QStringList captions;
    std::vector<bool> shownAtTheStop;
    GameScreenLinks links;
    // The progress text arrives with words that change, so its first three are kept. An empty text
    // marks the end of a run, and whether the screen is visible is noted at that very moment.
    links.quickPlayProgress = [&](frmGame& shown, const QString& text) {
        captions << text.section(QLatin1Char(' '), 0, 2);
        if (text.isEmpty())
            shownAtTheStop.push_back(shown.isVisible());
    };
    open(std::move(links));
    for (int option : {0, 1}) { // through the 3rd, then through the 5th
        screen->chkQuickPlay->click();
        auto* window = openWindow<frmQuickPlay>("frmQuickPlay");
        ASSERT_TRUE(window);
        // Index 1 is the 5th inning only in the second window, which opens in the 4th and lists
        // that inning first. Taken in the first window the same index would mean the 4th.
        window->cmbGamePlayOptions->setCurrentIndex(option);
        window->cmdPlay->click();
        closeDeleted();
    }
    EXPECT_EQ(game().Inning, 6);
    EXPECT_EQ(captions, QStringList({"Running Quick Play", "", "Running Quick Play", ""}));
    // The screen is still hidden when the empty text arrives and is shown after it, as the next
    // line checks.
    EXPECT_EQ(shownAtTheStop, std::vector<bool>({false, false}));
    EXPECT_TRUE(screen->isVisible());
}

// Sends two reminders with no OK in between. One OK then has to be enough to free the screen,
// since the second replaces the first and does not queue behind it.
TEST_F(GamePopups, AReminderHoldsTheScreenUntilOK)
{
    open();
    frmReminder* reminder = screen->reminderWindow();
    ASSERT_TRUE(reminder);
    EXPECT_FALSE(reminder->isVisible()) << "loaded hidden with the game";
    screen->reminder("Pitcher Rest Reminder", "first");
    screen->reminder("Pitcher Batting Reminder", "Reminder to manager: Your pitcher, P, is due to bat next.");
    EXPECT_TRUE(reminder->isVisible());
    EXPECT_EQ(reminder->windowTitle(), "Pitcher Batting Reminder") << "the second replaces the first";
    EXPECT_EQ(reminder->lblReminder->text(), "Reminder to manager: Your pitcher, P, is due to bat next.");
    EXPECT_FALSE(screen->isEnabled());
    reminder->cmdOK->click();
    EXPECT_FALSE(reminder->isVisible());
    EXPECT_TRUE(screen->isEnabled());
    // The window is hidden and not deleted, so a pointer taken at the start of the game stays
    // good.
    EXPECT_EQ(screen->reminderWindow(), reminder) << "one window, shown again for the next reminder";
}

// Walks through the windows in order: screen to score sheet, sheet to box score, back to the
// sheet, box score once more, and Close back to the screen. The flag ReportFromGame is set on the
// way in and cleared on return.
TEST_F(GamePopups, ScoreSheetAndBoxScoreShowTheGamesLines)
{
    open();
    pressUntil([&] { return game().Inning == 3; });
    // pressUntil() stops quietly at its limit, so the inning is checked before the rest relies on
    // it.
    ASSERT_EQ(game().Inning, 3);
    screen->chkScore->click();
    frmScoreSheet* sheet = screen->scoreSheetWindow();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(screen->isEnabled());
    EXPECT_TRUE(program().flags.ReportFromGame);
    EXPECT_EQ(
        sheet->windowTitle().toStdString(), "Tarquel PC Baseball Score Sheet - Visiting Club (VIS) @ Home Club (HOM)");
    // Compares addresses and not contents: the grid shows the very model the game writes to, so
    // new marks need no copying.
    EXPECT_EQ(&sheet->grdVisitorBatters->grid(), &game().scoreSheet.VisitorBatters) << "the game's own score sheet";
    EXPECT_EQ(sheet->grdVisitorBatters->grid().text(1, 5), game().Visitor.GameBatters.front().PlayerName);
    EXPECT_EQ(game().scoreSheet.VisitorBatters.colWidth(5), 1800);

    sheet->cmdBoxScore->click();
    frmBoxScore* box = sheet->boxScore();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(sheet->isVisible());
    const GridModel& teams = box->grdTeams->grid();
    // One name column, nine innings and four more make 14, although the game has only reached the
    // 3rd. Runs are then in column 10, errors in column 12, and column 5 is the 5th inning, still
    // blank.
    EXPECT_EQ(teams.cols(), 14) << "nine innings during play";
    EXPECT_EQ(teams.text(1, 10), QString::number(game().Visitor.Runs));
    EXPECT_EQ(teams.text(2, 12), QString::number(game().Home.Errors));
    EXPECT_EQ(teams.text(1, 5), "") << "an inning not reached";
    const GridModel& batters = box->grdVisitorBatters->grid();
    // Adds up column 2 below the heading. A cell without a number counts as 0, so blank rows do
    // not disturb the sum.
    int atBats = 0;
    for (int row = 1; row < batters.rows(); ++row)
        atBats += batters.text(row, 2).toInt();
    int lineAtBats = 0;
    for (const GameBatterEntry& line : game().Visitor.GameBatters)
        lineAtBats += line.AB;
    // Without this check two sums of 0 would agree and the comparison below would prove nothing.
    EXPECT_GT(atBats, 0);
    EXPECT_EQ(atBats, lineAtBats);
    // Compares the whole cell, so a mark added to the pitcher's name would make it fail.
    EXPECT_EQ(box->grdHomePitchers->grid().text(1, 0), game().Home.UsedPitchers.front().PitcherName)
        << "no mark of record during play";

    // Going back to the sheet deletes the box score, so boxScore() is null until the button is
    // pressed again.
    box->cmdScoreSheet->click();
    closeDeleted();
    EXPECT_FALSE(sheet->boxScore());
    EXPECT_TRUE(sheet->isVisible());
    sheet->cmdBoxScore->click();
    // Close ends the whole visit: the sheet does not come back either, and the screen is enabled
    // again.
    sheet->boxScore()->cmdClose->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_FALSE(program().flags.ReportFromGame);
}

TEST_F(GamePopups, TheScoreSheetsGridsStayInsideItsWindowWhenTheMarksWidenThem)
{
    open();
    // A long game's marks widen the inning columns past the window's design width.
    GridModel& batters = game().scoreSheet.VisitorBatters;
    // Row 0 holds the headings, and the inning columns start at 6, after the name in column 5. The
    // long mark is put into each inning cell before the sheet is shown.
    for (int row = 1; row < batters.rows(); ++row)
        for (int col = 6; col < batters.cols(); ++col)
            batters.setText(row, col, QStringLiteral("(1+)s^##"));
    screen->chkScore->click();
    frmScoreSheet* sheet = screen->scoreSheetWindow();
    ASSERT_TRUE(sheet);
    // In a maximised window the grids might have room enough, and the test would not show that
    // they are held inside the normal size.
    ASSERT_FALSE(sheet->isMaximized()) << "the window at its own size";
    for (GridView* grid : {sheet->grdTeams, sheet->grdVisitorBatters, sheet->grdVisitorPitchers, sheet->grdHomeBatters,
             sheet->grdHomePitchers})
        EXPECT_TRUE(sheet->rect().contains(grid->geometry()))
            << qPrintable(grid->objectName()) << " right edge " << grid->geometry().right() << " in a window "
            << sheet->width() << " wide";
    // A range above 0 means that the columns are wider than the grid. They are reached by
    // scrolling and not cut off.
    EXPECT_GT(sheet->grdVisitorBatters->horizontalScrollBar()->maximum(), 0) << "the later innings scroll into view";
}

// Uses the real window seams and not the fakes, so that choose() opens the actual modal window.
// The same request appears twice with different buttons, which shows that the answer comes from
// the button pressed.
TEST_F(GamePopups, TheDecisionWindowsAnswersReachTheGame)
{
    screen = fixture.open(personAgainstComputer(), frmGame::windowSeams(program(), WalkOffSeed));
    ASSERT_TRUE(screen);
    const struct {
        ChoiceRequest request;
        const char* button;
        Choice answer;
    } cases[] = {
        {BuntChoiceRequest("A"), "chkBase", Choice::Sacrifice},
        {BuntChoiceRequest("B"), "chkHome", Choice::Squeeze},
        {StealChoiceRequest(0, 5), "chkBase", Choice::Steal2B},
        {StealChoiceRequest(0, 5), "chkHome", Choice::StealHome},
        {StealChoiceRequest(3, 2), "cmdCancel", Choice::Cancel},
    };
    for (const auto& c : cases) {
        // Copied while the window is open, because it has closed by the time choose() returns.
        QString title;
        QString banner;
        // choose() does not return until the window is answered. The timer is therefore set first
        // and fires inside the window's own event loop, where it reads the texts and presses the
        // button.
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            title = window->windowTitle();
            banner = window->findChild<QLabel*>("lblBanner")->text();
            window->findChild<CommandButton*>(QLatin1String(c.button))->click();
        });
        EXPECT_EQ(screen->engine().seams().prompter->choose(c.request), c.answer) << c.button;
        EXPECT_EQ(title, c.request.title);
        EXPECT_EQ(banner, c.request.banner);
    }
}

// Only the substitutions of the visitors are given to the computer, and that alone makes the
// button ask. No leaves the game as it was; Yes opens the lineup screen and makes the engine wait.
TEST_F(GamePopups, TheLineupButtonAsksForAComputerManagedSideAndWaitsForTheLineupWindow)
{
    program().settings.DisplayCompMgrChanges = -1;
    std::vector<Side> opened;
    GameScreenLinks links;
    // Just notes the side and shows no window, so the engine goes on waiting until the test ends
    // the wait itself.
    links.openLineupScreen = [&](frmGame&, Side side, LineupChangeReason) { opened.push_back(side); };
    ManagerRoles roles = personAgainstComputer();
    roles.Visitor.Subs = true; // the computer makes the visitors' substitutions
    open(std::move(links), roles);
    ASSERT_TRUE(screen->chkLineup->isEnabled());

    fakes.prompter->answers.push_back(PromptAnswer::No);
    screen->chkLineup->click();
    EXPECT_EQ(fakes.prompter->asked.back().text,
        "The Club are computer managed.  Do you wish to make a Lineup Change for the Club?\n"
        "Click Yes to confirm Lineup Change, otherwise Click No.");
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(screen->engine().nextInput().kind, NextInput::Kind::LineupChange);

    fakes.prompter->answers.push_back(PromptAnswer::Yes);
    screen->chkLineup->click();
    EXPECT_EQ(opened, std::vector<Side>{Side::Visitor});
    EXPECT_EQ(screen->engine().nextInput().kind, NextInput::Kind::LineupChange);
    // Takes the place of cancelling in the lineup window. Without a word back the engine would go
    // on asking for the lineup change.
    screen->engine().lineupChangeCancelled();
    EXPECT_NE(screen->engine().nextInput().kind, NextInput::Kind::LineupChange);
}

TEST_F(GamePopups, ThePlayersTooltipCoversTheBatterColumnOfTheNineSlots)
{
    open();
    GridView* grid = screen->grdPlayers;
    // Column 3 is the batter's name. Positions are taken from the view, with 2 pixels added
    // downwards so that the points lie inside their rows and not on the border.
    const int batterLeft = grid->columnViewportPosition(3);
    const int rowOne = grid->rowViewportPosition(1) + 2;
    const int heading = grid->rowViewportPosition(0) + 2;
    // The two key columns of one twip are hidden, so pixel 0 of the name column is twip 377.
    const struct {
        // Both ends of the range count: it runs from twip 377 to twip 2252, which is 1875 twips
        // further right. One pixel outside either end there is no tip, and none over the heading.
        int x, y;
        bool tip;
    } cases[] = {
        {batterLeft, rowOne, true}, // 377 twips
        {batterLeft + (2252 - 377) / TwipsPerPixel, rowOne, true}, // 2252 twips, in the "Pos" column
        {batterLeft - 1, rowOne, false},
        {batterLeft + (2252 - 377) / TwipsPerPixel + 1, rowOne, false},
        {batterLeft + 10, heading, false},
    };
    for (const auto& c : cases) {
        moveMouse(grid->viewport(), QPoint(c.x, c.y));
        EXPECT_EQ(!grid->toolTip().isEmpty(), c.tip) << c.x << "," << c.y;
    }
    moveMouse(grid->viewport(), QPoint(batterLeft + 10, rowOne));
    const QString visitorTip = grid->toolTip();
    EXPECT_TRUE(visitorTip.startsWith("Avg ")) << visitorTip.toStdString();
    // Switches the grid to the other side. The mouse is then moved again, as the tip is set by a
    // move.
    screen->chkOpp->click();
    moveMouse(grid->viewport(), QPoint(batterLeft + 10, rowOne));
    EXPECT_FALSE(grid->toolTip().isEmpty());
    // Column 0 holds the player's ID, so this shows that the first row now belongs to the home
    // side.
    EXPECT_EQ(grid->grid().text(1, 0).toInt(), game().Home.LineupDetails.PlayerID[1]) << "the tip follows the side";
}

TEST_F(GamePopups, AFieldLabelsPictureStandsBesideItUntilTheMouseMovesOn)
{
    open();
    const struct {
        QLabel* label;
        // How far above the label's top edge the picture stands, in twips. It varies by label: 0
        // for lblP and 240 for lblC.
        int riseTwips;
    } cases[] = {{screen->lblP, 0}, {screen->lblC, 240}, {screen->lblRH, 120}, {screen->lblSS, 0}};
    for (const auto& c : cases) {
        moveMouse(c.label, QPoint(1, 1));
        // Asks for visibility relative to the screen, so the answer depends on the picture and not
        // on whether the screen itself is showing.
        EXPECT_TRUE(screen->aicPlayer->isVisibleTo(screen)) << c.label->objectName().toStdString();
        // The picture starts 60 twips to the right of the label's right edge, and its top is
        // raised by the label's own amount. Both distances are converted to pixels one by one, as
        // the comparison is exact.
        EXPECT_EQ(screen->aicPlayer->pos(),
            QPoint(c.label->x() + c.label->width() + twipsToPixels(60), c.label->y() - twipsToPixels(c.riseTwips)))
            << c.label->objectName().toStdString();
    }
    moveMouseOver(screen, QPoint(1, 1));
    EXPECT_FALSE(screen->aicPlayer->isVisibleTo(screen)) << "the window's background hides it";
}

// Opens the game twice, first without and then with an openReport link, because whether the links
// are enabled depends on it.
TEST_F(GamePopups, ReportLinksOpenTheirReportOverTheMinimisedScreen)
{
    open();
    EXPECT_FALSE(screen->lblStandings->isEnabled()) << "no report window plugged in";
    screen->close();
    closeDeleted();

    std::vector<ReportLink> opened;
    GameScreenLinks links;
    links.openReport = [&](frmGame&, ReportLink link) { opened.push_back(link); };
    // The first fakes were used up by the screen just closed, so the second one gets its own.
    FakeGameSeams other;
    screen = fixture.open(personAgainstComputer(), FakeGameSeams::make(other), std::move(links));
    ASSERT_TRUE(screen->lblTeamStats->isEnabled());
    // Set before the click, which reads it to decide whether the team statistics are those of the
    // post-season.
    program().rules.TourneyMode = -1;
    clickLabel(screen->lblTeamStats);
    EXPECT_EQ(opened, std::vector<ReportLink>{ReportLink::TeamStats});
    EXPECT_TRUE(program().flags.ReportFromGame);
    EXPECT_TRUE(program().flags.ShowPostSeasonStats) << "a tournament's team statistics";
    EXPECT_TRUE(screen->isMinimized());
    screen->returnFromReport();
    EXPECT_FALSE(program().flags.ReportFromGame);
    EXPECT_FALSE(screen->isMinimized());

    // An internet guest's link goes to the opener too, which shows the host's page.
    opened.clear();
    // On for the length of the click only. For a guest the opener is called in the same way, but
    // the game is not marked as having a report open.
    program().app.InternetGuest = true;
    clickLabel(screen->lblStandings);
    program().app.InternetGuest = false;
    EXPECT_EQ(opened, std::vector<ReportLink>{ReportLink::Standings});
    EXPECT_FALSE(program().flags.ReportFromGame);
    screen->returnFromReport();

    // Three moves in turn: onto one link, onto another, and onto the background. The second gives
    // the first link its normal colour back, but the background leaves the second as it is.
    moveMouse(screen->lblStandings, QPoint(1, 1));
    moveMouse(screen->lblTeamStats, QPoint(1, 1));
    moveMouse(screen, QPoint(1, 1));
    const auto colour = [](QLabel* label) { return winColorNumber(label->palette().color(QPalette::WindowText)); };
    EXPECT_EQ(colour(screen->lblStandings), 0x00FF0000u);
    EXPECT_EQ(colour(screen->lblTeamStats), 0x00404040u) << "the last one hovered stays dark grey";
}

TEST_F(GamePopups, AReportLinkHoldsTheScreenUntilTheReportGivesItBack)
{
    GameScreenLinks links;
    // Opens nothing and never reports back, so the screen stays held for as long as the test
    // needs.
    links.openReport = [](frmGame&, ReportLink) {};
    open(std::move(links));
    clickLabel(screen->lblLeagueStats);
    ASSERT_TRUE(program().flags.ReportFromGame);
    EXPECT_FALSE(screen->isEnabled());

    // Restored from the taskbar meanwhile, the screen takes no command: its score sheet would end
    // the report's way back, and the report's close would give the menu back beside the game.
    screen->showNormal();
    QTest::mouseClick(screen->chkScore, Qt::LeftButton);
    // The sheet may not have been made at all, so both null and hidden count as not opened.
    EXPECT_FALSE(screen->scoreSheetWindow() && screen->scoreSheetWindow()->isVisible());
    EXPECT_TRUE(program().flags.ReportFromGame);

    // This call, and not the restoring of the window, is what frees the screen and clears the
    // flag.
    screen->returnFromReport();
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_FALSE(program().flags.ReportFromGame);
}

TEST_F(GamePopups, TheScoreSheetHoldsTheScreenUntilItGoesBack)
{
    int reportsOpened = 0;
    GameScreenLinks links;
    links.openReport = [&](frmGame&, ReportLink) { ++reportsOpened; };
    open(std::move(links));
    screen->chkScore->click();
    frmScoreSheet* sheet = screen->scoreSheetWindow();
    ASSERT_TRUE(sheet && sheet->isVisible());

    // Enabled under the sheet, as the opponent's notice enables it in an internet game, the screen
    // still takes no command: a report opened now would find the sheet's mark gone when it closes
    // and give the menu back beside the game, leaving the screen disabled for good.
    screen->setEnabled(true);
    EXPECT_FALSE(screen->isEnabled());
    EXPECT_FALSE(screen->lblTeamStats->isEnabled());

    sheet->cmdClose->click();
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_FALSE(program().flags.ReportFromGame);
    // The same link opens its report once the sheet is closed, so the hold ends with the sheet and
    // does not outlast it.
    clickLabel(screen->lblTeamStats);
    EXPECT_EQ(reportsOpened, 1);
}

// Where the window system takes no window out of the minimised state (Wayland), the screen comes
// back from its report shown anew, not left minimised out of sight.
TEST_F(GamePopups, AReportGivesTheScreenBackFromMinimisedWhereTheDesktopWouldNot)
{
    forceWindowSystemRestoresMinimisedWindows(false);
    // The setting applies to the whole test program, so it is put back on leaving by any path, a
    // failed ASSERT included. Later tests would otherwise run with it.
    const auto restoring = qScopeGuard([] { forceWindowSystemRestoresMinimisedWindows(std::nullopt); });
    GameScreenLinks links;
    links.openReport = [](frmGame&, ReportLink) {};
    open(std::move(links));
    clickLabel(screen->lblStandings);
    ASSERT_TRUE(screen->isMinimized());
    // As the compositor's next word leaves it: the state before, minimised out of sight all the same.
    screen->setWindowState(Qt::WindowNoState);
    int hides = 0;
    // Counts the hide events of the screen and returns false, so that each event still reaches it.
    // It declares no signals or slots and so needs no Q_OBJECT.
    struct Counter : QObject {
        int& hides;
        explicit Counter(int& counted)
            : hides(counted)
        {
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            hides += event->type() == QEvent::Hide;
            return false;
        }
    } counter(hides);
    // Installed only now, so that hides during opening and minimising are not counted. Exactly one
    // is expected from the return.
    screen->installEventFilter(&counter);
    screen->returnFromReport();
    EXPECT_EQ(hides, 1) << "hidden to be shown anew";
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(screen->isMinimized());
    EXPECT_TRUE(screen->isEnabled());
}

TEST_F(GamePopups, LineupDetailsWindowShowsTheSideAndGivesTheOpenerBack)
{
    open();
    QWidget opener;
    // A plain widget takes the place of the lineup window. It is disabled first, so that the last
    // check proves that closing the details enables it again.
    opener.setEnabled(false);
    viewLineupFromLineupWindow(program(), opener, Side::Visitor);
    auto* window = openWindow<frmViewLineup>("frmViewLineup");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - View Lineup Details:  " + game().Visitor.TeamName);
    // The cell holds the name followed by more in brackets, so only the part before " (" is
    // compared with the lineup.
    EXPECT_EQ(window->grdLineups->grid().text(1, 1).section(" (", 0, 0), game().Visitor.LineupDetails.PlayerName[1]);
    EXPECT_EQ(window->lblAutoOuts->text(), "Automatic Outs: " + game().Visitor.AutoOutsText);
    // Every heading and cell shown whole, the note about the adjustments too.
    const GridView& grid = *window->grdLineups;
    // Measures each text in the grid's own font and wants its column wider than that, the headings
    // in row 0 included.
    for (int col = 0; col < grid.grid().cols(); ++col)
        for (int row = 0; row < grid.grid().rows(); ++row)
            EXPECT_LT(grid.fontMetrics().horizontalAdvance(grid.grid().text(row, col)), grid.columnWidth(col))
                << qPrintable(grid.grid().text(row, col));
    const QLabel& note = *window->Label1;
    // The height the wrapped note needs at its present width has to fit the label, and the label
    // has to end above the Close button.
    EXPECT_LE(note.heightForWidth(note.width()), note.height());
    EXPECT_LE(note.geometry().bottom(), window->cmdClose->geometry().top());
    window->cmdClose->click();
    closeDeleted();
    EXPECT_FALSE(openWindow<frmViewLineup>("frmViewLineup"));
    EXPECT_TRUE(opener.isEnabled());
}

} // namespace gamepopups
