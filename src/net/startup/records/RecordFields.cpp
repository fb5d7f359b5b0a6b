/*
 * Puts values into a record as text and takes them out again under checks. The writer appends one
 * field per call and returns itself, so the order of calls is the order on the wire. The reader
 * hands the fields to a FieldReader and adds the checks for letters and file names.
 */
#include "net/startup/records/RecordFields.h"

#include <array>
#include <charconv>

RecordWriter& RecordWriter::integer(qint64 value)
{
    record_.fields.push_back(QString::number(value));
    return *this;
}

RecordWriter& RecordWriter::real(double value)
{
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // with a point in every locale: 0.25 becomes "0.25". Such text fits well within 64 characters.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    record_.fields.push_back(QString::fromLatin1(buffer.data(), result.ptr - buffer.data()));
    return *this;
}

RecordWriter& RecordWriter::flag(qint64 value)
{
    record_.fields.push_back(value != 0 ? QStringLiteral("Y") : QStringLiteral("N"));
    return *this;
}

RecordWriter& RecordWriter::text(const QString& value)
{
    record_.fields.push_back(value);
    return *this;
}

RecordWriter& RecordWriter::fixedText(const QString& value, int width)
{
    // Pads on the right and also cuts: at width 2, "C" becomes "C " and "ABC" becomes "AB".
    record_.fields.push_back(value.leftJustified(width, QLatin1Char(' '), true));
    return *this;
}

namespace {
std::vector<QByteArray> escapedFields(const StartupRecord& record)
{
    std::vector<QByteArray> fields;
    fields.reserve(record.fields.size());
    // The record holds plain text, while the FieldReader is given escaped bytes.
    for (const QString& field : record.fields)
        fields.push_back(escapeField(field));
    return fields;
}
} // namespace

RecordReader::RecordReader(const StartupRecord& record)
    : reader_(QString::fromLatin1(codeText(record.code)), escapedFields(record))
{
}

QString RecordReader::letterOrBlank()
{
    const QString value = reader_.text(1);
    // Empty and blank both come out as one blank, so a result is one character long in either
    // case.
    if (value.isEmpty() || value == QLatin1String(" "))
        return QStringLiteral(" ");
    if (value.at(0) < QLatin1Char('A') || value.at(0) > QLatin1Char('Z'))
        fail(QStringLiteral("not a letter"));
    return value;
}

QString RecordReader::fileName()
{
    // An empty name passes, and callers test for it. "a/b.png", "C:x" and ".." are refused, since
    // the name is to be looked up directly in a local folder.
    const QString value = reader_.text(255);
    if (value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\')) || value.contains(QLatin1Char(':'))
        || value == QLatin1String(".") || value == QLatin1String(".."))
        fail(QStringLiteral("not a plain file name"));
    return value;
}
