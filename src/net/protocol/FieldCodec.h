// The value forms of a message's fields, one function per kind, shared by the sender and the
// receiver. Inside a field or a free text "%", ",", the C0 controls and DEL travel as %XX
// (upper-case hex); text is UTF-8; numbers are C-locale text; dates are "mm/dd/yyyy".
#pragma once

#include "net/protocol/ProtocolError.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

// The bytes of a text with "%", ",", controls and DEL written as %XX.
QByteArray escapeField(const QString& text);
// The text of escaped bytes; nothing when a "%" lacks two hex digits or the bytes are not UTF-8.
std::optional<QString> unescapeField(const QByteArray& bytes);

// Writes a field message: the code, a comma, then each field followed by a comma.
class FieldWriter {
public:
    explicit FieldWriter(const QByteArray& code);
    FieldWriter& integer(qint64 value);
    // Shortest text that reads back to the same double.
    FieldWriter& real(double value);
    FieldWriter& flag(bool value); // "Y" / "N"
    FieldWriter& side(QChar side); // "V" / "H"
    FieldWriter& date(const QDate& date); // "mm/dd/yyyy"
    FieldWriter& text(const QString& value);
    // The text padded with blanks to its full width.
    FieldWriter& fixedText(const QString& value, int width);
    // An empty field.
    FieldWriter& empty();
    const QByteArray& message() const { return text_; }

private:
    QByteArray text_;
};

// A free-text message: the code, a comma and the escaped text, with no comma after it.
QByteArray textMessage(const QByteArray& code, const QString& text);

// Reads the fields of a received field message in order; each take checks its field's form and
// range and throws ProtocolFailure with the field's number (from 1) when it does not hold.
class FieldReader {
public:
    // `fields` are the raw bytes between the commas after the code.
    FieldReader(QString code, std::vector<QByteArray> fields);

    QString text(int maxChars = 2000);
    // At most `width` characters, padded with blanks to the width.
    QString fixedText(int width);
    qint64 number(qint64 min, qint64 max);
    double real();
    bool flag();
    QChar side();
    QDate date();
    // One of the listed texts.
    QString oneOf(std::initializer_list<const char*> allowed);
    // The next field must be empty or one of the listed texts ("" is then a choice).
    bool atEnd() const { return next_ >= fields_.size(); }
    std::size_t remaining() const { return fields_.size() - next_; }
    int fieldNumber() const { return int(next_); } // of the field taken last
    // Fails unless every field has been taken.
    void endLine();
    [[noreturn]] void fail(const QString& reason) const;
    [[noreturn]] void failField(int field, const QString& reason) const;

private:
    QString raw();

    QString code_;
    std::vector<QByteArray> fields_;
    std::size_t next_ = 0;
};
