// Writing and reading the items of the saved-game file.
#include "game/save/SaveFileLines.h"

#include <QStringDecoder>

#include <cmath>

// Puts the comma before an item rather than after it, so no line ends in one. Each item writer
// calls this first; endLine(), rawLine() and name() clear lineStarted_, so the item after them
// gets no comma.
void SaveLineWriter::separate()
{
    if (lineStarted_)
        out_ += QLatin1Char(',');
    lineStarted_ = true;
}

SaveLineWriter& SaveLineWriter::text(const QString& value)
{
    separate();
    QString escaped = value;
    // Doubling has to come before the outer quotes are added, or those would be doubled too. A "B"
    // is written as "A ""B""".
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // The reader splits the file at line breaks before it looks for quotes: a name holding one
    // (from a workbook's cell, say) would leave a file that cannot be resumed.
    escaped.replace(QLatin1Char('\r'), QLatin1Char(' '));
    escaped.replace(QLatin1Char('\n'), QLatin1Char(' '));
    out_ += QLatin1Char('"') + escaped + QLatin1Char('"');
    return *this;
}

SaveLineWriter& SaveLineWriter::number(std::int64_t value)
{
    separate();
    out_ += QString::number(value);
    return *this;
}

SaveLineWriter& SaveLineWriter::real(double value)
{
    separate();
    // 17 significant digits bring any finite double back exactly. QString::number ignores the
    // locale, so the decimal sign is never a comma, which would split the item.
    out_ += QString::number(value, 'g', 17);
    return *this;
}

SaveLineWriter& SaveLineWriter::single(float value)
{
    separate();
    // Nine digits are enough for a float: 0.1f is written as 0.100000001.
    out_ += QString::number(double(value), 'g', 9);
    return *this;
}

SaveLineWriter& SaveLineWriter::flag(std::int16_t value)
{
    separate();
    out_ += value == -1 ? QLatin1String("\"Y\"") : QLatin1String("\"N\"");
    return *this;
}

SaveLineWriter& SaveLineWriter::unsignedNumber(std::uint64_t value)
{
    separate();
    out_ += QString::number(value);
    return *this;
}

// Neither quotes nor escapes the line, and does not end one already begun: call endLine() before
// it.
void SaveLineWriter::rawLine(const QString& line)
{
    out_ += line + QLatin1String("\r\n");
    lineStarted_ = false;
}

SaveLineWriter& SaveLineWriter::name(const QString& name)
{
    out_ += name + QLatin1Char('=');
    lineStarted_ = false;
    return *this;
}

void SaveLineWriter::endLine()
{
    out_ += QLatin1String("\r\n");
    lineStarted_ = false;
}

SaveLineReader::SaveLineReader(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // A byte order mark left in would stand before the first item and keep its opening quote from
    // being seen as one.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Without this the split would add an empty last line, and atEnd() would still be false after
    // the last real one.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Splitting an empty text gives one empty line; skipping it leaves an empty file at its end
    // from the start.
    if (!text.isEmpty())
        for (const QString& line : text.split(QLatin1Char('\n')))
            lines_.push_back(line);
}

void SaveLineReader::fail(const QString& what) const
{
    // nextLine() has already moved next_ past the current line, so the index serves as the line
    // number counted from 1.
    throw SaveFileFault(QStringLiteral("line %1: %2").arg(next_).arg(what).toStdString());
}

void SaveLineReader::nextLine()
{
    if (atEnd()) {
        ++next_;
        fail(QStringLiteral("the file ends too early"));
    }
    line_ = lines_[next_++];
    items_.clear();
    quoted_.clear();
    item_ = 0;
    // Split at commas outside quotes; "" inside a quoted text is one double quote.
    QString item;
    bool inQuotes = false;
    // Kept for each item so that a quoted "5" is refused as a number and a bare 5 as a text.
    bool wasQuoted = false;
    // The line "a,""b",7 gives the quoted item a,"b and the bare item 7.
    for (qsizetype i = 0; i < line_.size(); ++i) {
        const QChar c = line_[i];
        if (inQuotes) {
            if (c != QLatin1Char('"'))
                item += c;
            else if (i + 1 < line_.size() && line_[i + 1] == QLatin1Char('"'))
                item += c, ++i;
            else
                inQuotes = false;
        } else if (c == QLatin1Char(',')) {
            items_ << item;
            quoted_.push_back(wasQuoted);
            item.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('"') && item.isEmpty() && !wasQuoted) {
            // A quote opens a text only at the start of an item; further on, as in x"y, it is an
            // ordinary character.
            inQuotes = wasQuoted = true;
        } else if (wasQuoted) {
            fail(QStringLiteral("text after a closing quote"));
        } else {
            item += c;
        }
    }
    if (inQuotes)
        fail(QStringLiteral("a text without its closing quote"));
    // No comma follows the last item, so it is stored here. An empty line therefore holds one
    // empty bare item.
    items_ << item;
    quoted_.push_back(wasQuoted);
}

// Sets quotedItem_ for the caller's kind check. The reference points into items_ and holds only
// until nextLine().
const QString& SaveLineReader::take()
{
    if (!hasItem())
        fail(QStringLiteral("an item is missing"));
    quotedItem_ = quoted_[std::size_t(item_)];
    return items_[item_++];
}

QString SaveLineReader::text()
{
    const QString& item = take();
    if (!quotedItem_)
        fail(QStringLiteral("a text was expected, found %1").arg(item));
    return item;
}

QString SaveLineReader::fixedText(int length)
{
    QString value = text();
    // A longer text is refused, not cut; a shorter one is padded, so "C" at length 2 becomes "C ".
    if (value.size() > length)
        fail(QStringLiteral("the text \"%1\" is longer than %2").arg(value, QString::number(length)));
    return value.leftJustified(length, QLatin1Char(' '));
}

std::int64_t SaveLineReader::number(std::int64_t min, std::int64_t max)
{
    const QString& item = take();
    bool ok = false;
    const qlonglong value = item.toLongLong(&ok);
    // ok is also false when the digits overflow 64 bits, so such an item fails here, before the
    // range check.
    if (quotedItem_ || !ok)
        fail(QStringLiteral("a whole number was expected, found %1").arg(item));
    if (value < min || value > max)
        fail(QStringLiteral("the number %1 is out of range").arg(value));
    return value;
}

double SaveLineReader::real()
{
    const QString& item = take();
    bool ok = false;
    const double value = item.toDouble(&ok);
    if (quotedItem_ || !ok || !std::isfinite(value))
        fail(QStringLiteral("a number was expected, found %1").arg(item));
    return value;
}

std::int16_t SaveLineReader::flag()
{
    return take() == QLatin1String("Y") ? -1 : 0;
}

void SaveLineReader::endLine()
{
    // Catches a reader out of step with the writer: with two of three items taken, it reports 1
    // left over.
    if (hasItem())
        fail(QStringLiteral("%1 item(s) left over").arg(items_.size() - item_));
}
