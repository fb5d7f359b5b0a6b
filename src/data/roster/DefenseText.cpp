// A player's fielding positions read from his row, and the defence text built from them.
#include "data/roster/DefenseText.h"

#include "platform/db/Recordset.h"

// Turns one numbered slot of a player's row into a DefenseSlot, and that slot into its piece of a
// defence text. readOwnPositions calls the two in turn for each slot and joins the pieces of the
// filled ones. It then cuts two characters, so each piece must end in exactly ", ".
DefenseSlot readPositionSlot(const Recordset& rs, int slot)
{
    DefenseSlot result;
    const Value& code = rs[QStringLiteral("Pos%1").arg(slot)];
    // Leaving before the rating is read lets an empty slot have a Null rating.
    if (code.isNull() || code.toText().trimmed().isEmpty())
        return result;
    result.filled = true;
    result.position = fixedText(code.toText(), 2);
    result.rating = rs[QStringLiteral("Pos%1Rating").arg(slot)].toInteger();
    const Value& letter = rs[QStringLiteral("Pos%1ErrorRating").arg(slot)];
    result.errorRating = letter.isNull() ? QStringLiteral("V") : fixedText(letter.toText(), 1);
    return result;
}

QString slotDefenseText(const DefenseSlot& slot, qint16 catcherIRating, qint16 catcherORating, qint16 useErrorRatings)
{
    QString text = slot.position + signedRatingText(slot.rating);
    const bool catcher = slot.position == QLatin1String("C ");
    if (catcher && catcherIRating == -1)
        text += QLatin1String("(I)");
    if (catcher && catcherORating == -1)
        text += QLatin1String("(O)");
    if (useErrorRatings == -1)
        text += slot.errorRating;
    return text + QLatin1String(", ");
}
