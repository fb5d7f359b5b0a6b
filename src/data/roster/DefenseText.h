// A player's fielding positions read from his row, and the defence text built from them.
#pragma once

#include "state/roster/FieldReads.h"

#include <QString>

#include <cstdint>

class Recordset;

struct DefenseSlot {
    QString position = QStringLiteral("  "); // two characters; two blanks when empty
    qint16 rating = 0;
    QString errorRating = QStringLiteral(" "); // "V" for a filled slot whose letter is Null
    bool filled = false;
};

// Slot `slot` (1-based) of the current row: the fields PosN, PosNRating and PosNErrorRating.
// A slot is filled when PosN holds more than blanks; its rating must then hold a value.
DefenseSlot readPositionSlot(const Recordset& rs, int slot);

// One slot's part of a defence text: "SS+2B, ", "C -1(I)(O)A, ", "2B , ".
QString slotDefenseText(const DefenseSlot& slot, qint16 catcherIRating, qint16 catcherORating, qint16 useErrorRatings);

// Reads the position slots of the current row into the player's Position, PositionRating and
// ErrorRating (as many slots as the record has), sets PositionCount to the filled ones and, when
// any is filled, DefText to their texts joined ("SS+2B, 2B C").
template <typename Record>
void readOwnPositions(
    const Recordset& rs, Record& player, qint16 catcherIRating, qint16 catcherORating, qint16 useErrorRatings)
{
    QString text;
    quint8 count = 0;
    for (size_t n = 0; n < player.Position.size(); ++n) {
        const DefenseSlot slot = readPositionSlot(rs, int(n) + 1);
        player.Position[n] = slot.position;
        player.PositionRating[n] = slot.rating;
        player.ErrorRating[n] = slot.errorRating;
        if (!slot.filled)
            continue;
        ++count;
        text += slotDefenseText(slot, catcherIRating, catcherORating, useErrorRatings);
    }
    player.PositionCount = count;
    if (!text.isEmpty())
        player.DefText = text.chopped(2);
}
