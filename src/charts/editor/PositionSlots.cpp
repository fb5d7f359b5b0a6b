// The position entries of the chart editor's player panel.
#include "charts/editor/PositionSlots.h"

namespace {

const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");

} // namespace

void shiftSlotsUp(std::span<PositionSlot> entries, size_t from)
{
    // This also covers an empty span, where back() below would have no element to refer to.
    if (from >= entries.size())
        return;
    for (size_t at = from; at + 1 < entries.size(); ++at)
        entries[at] = entries[at + 1];
    // After the move the last two slots hold the same entry, so the last one is cleared.
    entries.back() = {};
}

ActionResult checkPositionSlots(std::span<const PositionSlot> entries)
{
    // The first incomplete slot ends the check, and its rating is asked for before its letter. The
    // box number counts from 0, so the slot labelled "Pos 3" names cmbDR2 or cmbER2.
    for (size_t at = 0; at < entries.size(); ++at) {
        const PositionSlot& slot = entries[at];
        if (slot.empty())
            continue;
        if (!slot.rating)
            return ActionResult::refusal(QStringLiteral("Please select Defensive Rating for position"), EditorTitle,
                QStringLiteral("cmbDR%1").arg(at));
        if (slot.errorLetter.isEmpty())
            return ActionResult::refusal(QStringLiteral("Please select Error Rating for position"), EditorTitle,
                QStringLiteral("cmbER%1").arg(at));
    }
    return ActionResult::success();
}

StoredSlot storedSlot(const PositionSlot& slot)
{
    if (slot.empty())
        return {QStringLiteral("  "), 0, QStringLiteral("0")};
    // The position is padded or cut to exactly two characters, so "C" is stored as "C ". A missing
    // rating becomes 0 here, which is why checkPositionSlots has to run first.
    return {slot.position.leftJustified(2, u' ', true), qint16(slot.rating.value_or(0)), slot.errorLetter.left(1)};
}
