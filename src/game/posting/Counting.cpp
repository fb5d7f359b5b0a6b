// Counting into stored totals.
#include "game/posting/Counting.h"

#include "platform/db/DbError.h"

#include <QString>

#include <limits>

// Checks a 64-bit value against the range of the field it is meant for and raises an overflow
// naming the field and the value; the caller does the sum in 64 bits first, so it cannot wrap
// before the check.
void requireFits(std::int64_t value, FieldWidth width, const char* field)
{
    bool fits = true;
    switch (width) {
    case FieldWidth::Byte:
        fits = value >= 0 && value <= 255;
        break;
    case FieldWidth::Integer:
        fits = value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
        break;
    case FieldWidth::Long:
        fits = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
        break;
    }
    if (!fits)
        throw DbError(DbErrorCode::Overflow,
            QStringLiteral("Overflow: %1 would hold %2").arg(QString::fromLatin1(field)).arg(value));
}
