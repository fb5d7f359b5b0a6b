// A player's fielding positions read from his row, and the defence text built from them.
#pragma once

#include "data/roster/FieldReads.h"

#include <QString>

#include <array>
#include <cstdint>

class Recordset;

struct PositionSlot {
    QString position = QStringLiteral("  "); // two characters; two blanks when empty
    qint16 rating = 0;
    QString errorRating = QStringLiteral(" "); // "V" for a filled slot whose letter is Null
    bool filled = false;
};

// Slot `slot` (1-based) of the current row: the fields PosN, PosNRating and PosNErrorRating.
// A slot is filled when PosN holds more than blanks; its rating must then hold a value.
PositionSlot readPositionSlot(const Recordset& rs, int slot);

// One slot's part of a defence text: "SS+2B, ", "C -1(I)(O)A, ", "2B , ".
QString slotDefenseText(const PositionSlot& slot, qint16 catcherIRating, qint16 catcherORating, qint16 useErrorRatings);

struct SlotDefense {
    QString text; // the joined slot texts without the final ", "; empty when no slot is filled
    quint8 count = 0; // the number of filled slots
};

// Reads slots 1..N of the current row into the arrays and joins the filled ones' texts.
template <size_t N>
SlotDefense readPositions(const Recordset& rs, std::array<QString, N>& position, std::array<qint16, N>& rating,
    std::array<QString, N>& errorRating, qint16 catcherIRating, qint16 catcherORating, qint16 useErrorRatings)
{
    SlotDefense defense;
    for (size_t n = 0; n < N; ++n) {
        const PositionSlot slot = readPositionSlot(rs, int(n) + 1);
        position[n] = slot.position;
        rating[n] = slot.rating;
        errorRating[n] = slot.errorRating;
        if (!slot.filled)
            continue;
        ++defense.count;
        defense.text += slotDefenseText(slot, catcherIRating, catcherORating, useErrorRatings);
    }
    defense.text.chop(2);
    return defense;
}
