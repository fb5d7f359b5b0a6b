// The person at the lineup window the game opens during play: the change the game asks for (a
// player hurt, a pitcher who must go, a pinch player left without a fielding position), made
// one step at a time through the window's own grids and lists, as a person drags and chooses.
#include "CopyRobot.h"

#include "game/engine/GameEngine.h"
#include "game/lineup/LineupGrid.h"
#include "game/rostergrids/RosterView.h"
#include "game/seams/NetLink.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"
#include "support/LineupWindowDrag.h"
#include "support/NetGameHarness.h"

#include <QComboBox>
#include <QTabBar>

namespace {

// Each step method below looks at the window or screen as it stands, takes at most one action and
// returns true once it is under way, or false when there is nothing for it to do. The game screen
// steps reliefStep and pinchStep open the lineup window and set relieverSent_ or pinchSent_,
// without which relieverStep and pinchHitterStep stay idle. changeStep keeps no flags and decides
// from the grid and the game's state at each call. Presses are journaled before they are carried
// out, and an action on the window checks first that the window still exists.
const QStringList FieldingPositions{QStringLiteral("C"), QStringLiteral("1B"), QStringLiteral("2B"),
    QStringLiteral("3B"), QStringLiteral("SS"), QStringLiteral("LF"), QStringLiteral("CF"), QStringLiteral("RF")};

// The null test comes first, so a widget that was never found simply counts as not usable.
bool usable(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

// The side's pitchers still resting, whom the window will not take while they are not released.
QStringList resting(const GameSide& team)
{
    // Trimmed like the text cell() returns, so both kinds of name can go into one list of men to
    // leave out. Once the resting pitchers are released the list is empty and bars nobody.
    QStringList names;
    if (!team.RestingReleased)
        for (const RestingPitcherEntry& entry : team.RestingPitchers)
            names << entry.playerName.trimmed();
    return names;
}

// Rows count from 1 in every caller. Trimming makes a cell of blanks equal to an empty one, which
// is how a vacant slot is recognised.
QString cell(frmGameLineups& window, int row, int col)
{
    return window.grdLineups->grid().text(row, col).trimmed();
}

// An id without a record gives an empty name, and the callers read that as nobody available. This
// also covers the 0 that benchBatter gives when the bench has no one.
QString batterName(const GameSide& team, std::int32_t id)
{
    for (const BatterRecord& batter : team.Batters)
        if (batter.playerID == id)
            return batter.playerName;
    return {};
}

// The pitchers' counterpart of batterName, with the same meaning of an empty result.
QString pitcherName(const GameSide& team, std::int32_t id)
{
    for (const PitcherRecord& pitcher : team.Pitchers)
        if (pitcher.playerID == id)
            return pitcher.playerName;
    return {};
}

} // namespace

// The checks run in a fixed order and the first that applies ends the call: an empty slot, then
// the pitcher, then a missing position. Several changes therefore take several calls, each reading
// the grid again.
bool CopyRobot::changeStep(frmGameLineups& window)
{
    frmGame* screen = window.gameScreen();
    if (!screen || window.resumeFace())
        return false;
    const Side side = window.sideShown();
    const GameSide& team = program_.game.side(side);
    const bool useDH = program_.pregame.UseDH;
    const NextInput next = screen->engine().nextInput();

    // A slot left empty (a player hurt): a man from the bench takes it, or a rested pitcher once
    // the bench is used up; never one the lineup already shows, whom the window would refuse.
    QStringList shown;
    // Runs to the grid's last row rather than stopping at slot nine, so a man shown below the
    // batting order is also left out of the choice.
    for (int row = 1; row < window.grdLineups->grid().rows(); ++row)
        shown << cell(window, row, LineupNameCol);
    for (int row = 1; row <= 9; ++row)
        if (cell(window, row, LineupNameCol).isEmpty()) {
            QString name = batterName(team, benchBatter(team, shown));
            RosterViewKind roster = RosterViewKind::BatterChart;
            if (name.isEmpty()) {
                name = pitcherName(team, restedPitcher(team, {}, shown + resting(team)));
                roster = RosterViewKind::PitcherChart;
            }
            // With nobody to fill the slot the whole step ends, and the pitcher and the positions
            // are not looked at.
            if (name.isEmpty())
                return false;
            journal_.write(
                QStringLiteral("press"), QStringLiteral("frmGameLineups bench %1 to slot %2").arg(name).arg(row));
            // A QPointer turns null when its window is destroyed, so the action can test it; a
            // captured reference could not tell.
            QPointer<frmGameLineups> shownWindow(&window);
            act([shownWindow, name, row, roster] {
                if (!shownWindow)
                    return;
                // The tab is switched before rosterShown is called, so the drag starts from the
                // roster this name was chosen from.
                shownWindow->tabRoster->setCurrentIndex(int(roster));
                dragToLineup(*shownWindow, rosterShown(*shownWindow), name, row);
            });
            return true;
        }

    // The pitcher gone, or one who must come out: a rested man from the bullpen.
    const bool pitcherGone = useDH ? cell(window, LineupPitcherRow, LineupNameCol).isEmpty() : [&] {
        // Without the DH the pitcher is one of the nine batters, so he is gone when no slot has
        // position P.
        for (int row = 1; row <= 9; ++row)
            if (cell(window, row, LineupPosCol) == QLatin1String("P"))
                return false;
        return true;
    }();
    // The man who must go is the last one used (the window may already show his successor).
    const bool mustGo = next.kind == NextInput::Kind::LineupChange && next.reason == LineupChangeReason::PitcherLimit
        && !team.UsedPitchers.empty() && team.UsedPitchers.back().MustBeReplaced
        && cell(window, LineupPitcherRow, LineupNameCol) == team.UsedPitchers.back().PitcherName.trimmed();
    if (pitcherGone || mustGo) {
        // If no rested pitcher is found the name is empty, bringInPitcher returns false, and the
        // positions below are not tried.
        return bringInPitcher(
            window, pitcherName(team, restedPitcher(team, {}, resting(team))), QStringLiteral("reliever"));
    }

    // A player without a fielding position takes the one nobody holds.
    QStringList open = FieldingPositions;
    // Either way nine positions stand open for nine slots.
    if (useDH)
        open << QStringLiteral("DH");
    else
        open << QStringLiteral("P");
    int unplaced = 0;
    // Each slot strikes its position off the list, so a second holder of the same one no longer
    // finds it and counts as unplaced. With CF in slots 7 and 8 and nobody in RF, slot 8 is
    // unplaced and RF stays open. When several are unplaced the last one is kept.
    for (int row = 1; row <= 9; ++row) {
        const QString position = cell(window, row, LineupPosCol);
        if (open.contains(position))
            open.removeOne(position);
        else
            unplaced = row;
    }
    // The position must be among the choices cmbPos offers at this moment; otherwise nothing is
    // pressed and the step returns false.
    if (unplaced != 0 && !open.isEmpty() && window.cmbPos->findText(open.front()) >= 0) {
        const QString position = open.front();
        journal_.write(QStringLiteral("press"),
            QStringLiteral("frmGameLineups position %1 for slot %2").arg(position).arg(unplaced));
        QPointer<frmGameLineups> shownWindow(&window);
        act([shownWindow, position, unplaced] {
            if (!shownWindow)
                return;
            // The slot's position cell becomes current before the choice is made, so that the
            // choice applies to this slot.
            shownWindow->grdLineups->setCurrentIndex(shownWindow->grdLineups->model()->index(unplaced, LineupPosCol));
            const int index = shownWindow->cmbPos->findText(position);
            shownWindow->cmbPos->setCurrentIndex(index);
            // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so
            // the signal is sent by hand.
            emit shownWindow->cmbPos->activated(index);
        });
        return true;
    }
    return false;
}

// Acts from the planned inning on, not only in it, and a plan of 0 or less turns it off. The side
// in the field must be managed by this copy and have a suitable pitcher ready, or the window would
// be opened for nothing.
bool CopyRobot::reliefStep(QWidget& screen)
{
    auto* game = qobject_cast<frmGame*>(&screen);
    const GameState& state = program_.game;
    if (plan_.relieveInInning <= 0 || relieverSent_ || !game || state.Inning < plan_.relieveInInning
        || state.play.SheetCode != ChartSheet::Pitcher || !game->engine().seams().net->manages(state.fieldingSide())
        || !game->cmdPlay->isEnabled()
        || restedPitcher(state.fielding(), QStringLiteral("R"), resting(state.fielding())) == 0)
        return false;
    // The lineup button serves the side the grid shows.
    if (game->gridShowsVisitor() != (state.fieldingSide() == Side::Visitor))
        return press(game->chkOpp, QStringLiteral("frmGame"));
    // Turning the grid to the other side used up a call without setting relieverSent_, so a later
    // call arrives here. The flag is set only after a successful press, and a failed one is tried
    // again.
    if (!press(game->chkLineup, QStringLiteral("frmGame")))
        return false;
    relieverSent_ = true;
    return true;
}

bool CopyRobot::relieverStep(frmGameLineups& window)
{
    if (!relieverSent_ || relieverIn_ || !window.gameScreen() || window.resumeFace())
        return false;
    // Set before the pitcher is looked up, so there is one attempt even if nobody is found.
    relieverIn_ = true;
    const GameSide& team = program_.game.side(window.sideShown());
    return bringInPitcher(
        window, pitcherName(team, restedPitcher(team, QStringLiteral("R"), resting(team))), QStringLiteral("relief"));
}

// Shared by changeStep and relieverStep; why only words the journal entry. An empty name returns
// false before anything is journaled.
bool CopyRobot::bringInPitcher(frmGameLineups& window, const QString& name, const QString& why)
{
    if (name.isEmpty())
        return false;
    journal_.write(QStringLiteral("press"), QStringLiteral("frmGameLineups %1 %2").arg(why, name));
    QPointer<frmGameLineups> shownWindow(&window);
    act([shownWindow, name] {
        if (!shownWindow)
            return;
        shownWindow->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
        dragToLineup(*shownWindow, rosterShown(*shownWindow), name, LineupPitcherRow);
    });
    return true;
}

// Works across many calls: ask for control, turn the grid to the side at bat, open the lineup
// window, leave the stages to pinchHitterStep, and give control back once pinchStage_ reaches 3.
bool CopyRobot::pinchStep(QWidget& screen)
{
    auto* game = qobject_cast<frmGame*>(&screen);
    if (!game)
        return false;
    NetLink& net = *game->engine().seams().net;
    // Game control taken for the pinch hitter goes back once he is in.
    if (pinchStage_ >= 3 && !pinchControlReturned_ && net.holdsControl() && usable(game->chkInternetControl)
        && game->chkInternetControl->text().startsWith(QLatin1String("Return"))) {
        // Marked before the press, so control is returned at most once.
        pinchControlReturned_ = true;
        return press(game->chkInternetControl, QStringLiteral("frmGame"));
    }
    const GameState& state = program_.game;
    if (plan_.pinchInInning <= 0 || pinchSent_ || state.Inning < plan_.pinchInInning
        || !net.manages(state.battingSide()) || state.play.SheetCode != ChartSheet::Pitcher
        || benchBatter(state.batting()) == 0)
        return false;
    // Without the DH he waits for the pitcher's turn at bat (any batter's from the ninth on).
    const LineupDetails& lineup = state.batting().LineupDetails;
    const bool pitcherUp = lineup.Position[lineup.BatterUp].trimmed() == QLatin1String("P");
    // The fallback is the later of the ninth and three innings past the plan: a plan of 5 gives
    // max(9, 8) = 9, a plan of 8 gives max(9, 11) = 11.
    if (!program_.pregame.UseDH && !pitcherUp && state.Inning < std::max(9, plan_.pinchInInning + 3))
        return false;
    // The side in the field throws at the pitcher's chart: the side at bat asks for game control.
    if (!net.holdsControl()) {
        // Control is asked for once; until it is held, later calls end here and wait.
        if (pinchControlAsked_ || !usable(game->chkInternetControl))
            return false;
        pinchControlAsked_ = true;
        return press(game->chkInternetControl, QStringLiteral("frmGame"));
    }
    if (game->gridShowsVisitor() != (state.battingSide() == Side::Visitor))
        return press(game->chkOpp, QStringLiteral("frmGame"));
    if (!press(game->chkLineup, QStringLiteral("frmGame")))
        return false;
    pinchSent_ = true;
    return true;
}

// Stage 0 drags the batter in, stage 1 gives him position PH, and stage 2 records the slot and
// presses cmdPlay. The stage moves on before its action, so none is repeated and the next call
// sees what the last one left.
bool CopyRobot::pinchHitterStep(frmGameLineups& window)
{
    if (!pinchSent_ || pinchStage_ >= 3 || !window.gameScreen() || window.resumeFace())
        return false;
    const GameSide& team = program_.game.side(window.sideShown());
    // The same number indexes the lineup's arrays and names the grid's row.
    const int up = team.LineupDetails.BatterUp;
    QPointer<frmGameLineups> shownWindow(&window);
    if (pinchStage_ == 0) {
        const QString name = batterName(team, benchBatter(team));
        if (name.isEmpty()) {
            // An empty bench jumps to the final stage, which also lets pinchStep hand control
            // back.
            pinchStage_ = 3;
            return false;
        }
        journal_.write(QStringLiteral("press"),
            QStringLiteral("frmGameLineups pinch hitter %1 for %2 in slot %3")
                .arg(name, team.LineupDetails.PlayerName[up].trimmed())
                .arg(up));
        pinchStage_ = 1;
        act([shownWindow, name, up] {
            if (!shownWindow)
                return;
            shownWindow->tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
            dragToLineup(*shownWindow, rosterShown(*shownWindow), name, up);
        });
        return true;
    }
    if (pinchStage_ == 1) {
        pinchStage_ = 2;
        // Records what the slot shows after the drag and before the position is chosen, so the
        // journal tells whether the batter went in.
        journal_.write(QStringLiteral("press"),
            QStringLiteral("frmGameLineups slot %1 shows %2 %3, position PH")
                .arg(up)
                .arg(cell(window, up, LineupNameCol), cell(window, up, LineupPosCol)));
        act([shownWindow, up] {
            if (!shownWindow)
                return;
            shownWindow->grdLineups->setCurrentIndex(shownWindow->grdLineups->model()->index(up, LineupPosCol));
            const int index = shownWindow->cmbPos->findText(QStringLiteral("PH"));
            // If PH is not offered the position stays as it is; the stage has already moved on, so
            // the next call still finishes.
            if (index < 0)
                return;
            shownWindow->cmbPos->setCurrentIndex(index);
            emit shownWindow->cmbPos->activated(index);
        });
        return true;
    }
    pinchStage_ = 3;
    if (qEnvironmentVariableIsSet("NET_COPY_PICTURES"))
        window.grab().save(prefix() + QStringLiteral("-pinch-hitter.png"));
    journal_.write(QStringLiteral("press"),
        QStringLiteral("frmGameLineups slot %1 now %2 %3")
            .arg(up)
            .arg(cell(window, up, LineupNameCol), cell(window, up, LineupPosCol)));
    return press(window.cmdPlay, QStringLiteral("frmGameLineups"));
}
