// The schedule editor: layout, load, the day's listing, dragging teams, Cancel.
#include "settings/schedule/windows/frmScheduler.h"

#include "data/SeasonCaption.h"
#include "data/roster/RosterLoading.h"
#include "league/seasons/PlayedGames.h"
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
#include "program/Program.h"
#include "settings/schedule/ScheduleDay.h"
#include "settings/schedule/windows/TeamDropLabel.h"
#include "ui/controls/UrlLabel.h"
#include "ui/services/RemoveCloseMenu.h"
#include "ui/services/SoundPlayback.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>

namespace {

// Positions and sizes here are in twips, 1440 to the inch, so 15 make one pixel at 96 dpi;
// twipsRect, twipsSize and twipsToPixels convert them.
constexpr int GridLeft = 4080;
constexpr int GridWidth = 5810;
// 240 twips wider than GridWidth, which leaves room for the vertical scroll bar beside the
// columns. ListGamesForDate switches between the two widths.
constexpr int ScrollingGridWidth = 6050;
constexpr int GridHeight = 3120;
// Wide enough for the grid of a day that scrolls, with the margin of a day that does not.
constexpr int FormWidth = GridLeft + ScrollingGridWidth + 130;
// Two buttons and their gap take 2760 + 120 + 2760 = 5640 twips, so the block ends at 9720, level
// with the right edge of lblHome and lblProgress. Change one width and the others have to follow.
constexpr int ButtonsLeft = 4080;
constexpr int ButtonsTop = 5040;
constexpr int ButtonWidth = 2760;
constexpr int ButtonGap = 120;
constexpr int ButtonHeight = 390;
// Counted from top to top: a 390 high button leaves 60 twips free before the next row.
constexpr int ButtonPitch = 450;

const QString RetrosheetAddress = QStringLiteral("https://www.retrosheet.org/");

QLabel* windowLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

CommandButton* button(const char* name, const char* caption, QWidget* parent)
{
    return new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
}

} // namespace

// The opened-from-leagues flag is copied here because tourneySetupClicked clears the one in
// program.flags, and Cancel must still know where to return. The controls are connected before
// load runs, so whatever load changes in them can already fire handlers.
frmScheduler::frmScheduler(Program& program, SchedulerLinks links, QWidget* parent)
    : QWidget(parent)
    , Calendar(new QCalendarWidget(this))
    , grdSched(new GridView(this))
    , lstTeams(new QListWidget(this))
    , Label2(windowLabel("Label2",
          QStringLiteral("To add games, Choose Date, drag and drop Visitor and Home Teams, choose number of games, "
                         "then Click Add."),
          this))
    , Label3(windowLabel("Label3", QStringLiteral("Drop Visitors Here"), this))
    , Label4(windowLabel("Label4", QStringLiteral("Drop Home Here"), this))
    , lblAt(windowLabel("lblAt", QStringLiteral("@"), this))
    , lblVisitors(new TeamDropLabel(QStringLiteral("lblVisitors"), QStringLiteral("Visitors"), this))
    , lblHome(new TeamDropLabel(QStringLiteral("lblHome"), QStringLiteral("Home"), this))
    , lblNbrGames(windowLabel("lblNbrGames", QStringLiteral("Number of Games"), this))
    , cmbNbrGames(new QComboBox(this))
    , chkAddGames(button("chkAddGames", "Add Games", this))
    , cmdRemoveGames(button("cmdRemoveGames", "Remove Games", this))
    , chkRemoveAll(button("chkRemoveAll", "Remove &All Games", this))
    , chkImport(button("chkImport", "&Import Schedule From Retrosheet Schedules", this))
    , chkImportGameLog(button("chkImportGameLog", "Import Schedule From Retrosheet &Game Logs", this))
    , chkExport(button("chkExport", "&Export Schedule", this))
    , chkReport(button("chkReport", "Schedule &Report", this))
    , chkTourneySetup(button("chkTourneySetup", "Setup &Tournament", this))
    , cmdCancel(button("cmdCancel", "Cancel", this))
    , lblProgress(windowLabel("lblProgress", QString(), this))
    , UrlLabel1(new UrlLabel(program, QStringLiteral("UrlLabel1"), this))
    , program_(program)
    , links_(std::move(links))
    , openedFromLeagues_(program.flags.OpenedFromLeagues)
{
    setObjectName(QStringLiteral("frmScheduler"));
    // Closing destroys the window, so it has to be created with new, and code that runs after
    // close() must not lean on its members.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    layOut();
    connectControls();
    // guarded has already logged the error by now. Leaving goes through cancelClicked, so the
    // window that opened this one comes back just as it does after Cancel.
    if (!load())
        leaveAfterFailedLoad(*this, [this] { cancelClicked(); });
}

void frmScheduler::layOut()
{
    setFixedSize(twipsSize(FormWidth, 8280));
    setFont(windowsFont(QStringLiteral("Arial"), 8.25, true));
    // Without the picture the window falls back to plain dark green, on which the white labels
    // stay readable.
    if (!setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"))) {
        setBackColor(*this, Palette::DarkGreen);
    }

    Label2->setGeometry(twipsRect(240, 120, FormWidth - 480, 300));
    Label2->setAlignment(Qt::AlignCenter);
    setForeColor(*Label2, Palette::White);

    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setGeometry(twipsRect(240, 480, 3720, 3120));
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    giveMonthNamesRoom(*Calendar);
    fitDayNamesToColumns(*Calendar);
    keepToGameDays(*Calendar);
    keepWeekendsReadable(*Calendar);

    grdSched->setObjectName(QStringLiteral("grdSched"));
    grdSched->setGeometry(twipsRect(GridLeft, 480, GridWidth, GridHeight));
    grdSched->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Selected rows always form one unbroken block, which is why selectionChanged can describe a
    // selection by its first and last row alone.
    grdSched->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grdSched->setSelectionColors(Palette::DarkBlue, Palette::White);
    grdSched->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Off only to begin with: ListGamesForDate turns the bar on for a day with more games than
    // fit.
    grdSched->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    lstTeams->setObjectName(QStringLiteral("lstTeams"));
    lstTeams->setGeometry(twipsRect(240, 3720, 3720, 3720));
    lstTeams->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTeams->setDragEnabled(true);
    lstTeams->setDragDropMode(QAbstractItemView::DragOnly);
    // Teams are copied out of the list, never moved, so a team stays listed after its drop and can
    // be dragged again for another game.
    lstTeams->setDefaultDropAction(Qt::CopyAction);

    Label3->setGeometry(twipsRect(4080, 3720, 2580, 255));
    Label4->setGeometry(twipsRect(7140, 3720, 2580, 255));
    for (QLabel* label : {Label3, Label4})
        setForeColor(*label, Palette::White);
    for (TeamDropLabel* label : {lblVisitors, lblHome}) {
        setBackColor(*label, Palette::LightGreen);
        // A QLabel does not paint its own background by default; without this the green that marks
        // the drop area would not show.
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
    }
    lblVisitors->setGeometry(twipsRect(4080, 4020, 2580, 420));
    lblAt->setGeometry(twipsRect(6720, 4020, 360, 420));
    lblAt->setAlignment(Qt::AlignCenter);
    setForeColor(*lblAt, Palette::White);
    lblHome->setGeometry(twipsRect(7140, 4020, 2580, 420));

    lblNbrGames->setGeometry(twipsRect(4080, 4620, 1500, 315));
    setForeColor(*lblNbrGames, Palette::White);
    cmbNbrGames->setObjectName(QStringLiteral("cmbNbrGames"));
    cmbNbrGames->setGeometry(twipsRect(5640, 4590, 900, 315));
    // A number can be typed as well as picked, so the text of this box is not bound to the 1 to 7
    // in its list.
    cmbNbrGames->setEditable(true);

    // Two columns of buttons; the imports, with their long captions, span both.
    const struct {
        CommandButton* command;
        int row;
        int column; // 0 left, 1 right, -1 both
    } places[] = {
        {chkAddGames, 0, 0},
        {cmdRemoveGames, 0, 1},
        {chkRemoveAll, 1, 0},
        {chkReport, 1, 1},
        {chkImport, 2, -1},
        {chkImportGameLog, 3, -1},
        {chkExport, 4, 0},
        {chkTourneySetup, 4, 1},
        {cmdCancel, 5, 1},
    };
    for (const auto& place : places) {
        // For example, cmdCancel in row 5, column 1 gets top 5040 + 5 * 450 = 7290 and left 4080 +
        // 2880 = 6960. Its bottom edge is at 7680, just above lblProgress at 7800.
        const int top = ButtonsTop + place.row * ButtonPitch;
        if (place.column < 0)
            place.command->setGeometry(twipsRect(ButtonsLeft, top, 2 * ButtonWidth + ButtonGap, ButtonHeight));
        else
            place.command->setGeometry(
                twipsRect(ButtonsLeft + place.column * (ButtonWidth + ButtonGap), top, ButtonWidth, ButtonHeight));
    }
    // Finds the buttons through their parent, so one added later with this window as parent gets
    // the colors without being named here.
    for (CommandButton* command : findChildren<CommandButton*>())
        command->setColors(Palette::DarkBlue, Palette::White);
    // Stays hidden until load has succeeded, since showTourneyButton needs the game counts to
    // choose its caption.
    chkTourneySetup->hide();
    cmdCancel->setCancelRole();

    lblProgress->setGeometry(twipsRect(4080, 7800, 5640, 300));
    QFont progressFont = windowsFont(QStringLiteral("Arial"), 9.75, true);
    progressFont.setItalic(true);
    lblProgress->setFont(progressFont);
    setForeColor(*lblProgress, Palette::Red);
    lblProgress->hide();

    UrlLabel1->setGeometry(twipsRect(240, 7500, 3720, 300));
    UrlLabel1->setBackColor(Palette::DarkGreen);
    UrlLabel1->setCaption(QStringLiteral("   Link to Retrosheet "));
    UrlLabel1->setUrl(RetrosheetAddress);
    UrlLabel1->setNormTextColor(Palette::White);
}

void frmScheduler::connectControls()
{
    // Fires for a date the user picks; setCalendarDate blocks the signal, so code that sets the
    // date itself must list the games afterwards.
    connect(Calendar, &QCalendarWidget::selectionChanged, this,
        [this] { guarded("Calendar_Click", [this] { ListGamesForDate(); }); });
    // Tied to the selection model the grid has at this moment. Giving the grid another model later
    // would replace that object and silently end the connection.
    connect(grdSched->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmScheduler::selectionChanged);
    connect(lstTeams, &QListWidget::itemPressed, this, &frmScheduler::teamPressed);
    // Both labels share one handler; each passes the index that it fills, by reference.
    connect(lblVisitors, &TeamDropLabel::dropped, this, [this] { teamDropped(lblVisitors, SchedVisitorIdx); });
    connect(lblHome, &TeamDropLabel::dropped, this, [this] { teamDropped(lblHome, SchedHomeIdx); });

    const std::pair<CommandButton*, std::function<void()>> handlers[] = {
        {chkAddGames, [this] { addGamesClicked(); }},
        {cmdRemoveGames, [this] { removeGamesClicked(); }},
        {chkRemoveAll, [this] { removeAllClicked(); }},
        {chkImport, [this] { importClicked(RetroFileKind::Schedule); }},
        {chkImportGameLog, [this] { importClicked(RetroFileKind::GameLog); }},
        {chkExport, [this] { exportClicked(); }},
        {chkReport, [this] { reportClicked(); }},
        {chkTourneySetup, [this] { tourneySetupClicked(); }},
        {cmdCancel, [this] { cancelClicked(); }},
    };
    // The button and its handler are copied into the lambda: the table is local and gone once this
    // method returns, while the clicks come later. The named captures are needed because C++17
    // does not let a lambda capture structured bindings directly.
    for (const auto& [command, handler] : handlers)
        connect(command, &QPushButton::clicked, this, [this, command = command, handler = handler] {
            // The log entry is named after the button, such as chkAddGames_Click. The temporary
            // string behind qPrintable lives until guarded returns, so the pointer stays valid for
            // the whole handler.
            guarded(qPrintable(command->objectName() + QStringLiteral("_Click")), handler);
        });
}

// Runs a handler and turns a std::exception into a log entry and a false result, because Qt does
// not support exceptions leaving a slot. Exceptions of other types pass through. The progress text
// is hidden first, so a job that failed midway does not look as if it were still running.
bool frmScheduler::guarded(const char* procedure, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        hideProgress();
        WriteErrorLog(program_, windowErrorLocation(QStringLiteral("frmScheduler"), QLatin1String(procedure)), error);
        return false;
    }
}

bool frmScheduler::load()
{
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    setWindowTitle(
        QStringLiteral("Tarquel PC Baseball Schedule Editor: ") + withSeasonWord(program_.season.ActiveSeasonName));
    // The order matters: LoadSchedule sets the calendar date and the schedule, LoadAllTeams the
    // teams, and the two steps after them read both. An exception skips the remaining steps and
    // makes load return false.
    const bool loaded = guarded("Form_Load", [this] {
        PlayedGameCount = CountPlayedGames(seasonDatabase(program_), false);
        LoadSchedule();
        LoadAllTeams(program_);
        ListGamesForDate();
        FillTeamList();
    });
    // Needs no data, so it is filled even when the load failed.
    FillNbrGamesCombo();
    if (loaded)
        showTourneyButton();
    return loaded;
}

// Picks the caption from the two counts: no games at all offers a tournament, 162 games with 0
// unplayed a post season, and 162 with 40 unplayed hides the button. The empty schedule is tested
// first because it has no unplayed games either and would otherwise pass for a finished season.
void frmScheduler::showTourneyButton()
{
    // With no link to open the setup, the button may still be shown but cannot be clicked.
    chkTourneySetup->setEnabled(links_.openTourneySetup != nullptr);
    if (SchedGameCount == 0) {
        chkTourneySetup->setText(QStringLiteral("Setup &Tournament"));
        chkTourneySetup->show();
    } else if (UnplayedGameCount == 0) {
        chkTourneySetup->setText(QStringLiteral("Setup &Post Season"));
        chkTourneySetup->show();
    } else {
        chkTourneySetup->hide();
    }
}

void frmScheduler::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Done at each showing, not once at load, because the window is hidden while the tournament
    // setup is open and the mode may differ when it comes back.
    followSeasonMode();
}

void frmScheduler::followSeasonMode()
{
    // Outside mode 0 the buttons that change the schedule are disabled; export, report and Cancel
    // stay usable.
    const bool editable = program_.rules.TourneyMode == 0;
    for (CommandButton* command : {chkAddGames, cmdRemoveGames, chkRemoveAll, chkImport, chkImportGameLog})
        command->setEnabled(editable);
}

// Refreshes both counts together, as showTourneyButton and tourneySetupClicked compare them. It
// moves the calendar but does not list the day; the caller does that.
void frmScheduler::LoadSchedule()
{
    Database& season = seasonDatabase(program_);
    UnplayedGameCount = countUnplayedGames(season);
    ScheduleList = readSchedule(season);
    SchedGameCount = int(ScheduleList.size());
    setCalendarDate(scheduleCalendarDate(ScheduleList, LastSchedDate, QDate::currentDate()));
}

void frmScheduler::setCalendarDate(QDate date)
{
    // Without the blocker, setSelectedDate would emit selectionChanged and list the games at once,
    // which during load is before the teams have been read.
    const QSignalBlocker quiet(Calendar);
    Calendar->setSelectedDate(date);
}

void frmScheduler::ListGamesForDate()
{
    grdSched->setRedraw(false);
    // The leading :: selects the free function; inside the class the plain name would find this
    // method instead.
    ListedGameCount
        = ::ListGamesForDate(grdSched->grid(), ScheduleList, program_.roster.TeamList, Calendar->selectedDate());
    const bool scrolling = ListedGameCount > SchedGamesWithoutScrolling;
    grdSched->setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grdSched->applySizes();
    // A day that scrolls ends on its last whole row; the grid never scrolls across.
    const int room = twipsToPixels(GridHeight);
    // A scrolling day gets the wider grid, cut to a height of whole rows; any other day gets the
    // full fixed size back, undoing what a scrolling day before it left.
    grdSched->resize(
        twipsToPixels(scrolling ? ScrollingGridWidth : GridWidth), scrolling ? grdSched->wholeRowsHeight(room) : room);
    grdSched->clearSelection();
    grdSched->setRedraw(true);
    // clearSelection signals only if something was selected, so the rows are reset here as well.
    // Both at 0 is also what selectionChanged leaves for an empty selection.
    SelFirstRow = 0;
    SelLastRow = 0;
}

void frmScheduler::FillTeamList()
{
    listedTeams_ = teamsInStoredOrder(seasonDatabase(program_), program_.roster.TeamList);
    lstTeams->clear();
    for (const TeamListEntry& team : listedTeams_) {
        auto* item = new QListWidgetItem(teamListText(team), lstTeams);
        // The index travels with the item, so teamPressed can identify the team without searching
        // for its text. The list widget owns the items, and clear() above deletes the old ones.
        item->setData(Qt::UserRole, team.TeamIdx);
    }
}

void frmScheduler::FillNbrGamesCombo()
{
    cmbNbrGames->clear();
    for (int games = 1; games <= 7; ++games)
        cmbNbrGames->addItem(QString::number(games));
    cmbNbrGames->setCurrentIndex(0);
}

void frmScheduler::selectionChanged()
{
    // selectedRows promises no order, so the loop below looks for the smallest and largest row: 5,
    // 4, 3 gives first 3 and last 5.
    const QModelIndexList rows = grdSched->selectionModel()->selectedRows();
    SelFirstRow = 0;
    SelLastRow = 0;
    if (rows.isEmpty())
        return;
    SelFirstRow = SelLastRow = rows.first().row();
    for (const QModelIndex& row : rows) {
        SelFirstRow = std::min(SelFirstRow, row.row());
        SelLastRow = std::max(SelLastRow, row.row());
    }
}

void frmScheduler::showProgress(const QString& text)
{
    lblProgress->setText(text);
    lblProgress->show();
    // Paints immediately. A long job on this thread does not return to the event loop, so an
    // ordinary update would appear only after the work is done.
    lblProgress->repaint();
}

void frmScheduler::hideProgress()
{
    lblProgress->hide();
}

// Dragging teams

void frmScheduler::teamPressed(QListWidgetItem* item)
{
    // A drag starts with a press, so the team is remembered here and teamDropped takes it from
    // these members, not from the drop's own data.
    DraggedTeamText = item ? item->text() : QString();
    if (DraggedTeamText.isEmpty())
        return;
    DraggedTeamIdx = item->data(Qt::UserRole).toInt();
}

void frmScheduler::teamDropped(TeamDropLabel* label, qint32& chosenIdx)
{
    // Ignores a drop that no press on a team came before. Both members are cleared at the end, so
    // each drop needs a fresh press.
    if (DraggedTeamIdx == 0 || DraggedTeamText.isEmpty())
        return;
    if (!program_.settings.LeagueOrgDropSound.isEmpty() && program_.settings.MiscSounds != 0)
        PlaySoundFile(program_, program_.settings.LeagueOrgDropSound, 0);
    label->setText(DraggedTeamText);
    // Writes to SchedVisitorIdx or SchedHomeIdx, depending on which label the connection passed.
    chosenIdx = DraggedTeamIdx;
    DraggedTeamText.clear();
    DraggedTeamIdx = 0;
}

// Leaving

void frmScheduler::cancelClicked()
{
    // Whatever is needed after close() is copied to locals first, because closing sets off the
    // deletion of this window and its members with it.
    SchedulerLinks links = links_;
    Program& program = program_;
    const bool toLeagues = openedFromLeagues_;
    close();
    // Returns to whichever window opened this one. If the matching link is empty, control falls
    // through to the main menu: opened from the leagues without returnToLeagues, it does not try
    // the scheduled games.
    if (toLeagues && links.returnToLeagues)
        links.returnToLeagues();
    else if (!toLeagues && links.returnToScheduledGames)
        links.returnToScheduledGames();
    else if (program.mainMenu)
        program.mainMenu->returnToMainMenu();
}

void frmScheduler::tourneySetupClicked()
{
    if (!links_.openTourneySetup)
        return;
    // Cleared for the setup window about to open; this window's own way back is kept in
    // openedFromLeagues_.
    program_.flags.OpenedFromLeagues = false;
    program_.flags.OpenedFromMainMenu = false;
    program_.flags.OpenedFromPreSchedGame = false;
    // Under "Setup Post Season" (every game played) the window sets up a post season after the
    // season's last day, as the scheduled-games window's offer does, not a tournament over it.
    program_.flags.PostSeasonSetup = SchedGameCount > 0 && UnplayedGameCount == 0;
    links_.openTourneySetup(this);
    // Hidden, not closed: closing would delete the window that was just handed to the setup. When
    // it is shown again, showEvent brings the buttons up to date.
    hide();
}
