// The lineup window's roster views: the tabs, the filters and toggles, the switch to the other
// team, and the roster grids' clicks and sorting.
#include "game/windows/frmGameLineups.h"

#include "game/lineup/LineupGrid.h"
#include "game/lineup/LineupWindowStart.h"
#include "game/rostergrids/LineupRosterViews.h"
#include "game/setup/PitcherRest.h"
#include "game/setup/SideFigures.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Twips.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>

namespace {

constexpr int RosterGap = 30; // twips between the tabs and the grid under them
// The least width of the tab bar, in twips; SizeRosterGrids applies it when the grid is narrower.
constexpr int RosterTabsWidth = 9000;

// A caption names what the next press will show, not what is on view. The click handlers compare
// the button's text with these constants to learn the current state, so text set anywhere else
// must match them exactly, the & of the access key included.
const QString RegularSeasonCaption = QStringLiteral("Regular Seaso&n Stats");
const QString PostSeasonCaption = QStringLiteral("Post Seaso&n Stats");
const QString ActualCaption = QStringLiteral("Act&ual Stats");
const QString ComputerCaption = QStringLiteral("Comp&uter Stats");

// The views whose figures the two stats toggles change; the toggle handlers rebuild no other kind.
bool isStatsView(RosterViewKind kind)
{
    return kind == RosterViewKind::BatterStats || kind == RosterViewKind::PitcherStats;
}

// An absent caption hides the label and leaves its old text in place.
void showCaption(QLabel* label, const std::optional<QString>& caption)
{
    if (caption)
        label->setText(*caption);
    label->setVisible(caption.has_value());
}

} // namespace

// Several kinds of view share the three grids, so a kind has no grid of its own. A value outside
// the cases falls back to grdPlayers.
GridView* frmGameLineups::gridOf(RosterViewKind kind) const
{
    switch (rosterGridOf(kind)) {
    case RosterGrid::Players:
        return grdPlayers;
    case RosterGrid::Prob:
        return grdProb;
    case RosterGrid::Results:
        return grdResults;
    }
    return grdPlayers;
}

// Moves the tab without running tabRoster_Click, so the caller must build the view itself. The
// kind's number serves as the tab index, while tabRoster_Click goes the other way through
// AllRosterViews; the two orders must agree.
void frmGameLineups::selectTab(RosterViewKind kind)
{
    const QSignalBlocker selecting(tabRoster);
    tabRoster->setCurrentIndex(int(kind));
}

void frmGameLineups::buildView(RosterViewKind kind)
{
    // The caption of cmdCancel is read here as state: the last argument is true while the button
    // says "Undo". A change to that text changes what is built.
    LineupRosterBuild build = buildLineupRosterView(program_.game, state_.shown, kind, rosterState_, program_.pregame,
        program_.rules, cmdCancel->text() == QLatin1String("Undo"));
    // Handled before the test for a view, so a shortage is reported even when no view comes back.
    // The link is called just when there is a message for the peer.
    if (build.shortage) {
        prompter_->inform(build.shortage->prompt);
        if (!build.shortage->peerMessage.isEmpty() && internet_.pitchersReleased)
            internet_.pitchersReleased(state_.shown);
    }
    // Without a view, the grid, labels and filters stay as they were.
    if (!build.view)
        return;
    RosterView& view = *build.view;
    GridView* shown = gridOf(kind);
    // The grid is moved into the model, so view.grid must not be read after this; gridWidth and
    // companions still may.
    static_cast<GridTableModel*>(shown->model())->show(std::move(view.grid));
    for (GridView* roster : {grdPlayers, grdProb, grdResults})
        roster->setVisible(roster == shown);
    SizeRosterGrids(shown, view.gridWidth);
    const RosterCompanions& companions = view.companions;
    showCaption(lblInjuries, companions.injuries);
    showCaption(lblPitcherRest, companions.pitcherRest);
    lblShowByPos->setVisible(companions.positionFilter);
    cmbShowByPos->setVisible(companions.positionFilter);
    chkShowPitcherBat->setVisible(companions.pitcherBatting);
    lblShowPitcherBat->setVisible(companions.pitcherBatting);
    chkToggleStats->setVisible(companions.toggleStats && !program_.app.InternetGuest);
    // The game's start and every change made during play read the post season's figures again,
    // whichever the button last showed.
    chkToggleStats->setText(program_.flags.ShowPostSeasonStats ? RegularSeasonCaption : PostSeasonCaption);
    chkToggleActual->setVisible(companions.toggleActual);
}

void frmGameLineups::SizeRosterGrids(GridView* shown, int gridWidthTwips)
{
    // Grid and width are kept in the window's fields, the width in twips as given and not as cut
    // to the window below.
    rosterShown_ = shown;
    rosterGridWidth_ = gridWidthTwips;
    const QRect tabs = tabRoster->geometry();
    // QRect::bottom() is the last row of pixels inside the rectangle: tabs at 100 with height 25
    // give 124, so 1 is added to reach 125, the first free row, before the gap.
    const int top = tabs.bottom() + 1 + twipsToPixels(RosterGap);
    // The grid may reach the window's right edge and no further: in a window 800 pixels wide with
    // the tabs at 10, at most 790.
    const int width = std::min(twipsToPixels(gridWidthTwips), this->width() - tabs.left());
    shown->setGeometry(tabs.left(), top, width, twipsToPixels(RosterGridHeight));
    // The tabs follow the grid, but never so narrow that their captions scroll.
    tabRoster->resize(std::max(width, twipsToPixels(RosterTabsWidth)), tabs.height());
    shown->applySizes();
    shown->endOnWholeRows(twipsToPixels(RosterGridHeight));
}

// Clears what rosterState_ holds for the kind before building, for use after an option or the
// figures have changed. A plain change of tab calls buildView without clearing.
void frmGameLineups::rebuildView(RosterViewKind kind)
{
    rosterState_.clear(kind);
    buildView(kind);
}

void frmGameLineups::tabRoster_Click(int tab)
{
    // The tab bar reports -1 when no tab is current, which would index before the array.
    if (tab < 0 || tab >= int(std::size(AllRosterViews)))
        return;
    const RosterViewKind kind = AllRosterViews[tab];
    if (settingUpSide_ && kind == RosterViewKind::PitcherChart)
        return;
    buildView(kind);
}

void frmGameLineups::cmbShowByPos_Click(int index)
{
    // The first entry, or no selection (-1), means no filter and is stored as an empty string. The
    // option is stored whatever view is showing; only a batter view is rebuilt at once.
    rosterState_.options.ShowByPosition = index <= 0 ? QString() : cmbShowByPos->itemText(index);
    const RosterViewKind kind = AllRosterViews[std::max(tabRoster->currentIndex(), 0)];
    if (isBatterView(kind))
        rebuildView(kind);
}

void frmGameLineups::chkShowPitcherBat_Click()
{
    rosterState_.options.ShowPitcherBatting = chkShowPitcherBat->isChecked();
    if (auto current = rosterState_.current(); current && isBatterView(*current))
        rebuildView(*current);
}

void frmGameLineups::chkToggleActual_Click()
{
    // Read before the caption changes. With "Actual" on the button, a press sets ShowActualStats
    // to true and the caption turns to "Computer"; the next press reverses both.
    const bool actual = chkToggleActual->text() == ActualCaption;
    rosterState_.options.ShowActualStats = actual;
    chkToggleActual->setText(actual ? ComputerCaption : ActualCaption);
    if (auto current = rosterState_.current(); current && isStatsView(*current))
        rebuildView(*current);
}

void frmGameLineups::chkToggleStats_Click()
{
    const bool regular = chkToggleStats->text() == RegularSeasonCaption;
    // The flag is set before reloadSide, which works from the same program_, and the view is
    // rebuilt last, from the reloaded figures.
    program_.flags.ShowPostSeasonStats = !regular;
    chkToggleStats->setText(regular ? PostSeasonCaption : RegularSeasonCaption);
    reloadSide(state_.shown);
    if (auto current = rosterState_.current(); current && isStatsView(*current))
        rebuildView(*current);
}

void frmGameLineups::reloadSide(Side side)
{
    ReloadSideFigures(program_, side);
    // An exhibition game skips the pitchers' rest. The call takes the whole game and not the one
    // side.
    if (!program_.pregame.ExhibitionGame)
        GetPitcherRest(program_.game, program_.pregame.GameDate, program_.pregame.GameDayNbr, ownTourneyInForce());
}

// The season's own tournament: an internet guest plays the host's clubs with the rest the host
// sent in their season fields, whatever its own season is doing.
bool frmGameLineups::ownTourneyInForce() const
{
    return program_.rules.TourneyMode != 0 && !program_.app.InternetGuest;
}

void frmGameLineups::chkOpponent_Click()
{
    const Side other = opposite(state_.shown);
    const LeagueRules& rules = program_.rules;
    // In a tournament of type "P" the other side is switched to post season figures before it is
    // shown. The caption is set along with the flag, because chkToggleStats_Click takes its state
    // from the caption.
    if (rules.TourneyType == QLatin1String("P") && !program_.pregame.PlayToActive && ownTourneyInForce()) {
        program_.flags.ShowPostSeasonStats = true;
        chkToggleStats->setText(RegularSeasonCaption);
        ReloadSideFigures(program_, other);
    }
    if (!program_.pregame.ExhibitionGame)
        GetPitcherRest(program_.game, program_.pregame.GameDate, program_.pregame.GameDayNbr, ownTourneyInForce());
    // Comes last, so that the side is shown with its figures and rest already read.
    SetScreenForTeam(other);
}

void frmGameLineups::rosterGridPressed(GridView* grid, int row, int col)
{
    endDrag();
    // The origin slot 0 marks a player from the roster and not from a lineup slot. With no pick,
    // drag_ stays empty from endDrag and later mouse moves are ignored.
    if (auto pick = rosterDragPick(grid->grid(), row, col, lineupRosterProfile()))
        drag_ = DraggedPlayer{pick->playerID, pick->kind, pick->playerName, 0};
}

void frmGameLineups::rosterGridClicked(GridView* grid, int row, int col)
{
    ResetLineupGridColours(grdLineups->grid(), highlightedRow_);
    // Clicks below row 1 do not sort, nor does any click in grdPlayers; of the rest, only pitcher
    // views are sorted.
    if (grid == grdPlayers || row > 1)
        return;
    const auto current = rosterState_.current();
    if (current && !isBatterView(*current))
        sortGrid(grid, col);
}

void frmGameLineups::sortGrid(GridView* grid, int col)
{
    GridModel& shown = grid->grid();
    const QString sample = shown.text(1, col);
    // The last character of row 1 decides for the whole column: "3.45" ends in a digit and sorts
    // as numbers, while "Smith" or an empty cell sorts generically.
    const bool numeric = !sample.isEmpty() && sample.back().isDigit();
    GridSort order = numeric ? GridSort::NumericDescending : GridSort::GenericDescending;
    if (SortAscending)
        order = numeric ? GridSort::NumericAscending : GridSort::GenericAscending;
    // One flag serves every column, so the direction alternates from click to click even when the
    // column changes: ascending on one, then descending on the next.
    SortAscending = !SortAscending;
    shown.sort(col, order);
}
