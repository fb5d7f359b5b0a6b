// Assignment of values to typed fields.
#include "platform/db/FieldAssignment.h"

#include "platform/db/DbError.h"

namespace {

// Converts an assigned value to the form its field type stores, chosen by one switch over the
// types. A Null leaves before any conversion. Text is measured in whole characters, not UTF-16
// units, before it is accepted.
qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    // A surrogate pair moves i by two but count by one: a letter and one pair count 2, though
    // size() is 3. An unpaired surrogate counts as one.
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return count;
}

} // namespace

Value assignedFieldValue(FieldType type, int size, const Value& value)
{
    if (value.isNull())
        return value;
    switch (type) {
    case FieldType::Boolean:
        return Value(qint64(value.toFlag() != 0 ? 1 : 0));
    case FieldType::Byte:
        return Value(qint64(value.toByte()));
    case FieldType::Integer:
        return Value(qint64(value.toInteger()));
    case FieldType::Long:
        return Value(qint64(value.toLong()));
    case FieldType::Counter:
        return Value(value.toInt64());
    case FieldType::Single:
        // The trip through float drops the digits a Single cannot hold: 0.1 is stored as about
        // 0.100000001.
        return Value(double(float(value.toDouble())));
    case FieldType::Currency:
    case FieldType::Double:
        return Value(value.toDouble());
    case FieldType::Text: {
        const QString text = value.toText();
        // A size of 0 or less sets no limit.
        if (size > 0 && characterCount(text) > size)
            throw DbError(DbErrorCode::FieldTooSmall,
                QStringLiteral("The field is too small to accept the amount of data you attempted to add: "
                               "%1 characters for a field of %2.")
                    .arg(characterCount(text))
                    .arg(size));
        return Value(text);
    }
    case FieldType::Memo:
    case FieldType::DateTime:
        return Value(value.toText());
    }
    return value;
}
