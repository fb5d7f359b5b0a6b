// Conversions of field values with the original engine's rules.
#include "platform/db/Value.h"

#include "platform/db/DbError.h"
#include "platform/db/MissingField.h"

#include <cmath>
#include <limits>

namespace {

// Surrounding blanks are ignored, but the error quotes the text untrimmed. The decimal sign is a
// point whatever the locale: " 1.5 " reads as 1.5, while "1,5" and an empty text raise
// TypeMismatch.
double parseNumber(const QString& text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    const double number = trimmed.toDouble(&ok);
    if (!ok)
        throw DbError(DbErrorCode::TypeMismatch, QStringLiteral("Type mismatch: \"%1\"").arg(text));
    return number;
}

template <typename T> T checkedWhole(qint64 number)
{
    // The range is compared in 64 bits, before narrowing could wrap the number: for qint16, 32767
    // passes and 32768 raises Overflow.
    if (number < qint64(std::numeric_limits<T>::min()) || number > qint64(std::numeric_limits<T>::max()))
        throw DbError(DbErrorCode::Overflow, QStringLiteral("Overflow: %1").arg(number));
    return T(number);
}

// What a numeric field holds that cannot be read as the number asked for.
QString heldText(const Value& stored)
{
    if (std::holds_alternative<QByteArray>(stored.variant()))
        return QStringLiteral("bytes");
    if (stored.isText())
        return stored.toText().isEmpty() ? QStringLiteral("an empty text") : quotedWord(stored.toText());
    return stored.toText();
}

} // namespace

Value::Value(const QDate& date)
    : data_(date.isValid() ? dateTimeStorageText(date.startOfDay()) : QString())
{
    // The initializer leaves an empty text for an invalid date, which would count as a value; this
    // turns it into a Null.
    if (!date.isValid())
        data_ = std::monostate{};
}

Value::Value(const QDateTime& dateTime)
{
    if (dateTime.isValid())
        data_ = dateTimeStorageText(dateTime);
}

Value Value::nullRead(const QString* error)
{
    Value value;
    value.data_ = NullRead{error};
    return value;
}

Value Value::numberFieldRead(const Value& stored, const QString* where)
{
    // A Null keeps its own error, and a value already wrapped is not wrapped again. So `stored` is
    // never a Null or another wrapper, which lets variant() and heldText() unwrap just one level.
    if (stored.isNull() || stored.fieldRead() || !where)
        return stored;
    Value value;
    value.data_ = std::make_shared<const NumberFieldRead>(NumberFieldRead{stored, where});
    return value;
}

// Runs the conversion on the wrapped value, which is itself unwrapped, so calling the same method
// again ends after one step. The return type is deduced, so this body must stand before the
// conversions that use it.
template <typename Conversion> auto Value::namingTheField(Conversion convert) const
{
    const NumberFieldRead& read = *fieldRead();
    try {
        return convert(read.stored);
    } catch (const DbError& error) {
        if (error.code() == DbErrorCode::TypeMismatch)
            throw DbError::naming(error.code(),
                QStringLiteral("Type mismatch: %1 holds %2 where a number belongs: restore it from a backup")
                    .arg(*read.where, heldText(read.stored)));
        if (error.code() == DbErrorCode::Overflow)
            throw DbError::naming(error.code(),
                QStringLiteral("Overflow: %1 holds %2, a number out of range for it: restore it from a backup")
                    .arg(*read.where, heldText(read.stored)));
        throw;
    }
}

bool Value::operator==(const Value& other) const
{
    // Nulls are settled first because a bare Null and a NullRead are different alternatives of the
    // variant. Beyond that the alternatives must match too: a whole 1 does not equal a real 1.0.
    if (isNull() || other.isNull())
        return isNull() && other.isNull();
    return variant() == other.variant();
}

void Value::raiseNull() const
{
    // A Null read from a field carries its own message; one made in code has no such text and gets
    // the general one.
    if (const auto* read = std::get_if<NullRead>(&data_); read && read->error)
        throw DbError::naming(DbErrorCode::NullValue, *read->error);
    throw DbError(DbErrorCode::NullValue, QString::fromLatin1(BareNullMessage));
}

// Milliseconds and the time zone are not written, so they are lost on the way through the
// database. toDateTime() reads this same pattern back.
QString dateTimeStorageText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

qint64 Value::toInt64() const
{
    if (fieldRead())
        return namingTheField([](const Value& stored) { return stored.toInt64(); });
    if (isNull())
        raiseNull();
    if (const auto* whole = std::get_if<qint64>(&data_))
        return *whole;
    double number = 0;
    if (const auto* real = std::get_if<double>(&data_))
        number = *real;
    else if (const auto* text = std::get_if<QString>(&data_))
        number = parseNumber(*text);
    else
        throw DbError(DbErrorCode::TypeMismatch, QStringLiteral("Type mismatch"));
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(number);
    // The limit lies just under 2^63, about 9.223e18, since casting a double beyond the range of
    // qint64 is undefined. Infinity and NaN are stopped here as well.
    if (!std::isfinite(rounded) || std::fabs(rounded) > 9.2e18)
        throw DbError(DbErrorCode::Overflow, QStringLiteral("Overflow"));
    return qint64(rounded);
}

qint32 Value::toLong() const
{
    // The wrapper is handled here and not left to toInt64(), because checkedWhole() runs after
    // that call: a stored 3000000000 passes as 64 bits, and its Overflow for qint32 would not name
    // the field. toInteger() and toByte() do the same for their ranges.
    if (fieldRead())
        return namingTheField([](const Value& stored) { return stored.toLong(); });
    return checkedWhole<qint32>(toInt64());
}

qint16 Value::toInteger() const
{
    if (fieldRead())
        return namingTheField([](const Value& stored) { return stored.toInteger(); });
    return checkedWhole<qint16>(toInt64());
}

quint8 Value::toByte() const
{
    if (fieldRead())
        return namingTheField([](const Value& stored) { return stored.toByte(); });
    return checkedWhole<quint8>(toInt64());
}

double Value::toDouble() const
{
    if (fieldRead())
        return namingTheField([](const Value& stored) { return stored.toDouble(); });
    if (isNull())
        raiseNull();
    if (const auto* whole = std::get_if<qint64>(&data_))
        return double(*whole);
    if (const auto* real = std::get_if<double>(&data_))
        return *real;
    if (const auto* text = std::get_if<QString>(&data_))
        return parseNumber(*text);
    throw DbError(DbErrorCode::TypeMismatch, QStringLiteral("Type mismatch"));
}

qint16 Value::toFlag() const
{
    if (fieldRead())
        return namingTheField([](const Value& stored) { return stored.toFlag(); });
    if (const auto* text = std::get_if<QString>(&data_)) {
        const QString word = text->trimmed();
        if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || word.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            return -1;
        if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
            || word.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
            return 0;
    }
    return toDouble() != 0.0 ? -1 : 0;
}

QString Value::toText() const
{
    if (const NumberFieldRead* read = fieldRead())
        return read->stored.toText();
    if (const auto* text = std::get_if<QString>(&data_))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&data_))
        return QString::number(*whole);
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives 0.3. Reading the text back may
    // therefore not give the identical double.
    if (const auto* real = std::get_if<double>(&data_))
        return QString::number(*real, 'g', 15);
    if (const auto* bytes = std::get_if<QByteArray>(&data_))
        return QString::fromUtf8(*bytes);
    return QString();
}

QString Value::toRequiredText() const
{
    if (isNull())
        raiseNull();
    return toText();
}

QByteArray Value::toBytes() const
{
    if (const NumberFieldRead* read = fieldRead())
        return read->stored.toBytes();
    if (const auto* bytes = std::get_if<QByteArray>(&data_))
        return *bytes;
    // Anything but bytes gives the UTF-8 of its text: the number 12 becomes the two characters
    // "12", and a Null an empty array.
    return toText().toUtf8();
}

QDateTime Value::toDateTime() const
{
    if (isNull())
        raiseNull();
    const QString text = toText();
    QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A date without a time is taken as its midnight. Other forms, such as one with fractions of a
    // second, match neither pattern and raise TypeMismatch.
    if (!parsed.isValid())
        parsed = QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    if (!parsed.isValid())
        throw DbError(DbErrorCode::TypeMismatch, QStringLiteral("Not a date: \"%1\"").arg(text));
    return parsed;
}
