// The team screen's roster views: the tabs, the filter and toggles, the grids' clicks, double
// clicks and presses, and the grids' places.
#include "league/team/windows/frmTeam.h"

#include "data/roster/RosterLoading.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/ScrollingPage.h"
#include "platform/forms/Twips.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>

#include <algorithm>

namespace {

constexpr int RosterGap = 30; // twips between the tabs and the grid under them
constexpr int RosterTabsWidth = 9000;
constexpr int RosterGridTopOnScreen = 1080;
constexpr int TeamListGap = 90; // twips between the list of teams and the tabs beside it

// The toggles' click handlers compare the button's text with these captions to learn which way to
// switch. Any other place that sets the text must match them exactly, ampersand included.
const QString ActualCaption = QStringLiteral("Act&ual Stats");
const QString ComputerCaption = QStringLiteral("Comp&uter Stats");
const QString RegularSeasonCaption = QStringLiteral("Regular Seaso&n Stats");
const QString PostSeasonCaption = QStringLiteral("Post Seaso&n Stats");

bool isStatsView(RosterViewKind kind)
{
    return kind == RosterViewKind::BatterStats || kind == RosterViewKind::PitcherStats;
}

} // namespace

// Several views share a grid, so the kind of view picks one of three widgets.
GridView* frmTeam::gridOf(RosterViewKind kind) const
{
    switch (rosterGridOf(kind)) {
    case RosterGrid::Players:
        return grdPlayers;
    case RosterGrid::Prob:
        return grdProb;
    case RosterGrid::Results:
        return grdResults;
    }
    // Reached only by a value outside the enum's three grids.
    return grdPlayers;
}

// Does nothing when the view is already current, so a caller whose data or options have changed
// must go through rebuild.
void frmTeam::buildView(RosterViewKind kind)
{
    if (rosterState_.isCurrent(kind))
        return;
    const RosterState& roster = program_.roster;
    RosterView view = buildRosterView(kind,
        teamRosterInput(roster.TeamBatters, roster.TeamPitchers, actual_, program_.rules, rosterState_.options,
            program_.pregame.PlayToActive),
        profile_);
    // The picked player and a begun drag belong to the old rows, so both are dropped before the
    // new ones are shown.
    program_.roster.CurrentPlayerID = 0;
    dragged_.reset();
    GridView* shown = gridOf(kind);
    // The unchecked cast relies on each of the three grids having a GridTableModel as its model.
    static_cast<GridTableModel*>(shown->model())->show(std::move(view.grid));
    for (GridView* other : {grdPlayers, grdProb, grdResults})
        other->setVisible(other == shown);
    rosterRowCount_ = view.RosterRowCount;
    gridWidth_ = view.gridWidth;
    // Must come before the sizing, which asks for the current view and returns at once when there
    // is none, as after rebuild has cleared it. The grid's width has to be set by then too.
    rosterState_.markBuilt(kind);
    SizeRosterGrids();

    const RosterCompanions& companions = view.companions;
    // The filter is shown by a batter view only once its list has entries.
    if (!companions.positionFilter) {
        lblShowByPos->hide();
        cmbShowByPos->hide();
    } else if (cmbShowByPos->count() > 0) {
        lblShowByPos->show();
        cmbShowByPos->show();
    }
    chkShowPitcherBat->setVisible(companions.pitcherBatting);
    lblShowPitcherBat->setVisible(companions.pitcherBatting);
    chkToggleActual->setVisible(companions.toggleActual);
    chkToggleStats->setVisible(companions.toggleStats);
    showChartExport(companions.chartExport);
    // A view without a count empties the label, so the previous view's count does not linger.
    lblActive->setText(companions.activeCount.value_or(QString()));
}

void frmTeam::rebuild(RosterViewKind kind)
{
    rosterState_.clear(kind);
    buildView(kind);
}

// The arguments say whose data changed: refreshViews(true, false) does nothing while a pitcher
// view is shown.
void frmTeam::refreshViews(bool batters, bool pitchers)
{
    const auto current = rosterState_.current();
    if (!current || (isBatterView(*current) ? !batters : !pitchers))
        return;
    rebuild(*current);
}

void frmTeam::SizeRosterGrids()
{
    const auto current = rosterState_.current();
    if (!current)
        return;
    GridView* shown = gridOf(*current);
    const int rosterLeft = twipsToPixels(TeamRosterLeft);
    const int left = rosterGridOf(*current) == RosterGrid::Players ? rosterLeft : twipsToPixels(profile_.probGridLeft);
    const int top
        = std::max(tabRoster->geometry().bottom() + 1 + twipsToPixels(RosterGap), twipsToPixels(RosterGridTopOnScreen));
    // The grid keeps its width where the window has room; a narrower window scrolls it.
    const int width
        = std::min(twipsToPixels(gridWidth_), (page_ ? page_->pageSize().width() : this->width()) - left - 8);
    const int room = twipsToPixels(RosterGridHeight);
    shown->setGeometry(left, top, width, room);
    shown->applySizes();
    shown->endOnWholeRows(room);
    // The tabs end where they would from the grid's left edge, and start past a widened list of teams.
    const int tabsLeft = std::max(rosterLeft, cmbTeams->geometry().right() + 1 + twipsToPixels(TeamListGap));
    // Measured from rosterLeft, not tabsLeft, so a widened team list shortens the tabs without
    // moving their end. With rosterLeft 200, tabsLeft 260 and a grid of 700, they end at 900 and
    // are 640 wide.
    const int tabsRight = rosterLeft + std::max(width, twipsToPixels(RosterTabsWidth));
    tabRoster->setGeometry(tabsLeft, tabRoster->y(), tabsRight - tabsLeft, tabRoster->height());
}

// The tabs, the filter and the toggles

void frmTeam::tabRoster_Click(int tab)
{
    // The tab's index is used directly as an index into AllRosterViews, so the tabs must stand in
    // that order. QTabBar gives -1 when it has no tab.
    if (tab >= 0 && tab < int(std::size(AllRosterViews)))
        buildView(AllRosterViews[tab]);
}

void frmTeam::BuildShowByPosComboBox()
{
    cmbShowByPos->clear();
    // The entry's text itself becomes the filter value, so the blank in "C " is part of it.
    for (const char* entry : {"All Positions", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"})
        cmbShowByPos->addItem(QLatin1String(entry));
    // Qt makes the first item added to an empty list current, and setting the same index again
    // signals no change. The handler is therefore called directly.
    if (cmbShowByPos->currentIndex() == 0)
        cmbShowByPos_Click(0);
    else
        cmbShowByPos->setCurrentIndex(0);
}

void frmTeam::cmbShowByPos_Click(int index)
{
    // An emptied combo box has index -1.
    if (index < 0)
        return;
    // The first entry stands for no filter and is passed on as an empty string.
    rosterState_.options.ShowByPosition = index == 0 ? QString() : cmbShowByPos->itemText(index);
    // On a pitcher tab the filter waits for the next batter view.
    const int tab = tabRoster->currentIndex();
    if (tab >= 0 && tab < 3)
        rebuild(AllRosterViews[tab]);
}

void frmTeam::chkShowInact_Click()
{
    // Checked means that inactive players are hidden, whatever the control's name suggests.
    rosterState_.options.HideInactive = chkShowInact->isChecked();
    refreshViews();
}

void frmTeam::chkShowPitcherBat_Click()
{
    rosterState_.options.ShowPitcherBatting = chkShowPitcherBat->isChecked();
    refreshViews(true, false);
}

void frmTeam::chkToggleActual_Click()
{
    // The caption names what the next click will show: clicked while it offers the actual stats,
    // it switches to them and then offers the computer's.
    const bool actual = chkToggleActual->text() == ActualCaption;
    rosterState_.options.ShowActualStats = actual;
    chkToggleActual->setText(actual ? ComputerCaption : ActualCaption);
    // Other kinds of view are not rebuilt; the option stays stored for the next build.
    if (const auto current = rosterState_.current(); current && isStatsView(*current))
        rebuild(*current);
}

void frmTeam::chkToggleStats_Click()
{
    const bool regular = chkToggleStats->text() == RegularSeasonCaption;
    // Set before the two loads, which read the players again through program_. The other toggle
    // changes just an option and needs no load.
    program_.flags.ShowPostSeasonStats = !regular;
    chkToggleStats->setText(regular ? PostSeasonCaption : RegularSeasonCaption);
    LoadTeamBatters(program_);
    LoadTeamPitchers(program_);
    if (const auto current = rosterState_.current(); current && isStatsView(*current))
        rebuild(*current);
}

// The roster grids

void frmTeam::rosterGridClicked(GridView* grid, int row)
{
    RosterState& roster = program_.roster;
    // Cleared first, so a click on a heading or an empty row leaves no player picked. Column 0
    // holds the player's ID as text.
    roster.CurrentPlayerID = 0;
    const GridModel& shown = grid->grid();
    const QString key = shown.text(row, 0);
    if (row < shown.fixedRows() || key.isEmpty())
        return;
    roster.CurrentPlayerID = key.toInt();
    roster.CurrentPlayerName = shown.text(row, profile_.columns().name);
}

void frmTeam::rosterGridDoubleClicked(GridView* grid, int row)
{
    RosterState& roster = program_.roster;
    roster.CurrentPlayerID = 0;
    const GridModel& shown = grid->grid();
    if (row >= shown.fixedRows())
        roster.CurrentPlayerID = shown.text(row, 0).toInt();
    // Headings, blank rows and text that is not a number all end up here as 0.
    if (roster.CurrentPlayerID == 0) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(QStringLiteral("Please select Player Name"), MsgButtons::OKOnly,
            MsgIcon::Exclamation, QStringLiteral("Team Management"));
        return;
    }
    const auto current = rosterState_.current();
    // Set before the link is called, since the link receives this window.
    CurrentPlayerIsBatter = current && isBatterView(*current);
    if (!links_.playerInfo)
        return;
    // The window is disabled only when another one was really returned; otherwise it stays usable.
    if (QWidget* settings = links_.playerInfo(program_, *this)) {
        setEnabled(false);
        settings->show();
    }
}

void frmTeam::rosterGridPressed(GridView* grid, int row, int col)
{
    DragSourceRow = 0;
    // A press that picks nothing drops the earlier drag but leaves the current player as it was.
    dragged_ = rosterDragPick(grid->grid(), row, col, profile_);
    if (!dragged_)
        return;
    program_.roster.CurrentPlayerID = dragged_->playerID;
    program_.roster.CurrentPlayerName = dragged_->playerName;
}
