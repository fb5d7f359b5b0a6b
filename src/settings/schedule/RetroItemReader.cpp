// The Retrosheet item stream.
#include "settings/schedule/RetroItemReader.h"

namespace {

constexpr QChar EndOfFileMark(0x1A);

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

RetroItemReader::RetroItemReader(QString text)
    : text_(std::move(text))
{
    end_ = text_.indexOf(EndOfFileMark);
    if (end_ < 0)
        end_ = text_.size();
}

bool RetroItemReader::atFileEnd() const
{
    return position_ >= end_;
}

bool RetroItemReader::atEnd()
{
    while (!atFileEnd() && (isBlank(current()) || isLineEnd(current())))
        ++position_;
    return atFileEnd();
}

QStringList RetroItemReader::readItems(int n)
{
    QStringList items;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && atFileEnd())
            break;
        if (i == 0 && atEnd())
            break;
        items << readItem();
    }
    return items;
}

QString RetroItemReader::readItem()
{
    while (!atFileEnd() && isBlank(current()))
        ++position_;
    if (atFileEnd())
        return QString();
    QString item = current() == QLatin1Char('"') ? readQuoted() : readPlain();
    passSeparator();
    return item;
}

QString RetroItemReader::readQuoted()
{
    QString item;
    ++position_;
    while (!atFileEnd() && !isLineEnd(current())) {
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
    while (!atFileEnd() && current() != QLatin1Char(',') && !isLineEnd(current()))
        ++position_;
    return text_.mid(start, position_ - start).trimmed();
}

void RetroItemReader::passSeparator()
{
    if (atFileEnd())
        return;
    if (current() == QLatin1Char(',')) {
        ++position_;
        return;
    }
    if (current() == QLatin1Char('\r'))
        ++position_;
    if (!atFileEnd() && current() == QLatin1Char('\n'))
        ++position_;
}
