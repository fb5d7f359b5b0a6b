// The lineup window: its controls and layout, the side it shows, its lineup grid and lists.
#include "game/windows/frmGameLineups.h"

#include "game/lineup/LineupEditing.h"
#include "game/lineup/LineupGrid.h"
#include "game/lineup/LineupWindowStart.h"
#include "game/lineup/OneClickQuestion.h"
#include "game/lineup/SideView.h"
#include "game/rostergrids/RosterProfile.h"
#include "game/seams/GameRandom.h"
#include "game/setup/ComputerLineup.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/windows/ClubColors.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmViewLineup.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/LiteralCaption.h"
#include "platform/forms/Named.h"
#include "platform/forms/PictureDensity.h"
#include "platform/forms/PictureFile.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/Paths.h"
#include "platform/ui/GridTableModel.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>

#include <algorithm>

namespace {

// The window at its design size, in twips: the design's 15660 less its frame, so that it fits a
// 1024 x 768 screen.
constexpr int DesignWidth = 15360;
constexpr int DesignHeight = 7920;
// A screen smaller than this (pixels) shows the window maximized.
constexpr int NormalScreenWidth = 1152;
constexpr int NormalScreenHeight = 800;
constexpr int LineupGridTop = 2280;
// The lineup grid starts at 120, so its right edge is at 120 + 2700 = 2820, which leaves 60 twips
// before the roster at 2880. fitLineupGrid keeps that gap when the grid widens.
constexpr int LineupGridWidth = 2700;
constexpr int RosterLeft = 2880;

const QString BackgroundPicture = QStringLiteral("bright_orange_background.jpg");
// Stands in when the club's own logo file yields no picture; it is looked up in the program
// folder.
const QString DefaultLogo = QStringLiteral("TarquelBaseballLogo15b.jpg");

// Questions beep first, as the game's questions do.
// The window's boxes, each holding the window while it stands: a box runs the event loop, where a
// lost connection or the opponent's leaving ends the game and closes the window.
class LineupPrompter : public MessageBoxPrompter {
public:
    LineupPrompter(MessageBoxes& boxes, DeletionHold& window)
        : MessageBoxPrompter(boxes)
        , window_(window)
    {
    }
    PromptAnswer ask(const Prompt& prompt) override
    {
        // A prompt whose only button is OK is a notice and stays silent.
        if (prompt.buttons != PromptButtons::OK)
            QApplication::beep();
        // The hold lasts until the base class has its answer, because the return value is worked
        // out before this local is destroyed.
        const DeletionHold::Scope held(window_);
        return MessageBoxPrompter::ask(prompt);
    }

private:
    DeletionHold& window_;
};

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    return named(new QLabel(text, parent), name);
}

CommandButton* button(const char* name, const char* caption, QWidget* parent)
{
    return new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
}

// Takes twips, like all the layout figures in layOut, and sets pixels.
void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

// A null table leaves the view to set itself up without a GridTableModel, as the lineup grid does;
// the three roster grids each pass their own.
GridView* grid(const char* name, QWidget* parent, GridTableModel* table)
{
    auto* created = table ? new GridView(parent, table) : new GridView(parent);
    created->setObjectName(QLatin1String(name));
    created->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    created->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A chart cell such as "(1+)" is wider than its column in many fonts: the column grows to it
    // and the grid scrolls.
    created->setColumnFit(GridView::ColumnFit::AtLeastText);
    return created;
}

} // namespace

frmGameLineups::frmGameLineups(Program& program, LineupWindowLinks links, QWidget* parent)
    : QWidget(parent)
    , lblTeamColors(label("lblTeamColors", QString(), this))
    , aicTeam(label("aicTeam", QString(), this))
    , lblOppPitcher(label("lblOppPitcher", QString(), this))
    , chkOpponent(button("chkOpponent", "opp", this))
    , tabRoster(named(new QTabBar(this), "tabRoster"))
    , grdPlayers(grid("grdPlayers", this, new GridTableModel(this)))
    , grdProb(grid("grdProb", this, new GridTableModel(this)))
    , grdResults(grid("grdResults", this, new GridTableModel(this)))
    , lblInjuries(label("lblInjuries", QString(), this))
    , lblPitcherRest(label("lblPitcherRest", QString(), this))
    , lblShowByPos(label("lblShowByPos", QStringLiteral("Show by Position"), this))
    , cmbShowByPos(named(new QComboBox(this), "cmbShowByPos"))
    , chkShowPitcherBat(named(new QCheckBox(this), "chkShowPitcherBat"))
    , lblShowPitcherBat(label("lblShowPitcherBat", QStringLiteral("Show Pitcher Batting"), this))
    , chkToggleStats(button("chkToggleStats", "Regular Seaso&n Stats", this))
    , chkToggleActual(button("chkToggleActual", "Act&ual Stats", this))
    , lblDrop(label("lblDrop", QStringLiteral("Drop Player Name Here"), this))
    , grdLineups(grid("grdLineups", this, nullptr))
    , lblPos(label("lblPos", QStringLiteral("Position"), this))
    , cmbPos(named(new QComboBox(this), "cmbPos"))
    , optvsLeft(named(new QRadioButton(QStringLiteral("Left"), this), "optvsLeft"))
    , optvsRight(named(new QRadioButton(QStringLiteral("Right"), this), "optvsRight"))
    , lblTeamLineups(label("lblTeamLineups", QStringLiteral("Choose Lineup"), this))
    , cmbTeamLineups(named(new QComboBox(this), "cmbTeamLineups"))
    , cmdPlay(button("cmdPlay", "Play", this))
    , cmdCancel(button("cmdCancel", "Cancel", this))
    , cmdViewDetails(button("cmdViewDetails", "View Lineup Details", this))
    , program_(program)
    , links_(std::move(links))
    , prompter_(std::make_unique<LineupPrompter>(program.messages(), deletionHold_))
{
    setObjectName(QStringLiteral("frmGameLineups"));
    // An accepted close also deletes the window, so a pointer to it is good only until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tarquel PC Baseball"));
    // A seed of 0 means none was given and the clock supplies one. Any other seed is used as it
    // is, so computer lineups can be drawn from the same sequence again.
    random_ = std::make_unique<SeededGameRandom>(links_.lineupSeed != 0 ? links_.lineupSeed : clockSeed());
    // A caller may supply its own details view; otherwise this one is used. It must be set before
    // layOut, which enables the View Lineup Details button by whether the link is there.
    if (!links_.viewLineupDetails)
        links_.viewLineupDetails
            = [&program](frmGameLineups& window, Side side) { viewLineupFromLineupWindow(program, window, side); };
    // The casts hold because the initializer list built these three grids on GridTableModels.
    // grdLineups was given none and must not be cast this way.
    playersTable_ = static_cast<GridTableModel*>(grdPlayers->model());
    probTable_ = static_cast<GridTableModel*>(grdProb->model());
    resultsTable_ = static_cast<GridTableModel*>(grdResults->model());
    // Layout comes before the connections: adding the first tab makes a QTabBar emit
    // currentChanged, which would otherwise reach tabRoster_Click before any side is set up.
    layOut();
    connectControls();
}

frmGameLineups::~frmGameLineups() = default;

frmGame* frmGameLineups::gameScreen() const
{
    return screen_;
}

void frmGameLineups::layOut()
{
    resize(twipsSize(DesignWidth, DesignHeight));
    place(lblTeamColors, 120, 120, 2640, 375);
    lblTeamColors->setAlignment(Qt::AlignCenter);
    lblTeamColors->setAutoFillBackground(true);
    place(aicTeam, 120, 540, 2640, 1320);
    aicTeam->setAlignment(Qt::AlignCenter);
    // SetScreenForTeam scales the logo itself and keeps its proportions; letting the label stretch
    // it would distort it.
    aicTeam->setScaledContents(false);
    place(lblDrop, 120, 1980, 2640, 255);
    // Taller and a little wider than the rules' grid (its name column a little narrower): the
    // number, the name and the position of the nine slots and the pitcher without scroll bars,
    // which put the position column out of sight.
    place(grdLineups, 120, LineupGridTop, LineupGridWidth, 3030);
    place(lblPos, 120, 5400, 900, 255);
    place(cmbPos, 1080, 5355, 1200, 315);
    place(optvsLeft, 120, 5800, 1200, 255);
    place(optvsRight, 1380, 5800, 1200, 255);
    place(lblTeamLineups, 120, 6200, 2640, 255);
    place(cmbTeamLineups, 120, 6480, 2640, 315);
    place(cmdViewDetails, 120, 7080, 2640, 375);

    place(lblOppPitcher, 2880, 120, 6000, 255);
    for (RosterViewKind kind : AllRosterViews)
        tabRoster->addTab(rosterTabCaption(kind, lineupRosterProfile()));
    // A font that leaves the six tabs room beside the lineup on a 1024-pixel screen.
    tabRoster->setFont(windowsFont(QStringLiteral("Arial"), 8.25));
    tabRoster->setUsesScrollButtons(false);
    place(tabRoster, RosterLeft, 420, 9000, 450);
    // A style with taller tabs than the design's (GNOME's) gets their height; the grid goes below them.
    tabRoster->resize(tabRoster->width(), std::max(tabRoster->height(), tabRoster->sizeHint().height()));
    // The three roster grids share one rectangle, 15360 - 2880 - 120 = 12360 twips wide, so only
    // one should be visible at a time. The two hidden below leave grdPlayers showing at first.
    for (GridView* view : {grdPlayers, grdProb, grdResults})
        place(view, RosterLeft, 900, DesignWidth - RosterLeft - 120, 4695);
    grdProb->hide();
    grdResults->hide();
    place(lblInjuries, 2880, 5700, 9000, 255);
    // A club with most of its staff resting or past its appearance limit names them all: the
    // caption wraps in the room the batter views' filter takes, which the pitcher views leave.
    lblPitcherRest->setWordWrap(true);
    lblPitcherRest->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption runs from 6000 to 7020, which covers the filter row at 6600 but stops short of
    // the buttons at 7080.
    place(lblPitcherRest, RosterLeft, 6000, DesignWidth - RosterLeft - 120, 1020);
    place(lblShowByPos, 2880, 6645, 1560, 255);
    place(cmbShowByPos, 4500, 6600, 1500, 315);
    place(chkShowPitcherBat, 6090, 6645, 255, 255);
    place(lblShowPitcherBat, 6390, 6645, 2400, 255);
    place(chkOpponent, 4500, 7080, 2800, 375);
    place(chkToggleStats, 7440, 7080, 2400, 375);
    place(chkToggleActual, 9960, 7080, 2400, 375);
    place(cmdPlay, 12600, 7080, 1200, 375);
    place(cmdCancel, 13920, 7080, 1200, 375);
    cmdPlay->setDefaultRole();
    cmdCancel->setCancelRole();
    // These start hidden because which of them apply depends on the roster view; the rest caption
    // and the position filter even take the same space.
    for (QWidget* companion : {static_cast<QWidget*>(lblShowByPos), static_cast<QWidget*>(cmbShowByPos),
             static_cast<QWidget*>(chkShowPitcherBat), static_cast<QWidget*>(lblShowPitcherBat),
             static_cast<QWidget*>(chkToggleStats), static_cast<QWidget*>(chkToggleActual),
             static_cast<QWidget*>(lblInjuries), static_cast<QWidget*>(lblPitcherRest)})
        companion->hide();
    // The saved lineup's hand is shown, not chosen.
    for (QRadioButton* hand : {optvsLeft, optvsRight}) {
        // Blocking the mouse and the focus keeps the user from changing the hand without the
        // greyed look of a disabled button. showHand and clearHand can still set it.
        hand->setAttribute(Qt::WA_TransparentForMouseEvents);
        hand->setFocusPolicy(Qt::NoFocus);
    }
    BuildLineupGrid(grdLineups->grid());
    grdLineups->applySizes();
    grdLineups->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cmdViewDetails->setEnabled(bool(links_.viewLineupDetails));
    setWindowPicture(*this, BackgroundPicture);
}

// The clicked and activated signals report the user's actions, so filling a list or setting its
// index in code does not call these handlers. The tab bar's currentChanged differs: it fires for a
// change made in code as well, as when selectTab switches views.
void frmGameLineups::connectControls()
{
    connect(cmdPlay, &QPushButton::clicked, this, &frmGameLineups::cmdPlay_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGameLineups::cmdCancel_Click);
    connect(cmdViewDetails, &QPushButton::clicked, this, &frmGameLineups::cmdViewDetails_Click);
    connect(chkOpponent, &QPushButton::clicked, this, &frmGameLineups::chkOpponent_Click);
    connect(chkToggleStats, &QPushButton::clicked, this, &frmGameLineups::chkToggleStats_Click);
    connect(chkToggleActual, &QPushButton::clicked, this, &frmGameLineups::chkToggleActual_Click);
    connect(chkShowPitcherBat, &QCheckBox::clicked, this, &frmGameLineups::chkShowPitcherBat_Click);
    connect(tabRoster, &QTabBar::currentChanged, this, &frmGameLineups::tabRoster_Click);
    connect(cmbShowByPos, &QComboBox::activated, this, &frmGameLineups::cmbShowByPos_Click);
    connect(cmbPos, &QComboBox::activated, this, &frmGameLineups::cmbPos_Click);
    connect(cmbTeamLineups, &QComboBox::activated, this, &frmGameLineups::chooseLineupEntry);
    for (GridView* roster : {grdPlayers, grdProb, grdResults}) {
        roster->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Mouse events in an item view go to its viewport, so the filter has to sit there and not
        // on the grid.
        roster->viewport()->installEventFilter(this);
        // The lambda copies the roster pointer, so each connection remembers which of the three
        // grids was pressed.
        connect(roster, &GridView::cellPressed, this,
            [this, roster](int row, int col, Qt::MouseButton) { rosterGridPressed(roster, row, col); });
        connect(roster, &GridView::cellClicked, this,
            [this, roster](int row, int col) { rosterGridClicked(roster, row, col); });
    }
    grdLineups->viewport()->installEventFilter(this);
    // The lineup grid is filtered twice: the viewport receives the mouse events and the grid
    // itself the keyboard ones.
    grdLineups->installEventFilter(this);
    connect(grdLineups, &GridView::cellPressed, this,
        [this](int row, int col, Qt::MouseButton) { lineupGridPressed(row, col); });
}

void frmGameLineups::loadForNewGame()
{
    // prepareLoad empties state_, so it must run before LoadLineupWindow, which is handed that
    // state.
    prepareLoad();
    const LineupWindowLoad load = LoadLineupWindow(program_, state_, *prompter_);
    cmdPlay->setText(QStringLiteral("Play"));
    // After a failed load the window still appears, with Play and the opponent button off and
    // Cancel left on as the way out. No side is set up and the main menu is not hidden.
    if (!load.loaded) {
        cmdPlay->setEnabled(false);
        chkOpponent->setEnabled(false);
        applyWindowState();
        return;
    }
    // A load can succeed and still leave Play disabled; the two results are separate.
    cmdPlay->setEnabled(load.playEnabled);
    showLoadedGame(Side::Visitor);
}

void frmGameLineups::loadForInternetGame(Side front)
{
    prepareLoad();
    cmdPlay->setText(QStringLiteral("Play"));
    // Unlike loadForNewGame, a failed load here disables only Play: the front side is still set up
    // and shown.
    const bool loaded = LoadInternetLineupWindow(program_, state_, *prompter_);
    cmdPlay->setEnabled(loaded);
    showLoadedGame(front);
    // Asked last, when the window is already set up and on the screen behind the question.
    AskOneClickResults(program_, *prompter_);
}

void frmGameLineups::resetForLoad()
{
    state_ = LineupWindowState{};
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    // These sizes are measured before the window is shown, since applyWindowState chooses between
    // normal and maximized by them.
    ScreenWidthPixels = screenArea(*this).width();
    ScreenHeightPixels = screenArea(*this).height();
    setWindowTitle(LineupWindowCaption(program_));
}

void frmGameLineups::prepareLoad()
{
    resetForLoad();
    // Puts back what an earlier load may have turned off, such as the opponent button after a
    // failed loadForNewGame.
    for (QWidget* control : {static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(chkOpponent),
             static_cast<QWidget*>(cmbTeamLineups), static_cast<QWidget*>(lblTeamLineups)}) {
        control->setVisible(true);
        control->setEnabled(true);
    }
}

void frmGameLineups::showLoadedGame(Side front)
{
    // Must come first: it sets state_.shown, which BuildPosComboBox falls back on to find the
    // side.
    SetScreenForTeam(front);
    BuildPosComboBox();
    BuildShowByPosComboBox();
    // An empty filter matches the "All Positions" entry that was just selected in the list.
    rosterState_.options.ShowByPosition.clear();
    // The menu window is only hidden, not closed; closeEvent goes back to it when the lineup
    // window is closed before a game.
    if (program_.mainMenu && program_.mainMenu->mainWindow())
        program_.mainMenu->mainWindow()->hide();
    applyWindowState();
}

void frmGameLineups::applyWindowState()
{
    // A width of 0 means the screen was not measured and never counts as small. The width limit is
    // exclusive and the height limit inclusive: 1152 x 864 is normal, while 1152 x 800 is small
    // because 800 <= 800.
    const bool small
        = ScreenWidthPixels != 0 && (ScreenWidthPixels < NormalScreenWidth || ScreenHeightPixels <= NormalScreenHeight);
    // LineupS holds the state changeEvent last recorded: 1 minimized, 2 maximized, anything else
    // normal. A small screen overrides it, even when it says minimized.
    if (small || program_.screens.LineupS == 2)
        showMaximized();
    else if (program_.screens.LineupS == 1)
        showMinimized();
    else
        show();
    setEnabled(true);
    activateWindow();
}

void frmGameLineups::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No roster grid is marked as shown until a view has been built, so earlier resizes have
    // nothing to size.
    if (rosterShown_)
        SizeRosterGrids(rosterShown_, rosterGridWidth_);
}

void frmGameLineups::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Uses the same codes that applyWindowState reads back, so the two must change together.
    program_.screens.LineupS = isMinimized() ? 1 : isMaximized() ? 2 : 0;
}

// Turns the whole window over to one side. The order matters: state_.shown is set before the
// helpers that read it, the list is filled before the computer's lineup is set, and showLineup
// comes last so that the grid shows the final lineup.
void frmGameLineups::SetScreenForTeam(Side side, SideLineup lineup)
{
    GameState& game = program_.game;
    GameSide& team = game.side(side);
    const bool inGame = state_.inGameChange();
    // Stays true until the end, so that code reached on the way, such as the tab handler that
    // selectTab can trigger, is able to tell this setup from a user's click.
    settingUpSide_ = true;
    rosterState_.clearAll();
    state_.shown = side;
    if (!inGame) {
        // Each side shows the hand of its own lineup: one not chosen yet shows none, not the
        // hand of the side shown before.
        clearHand();
        const RosterViewKind pitchers = defaultRosterView(program_.settings.DefaultChartType, false);
        buildView(pitchers);
        selectTab(pitchers);
    }
    setClubColors(*lblTeamColors, team.Team, side);
    lblTeamColors->setText(team.TeamName);
    QPixmap logo = pictureFromFile(team.Team.LogoPath);
    if (logo.isNull())
        logo = pictureFromFile(joinPath(programFolder(), DefaultLogo));
    // If the default logo cannot be read either, the null pixmap is set as it is, which clears the
    // picture of the side shown before.
    aicTeam->setPixmap(logo.isNull() ? logo : pictureScaledFor(logo, *aicTeam, aicTeam->size(), Qt::KeepAspectRatio));
    // The team name goes through literalCaption so that an ampersand in it is shown as text; the
    // one in " &Lineup" is meant as the shortcut mark.
    chkOpponent->setText(literalCaption(game.side(opposite(side)).TeamName) + QStringLiteral(" &Lineup"));

    const SideRoles& roles = game.Roles.side(side);
    // The editingLocked callback is optional, and without it no side is locked.
    const bool locked = internet_.editingLocked && internet_.editingLocked(side);
    const bool editable = LineupEditable(roles, program_.settings.DisplayCompMgrChanges != 0, inGame) && !locked;
    // A side locked here is shown with the lineup in use as it is: choosing its list entry again
    // could put another saved lineup in use than the one its manager sent.
    if (!inGame) {
        // Three cases: a locked side only gets its list filled, ChosenAgain chooses the list's
        // selections anew, and otherwise the lineup in use is merely marked.
        const bool chosenAgain = lineup == SideLineup::ChosenAgain;
        FillLineupCombo(side, !locked && chosenAgain);
        if (!locked && !chosenAgain)
            markLineupInUse(side);
    }
    for (QWidget* control : {static_cast<QWidget*>(cmbTeamLineups), static_cast<QWidget*>(grdProb),
             static_cast<QWidget*>(grdResults), static_cast<QWidget*>(cmbPos), static_cast<QWidget*>(cmbShowByPos),
             static_cast<QWidget*>(grdPlayers), static_cast<QWidget*>(grdLineups)})
        control->setEnabled(editable);
    // LineupIdx counts from 1, so 3 means Lineups[2]. A value of 0 or beyond the list names no
    // lineup, and SelectedLineupID keeps its value.
    if (inGame && team.LineupIdx >= 1 && team.LineupIdx <= std::int16_t(team.Lineups.size()))
        state_.SelectedLineupID = team.Lineups[std::size_t(team.LineupIdx - 1)].lineupID;
    lblOppPitcher->setText(OpposingPitcherText(game, side));
    if (roles.Lineups) {
        // The computer sets its lineup only before the game; during one, the lineup already in
        // play is kept and just looked up below.
        if (!inGame)
            for (const Prompt& notice : SetComputerLineup(program_, side, *random_))
                prompter_->inform(notice);
        // Read again because SetComputerLineup may have put another lineup in use; team is a
        // reference, so it sees the new index.
        if (team.LineupIdx >= 1 && team.LineupIdx <= std::int16_t(team.Lineups.size()))
            state_.SelectedLineupID = team.Lineups[std::size_t(team.LineupIdx - 1)].lineupID;
        showHand(GetBatterLineup(team, state_.SelectedLineupID, inGame, program_.pregame.UseDH).hand);
        GetLineupDetails(program_, side);
    }
    showLineup();
    settingUpSide_ = false;
}

void frmGameLineups::showLineup()
{
    const GameSide& team = program_.game.side(state_.shown);
    // The current cell is noted before the grid is refilled and put back afterwards, so a redraw
    // does not lose the user's place.
    const bool selected = grdLineups->currentIndex().isValid();
    const int row = grdLineups->row();
    const int col = grdLineups->col();
    ShowLineupInGrid(grdLineups->grid(), team, {state_.inGameChange(), program_.pregame.UseDH});
    grdLineups->applySizes();
    // Runs after applySizes because it measures the whole grid with its new column widths.
    fitLineupGrid();
    if (selected)
        grdLineups->setCurrentIndex(grdLineups->model()->index(row, col));
    highlightedRow_ = 0;
}

// A name with its runner's mark ("Glenn Brummer<1>") widens its column: the lineup grid grows to
// show it whole, and the roster beside it moves right by as much (its grids scroll sideways).
void frmGameLineups::fitLineupGrid()
{
    // By the design figures this is 2880 - 120 - 2700 = 60 twips, or 4 pixels at 15 twips to the
    // pixel.
    const int gap = twipsToPixels(RosterLeft - 120 - LineupGridWidth);
    grdLineups->resize(std::max(twipsToPixels(LineupGridWidth), grdLineups->wholeSize().width()), grdLineups->height());
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the first one
    // past it. The position is worked out afresh each time, so the roster moves back to RosterLeft
    // when the names are short again.
    const int left = std::max(twipsToPixels(RosterLeft), grdLineups->geometry().right() + 1 + gap);
    if (left == tabRoster->x())
        return;
    tabRoster->move(left, tabRoster->y());
    for (GridView* view : {grdPlayers, grdProb, grdResults})
        view->move(left, view->y());
    // The grids have moved sideways, so their widths are fitted to the room now left in the
    // window.
    if (rosterShown_)
        SizeRosterGrids(rosterShown_, rosterGridWidth_);
}

// Expects side to be the one in state_.shown, because chooseLineupEntry works on that side. List
// rows and lineupEntries_ keep the same order, so an index serves for both.
void frmGameLineups::FillLineupCombo(Side side, bool choose)
{
    GameSide& team = program_.game.side(side);
    const SavedLineupFill fill = FillSavedLineupList(team, side, state_, program_.rules.IgnoreSchedLineups != 0);
    lineupEntries_ = fill.entries;
    cmbTeamLineups->clear();
    for (const SavedLineupEntry& entry : lineupEntries_)
        cmbTeamLineups->addItem(entry.text, entry.lineupID);
    // A combo box selects its first item as soon as one is added; this clears that, so no lineup
    // looks chosen until one is.
    cmbTeamLineups->setCurrentIndex(-1);
    if (!choose)
        return;
    // Setting the index does not emit activated, so the choice is made by a direct call. With
    // several selections each is chosen in turn and the last one stands.
    for (int index : fill.selections) {
        cmbTeamLineups->setCurrentIndex(index);
        chooseLineupEntry(index);
    }
}

// Shows which lineup is in use without choosing it, so neither the team nor state_ changes. If no
// entry has its ID the list stays unselected, but the hand is still shown.
void frmGameLineups::markLineupInUse(Side side)
{
    const GameSide& team = program_.game.side(side);
    if (team.LineupIdx < 1 || team.LineupIdx > std::int16_t(team.Lineups.size()))
        return;
    const LineupRecord& inUse = team.Lineups[std::size_t(team.LineupIdx - 1)];
    for (std::size_t k = 0; k < lineupEntries_.size(); ++k)
        if (lineupEntries_[k].lineupID == inUse.lineupID)
            cmbTeamLineups->setCurrentIndex(int(k));
    showHand(SavedLineupHand(inUse));
}

void frmGameLineups::chooseLineupEntry(int index)
{
    const Side side = state_.shown;
    const LoadedLineup loaded = ChooseSavedLineup(
        program_.game.side(side), side, state_, lineupEntries_, index, state_.inGameChange(), program_.pregame.UseDH);
    showHand(loaded.hand);
    showLineup();
}

// The hand the saved lineup in the grid bats against; a lineup for neither leaves the last shown.
void frmGameLineups::showHand(LineupHand hand)
{
    // The two buttons are auto-exclusive, so checking one clears the other.
    if (hand == LineupHand::Left)
        optvsLeft->setChecked(true);
    else if (hand == LineupHand::Right)
        optvsRight->setChecked(true);
}

void frmGameLineups::clearHand()
{
    for (QRadioButton* hand : {optvsLeft, optvsRight}) {
        // Qt will not uncheck the checked button of an auto-exclusive group, so exclusiveness is
        // lifted for the moment and then restored.
        hand->setAutoExclusive(false);
        hand->setChecked(false);
        hand->setAutoExclusive(true);
    }
}

void frmGameLineups::BuildPosComboBox()
{
    const GameState& game = program_.game;
    // A lookup side, when set, takes precedence over the side on the screen.
    const Side side = state_.LookupSide.value_or(state_.shown);
    const QStringList entries = PositionListEntries(
        program_.pregame.UseDH, state_.inGameChange(), game.side(side).LineupDetails, game.play.BatterInjured);
    // Holds back the list's signals until the function returns, so clearing and refilling it is
    // not announced as a change.
    const QSignalBlocker filling(cmbPos);
    cmbPos->clear();
    cmbPos->addItems(entries);
    cmbPos->setCurrentIndex(0);
}

void frmGameLineups::BuildShowByPosComboBox()
{
    const QSignalBlocker filling(cmbShowByPos);
    cmbShowByPos->clear();
    // The position entries are all two characters long, which is why "C " ends in a blank.
    cmbShowByPos->addItems({QStringLiteral("All Positions"), QStringLiteral("C "), QStringLiteral("1B"),
        QStringLiteral("2B"), QStringLiteral("3B"), QStringLiteral("SS"), QStringLiteral("LF"), QStringLiteral("CF"),
        QStringLiteral("RF")});
    cmbShowByPos->setCurrentIndex(0);
}

void frmGameLineups::closeWindow()
{
    // Set before close() so that closeEvent accepts at once, without leaving the internet game or
    // returning to the main menu.
    closing_ = true;
    close();
}

void frmGameLineups::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        QWidget::closeEvent(event);
        return;
    }
    // Closed by the window manager: before a game as Cancel; during a change as its Cancel or
    // Undo, which decides whether the window goes.
    if (!screen_) {
        // An internet game is left as Cancel leaves it: the opponent is told and the session ends.
        QPointer<frmGameLineups> self(this);
        // The callback may bring about the window's deletion, so no member may be touched after it
        // until the guarded pointer has been checked.
        if (internet_.leave)
            internet_.leave();
        if (!self)
            return;
        QWidget::closeEvent(event);
        if (program_.mainMenu)
            program_.mainMenu->returnToMainMenu();
        return;
    }
    // The close is refused first, so the window stays unless cmdCancel_Click closes it. With a
    // game screen but no change under way, the request is simply ignored.
    event->ignore();
    if (state_.inGameChange())
        cmdCancel_Click();
}

frmGameLineups* openInternetGameLineups(Program& program, Side front, LineupWindowLinks links)
{
    // Created without a parent, the window belongs to itself and is deleted when it closes; the
    // caller must not delete it as well.
    auto* window = new frmGameLineups(program, std::move(links));
    window->loadForInternetGame(front);
    return window;
}

frmGameLineups* openPreGameLineups(Program& program, LineupWindowLinks links)
{
    // No window is opened in this case, so callers must be ready for a null result.
    if (program.pregame.PlayToActive)
        return nullptr;
    auto* window = new frmGameLineups(program, std::move(links));
    window->loadForNewGame();
    return window;
}
