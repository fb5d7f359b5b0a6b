// A reader of comma-separated text (RFC 4180): quoted fields, CRLF or LF line ends, UTF-8 (with or
// without a byte-order mark) or Windows-1252.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

class CsvRecords {
public:
    // Reads the records of the whole text. The encoding is UTF-8 when the text is valid UTF-8 (a
    // byte-order mark is skipped); otherwise each field is UTF-8 when its bytes are, Windows-1252
    // when not. A DOS end-of-file mark (0x1A) at the end is not read, nor line ends or more marks
    // after it.
    explicit CsvRecords(QByteArray content);

    // Moves to the next record; false after the last. Lines that hold nothing are passed over.
    bool next();
    int fieldCount() const { return int(fields_.size()); }
    // The field's text, without its quotes and with doubled quotes made single; an index past the
    // record's end gives an empty text.
    QString field(int index) const;
    // The field's bytes as the file holds them, without the enclosing quotes (doubled quotes stay
    // doubled); empty past the record's end.
    QByteArrayView rawField(int index) const;
    // True when the field holds no character (or the record has no such field).
    bool fieldIsEmpty(int index) const;
    // The line on which the current record starts, counted from 1.
    int lineNumber() const { return recordLine_; }
    bool isUtf8() const { return utf8_; }

private:
    struct Span {
        qsizetype start = 0;
        qsizetype length = 0;
        bool quoted = false; // may hold doubled quotes
    };

    QString decode(const char* data, qsizetype length) const;

    QByteArray content_;
    qsizetype position_ = 0;
    int line_ = 1;
    int recordLine_ = 0;
    bool utf8_ = true;
    bool ascii_ = true;
    std::vector<Span> fields_;
};
