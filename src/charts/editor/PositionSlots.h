// The "Pos 1".."Pos 8" entries of the chart editor's player panel: a position with its defensive
// rating and error letter each.
#pragma once

#include "league/seasons/ActionResult.h"

#include <QString>

#include <optional>
#include <span>

struct PositionSlot {
    QString position; // as stored: "P ", "C ", "1B" .. "RF"; empty or blank for no position
    std::optional<int> rating; // nothing while the rating box shows its heading
    QString errorLetter; // empty while the error box shows its heading

    bool empty() const { return position.trimmed().isEmpty(); }
    bool operator==(const PositionSlot&) const = default;
};

// The later entries move up one from `from`, and the last slot is left empty: choosing "Pos" in
// a slot or deleting its entries.
void shiftSlotsUp(std::span<PositionSlot> entries, size_t from);

// A slot with a position needs its rating and its letter, as Save asks before anything is
// written: "Please select Defensive Rating for position" or "Please select Error Rating for
// position", with the slot's rating or error box to focus ("cmbDR<n>" / "cmbER<n>").
ActionResult checkPositionSlots(std::span<const PositionSlot> entries);

// The stored form of a slot: a slot without a position is two blanks, rating 0 and letter "0".
struct StoredSlot {
    QString position;
    qint16 rating = 0;
    QString errorLetter;
};
StoredSlot storedSlot(const PositionSlot& slot);
