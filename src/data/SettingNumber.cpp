// Stored settings read as numbers the program can use.
#include "data/SettingNumber.h"

#include "platform/db/DbError.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts a stored value and clamps it to the caller's range. Where the conversion ends in a type
// mismatch or an overflow, the shipped value is returned instead and one line is added to the
// caller's list; other database errors pass through.
QString unreadableLine(const QString& name, const Value& stored, const QString& used)
{
    return QStringLiteral("%1 holds \"%2\", which is no number; %3 is used").arg(name, stored.toText(), used);
}

bool unreadableNumber(const DbError& error)
{
    return error.code() == DbErrorCode::TypeMismatch || error.code() == DbErrorCode::Overflow;
}

} // namespace

qint64 settingNumber(
    const Value& stored, qint64 shipped, qint64 low, qint64 high, const QString& name, QStringList& unreadable)
{
    try {
        // Clamping adds no line: with a range of 1 to 10, a stored 50 gives 10 unreported.
        return std::clamp(stored.toInt64(), low, high);
    } catch (const DbError& error) {
        if (!unreadableNumber(error))
            throw;
        unreadable << unreadableLine(name, stored, QString::number(shipped));
        return shipped;
    }
}

double settingFraction(
    const Value& stored, double shipped, double low, double high, const QString& name, QStringList& unreadable)
{
    try {
        const double number = stored.toDouble();
        // NaN or infinity skips this return and reaches the fallback below the try.
        if (std::isfinite(number))
            return std::clamp(number, low, high);
    } catch (const DbError& error) {
        if (!unreadableNumber(error))
            throw;
    }
    unreadable << unreadableLine(name, stored, QString::number(shipped));
    return shipped;
}
