// The scheduled-games window: layout, opening, the day's games, the selection, Play Selected
// Game, Edit Schedule and Cancel.
#include "game/pregame/windows/frmPreSchedGame.h"

#include "data/SeasonCaption.h"
#include "data/TourneyMenus.h"
#include "data/UnwrittenJournalBox.h"
#include "data/roster/RosterLoading.h"
#include "game/posting/PostingDriver.h"
#include "game/pregame/ProbableStarters.h"
#include "game/pregame/windows/PreGameButtons.h"
#include "game/save/SavedGame.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "platform/forms/CalendarColors.h"
#include "platform/forms/CalendarDayNames.h"
#include "platform/forms/CalendarDays.h"
#include "platform/forms/CalendarMonthRoom.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FailedLoad.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "ui/controls/ResultFileLink.h"
#include "ui/controls/frmProgress2.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <optional>

namespace {

// Lists a season's or tournament's games by day and starts, hosts or resumes the one picked.
// readSchedule loads the list and sets the calendar's day, listDay fills the grid, and
// grdSched_Click copies a row into selected_ and the shared game state before enabling the buttons
// that act on it. Changing the day or returning from the editor goes back to waiting for a pick.
// While runner_ is set, picking, starting, editing and closing are turned away, so a run keeps its
// window and its state.
constexpr int ScheduledGamesHeight = 2775;
constexpr int RoleFramesTop = 3840;
// The played-games note starts below the instruction line over it, which its first line touched.
constexpr int InstructionLineHeight = 255;
constexpr int ResultsMsgTop = InstructionLineHeight;

const QString WindowCaption = QStringLiteral("Tarquel PC Baseball - Play Scheduled Game(s)");
const QString ResultsText = QStringLiteral("Double click played game to view results");

QLabel* windowLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Text that is empty or not a number gives 0, which the callers take as no team or no game.
int cellNumber(const GridModel& grid, int row, int col)
{
    return grid.text(row, col).toInt();
}

// The roles a game saved in progress goes on with, as its file holds them; none when it cannot be read.
std::optional<ManagerRoles> savedGameRoles(const Program& program, std::int32_t gameId)
{
    DiskGameFiles files;
    const std::optional<QByteArray> bytes
        = files.read(SavedGameFile(program.app.DataPath, program.season.ActiveSeasonName, gameId, false));
    // A missing or unreadable file gives no roles, and the caller then keeps the ones already
    // shown.
    if (!bytes)
        return std::nullopt;
    const SavedGameParse parse = ParseSavedGame(*bytes);
    // The bytes may be read and still hold no usable game, so both levels are tested before the
    // roles are taken.
    if (!parse.saved || !parse.saved->game)
        return std::nullopt;
    return parse.saved->game->Roles;
}

} // namespace

frmPreSchedGame::frmPreSchedGame(Program& program, PreGameLinks links, QWidget* parent)
    : QWidget(parent)
    , lblLineupInfo(windowLabel("lblLineupInfo",
          QStringLiteral("To play scheduled game(s), select a game and manager options, then click a Game button"),
          this))
    , lblResultsMsg(windowLabel("lblResultsMsg", ResultsText, this))
    , Calendar(new QCalendarWidget(this))
    , grdSched(new GridView(this))
    , cmdEditSched(preGameButton("cmdEditSched", QStringLiteral("&Edit Schedule"), this))
    , roles(this, RoleFramesTop, roleOptionFontSize(*this))
    , chkQuickPlayMinimized(new QCheckBox(this))
    , lblQuickPlayMinimized(windowLabel("lblQuickPlayMinimized", QStringLiteral("Run QuickPlay &Minimized"), this))
    , cmdQuitQuickPlay(new CommandButton(QStringLiteral("cmdQuitQuickPlay"), QStringLiteral("Quit QuickPlay"), this))
    , chkPlayTo(preGameButton("chkPlayTo", QStringLiteral("Play &Thru Selected Game"), this))
    , chkNext(preGameButton("chkNext", QStringLiteral("Play &Selected Game   (1 game)"), this))
    , chkHostInternet(preGameButton("chkHostInternet", QStringLiteral("&Host Internet Game"), this))
    , cmdCancel(preGameButton("cmdCancel", QStringLiteral("&Cancel"), this))
    , program_(program)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("frmPreSchedGame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(WindowCaption);
    layOut();
    connectControls();
    // The controls exist, are placed and are connected before load touches them. If load throws,
    // the error is logged and the window closed.
    if (!guarded("Form_Load", [this] { load(); }))
        leaveAfterFailedLoad(*this, [this] { close(); });
}

frmPreSchedGame::~frmPreSchedGame()
{
    // The run goes first, so it no longer exists when its progress window is closed.
    runner_.reset();
    if (progress)
        progress->close();
}

void frmPreSchedGame::layOut()
{
    setFixedSize(twipsSize(10350, 7755));
    setBackColor(*this, Palette::Orange);
    setAutoFillBackground(true);
    setWindowPicture(*this, QStringLiteral("bright_orange_background.jpg"));

    lblLineupInfo->setGeometry(twipsRect(360, 0, 9720, InstructionLineHeight));
    lblLineupInfo->setFont(windowsFont(QStringLiteral("Arial"), 8.25, true));
    lblResultsMsg->setGeometry(twipsRect(4620, ResultsMsgTop, 5580, 420));
    lblResultsMsg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setGeometry(twipsRect(360, 720, 4095, 2775));
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    giveMonthNamesRoom(*Calendar);
    fitDayNamesToColumns(*Calendar);
    keepToGameDays(*Calendar);
    keepWeekendsReadable(*Calendar);

    grdSched->setObjectName(QStringLiteral("grdSched"));
    grdSched->setGeometry(twipsRect(4620, 720, 5580, ScheduledGamesHeight));
    grdSched->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSched->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSched->setSelectionColors(Palette::DarkBlue, Palette::White);
    grdSched->setBackColorBkg(ScheduledGamesBackColour);

    cmdEditSched->setGeometry(twipsRect(6360, 3480, 1500, 285));

    chkQuickPlayMinimized->setObjectName(QStringLiteral("chkQuickPlayMinimized"));
    chkQuickPlayMinimized->setGeometry(twipsRect(990, 6360, 180, 255));
    lblQuickPlayMinimized->setGeometry(twipsRect(1245, 6360, 2400, 255));
    // The check box has no text of its own; as its buddy, the label passes the focus on when its
    // underlined letter is pressed.
    lblQuickPlayMinimized->setBuddy(chkQuickPlayMinimized);

    cmdQuitQuickPlay->setGeometry(twipsRect(7320, 6240, 1500, 405));
    cmdQuitQuickPlay->setColors(Palette::Red, Palette::White);
    // The button belongs to a play-to run and stays hidden until one needs it.
    cmdQuitQuickPlay->hide();
    chkPlayTo->setGeometry(twipsRect(960, 6720, 1500, 600));
    chkNext->setGeometry(twipsRect(3000, 6720, 1500, 600));
    chkHostInternet->setGeometry(twipsRect(5160, 6720, 1500, 600));
    cmdCancel->setGeometry(twipsRect(7320, 6720, 1500, 600));
    cmdCancel->setCancelRole();
}

void frmPreSchedGame::connectControls()
{
    // This signal also fires when code sets the date, so readSchedule and startFromList block it
    // and leave the listing to their callers.
    connect(Calendar, &QCalendarWidget::selectionChanged, this, [this] {
        guarded("Calendar_Click", [this] {
            listDay();
            SelRow = 0;
            // The game picked on the day left is no longer shown: a game of this day is picked next.
            waitForAGame();
        });
    });
    connect(grdSched, &GridView::cellClicked, this,
        [this](int row, int) { guarded("grdSched_Click", [this, row] { grdSched_Click(row); }); });
    // A game picked with the arrow keys is selected as a click selects it.
    connect(grdSched, &GridView::currentMovedByKey, this,
        [this](int row, int) { guarded("grdSched_Click", [this, row] { grdSched_Click(row); }); });
    connect(grdSched, &GridView::hoverChanged, this, [this](int row, int col) {
        guarded("grdSched_MouseMove", [this, row, col] { grdSched_MouseMove(row, col); });
    });
    connect(grdSched, &GridView::cellDoubleClicked, this,
        [this](int row, int) { guarded("grdSched_DblClick", [this, row] { grdSched_DblClick(row); }); });
    // One table gives the seven buttons the same wiring. Quit QuickPlay only sets a flag and ends
    // nothing itself.
    const std::pair<CommandButton*, std::function<void()>> handlers[] = {
        {chkNext, [this] { chkNext_Click(); }},
        {chkPlayTo, [this] { chkPlayTo_Click(); }},
        {chkHostInternet, [this] { chkHostInternet_Click(); }},
        {cmdEditSched, [this] { cmdEditSched_Click(); }},
        {cmdCancel, [this] { cmdCancel_Click(); }},
        {cmdQuitQuickPlay, [this] { program_.pregame.QuitQuickPlay = true; }},
    };
    // The array is local to this method, so each connection keeps its own copy of the button
    // pointer and the handler.
    for (const auto& [command, handler] : handlers)
        connect(command, &QPushButton::clicked, this, [this, command = command, handler = handler] {
            // The name for the error log comes from the button: chkNext is logged as
            // chkNext_Click. The temporary string lives until guarded returns.
            guarded(qPrintable(command->objectName() + QStringLiteral("_Click")), handler);
        });
}

// Catches a std::exception, logs it under the procedure's name and answers false, so a failing
// handler does not take the event loop with it.
bool frmPreSchedGame::guarded(const char* procedure, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmPreSchedGame"), QLatin1String(procedure)), error);
        return false;
    }
}

// The order matters: readSchedule sets the date that listDay lists and the counts that the
// captions and the counter show. The tournament offer comes last because it can open another
// window over this one, which must be complete by then.
void frmPreSchedGame::load()
{
    const bool tourneyMode = program_.rules.TourneyMode != 0;
    program_.flags.ShowPostSeasonStats = tourneyMode;
    program_.game.Visitor.LineupNbr = program_.game.Home.LineupNbr = 0;
    savedRoles_ = settingsRoles(program_.settings);
    readSchedule();
    cmdEditSched->setEnabled(editLinkAvailable());
    chkHostInternet->setEnabled(false);
    listDay();
    centreOnScreen(*this);
    // Row 0 holds the headings, so 0 stands for no game picked.
    SelRow = 0;
    showModeCaptions();
    // With no games listed the note keeps its plain text instead of counting 0 out of 0.
    if (!tourneyMode && program_.pregame.ListedGameCount() > 0)
        showCounter();
    waitForAGame();
    offerTourneySetup();
}

// Disables whatever needs a picked game; grdSched_Click enables it again. The values in selected_
// are not cleared, so the disabled buttons are what keeps an old pick from being started.
void frmPreSchedGame::waitForAGame()
{
    roles.setEnabled(false);
    for (CommandButton* button : {chkNext, chkPlayTo, chkHostInternet})
        button->setEnabled(false);
}

// Sets the texts for both modes, not just the current one, because the mode can change while the
// editor is open and returnFromEditor calls this again.
void frmPreSchedGame::showModeCaptions()
{
    const bool tourneyMode = program_.rules.TourneyMode != 0;
    cmdEditSched->setText(tourneyMode ? QStringLiteral("&Tourney Setup") : QStringLiteral("&Edit Schedule"));
    const QString& season = program_.season.ActiveSeasonName;
    if (tourneyMode) {
        const bool postSeason = program_.rules.TourneyType == QLatin1String("P");
        setWindowTitle((postSeason ? QStringLiteral("Tarquel PC Baseball - Play Post Season Game(s)")
                                   : QStringLiteral("Tarquel PC Baseball - Play Tournament Game(s)"))
            + QStringLiteral(":  ") + (postSeason ? withSeasonWord(season) : season));
        // Back from the editor's set-up the note may still count the season's games under it.
        lblResultsMsg->setText(ResultsText);
        // One line of text needs less room than the counter's two, so the note moves down towards
        // the grid. showCounter sets the taller place again in season mode.
        lblResultsMsg->setGeometry(twipsRect(4620, 480, 5580, 255));
    } else {
        // Back from a tournament removed, with no game scheduled, the title names no season.
        setWindowTitle(program_.pregame.ListedGameCount() > 0
                ? WindowCaption + QStringLiteral(":  ") + withSeasonWord(season)
                : WindowCaption);
    }
}

// One button serves two links, and the mode decides which of them has to be present.
bool frmPreSchedGame::editLinkAvailable() const
{
    return program_.rules.TourneyMode != 0 ? links_.tourneySetup != nullptr : links_.editSchedule != nullptr;
}

// A season without games is offered to be set up as a tournament, one whose every game is played
// a post season starting two days after its last day.
void frmPreSchedGame::offerTourneySetup()
{
    if (!links_.tourneySetup || program_.rules.TourneyMode != 0)
        return;
    const PreGame& pregame = program_.pregame;
    const bool noGames = pregame.ListedGameCount() == 0;
    // With 0 games listed the first offer is made. With 162 listed and 0 unplayed it is the
    // post-season offer, and with 162 listed and 1 unplayed there is none.
    if (!noGames && pregame.UnplayedRegularCount != 0)
        return;
    QApplication::beep();
    MessageBoxes& boxes = program_.messages();
    boxes.setDialogColors(DialogScheme::GameQuestion);
    const MsgAnswer answer = noGames
        ? boxes.msgBox(QStringLiteral("There are no scheduled games for this season. Would you like to setup this "
                                      "season as a tournament?\nClick Yes to setup season as a tournament.\nClick No "
                                      "to proceed to the Scheduled Games screen. You can then go to the Schedule "
                                      "Editor screen to setup scheduled games or a tournament."),
            MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Play Scheduled Games"))
        : boxes.msgBox(QStringLiteral("All regular season games have been played. Would you like to setup a post "
                                      "season tournament?\nClick Yes to setup post season touranment.\nClick No to "
                                      "stay on this screen. You can then go to the Schedule Editor screen to setup a "
                                      "post season tournament."),
            MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Post Season Tournament"));
    if (answer != MsgAnswer::Yes)
        return;
    // The flags are set before the link is called, so the tournament window finds them in place.
    // Exactly one of TourneyFromPreGame and PostSeasonSetup is true, depending on which offer was
    // accepted.
    ReturnFlags& flags = program_.flags;
    flags.OpenedFromMainMenu = true;
    flags.OpenedFromLeagues = false;
    flags.OpenedFromPreSchedGame = false;
    flags.TourneyFromPreGame = noGames;
    flags.PostSeasonSetup = !noGames;
    links_.tourneySetup(program_, *this);
}

// Reads the schedule anew from the database and the season's files, then moves the calendar to the
// day it yields. The grid still shows the old day afterwards, so callers follow with listDay.
void frmPreSchedGame::readSchedule()
{
    DiskGameFiles files;
    start_ = GetSchedData(program_.pregame, seasonDatabase(program_), program_.rules.TourneyMode != 0,
        SeasonFolder{program_.app.DataPath, program_.season.ActiveSeasonName}, files, QDate::currentDate());
    LoadAllTeams(program_);
    // Without the blocker, setting the date would run the calendar's handler, listing the day and
    // dropping the selection in the middle of the caller's own steps.
    const QSignalBlocker quiet(Calendar);
    Calendar->setSelectedDate(start_.calendarDate);
}

// Works like readSchedule but takes the start from the list already in pregame, without going back
// to the database.
void frmPreSchedGame::startFromList()
{
    start_ = ListedScheduleStart(program_.pregame, QDate::currentDate());
    const QSignalBlocker quiet(Calendar);
    Calendar->setSelectedDate(start_.calendarDate);
}

// Drawing is off while the rows, sizes and columns change, so the steps between are not painted.
// It must be turned on again at the end, or the grid would stay as it was.
void frmPreSchedGame::listDay()
{
    grdSched->setRedraw(false);
    ListScheduledGames(grdSched->grid(), program_.pregame, Calendar->selectedDate(), program_.rules.TourneyMode != 0,
        program_.roster.TeamList);
    // The sizes go in before fitTeamColumns, which measures and adjusts the widths it finds.
    grdSched->applySizes();
    fitTeamColumns();
    // The full height is passed each time, so the result does not depend on the height the
    // previous day's list left.
    grdSched->endOnWholeRows(twipsToPixels(ScheduledGamesHeight));
    grdSched->clearSelection();
    grdSched->setRedraw(true);
}

namespace {

// The room the widest text of a column takes, as its cells draw it.
int widestText(const GridView& grid, int col)
{
    // Measured with the grid's own style and font through the cell's delegate, so the margins the
    // drawing adds are counted too.
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.font = grid.font();
    option.fontMetrics = QFontMetrics(option.font);
    int widest = 0;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        const QModelIndex cell = grid.model()->index(row, col);
        widest = std::max(widest, grid.itemDelegateForIndex(cell)->sizeHint(option, cell).width());
    }
    // The grid line takes one pixel of the column's width.
    return widest + (grid.showGrid() ? 1 : 0);
}

} // namespace

// The rules' two team columns fill the grid without its vertical scroll bar, which the rows the
// grid always holds bring: they share the room the bar leaves, where their texts allow, so that
// the grid does not scroll sideways by a few pixels. A team whose name and record are wider than
// the rules' column ("Tampa Bay Devil Rays (33-27)") widens it, and the grid and the window with
// it as far as the screen allows; a day of shorter names gives the team columns the room.
void frmPreSchedGame::fitTeamColumns()
{
    QHeaderView& columns = *grdSched->horizontalHeader();
    // Whether the scroll bar takes room is worked out from the heights: headings and rows together
    // against the space inside the frame.
    const int rowsHigh = grdSched->verticalHeader()->length() + columns.height();
    const int inside = grdSched->height() - 2 * grdSched->frameWidth();
    const int bar
        = rowsHigh > inside ? grdSched->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdSched) : 0;
    // Positive when the columns are wider than the visible room, negative when room is left. It is
    // a function because the answer changes after each width set below.
    const auto over = [&] { return columns.length() - (grdSched->width() - 2 * grdSched->frameWidth() - bar); };
    const int teams[] = {2, 5};
    const int widest[] = {widestText(*grdSched, teams[0]), widestText(*grdSched, teams[1])};
    for (int k = 0; k < 2; ++k) {
        const int excess = over();
        if (excess <= 0)
            break;
        // The first column gives up half, rounded up, and the second whatever is still over. With
        // 7 pixels too many they give 4 and 3; if the first can spare only 1, the second is asked
        // for the remaining 6.
        const int share = k == 0 ? (excess + 1) / 2 : excess;
        const int current = grdSched->columnWidth(teams[k]);
        // Shrinking stops at the widest text: at 100 wide, with a share of 4 and a text of 98, the
        // column becomes 98. The outer minimum keeps a column already narrower than its text from
        // growing at this step.
        grdSched->setColumnWidth(teams[k], std::min(current, std::max(current - share, widest[k])));
    }
    // Now a column still too narrow for its text is widened, which can bring back an excess.
    for (int k = 0; k < 2; ++k)
        grdSched->setColumnWidth(teams[k], std::max(grdSched->columnWidth(teams[k]), widest[k]));
    // What the columns cannot give up is added to the grid and the window.
    if (const int excess = over(); excess > 0)
        widenBy(excess);
    if (const int spare = -over(); spare > 0) {
        // The second column takes the odd pixel: 5 spare pixels are split into 2 and 3.
        grdSched->setColumnWidth(teams[0], grdSched->columnWidth(teams[0]) + spare / 2);
        grdSched->setColumnWidth(teams[1], grdSched->columnWidth(teams[1]) + spare - spare / 2);
    }
}

// The grid and the window grow to the right together, the window kept on its screen.
void frmPreSchedGame::widenBy(int pixels)
{
    const QRect screen = screenArea(*this);
    // An empty screen area sets no limit. Otherwise the window stops at the screen's width: 690
    // wide and asked for 40 more on a screen of 720, it grows to 720.
    const int grown = screen.isEmpty() ? width() + pixels : std::min(width() + pixels, screen.width());
    if (grown <= width())
        return;
    // The grid grows by what the window really gained, 30 in that case and not the 40 asked for,
    // so its right margin stays the same.
    const int added = grown - width();
    setFixedSize(grown, height());
    grdSched->resize(grdSched->width() + added, grdSched->height());
    // A window now reaching past the right edge moves left by the overhang, but not beyond the
    // screen's left edge.
    if (!screen.isEmpty() && frameGeometry().right() > screen.right())
        move(std::max(screen.left(), x() - (frameGeometry().right() - screen.right())), y());
}

// After a game of a run: only the cells that changed are set, so only they are painted again. The
// team columns are fitted again as the run ends (listDay): fitting them measures every cell's
// text, too dear after each game of a run.
void frmPreSchedGame::relistDay()
{
    // A false answer means the rows could not be updated in place, and the day is then listed in
    // full.
    if (!RelistScheduledGames(grdSched->grid(), program_.pregame, Calendar->selectedDate(),
            program_.rules.TourneyMode != 0, program_.roster.TeamList))
        listDay();
    else
        grdSched->clearSelection();
}

// Returns at once in tournament mode, so returnFromEditor can call it without asking for the mode.
// One game played gives "1 game played out of 162 scheduled", any other count gives "games".
void frmPreSchedGame::showCounter()
{
    if (program_.rules.TourneyMode != 0)
        return;
    const PreGame& pregame = program_.pregame;
    lblResultsMsg->setGeometry(twipsRect(4620, ResultsMsgTop, 5580, 450));
    lblResultsMsg->setText(ResultsText
        + QStringLiteral("\n%1%2%3 scheduled")
              .arg(pregame.ListedPlayedCount)
              .arg(pregame.ListedPlayedCount == 1 ? QStringLiteral(" game played out of ")
                                                  : QStringLiteral(" games played out of "))
              .arg(pregame.ListedGameCount()));
}

void frmPreSchedGame::grdSched_Click(int row)
{
    if (runner_)
        return;
    const GridModel& grid = grdSched->grid();
    // A click on the headings counts as one on the first game. If there is no row below them, the
    // next test ends the method.
    if (row < 1)
        row = 1;
    if (row >= grid.rows())
        return;
    grdSched->setRow(row);
    GameState& game = program_.game;
    PreGame& pregame = program_.pregame;
    // Cuts the record off the name: "Tampa Bay Devil Rays (33-27)" becomes "Tampa Bay Devil Rays".
    // An empty cell or "None scheduled" gives an empty name.
    const auto teamName = [&](int col) {
        const QString text = grid.text(row, col);
        return text.isEmpty() || text == QLatin1String("None scheduled")
            ? QString()
            : text.section(QLatin1Char('('), 0, 0).trimmed();
    };
    // Each value goes to two places: the shared game state, which ReadTeam is given below, and
    // selected_, which is handed to the start rules when a button is pressed.
    selected_.SelVisitorTeamIdx = game.Visitor.TeamIdx = cellNumber(grid, row, 0);
    selected_.SelVisitorLineupNbr = game.Visitor.LineupNbr = std::int16_t(cellNumber(grid, row, 1));
    game.Visitor.TeamName = teamName(2);
    selected_.SelHomeTeamIdx = game.Home.TeamIdx = cellNumber(grid, row, 3);
    selected_.SelHomeLineupNbr = game.Home.LineupNbr = std::int16_t(cellNumber(grid, row, 4));
    game.Home.TeamName = teamName(5);
    selected_.SelGameDate = pregame.GameDate = QDate::fromString(grid.text(row, 6), QStringLiteral("MM/dd/yyyy"));
    selected_.SelGameID = pregame.CurrentGameID = cellNumber(grid, row, 7);
    // The columns from 9 on depend on the mode. A tournament row holds series values there and its
    // saved-game mark in column 14, while a season row has that mark in column 9. A change to the
    // grid's columns must be followed here.
    if (program_.rules.TourneyMode != 0) {
        SeriesValues& series = selected_.SelSeries;
        series.TourneyRound = std::uint8_t(cellNumber(grid, row, 9));
        series.NbrOfRounds = std::uint8_t(cellNumber(grid, row, 10));
        series.GamesNeededToWin = std::uint8_t(cellNumber(grid, row, 11));
        series.AdvanceToSeriesNbr = std::uint8_t(cellNumber(grid, row, 12));
        series.SeriesNbr = std::uint8_t(cellNumber(grid, row, 13));
        selected_.SelSavedGame = grid.text(row, 14) == QLatin1String("Y");
        series.AdvanceToSeriesNbrL = std::uint8_t(cellNumber(grid, row, 15));
        series.LosersBracket = grid.text(row, 16) == QLatin1String("Y");
        pregame.Series = series;
    } else {
        selected_.SelSavedGame = grid.text(row, 9) == QLatin1String("Y");
    }
    // A row without both teams holds no game to play, so it is not read and does not enable the
    // buttons.
    if (game.Visitor.TeamIdx == 0 || game.Home.TeamIdx == 0)
        return;

    PreGameContext start = context();
    // Both sides are read even if the first is refused, and each refusal is shown by itself.
    for (Side side : BothSides)
        if (auto failed = ReadTeam(start, side, PreGameWindow::Scheduled))
            showRefusal(program_, *failed);
    roles.show(game.Roles);
    // A game saved in progress is resumed with the roles of its file, whatever the frames say.
    if (selected_.SelSavedGame) {
        // If the file cannot be read, the roles shown just before stay in the frames.
        if (const auto saved = savedGameRoles(program_, selected_.SelGameID))
            roles.show(*saved);
        // Must follow the show calls, because show enables the frames.
        roles.setEnabled(false);
    }
    SelRow = row;
    chkNext->setEnabled(true);
    chkPlayTo->setEnabled(true);
    // Hosting also needs its link; with an empty one the button stays disabled even for a playable
    // game.
    chkHostInternet->setEnabled(links_.hostInternetGame != nullptr);
}

void frmPreSchedGame::grdSched_MouseMove(int row, int col)
{
    // Without an unplayed day there are no starters to name.
    if (start_.FirstUnplayedDateText.isEmpty())
        return;
    const GridModel& grid = grdSched->grid();
    // Columns 2 and 5 hold the team names. Over other cells starters stays empty, and the last
    // line clears the tip.
    const bool overTeam = row >= 1 && row < grid.rows() && (col == 2 || col == 5);
    std::optional<QString> starters;
    if (overTeam) {
        const ProbableStartersGame game{cellNumber(grid, row, 0), std::int16_t(cellNumber(grid, row, 1)),
            cellNumber(grid, row, 3), std::int16_t(cellNumber(grid, row, 4)),
            QDate::fromString(grid.text(row, 6), QStringLiteral("MM/dd/yyyy"))};
        const QString link = grid.text(row, 8);
        // Starters are named only for games on the calendar's starting day that have two teams and
        // a game number and no result yet. An unplayed game's link may be empty or a single space,
        // so both are accepted.
        const bool toPlayFirstDay = game.gameDate == start_.calendarDate && game.visitorTeamIdx != 0
            && game.homeTeamIdx != 0 && cellNumber(grid, row, 7) != 0 && (link.isEmpty() || link == QLatin1String(" "));
        if (!toPlayFirstDay) {
            grdSched->setToolTip(QString());
            return;
        }
        starters = ProbableStartersForGame(program_, game);
        if (!starters)
            return; // a team without pitchers leaves the text as it was
    }
    grdSched->setToolTip(starters.value_or(QString()));
}

void frmPreSchedGame::grdSched_DblClick(int row)
{
    if (row < 1 || row >= grdSched->grid().rows())
        return;
    // Column 8 links to the result file. The text is trimmed because a single space also means
    // there is no result to open.
    const QString link = grdSched->grid().text(row, 8);
    if (!link.trimmed().isEmpty())
        openResultFile(program_, link, QStringLiteral("Play Scheduled Games"));
}

PreGameContext frmPreSchedGame::context()
{
    return PreGameContext{program_.game, program_.pregame, seasonDatabase(program_), program_.rules, savedRoles_};
}

void frmPreSchedGame::chkNext_Click()
{
    if (runner_)
        return;
    cmdQuitQuickPlay->hide();
    // The journal is dealt with before the start rules run, so a stop here leaves the game's
    // set-up as the selection made it.
    if (!journalAllowsPlay())
        return;
    PreGameContext start = context();
    const GameStart outcome = StartScheduledGame(start, selected_, roles.read());
    if (outcome.outcome == GameStartOutcome::Refused) {
        showRefusal(program_, *outcome.refusal);
        return;
    }
    // For a game saved in progress the start rules ask for resuming instead of the lineup window.
    // Without the resume link nothing happens and this window stays open.
    if (outcome.outcome == GameStartOutcome::ResumeSavedGame) {
        if (!links_.resumeSavedGame)
            return;
        leaveForGame();
        links_.resumeSavedGame(program_);
        return;
    }
    leaveForGame();
    openPreGameLineups(program_, links_.lineups);
}

void frmPreSchedGame::chkHostInternet_Click()
{
    if (runner_ || !links_.hostInternetGame)
        return;
    cmdQuitQuickPlay->hide();
    if (!journalAllowsPlay())
        return;
    PreGameContext start = context();
    // The same steps as for playing the selected game, but here the roles and the selection go to
    // the host rules, and the host link opens the next window.
    const GameStart outcome = HostScheduledGame(start, selected_, roles.read());
    if (outcome.outcome == GameStartOutcome::Refused) {
        showRefusal(program_, *outcome.refusal);
        return;
    }
    leaveForGame();
    links_.hostInternetGame(program_);
}

bool frmPreSchedGame::journalAllowsPlay()
{
    // The journal is written first, as an argument of the call, and its result is passed on. The
    // answer then decides whether play may start.
    return TellUnwrittenJournal(program_, seasonDatabase(program_), WritePostingJournal(program_));
}

void frmPreSchedGame::leaveForGame()
{
    if (program_.mainMenu && program_.mainMenu->mainWindow()) {
        program_.mainMenu->mainWindow()->hide();
        program_.mainMenu->mainWindow()->setEnabled(false);
    }
    // Set before close, because closeEvent runs inside it and would otherwise rebuild the main
    // menu and show it again.
    leaving_ = true;
    close();
}

void frmPreSchedGame::cmdEditSched_Click()
{
    if (runner_ || !editLinkAvailable())
        return;
    const bool tourneyMode = program_.rules.TourneyMode != 0;
    // The flags tell the next window where it was opened from, so they are set before either link
    // is called.
    program_.flags.OpenedFromLeagues = false;
    program_.flags.OpenedFromMainMenu = false;
    program_.flags.OpenedFromPreSchedGame = tourneyMode;
    // The window is hidden and not closed, because the editor comes back to this same object
    // through returnFromEditor.
    setEnabled(false);
    hide();
    if (tourneyMode)
        links_.tourneySetup(program_, *this);
    else
        links_.editSchedule(program_, *this);
}

void frmPreSchedGame::returnFromEditor()
{
    // The editor may have changed the games, the dates and even the mode, so everything is read
    // and captioned again. Enabling and showing stand outside the guarded part, so the window
    // comes back even when the reading fails.
    guarded("returnFromEditor", [this] {
        readSchedule();
        showModeCaptions();
        listDay();
        SelRow = 0;
        // The game picked before may have been changed or deleted in the editor.
        waitForAGame();
        // Comes after showModeCaptions, which may have set the note's text and place for a
        // tournament.
        showCounter();
    });
    setEnabled(true);
    show();
}

void frmPreSchedGame::cmdCancel_Click()
{
    if (runner_)
        return;
    close();
}

void frmPreSchedGame::closeEvent(QCloseEvent* event)
{
    // The window deletes itself on closing, so it refuses to close as long as a run is using it.
    if (runner_) {
        event->ignore();
        return;
    }
    if (!leaving_ && program_.mainMenu) {
        // Games played here (by Play Thru) may be the tournament's first: its results row follows.
        if (program_.rules.TourneyMode != 0 && !loadFailed(*this))
            guarded("closeEvent", [this] { SetTourneyMenus(program_); });
        // The command grids are built after the tournament menus are set and before the main menu
        // is shown. This is skipped when leaving for a game, where the main window has to stay
        // hidden.
        program_.mainMenu->BuildCommandGrids();
        program_.mainMenu->returnToMainMenu();
    }
    event->accept();
}

void frmPreSchedGame::keyPressEvent(QKeyEvent* event)
{
    PreGame& pregame = program_.pregame;
    // The space bar brings back a window that a run has minimized, together with its progress
    // window. Clearing PlayToMinimized records that the run is no longer shown minimized; other
    // keys, and a space at other times, take Qt's normal path.
    if (event->key() == Qt::Key_Space && isMinimized() && pregame.PlayToActive && pregame.PlayToMinimized) {
        showNormal();
        if (progress)
            progress->showNormal();
        pregame.PlayToMinimized = false;
        return;
    }
    QWidget::keyPressEvent(event);
}
