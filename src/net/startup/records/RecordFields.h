// Writing and reading the fields of a start-up record. Every record codec builds its record with
// a RecordWriter and reads a received one with a RecordReader, whose takes check each field's
// form and range and throw ProtocolFailure with the field's number.
#pragma once

#include "net/protocol/FieldCodec.h"
#include "net/protocol/Messages.h"

#include <QString>

class RecordWriter {
public:
    explicit RecordWriter(MessageCode code)
        : record_{code, {}}
    {
    }
    RecordWriter& integer(qint64 value);
    RecordWriter& real(double value);
    RecordWriter& flag(qint64 value); // "Y" for -1 (any non-zero), "N" for 0
    RecordWriter& text(const QString& value);
    RecordWriter& fixedText(const QString& value, int width);
    StartupRecord take() { return std::move(record_); }

private:
    StartupRecord record_;
};

class RecordReader {
public:
    explicit RecordReader(const StartupRecord& record);

    qint64 number(qint64 min, qint64 max) { return reader_.number(min, max); }
    qint16 integer16() { return qint16(reader_.number(-32768, 32767)); }
    qint32 integer32() { return qint32(reader_.number(INT32_MIN, INT32_MAX)); }
    double real() { return reader_.real(); }
    qint16 flag() { return reader_.flag() ? -1 : 0; }
    QString text(int maxChars = 255) { return reader_.text(maxChars); }
    QString fixedText(int width) { return reader_.fixedText(width); }
    // One upper-case letter, or an empty field read as a blank.
    QString letterOrBlank();
    // A colour number, as stored (any Long: only painting reads it).
    qint32 colour() { return integer32(); }
    // A plain file name (no folder part), or empty.
    QString fileName();
    QDate date() { return reader_.date(); }
    QChar side() { return reader_.side(); }
    QString oneOf(std::initializer_list<const char*> allowed) { return reader_.oneOf(allowed); }
    void endLine() { reader_.endLine(); }
    [[noreturn]] void fail(const QString& reason) const { reader_.fail(reason); }
    [[noreturn]] void failField(int field, const QString& reason) const { reader_.failField(field, reason); }
    int fieldNumber() const { return reader_.fieldNumber(); }

private:
    FieldReader reader_;
};

// Reads a received record with `read`, which fills a fresh value; a failure anywhere leaves the
// caller's state untouched.
template <typename T, typename Read> ProtocolResult<T> readRecord(const StartupRecord& record, Read read)
{
    try {
        RecordReader reader(record);
        T value = read(reader);
        reader.endLine();
        return value;
    } catch (const ProtocolFailure& failure) {
        return failure.error();
    }
}
