// One field value as the database layer reads and binds it; a Null is a state of its own.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <concepts>
#include <cstdint>
#include <variant>
#include <vector>

// A Null read from a stored field: the error its use raises names the field and its file. The text
// is kept for the whole run (one for each field of each file), so a Null copies as cheaply as any.
struct NullRead {
    const QString* error = nullptr;
    bool operator==(const NullRead&) const { return true; }
};

class Value {
public:
    Value() = default; // Null
    Value(std::nullptr_t) { }
    Value(bool flag)
        : data_(qint64(flag ? 1 : 0))
    {
    }
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T number)
        : data_(qint64(number))
    {
    }
    Value(double number)
        : data_(number)
    {
    }
    Value(float number)
        : data_(double(number))
    {
    }
    Value(const QString& text)
        : data_(text)
    {
    }
    Value(QStringView text)
        : data_(text.toString())
    {
    }
    Value(const char* text)
        : data_(QString::fromUtf8(text))
    {
    }
    Value(const QDate& date);
    Value(const QDateTime& dateTime);
    Value(const QByteArray& bytes)
        : data_(bytes)
    {
    }

    // A Null whose use raises DbError(NullValue) with that text.
    static Value nullRead(const QString* error);

    bool isNull() const
    {
        return std::holds_alternative<std::monostate>(data_) || std::holds_alternative<NullRead>(data_);
    }
    bool isText() const { return std::holds_alternative<QString>(data_); }
    bool isNumber() const { return std::holds_alternative<qint64>(data_) || std::holds_alternative<double>(data_); }
    bool isWholeNumber() const { return std::holds_alternative<qint64>(data_); }

    // Conversions raise DbError: NullValue for a Null, TypeMismatch for text that is no
    // number, Overflow for a number outside the target's range. Fractions round half to even.
    qint64 toInt64() const;
    qint32 toLong() const;
    qint16 toInteger() const;
    quint8 toByte() const;
    double toDouble() const;
    // -1 for a true (non-zero) value, 0 for false.
    qint16 toFlag() const;
    bool toBool() const { return toFlag() != 0; }
    // Text of the value; a Null gives an empty text. Numbers are written with a decimal point.
    QString toText() const;
    // Text of the value where a Null is an error: raises DbError(NullValue).
    QString toRequiredText() const;
    // True for a Null or an empty text.
    bool isNullOrEmpty() const { return isNull() || (isText() && std::get<QString>(data_).isEmpty()); }
    QByteArray toBytes() const;
    QDateTime toDateTime() const;

    // The value, or the fallback when the value is Null (or empty text, when asked).
    Value orIfNull(const Value& fallback) const { return isNull() ? fallback : *this; }

    const auto& variant() const { return data_; }
    // Every Null equals every other, wherever it was read.
    bool operator==(const Value& other) const;

private:
    [[noreturn]] void raiseNull() const;

    std::variant<std::monostate, qint64, double, QString, QByteArray, NullRead> data_;
};

using Params = std::vector<Value>;

// Text of a date and time as the database stores it.
QString dateTimeStorageText(const QDateTime& dateTime);
