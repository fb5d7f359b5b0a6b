// Conversions of field values with the original engine's rules.
#include "platform/db/Value.h"

#include "platform/db/DbError.h"

#include <cmath>
#include <limits>

namespace {

double parseNumber(const QString& text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    const double number = trimmed.toDouble(&ok);
    if (!ok)
        throw DbError(DbErrorCode::TypeMismatch, QStringLiteral("Type mismatch: \"%1\"").arg(text));
    return number;
}

template <typename T> T checkedWhole(const Value& value)
{
    const qint64 number = value.toInt64();
    if (number < qint64(std::numeric_limits<T>::min()) || number > qint64(std::numeric_limits<T>::max()))
        throw DbError(DbErrorCode::Overflow, QStringLiteral("Overflow: %1").arg(number));
    return T(number);
}

} // namespace

Value::Value(const QDate& date)
    : data_(date.isValid() ? dateTimeStorageText(date.startOfDay()) : QString())
{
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

bool Value::operator==(const Value& other) const
{
    if (isNull() || other.isNull())
        return isNull() && other.isNull();
    return data_ == other.data_;
}

void Value::raiseNull() const
{
    if (const auto* read = std::get_if<NullRead>(&data_); read && read->error)
        throw DbError::naming(DbErrorCode::NullValue, *read->error);
    throw DbError(DbErrorCode::NullValue, QString::fromLatin1(BareNullMessage));
}

QString dateTimeStorageText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

qint64 Value::toInt64() const
{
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
    const double rounded = std::nearbyint(number);
    if (!std::isfinite(rounded) || std::fabs(rounded) > 9.2e18)
        throw DbError(DbErrorCode::Overflow, QStringLiteral("Overflow"));
    return qint64(rounded);
}

qint32 Value::toLong() const
{
    return checkedWhole<qint32>(*this);
}

qint16 Value::toInteger() const
{
    return checkedWhole<qint16>(*this);
}

quint8 Value::toByte() const
{
    return checkedWhole<quint8>(*this);
}

double Value::toDouble() const
{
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
    if (const auto* text = std::get_if<QString>(&data_))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&data_))
        return QString::number(*whole);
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
    if (const auto* bytes = std::get_if<QByteArray>(&data_))
        return *bytes;
    return toText().toUtf8();
}

QDateTime Value::toDateTime() const
{
    if (isNull())
        raiseNull();
    const QString text = toText();
    QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!parsed.isValid())
        parsed = QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    if (!parsed.isValid())
        throw DbError(DbErrorCode::TypeMismatch, QStringLiteral("Not a date: \"%1\"").arg(text));
    return parsed;
}
