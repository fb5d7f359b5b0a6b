// The lineup window's editing: drags out of the roster grids and between lineup slots, the drop
// highlight, Del and the position list, each handed to the lineup editing logic.
#include "game/windows/frmGameLineups.h"

#include "game/lineup/InGameChange.h"
#include "game/lineup/LineupGrid.h"
#include "game/setup/LineupDetailsBuild.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"
#include "ui/services/SoundPlayback.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Both conditions must hold for a sound to play: a sound name is set and MiscSounds is not zero.
void playIfOn(Program& program, const QString& sound)
{
    if (!sound.isEmpty() && program.settings.MiscSounds != 0)
        PlaySoundFile(program, sound, 0);
}

// The lineup row under a point of the screen; 0 when the point is not over the lineup grid.
int lineupRowAt(GridView* grid, const QPoint& global)
{
    const QPoint at = grid->viewport()->mapFromGlobal(global);
    // Callers read 0 as "no slot": dragMoved then highlights nothing, and dragReleased drops
    // nothing.
    if (!grid->viewport()->rect().contains(at))
        return 0;
    return LineupDropRow(at.y(), grid->rowHeight(1));
}

} // namespace

// Returns true for Del on the lineup grid alone, so the grid itself does not act on that key.
// Mouse events serve the drag and then still go on to the watched widget.
bool frmGameLineups::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdLineups && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deletePressed();
        return true;
    }
    if (drag_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The widget that took the press keeps receiving the moves while the button is down, even
        // over another grid. Its own coordinates mean nothing there, so the point is passed on in
        // screen coordinates.
        const QPoint global = static_cast<QWidget*>(watched)->mapToGlobal(mouse->position().toPoint());
        if (event->type() == QEvent::MouseMove)
            dragMoved(global);
        else
            dragReleased(global);
    }
    return QWidget::eventFilter(watched, event);
}

void frmGameLineups::lineupGridPressed(int row, int col)
{
    // Comes before the column test, so that a press in any column clears a drag left over from
    // earlier.
    endDrag();
    if (col != LineupLabelCol)
        return;
    const LineupEdit edit{program_.game, state_, program_.pregame.UseDH};
    drag_ = LineupDragStart(edit, row);
}

// The old highlight is cleared while highlightedRow_ still names it, then the field takes the new
// row. Moving from row 3 to row 4 resets with 3, stores 4 and colours 4; moving off the grid
// stores 0 and colours nothing.
void frmGameLineups::dragMoved(const QPoint& globalPos)
{
    GridModel& lineup = grdLineups->grid();
    ResetLineupGridColours(lineup, highlightedRow_);
    highlightedRow_ = lineupRowAt(grdLineups, globalPos);
    if (highlightedRow_ != 0)
        HighlightLineupRow(lineup, highlightedRow_);
}

// Needs a drag in progress, since drag_ is dereferenced unchecked; eventFilter tests it before
// calling.
void frmGameLineups::dragReleased(const QPoint& globalPos)
{
    const int row = lineupRowAt(grdLineups, globalPos);
    // A copy, because endDrag empties drag_ before the player is used.
    const DraggedPlayer player = *drag_;
    endDrag();
    // A player released on the slot it came from changes nothing. A player out of a roster grid
    // has originSlot 0, so no lineup row counts as its own.
    if (row == 0 || row == player.originSlot)
        return;
    dropOn(row, player);
}

void frmGameLineups::endDrag()
{
    drag_.reset();
    ResetLineupGridColours(grdLineups->grid(), highlightedRow_);
    highlightedRow_ = 0;
}

// With no current roster view the answer is false, the same as for a pitcher view.
bool frmGameLineups::rosterShowsBatters() const
{
    const auto current = rosterState_.current();
    return current && isBatterView(*current);
}

void frmGameLineups::rebuildDetails(Side side)
{
    // LookupSide is dereferenced only once inGameChange() has answered true, so the order of the
    // two tests matters.
    if (state_.inGameChange() && side == *state_.LookupSide)
        RebuildChangingSide(program_, side);
    else
        GetLineupDetails(program_, side);
}

void frmGameLineups::dropOn(int row, const DraggedPlayer& player)
{
    playIfOn(program_, program_.settings.LineupDropSound);
    LineupEdit edit{program_.game, state_, program_.pregame.UseDH};
    // The parts of the outcome are tested one by one. A refusal does not end the method: the grid
    // is shown again and the row selected either way.
    const EditOutcome outcome = DropOnLineup(edit, row, player, rosterShowsBatters());
    if (outcome.refusal)
        prompter_->inform(*outcome.refusal);
    if (outcome.newLineup) {
        // Blocked until the end of this block, so that clearing, filling and selecting do not set
        // off the list's own handlers as a user's choice would.
        const QSignalBlocker filling(cmbTeamLineups);
        lineupEntries_ = SavedLineupEntries(program_.game.side(edit.side()));
        cmbTeamLineups->clear();
        for (const SavedLineupEntry& entry : lineupEntries_)
            cmbTeamLineups->addItem(entry.text, entry.lineupID);
        // Selects the last entry: index 4 of five, or -1 (no selection) for an empty list.
        cmbTeamLineups->setCurrentIndex(cmbTeamLineups->count() - 1);
    }
    if (outcome.rebuildDetails)
        rebuildDetails(edit.side());
    showLineup();
    // The slot just dropped on becomes the current row, which is where deletePressed and
    // cmbPos_Click look for the slot to work on.
    grdLineups->setRow(row);
}

void frmGameLineups::deletePressed()
{
    if (grdLineups->col() != LineupNameCol)
        return;
    LineupEdit edit{program_.game, state_, program_.pregame.UseDH};
    // Tested before the sound, so that Del on a side with LineupIdx 0 stays silent and changes
    // nothing.
    if (edit.team().LineupIdx == 0)
        return;
    playIfOn(program_, program_.settings.LineupRemoveSound);
    const int row = grdLineups->row();
    if (DeleteFromLineup(edit, row).rebuildDetails)
        rebuildDetails(edit.side());
    showLineup();
    grdLineups->setRow(row);
}

void frmGameLineups::cmbPos_Click(int index)
{
    const int row = grdLineups->row();
    // The position list applies to rows from 1 up to the one before LineupPitcherRow.
    if (row < 1 || row >= LineupPitcherRow)
        return;
    const QString position = cmbPos->itemText(index);
    LineupEdit edit{program_.game, state_, program_.pregame.UseDH};
    // The question is put only when the choice is out of turn; any answer other than Yes takes the
    // whole change back.
    if (PinchHitterOutOfTurn(edit, row, position) && prompter_->ask(PinchHitterQuestion()) != PromptAnswer::Yes) {
        // No: the side goes back to where this change began, and nothing of it is recorded.
        RestoreLineupBackup(edit.game, edit.side());
        state_.clearChanges();
        showLineup();
        return;
    }
    const EditOutcome outcome = ChoosePosition(edit, row, position);
    if (outcome.refusal)
        prompter_->inform(*outcome.refusal);
    if (outcome.rebuildDetails)
        rebuildDetails(edit.side());
    showLineup();
    grdLineups->setRow(row);
}
