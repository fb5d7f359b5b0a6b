// One field value as the database layer reads and binds it; a Null is a state of its own.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <concepts>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

// A Null read from a stored field: the error its use raises names the field and its file. The text
// is kept for the whole run (one for each field of each file), so a Null copies as cheaply as any.
struct NullRead {
    const QString* error = nullptr;
    bool operator==(const NullRead&) const { return true; }
};

struct NumberFieldRead;

class Value {
public:
    using Data = std::variant<std::monostate, qint64, double, QString, QByteArray, NullRead,
        std::shared_ptr<const NumberFieldRead>>;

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
    // The stored value of a numeric field that no number of the field's kind reads from (a word, a
    // blob, a number beyond its range). It is that value in every way but one: its failure to
    // convert to a number names the field, `where` ("field T.N of the database file F").
    static Value numberFieldRead(const Value& stored, const QString* where);

    bool isNull() const
    {
        return std::holds_alternative<std::monostate>(data_) || std::holds_alternative<NullRead>(data_);
    }
    bool isText() const { return std::holds_alternative<QString>(variant()); }
    bool isNumber() const
    {
        return std::holds_alternative<qint64>(variant()) || std::holds_alternative<double>(variant());
    }
    bool isWholeNumber() const { return std::holds_alternative<qint64>(variant()); }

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
    bool isNullOrEmpty() const { return isNull() || (isText() && std::get<QString>(variant()).isEmpty()); }
    QByteArray toBytes() const;
    QDateTime toDateTime() const;

    // The value, or the fallback when the value is Null (or empty text, when asked).
    Value orIfNull(const Value& fallback) const { return isNull() ? fallback : *this; }

    // The value as stored, never a NumberFieldRead.
    const Data& variant() const;
    // Every Null equals every other, wherever it was read.
    bool operator==(const Value& other) const;

private:
    [[noreturn]] void raiseNull() const;
    const NumberFieldRead* fieldRead() const;
    template <typename Conversion> auto namingTheField(Conversion convert) const;

    Data data_;
};

struct NumberFieldRead {
    Value stored;
    const QString* where = nullptr; // kept for the whole run, as a NullRead's text
};

inline const NumberFieldRead* Value::fieldRead() const
{
    const auto* read = std::get_if<std::shared_ptr<const NumberFieldRead>>(&data_);
    return read ? read->get() : nullptr;
}

inline const Value::Data& Value::variant() const
{
    const NumberFieldRead* read = fieldRead();
    return read ? read->stored.data_ : data_;
}

using Params = std::vector<Value>;

// Text of a date and time as the database stores it.
QString dateTimeStorageText(const QDateTime& dateTime);
