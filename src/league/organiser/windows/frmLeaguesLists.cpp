// The league organiser's division lists: picking a team, carrying it to another division, and
// opening a team by a double click.
#include "league/organiser/windows/DivisionList.h"
#include "league/organiser/windows/frmLeagues.h"
#include "program/Program.h"
#include "ui/services/SoundPlayback.h"

#include <QApplication>
#include <QLineEdit>

// Picks, carries and opens teams across the division lists, where a division index counts from 1
// and its slot in lstDiv and DragFromDiv is one less. A press puts the team's text in txtItem, its
// ID in SelectedTeamIdx and a mark in DragFromDiv; the release finds the list under the pointer
// and hands it to dropOn, which moves the row. A click or double click makes the team the
// program's current one.
void frmLeagues::listClicked(int divIdx)
{
    DivisionList* clicked = lstDiv[divIdx - 1];
    SelectedListIndex = clicked->currentRow();
    if (SelectedListIndex < 0)
        return;
    SelectedTeamIdx = clicked->currentItem()->data(Qt::UserRole).toInt();
    pickedTeamIdx_ = SelectedTeamIdx;
    program_.roster.CurrentTeamIdx = SelectedTeamIdx;
    for (DivisionList* list : lstDiv) {
        if (list == clicked)
            continue;
        list->clearSelection();
        // clearSelection leaves Qt's current item in place, and listPressed and dropOn both read
        // currentItem, so it is dropped too.
        list->setCurrentItem(nullptr);
        DragFromDiv[list->divIdx() - 1] = 0;
    }
}

void frmLeagues::listPressed(int divIdx)
{
    DivisionList* list = lstDiv[divIdx - 1];
    txtItem->setText(list->currentItem() ? list->currentItem()->text() : QString());
    if (txtItem->text().isEmpty())
        return;
    // Qt stacks override cursors and endCarry pops one, so a second press during a carry must not
    // push another.
    if (!carrying_) {
        QApplication::setOverrideCursor(Qt::DragMoveCursor);
        carrying_ = true;
    }
    SelectedListIndex = list->currentRow();
    SelectedTeamIdx = list->currentItem()->data(Qt::UserRole).toInt();
    DragFromDiv[divIdx - 1] = -1;
}

void frmLeagues::listReleased(QPoint globalPos)
{
    // Ended before the search, so the cursor comes back even when the button goes up outside the
    // lists.
    endCarry();
    // The list under the pointer, whichever list the button went down on.
    for (QWidget* under = childAt(mapFromGlobal(globalPos)); under; under = under->parentWidget()) {
        if (auto* list = qobject_cast<DivisionList*>(under)) {
            dropOn(list->divIdx());
            return;
        }
        if (under == this)
            return;
    }
}

void frmLeagues::endCarry()
{
    if (carrying_) {
        QApplication::restoreOverrideCursor();
        carrying_ = false;
    }
}

void frmLeagues::dropOn(int divIdx)
{
    DivisionList* target = lstDiv[divIdx - 1];
    const QString carried = txtItem->text();
    if (SelectedTeamIdx == 0 || carried.isEmpty())
        return;
    // Released where it was pressed: a plain click.
    if (target->currentItem() && target->currentItem()->text() == carried)
        return;
    if (!program_.settings.LeagueOrgDropSound.isEmpty() && program_.settings.MiscSounds != 0)
        PlaySoundFile(program_, program_.settings.LeagueOrgDropSound, 0);

    auto* item = new QListWidgetItem(carried, target);
    item->setData(Qt::UserRole, SelectedTeamIdx);
    for (DivisionList* source : lstDiv) {
        qint16& flag = DragFromDiv[source->divIdx() - 1];
        if (flag == 0)
            continue;
        // Appending to another list does not shift this one's rows. takeItem gives up ownership,
        // hence the delete.
        if (source != target && SelectedListIndex >= 0 && SelectedListIndex < source->count())
            delete source->takeItem(SelectedListIndex);
        flag = 0;
        break;
    }
    markChanged();
    txtItem->clear();
    SelectedTeamIdx = 0;
}

void frmLeagues::listDoubleClicked(int divIdx)
{
    DivisionList* list = lstDiv[divIdx - 1];
    // A release after the double click then finds no text in dropOn and moves nothing.
    txtItem->clear();
    if (!list->currentItem())
        return;
    SelectedListIndex = list->currentRow();
    SelectedTeamIdx = list->currentItem()->data(Qt::UserRole).toInt();
    pickedTeamIdx_ = SelectedTeamIdx;
    program_.roster.CurrentTeamIdx = SelectedTeamIdx;
    openTeamManagement();
}
