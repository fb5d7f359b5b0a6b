/*
 * Turns single values into the fields of a message and back. FieldWriter appends each value and
 * its comma to one buffer and returns itself, so calls chain in wire order. FieldReader walks its
 * vector with one index, next_, which raw() advances before the value is checked; an error can
 * therefore name the field just taken. Both directions of text pass through escapeField and
 * unescapeField, which leaves a bare comma free to mean the end of a field. A failed check leaves
 * by exception, so a returned value has passed its checks.
 */
#include "net/protocol/FieldCodec.h"

#include <QStringDecoder>

#include <array>
#include <charconv>
#include <cmath>

namespace {

// Takes an unsigned byte because the UTF-8 bytes from 0x80 up would be negative in a signed char
// and count as below 0x20. "%" must be escaped itself, or a typed "%2C" would come back as a
// comma.
bool needsEscape(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == '%' || c == ',';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Accepts one spelling per number: "0", "7" and "-12" pass, while "", "-", "+5", "007" and "-0" do
// not. The size test comes before text[i] is read, so neither an empty text nor a lone "-" is
// indexed past its end.
bool isInteger(QStringView text)
{
    qsizetype i = 0;
    if (text.startsWith(QLatin1Char('-')))
        i = 1;
    if (i == text.size())
        return false;
    // No leading zeros, and no "-0".
    if (text[i] == QLatin1Char('0') && (text.size() - i > 1 || i == 1))
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

// Works on UTF-8 bytes, not characters: "a,b" becomes "a%2Cb", since 0x2C splits into the digits 2
// and C, while bytes above 0x7F go out unchanged.
QByteArray escapeField(const QString& text)
{
    static const char digits[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (needsEscape(c)) {
            out.append('%');
            out.append(digits[c >> 4]);
            out.append(digits[c & 0x0F]);
        } else {
            out.append(ch);
        }
    }
    return out;
}

std::optional<QString> unescapeField(const QByteArray& bytes)
{
    QByteArray raw;
    raw.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '%') {
            raw.append(c);
            continue;
        }
        // A "%" needs two bytes after it. In "%4" the size is 2 and i is 0, so 0 + 2 >= 2 refuses
        // it before bytes[i + 2] is read.
        if (i + 2 >= bytes.size())
            return std::nullopt;
        const int high = hexValue(bytes[i + 1]);
        const int low = hexValue(bytes[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The decoded byte is not scanned again, so "%2541" gives the text "%41" and not "A".
        raw.append(char(high * 16 + low));
        i += 2;
    }
    // Stateless makes a multi-byte character cut off at the end an error instead of holding it for
    // a later call. Storing the result in a QString runs the decoding, so hasError() has to be
    // asked after that.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(raw);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

FieldWriter::FieldWriter(const QByteArray& code)
    : text_(code + ',')
{
}

FieldWriter& FieldWriter::integer(qint64 value)
{
    text_.append(QByteArray::number(value)).append(',');
    return *this;
}

FieldWriter& FieldWriter::real(double value)
{
    std::array<char, 64> buffer{};
    // to_chars ignores the locale and writes no terminating null, so the length comes from
    // result.ptr. The shortest form of a double needs at most 24 characters, well within the
    // buffer.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text_.append(buffer.data(), result.ptr - buffer.data()).append(',');
    return *this;
}

FieldWriter& FieldWriter::flag(bool value)
{
    text_.append(value ? "Y," : "N,");
    return *this;
}

FieldWriter& FieldWriter::side(QChar side)
{
    text_.append(side == QLatin1Char('H') ? "H," : "V,");
    return *this;
}

FieldWriter& FieldWriter::date(const QDate& date)
{
    text_.append(date.toString(QStringLiteral("MM/dd/yyyy")).toLatin1()).append(',');
    return *this;
}

FieldWriter& FieldWriter::text(const QString& value)
{
    text_.append(escapeField(value)).append(',');
    return *this;
}

// A value longer than the width is cut, and a shorter one padded, before escaping; the width
// counts characters of the text, not bytes on the wire.
FieldWriter& FieldWriter::fixedText(const QString& value, int width)
{
    return text(value.leftJustified(width, QLatin1Char(' '), true));
}

FieldWriter& FieldWriter::empty()
{
    text_.append(',');
    return *this;
}

QByteArray textMessage(const QByteArray& code, const QString& text)
{
    return code + ',' + escapeField(text);
}

FieldReader::FieldReader(QString code, std::vector<QByteArray> fields)
    : code_(std::move(code))
    , fields_(std::move(fields))
{
}

// next_ is the index of the next field, which equals the number from 1 of the field just taken:
// after the field at index 2 it is 3.
void FieldReader::fail(const QString& reason) const
{
    throw ProtocolFailure({code_, int(next_), reason});
}

// For checks that cover several fields, where the one at fault need not be the one taken last.
void FieldReader::failField(int field, const QString& reason) const
{
    throw ProtocolFailure({code_, field, reason});
}

QString FieldReader::raw()
{
    if (next_ >= fields_.size()) {
        // Advances past the end so that fail() names the missing field: with three fields, all
        // taken, the error says 4.
        ++next_;
        fail(QStringLiteral("missing field"));
    }
    const QByteArray& bytes = fields_[next_++];
    auto text = unescapeField(bytes);
    if (!text)
        fail(QStringLiteral("bad escape or not UTF-8"));
    return *text;
}

// The length and the control characters are checked after unescaping, so a control character is
// refused even when it came correctly escaped. Only the tab is let through.
QString FieldReader::text(int maxChars)
{
    QString value = raw();
    if (value.size() > maxChars)
        fail(QStringLiteral("text too long"));
    for (QChar c : value)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F)
            fail(QStringLiteral("control character"));
    return value;
}

QString FieldReader::fixedText(int width)
{
    const QString value = text(width);
    return value.leftJustified(width, QLatin1Char(' '));
}

qint64 FieldReader::number(qint64 min, qint64 max)
{
    const QString value = raw();
    // The lowest qint64 has 20 characters with its sign, so no valid value is longer. A 20-digit
    // number that overflows passes here and is caught by ok below.
    if (!isInteger(value) || value.size() > 20)
        fail(QStringLiteral("not a whole number"));
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (!ok || n < min || n > max)
        fail(QStringLiteral("out of range"));
    return n;
}

double FieldReader::real()
{
    const QByteArray value = raw().toLatin1();
    double result = 0;
    const char* end = value.constData() + value.size();
    const auto parsed = std::from_chars(value.constData(), end, result);
    // from_chars stops at the first character it cannot use, so the end test refuses "1.5x". It
    // also reads "inf" and "nan", which isfinite refuses.
    if (value.isEmpty() || parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(result))
        fail(QStringLiteral("not a number"));
    return result;
}

bool FieldReader::flag()
{
    return oneOf({"Y", "N"}) == QLatin1String("Y");
}

QChar FieldReader::side()
{
    return oneOf({"V", "H"}).at(0);
}

QDate FieldReader::date()
{
    const QString value = raw();
    const QDate date = QDate::fromString(value, QStringLiteral("MM/dd/yyyy"));
    if (value.size() != 10 || !date.isValid())
        fail(QStringLiteral("not a date"));
    return date;
}

// The comparison is exact and case-sensitive; an empty field passes only if "" is in the list.
QString FieldReader::oneOf(std::initializer_list<const char*> allowed)
{
    const QString value = raw();
    for (const char* choice : allowed)
        if (value == QLatin1String(choice))
            return value;
    fail(QStringLiteral("not an allowed value"));
}

void FieldReader::endLine()
{
    if (next_ != fields_.size()) {
        // Names the first field not taken: with three of five taken, the error says 4.
        ++next_;
        fail(QStringLiteral("extra fields"));
    }
}
