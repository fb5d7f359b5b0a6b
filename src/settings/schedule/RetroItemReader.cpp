// The Retrosheet item lines.
#include "settings/schedule/RetroItemReader.h"

namespace {

// Splits text into records of comma-separated items with one position that only moves forward. The
// constructor fixes where the text ends, at the first Ctrl-Z or at its real end, and the later
// steps test against that end. readLine skips blank lines, then alternates readItem with passing a
// comma until the line ends. The item readers stop on the comma or line end without passing it,
// and readLine relies on that.
constexpr QChar EndOfFileMark(0x1A);

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The line a position is on, counted from 1: CR LF, LF and CR each end one.
int lineOf(const QString& text, qsizetype position)
{
    int line = 1;
    for (qsizetype i = 0; i < position; ++i) {
        // A CR before an LF is left for the LF to count, so the pair is one line, as in
        // passLineEnd.
        const bool crBeforeLf = text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n');
        if (isLineEnd(text[i]) && !crBeforeLf)
            ++line;
    }
    return line;
}

} // namespace

RetroItemReader::RetroItemReader(QString text)
    : text_(std::move(text))
{
    end_ = text_.indexOf(EndOfFileMark);
    if (end_ < 0) {
        end_ = text_.size();
        return;
    }
    // Blanks, line ends and further marks after the first mark are harmless padding; the first
    // other character makes it a mark inside the file.
    for (qsizetype i = end_ + 1; i < text_.size(); ++i) {
        const QChar c = text_[i];
        if (!isBlank(c) && !isLineEnd(c) && c != EndOfFileMark) {
            endMarkLine_ = lineOf(text_, end_);
            break;
        }
    }
}

bool RetroItemReader::atLineEnd() const
{
    return atFileEnd() || isLineEnd(current());
}

void RetroItemReader::passLineEnd()
{
    if (atFileEnd())
        return;
    // CR is tested before LF so that CR LF passes as one line end; either alone passes too.
    if (current() == QLatin1Char('\r'))
        ++position_;
    if (!atFileEnd() && current() == QLatin1Char('\n'))
        ++position_;
    ++line_;
}

bool RetroItemReader::readLine(QStringList& items)
{
    items.clear();
    for (;;) {
        while (!atFileEnd() && isBlank(current()))
            ++position_;
        if (atFileEnd())
            return false;
        if (!isLineEnd(current()))
            break;
        passLineEnd();
    }
    // Kept before the items are read, because passLineEnd moves line_ on to the next line.
    lineNumber_ = line_;
    for (;;) {
        // A comma just before the line end still yields a last, empty item: "a," gives two items.
        items << readItem();
        if (atLineEnd())
            break;
        ++position_; // the comma
    }
    passLineEnd();
    return true;
}

QString RetroItemReader::readItem()
{
    while (!atFileEnd() && isBlank(current()))
        ++position_;
    if (atLineEnd())
        return QString();
    return current() == QLatin1Char('"') ? readQuoted() : readPlain();
}

QString RetroItemReader::readQuoted()
{
    QString item;
    ++position_;
    while (!atLineEnd()) {
        // After a quote the next character decides: a second quote is kept as one, anything else
        // closes the item. "a""b" gives a"b. An item left open ends with its line.
        if (current() == QLatin1Char('"')) {
            ++position_;
            if (atFileEnd() || current() != QLatin1Char('"'))
                break;
        }
        item += current();
        ++position_;
    }
    // Anything between the closing quote and the separator belongs to the item.
    return item + readPlain();
}

QString RetroItemReader::readPlain()
{
    const qsizetype start = position_;
    while (!atLineEnd() && current() != QLatin1Char(','))
        ++position_;
    // Also trims what follows a closing quote, so "a" b gives ab.
    return text_.mid(start, position_ - start).trimmed();
}
