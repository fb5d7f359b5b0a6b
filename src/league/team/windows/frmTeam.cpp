// The team screen's frame: its controls, the load, the team list and the team row, the window's
// state, and leaving it.
#include "league/team/windows/frmTeam.h"

#include "data/SeasonActivation.h"
#include "data/actual/ActualStats.h"
#include "data/roster/RosterLoading.h"
#include "league/team/windows/TeamLineupPanel.h"
#include "league/team/windows/TeamWindowParts.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Named.h"
#include "platform/forms/Placement.h"
#include "platform/forms/ScrollingPage.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/GridTableModel.h"
#include "platform/ui/Palette.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"
#include "ui/services/SaveChangesQuestion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

namespace {

// The client area the controls are laid out in (twips); it fits a 1024 x 768 screen.
constexpr int DesignWidth = 15360;
// At 96 dots an inch a pixel is 15 twips, so the area is 1024 by 622 pixels and leaves height for
// a title bar and a taskbar.
constexpr int DesignHeight = 9330;
// On a screen narrower than this (pixels) the window is always maximised.
constexpr int NarrowScreenWidth = 1152;
// The least width of the team list; loadTeamList widens it when a team's text needs more.
constexpr int TeamListWidth = 2640;

const QString ActualCaption = QStringLiteral("Act&ual Stats");
const QString RegularSeasonCaption = QStringLiteral("Regular Seaso&n Stats");

// White text, because the labels stand on the window's dark green.
QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* created = named(new QLabel(text, parent), name);
    setForeColor(*created, Palette::White);
    return created;
}

CommandButton* button(const char* name, const char* caption, QWidget* parent)
{
    return new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
}

// The model is a child of the window rather than of the grid, so it lives as long as the window
// does.
GridView* grid(const char* name, QWidget* parent)
{
    auto* created = new GridView(parent, new GridTableModel(parent));
    created->setObjectName(QLatin1String(name));
    created->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    created->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    created->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A chart cell such as "(SF)" or a long list of positions is wider than its column in many
    // fonts: the column grows to it, and the grid scrolls.
    created->setColumnFit(GridView::ColumnFit::AtLeastText);
    return created;
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

} // namespace

// The order matters: layOut sets the places and connectControls follows it, the lineup panel and
// the buttons exist before load uses them, and the scrolling page comes after the controls it has
// to hold.
frmTeam::frmTeam(Program& program, TeamScreenLinks links, QWidget* parent)
    : QWidget(parent)
    , lblAnother(label("lblAnother", QStringLiteral("Select another Team"), this))
    , cmbTeams(named(new QComboBox(this), "cmbTeams"))
    , tabRoster(named(new QTabBar(this), "tabRoster"))
    , grdPlayers(grid("grdPlayers", this))
    , grdProb(grid("grdProb", this))
    , grdResults(grid("grdResults", this))
    , lblActive(label("lblActive", QStringLiteral("Active"), this))
    , chkShowInact(named(new QCheckBox(this), "chkShowInact"))
    , lblShowInact(label("lblShowInact", QStringLiteral("Hide Inactive Players"), this))
    , chkShowPitcherBat(named(new QCheckBox(this), "chkShowPitcherBat"))
    , lblShowPitcherBat(label("lblShowPitcherBat", QStringLiteral("Show Pitcher Batting"), this))
    , lblShowByPos(label("lblShowByPos", QStringLiteral("Show by Position"), this))
    , cmbShowByPos(named(new QComboBox(this), "cmbShowByPos"))
    , chkToggleActual(button("chkToggleActual", "Act&ual Stats", this))
    , chkToggleStats(button("chkToggleStats", "Regular Seaso&n Stats", this))
    , Label2(label("Label2",
          QStringLiteral("Use Drag and Drop to set lineups, rotations or depth. To remove player, select name, then "
                         "press Del key."),
          this))
    , chkSave(button("chkSave", "&Save Changes", this))
    , cmdCancel(button("cmdCancel", "Cancel", this))
    , program_(program)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("frmTeam"));
    setAttribute(Qt::WA_DeleteOnClose);
    layOut();
    connectControls();
    lineupPanel_ = new TeamLineupPanel(program, *this);
    createRosterActions();
    createChartExport();
    createManagerArchiveButtons();
    createManagerWindowButtons();
    // A tiling window manager may give the window less room than its controls need (half the
    // screen beside the main menu): they scroll inside it, rather than lie out of reach.
    page_ = new ScrollingPage(*this);
    // Grows to the rectangle around the controls. The least size runs from the page's origin to
    // its far edges; the 1 is added because QRect::right() is left + width - 1, so a control at 0
    // that is 100 wide has 99 there.
    QRect reach;
    // Direct children alone: the geometry of a nested control is relative to its own parent and
    // would distort the sum.
    for (const QWidget* control : page_->page()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        reach |= control->geometry();
    page_->setLeastSize(QSize(reach.right() + 1, reach.bottom() + 1));
    // Last, because it fills the controls and resets the lineup panel made above.
    load();
}

frmTeam::~frmTeam() = default;

// Runs before connectControls: adding the first tab makes QTabBar emit currentChanged, which would
// otherwise reach tabRoster_Click with no team loaded.
void frmTeam::layOut()
{
    resize(twipsSize(DesignWidth, DesignHeight));
    setBackColor(*this, Palette::DarkGreen);
    setAutoFillBackground(true);
    place(lblAnother, 120, 120, 2640, 255);
    place(cmbTeams, 120, 400, TeamListWidth, 315);
    place(Label2, 2850, 120, 12300, 255);

    // Tabs go in the order of AllRosterViews, and buildPreferredView uses the number of a kind as
    // its tab index, so the two orders must agree.
    for (RosterViewKind kind : AllRosterViews)
        tabRoster->addTab(rosterTabCaption(kind, profile_));
    tabRoster->setUsesScrollButtons(false);
    tabRoster->setDrawBase(false);
    // The tabs and grids in the grid's small font, the tab captions white on the green.
    tabRoster->setFont(windowsFont(QStringLiteral("Arial"), 8.25));
    for (int tab = 0; tab < tabRoster->count(); ++tab)
        tabRoster->setTabTextColor(tab, winColor(Palette::White));
    for (GridView* view : {grdPlayers, grdProb, grdResults})
        view->setFont(windowsFont(QStringLiteral("Arial"), 8.25));
    place(tabRoster, 2850, 600, 9000, 450);
    // A style with taller tabs than the design's (GNOME's) gets their height; the grid goes below them.
    tabRoster->resize(tabRoster->width(), std::max(tabRoster->height(), tabRoster->sizeHint().height()));
    // The three grids lie on the same place, 15360 - 3075 - 120 = 12165 twips wide; two start
    // hidden and grdPlayers is the one seen first.
    for (GridView* view : {grdPlayers, grdProb, grdResults})
        place(view, TeamRosterLeft, 1080, DesignWidth - TeamRosterLeft - 120, 4695);
    grdProb->hide();
    grdResults->hide();

    place(lblActive, 2850, 5880, 2400, 255);
    place(chkShowInact, 5400, 5880, 255, 255);
    place(lblShowInact, 5700, 5880, 2500, 255);
    place(chkShowPitcherBat, 8300, 5880, 255, 255);
    place(lblShowPitcherBat, 8600, 5880, 2500, 255);
    place(lblShowByPos, 2850, 6300, 1560, 255);
    place(cmbShowByPos, 4500, 6255, 1500, 315);
    // The two statistics toggles share one place: a season shows at most one of them.
    place(chkToggleActual, 11400, 5820, 2400, 375);
    place(chkToggleStats, 11400, 5820, 2400, 375);
    chkToggleActual->setColors(Palette::DarkBlue, Palette::White);
    chkToggleStats->setColors(Palette::DarkBlue, Palette::White);
    // The casts give the list one element type, which the loop needs to deduce it from labels, a
    // combo box and buttons.
    for (QWidget* hidden : {static_cast<QWidget*>(lblShowByPos), static_cast<QWidget*>(cmbShowByPos),
             static_cast<QWidget*>(chkToggleActual), static_cast<QWidget*>(chkToggleStats)})
        hidden->hide();

    place(chkSave, 10800, 8700, 2040, 375);
    place(cmdCancel, 13020, 8700, 1200, 375);
    chkSave->setColors(Palette::DarkBlue, Palette::White);
    cmdCancel->setColors(Palette::Red, Palette::White);
    cmdCancel->setCancelRole();
    setWindowPicture(*this, QStringLiteral("formal-green-background.jpg"));
}

void frmTeam::connectControls()
{
    // The activated signal comes from the user's choice alone, also when he picks the team already
    // shown; setting the index in code does not raise it.
    connect(cmbTeams, &QComboBox::activated, this, &frmTeam::cmbTeams_Click);
    connect(tabRoster, &QTabBar::currentChanged, this, &frmTeam::tabRoster_Click);
    // Unlike the team list, this one reacts to index changes made in code too, so filling it and
    // choosing its first entry also rebuilds the view.
    connect(cmbShowByPos, &QComboBox::currentIndexChanged, this, &frmTeam::cmbShowByPos_Click);
    connect(chkShowInact, &QCheckBox::clicked, this, &frmTeam::chkShowInact_Click);
    connect(chkShowPitcherBat, &QCheckBox::clicked, this, &frmTeam::chkShowPitcherBat_Click);
    connect(chkToggleActual, &QPushButton::clicked, this, &frmTeam::chkToggleActual_Click);
    connect(chkToggleStats, &QPushButton::clicked, this, &frmTeam::chkToggleStats_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTeam::cmdCancel_Click);
    // The three grids share their handlers; the captured pointer tells which one was used.
    for (GridView* roster : {grdPlayers, grdProb, grdResults}) {
        connect(roster, &GridView::cellClicked, this, [this, roster](int row, int) { rosterGridClicked(roster, row); });
        connect(roster, &GridView::cellDoubleClicked, this,
            [this, roster](int row, int) { rosterGridDoubleClicked(roster, row); });
        connect(roster, &GridView::cellPressed, this,
            [this, roster](int row, int col, Qt::MouseButton) { rosterGridPressed(roster, row, col); });
    }
}

// Loading

void frmTeam::load()
{
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    // Kept for the window state: applyWindowState and resizeEvent treat 0 as a width not known
    // yet.
    ScreenWidthPixels = screenArea(*this).width();
    rosterState_.options = {};
    loadTeamList();
    // With teams the steps build on one another: the team row gives the team's ID, the roster is
    // read for it, then the lineups, and the view is built last. When the row cannot be read, the
    // remaining setup still runs on an empty screen.
    if (!choices_.empty()) {
        if (loadCurrentTeam()) {
            loadRoster();
            LoadTeamLineups(program_);
            lineupPanel_->reset();
            buildPreferredView();
        }
    } else {
        loadCurrentTeam(); // tells that the season has no teams
    }
    applyCaption();
    enableRosterActions(!choices_.empty());
    enableManagerWindowButtons();
    // Nothing has been edited yet, so the Save button starts disabled.
    setLineupsChanged(false);
    applyWindowState();
}

// Entry n of the list is choices_[n], which cmbTeams_Click relies on; the entry's data holds the
// TeamIdx, which draft mode reads instead.
void frmTeam::loadTeamList()
{
    const QSignalBlocker filling(cmbTeams);
    cmbTeams->clear();
    choices_ = teamScreenChoices(seasonDatabase(program_), program_.rules.TourneyMode != 0);
    for (const TeamChoice& choice : choices_)
        cmbTeams->addItem(choice.text, choice.TeamIdx);
    // CurrentTeamIdx is written back from the choice found, so the list and the program name the
    // same team. Without a match the list shows no choice and CurrentTeamIdx stays as it was.
    if (const auto chosen = choiceOfTeam(choices_, program_.roster.CurrentTeamIdx)) {
        cmbTeams->setCurrentIndex(int(*chosen));
        program_.roster.CurrentTeamIdx = choices_[*chosen].TeamIdx;
    } else {
        cmbTeams->setCurrentIndex(-1);
    }
    // As wide as its longest team, so that "Tampa Bay Devil Rays (TBA)" reads whole when chosen; the
    // tabs beside it start past it.
    cmbTeams->resize(std::max(twipsToPixels(TeamListWidth), cmbTeams->sizeHint().width()), cmbTeams->height());
}

// Reads the row for CurrentTeamIdx. On failure it tells the user and leaves team_, CurrentTeamID
// and UseDH untouched, so a caller that changed CurrentTeamIdx has just that to put back.
bool frmTeam::loadCurrentTeam()
{
    const ScreenTeamLookup lookup = readScreenTeam(
        seasonDatabase(program_), program_.roster.CurrentTeamIdx, program_.rules, program_.flags.OpenedFromMainMenu);
    if (!lookup.team) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(lookup.message, MsgButtons::OKOnly, MsgIcon::Exclamation, lookup.title);
        return false;
    }
    team_ = *lookup.team;
    program_.roster.CurrentTeamID = team_.teamID;
    program_.flags.UseDH = team_.UseDH;
    return true;
}

// The current team's players and real-life lines; the statistics start as the game's, the
// season's or (in a tournament) the tournament's.
void frmTeam::loadRoster()
{
    // Needs loadCurrentTeam first: the real-life lines are read for team_.teamID, and the two
    // loaders at the end get nothing but the program's state.
    const bool tourney = program_.rules.TourneyMode != 0;
    program_.flags.ShowPostSeasonStats = tourney;
    // Captions and options go back together, so that a toggle used on the last team does not carry
    // over to this one.
    chkToggleStats->setText(RegularSeasonCaption);
    rosterState_.options.ShowActualStats = false;
    chkToggleActual->setText(ActualCaption);
    actual_ = teamActualLines(LoadActualStats(seasonDatabase(program_), team_.teamID));
    LoadTeamBatters(program_);
    LoadTeamPitchers(program_);
}

// Forgets the views built before, then picks the batter view the DefaultChartType setting asks for
// and shows it on its tab.
void frmTeam::buildPreferredView()
{
    rosterState_.clearAll();
    const RosterViewKind kind = defaultRosterView(program_.settings.DefaultChartType, true);
    {
        // With the signal let through, a tab change would build the view a second time through
        // tabRoster_Click. When the tab stays the same no signal comes at all, so the view is
        // built by the direct call below.
        const QSignalBlocker selecting(tabRoster);
        tabRoster->setCurrentIndex(int(kind));
    }
    buildView(kind);
}

// The lineup records are read before the panel's reset, which shows them. The position filter is
// hidden and the instruction set again because draft mode changes both.
void frmTeam::BuildTeamScreen()
{
    LoadTeamLineups(program_);
    lineupPanel_->reset();
    buildPreferredView();
    lblShowByPos->hide();
    cmbShowByPos->hide();
    Label2->setText(QStringLiteral(
        "Use Drag and Drop to set lineups, rotations or depth. To remove player, select name, then press Del key."));
    applyCaption();
    enableManagerWindowButtons();
}

// Takes the name from team_, not from CurrentTeamID, so in draft mode the caption names the team
// that claims and not the pool.
void frmTeam::applyCaption()
{
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Team Management:  ") + team_.TeamFullName
        + QStringLiteral("  (Season: ") + program_.season.ActiveSeasonName + QLatin1Char(')'));
}

// Flag and button change together: Save Changes can be clicked just while there is something to
// save.
void frmTeam::setLineupsChanged(bool changed)
{
    LineupsChanged = changed;
    chkSave->setEnabled(changed);
}

// The team list

void frmTeam::cmbTeams_Click(int index)
{
    // An index of -1 means no entry; the test for it comes before the cast, which would turn it
    // into a huge number.
    if (index < 0 || size_t(index) >= choices_.size())
        return;
    // Draft mode keeps the pool in the grids, so the choice changes the receiving team and nothing
    // else. Lineup changes were settled when that mode was entered.
    if (DraftMode) {
        chooseReceivingTeam();
        return;
    }
    // Looked up before CurrentTeamIdx changes: by now the list already shows the new choice, and
    // backToCurrent needs the entry of the team still on the screen.
    const auto current = choiceOfTeam(choices_, program_.roster.CurrentTeamIdx);
    const auto backToCurrent = [&] {
        const QSignalBlocker restoring(cmbTeams);
        cmbTeams->setCurrentIndex(current ? int(*current) : -1);
    };
    if (!confirmLeavingLineups()) {
        backToCurrent();
        return;
    }
    // The changes were saved or given up in the question; the flag would otherwise ask again at
    // the next choice.
    setLineupsChanged(false);
    const qint32 previous = program_.roster.CurrentTeamIdx;
    program_.roster.CurrentTeamIdx = choices_[size_t(index)].TeamIdx;
    // A team row that is not there exactly once leaves the screen on the team it showed.
    if (!loadCurrentTeam()) {
        program_.roster.CurrentTeamIdx = previous;
        backToCurrent();
        return;
    }
    // From here the new team is certain. The filter is emptied and the lineup panel told before
    // the roster is read, and BuildTeamScreen comes last because it draws from that roster.
    rosterState_.options.ShowByPosition.clear();
    lineupPanel_->teamChanged();
    loadRoster();
    BuildTeamScreen();
}

// Leaving

bool frmTeam::confirmLeavingLineups()
{
    // Does not clear the flag itself: after a true answer the caller calls
    // setLineupsChanged(false).
    if (!LineupsChanged)
        return true;
    const MsgAnswer answer = askToSaveChanges(program_, QStringLiteral("Team lineup or depth data has changed"),
        QStringLiteral("Team Lineups and Depth"), DialogScheme::ConfirmDelete);
    // Cancel stays. Yes goes on after a save that worked, made through links_.saveLineups when
    // that is set and by the lineup panel otherwise. No goes on without saving.
    if (answer == MsgAnswer::Cancel)
        return false;
    // A save that failed keeps the screen and its changes.
    if (answer == MsgAnswer::Yes && !(links_.saveLineups ? links_.saveLineups(*this) : lineupPanel_->save()))
        return false;
    return true;
}

void frmTeam::cmdCancel_Click()
{
    if (!confirmLeavingLineups())
        return;
    // The opener is called before close(), because the window is deleted on closing and links_
    // goes with it.
    setLineupsChanged(false);
    returnToOpener(program_, links_.returnToOpener);
    close();
}

// Window state

void frmTeam::applyWindowState()
{
    // TeamS holds 0 for normal, 1 for minimised and 2 for maximised, as changeEvent stores it. A
    // screen 1024 pixels wide maximises even with 1 stored; at 1280 with 0 stored nothing is shown
    // here and that is left to the caller.
    if ((ScreenWidthPixels > 0 && ScreenWidthPixels < NarrowScreenWidth) || program_.screens.TeamS == 2)
        showMaximized();
    else if (program_.screens.TeamS == 1)
        showMinimized();
}

void frmTeam::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Restoring the window on a narrow screen maximises it again. The width is 0 until load has
    // measured the screen, and the test then lets the resize pass.
    if (!isMinimized() && !isMaximized() && ScreenWidthPixels > 0 && ScreenWidthPixels < NarrowScreenWidth)
        setWindowState(windowState() | Qt::WindowMaximized);
    // Until a view has been built there is no grid to size.
    if (rosterState_.current())
        SizeRosterGrids();
}

void frmTeam::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Remembers the state for the next time the screen opens. Minimised is tested first, since a
    // window minimised from maximised carries both states and is to count as 1.
    if (event->type() == QEvent::WindowStateChange)
        program_.screens.TeamS = isMinimized() ? 1 : isMaximized() ? 2 : 0;
}
