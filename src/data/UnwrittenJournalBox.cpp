// The message box of a journal that could not be written.
#include "data/UnwrittenJournalBox.h"

#include "data/UnwrittenJournal.h"
#include "platform/ui/MessageBoxes.h"
#include "program/Program.h"

// Turns what the journal left into a yes or no on whether the season may play, asking the user on
// the way. Nothing left answers true without a box, and refused entries alone get a plain message,
// as there is nothing to discard.
bool TellUnwrittenJournal(Program& program, Database& season, const UnwrittenJournal& left)
{
    if (!left.blocksPlay())
        return true;
    MessageBoxes& boxes = program.messages();
    const QString title = QLatin1String(UnwrittenJournalTitle);
    boxes.setDialogColors(DialogScheme::Warning);
    if (!left.discardable()) {
        boxes.msgBox(left.text(), MsgButtons::OKOnly, MsgIcon::Exclamation, title);
        return false;
    }
    // The 2 makes the second button, No, the default, so discarding takes a deliberate choice.
    if (boxes.msgBox(left.discardQuestion(), MsgButtons::YesNo, MsgIcon::Exclamation, title, 2) != MsgAnswer::Yes)
        return false;
    // The answer rests on this new result and no longer on `left`, because the discard may fail or
    // the retried write may leave something.
    const UnwrittenJournal still = DiscardDamagedJournalEntries(season, left);
    if (!still.blocksPlay())
        return true;
    boxes.setDialogColors(DialogScheme::Warning);
    boxes.msgBox(still.text(), MsgButtons::OKOnly, MsgIcon::Exclamation, title);
    return false;
}
