// Schedule dates.
#include "data/ScheduleDates.h"

QString scheduleDateText(QDate date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QDate lastScheduleDay()
{
    return QDate(9999, 12, 31);
}

namespace {

// The date of a text written as scheduleDateText writes it ("MM/dd/yyyy"), read without the
// general parser (a posting and a game's set-up read many); nothing for any other text.
QDate writtenScheduleDate(const QString& text)
{
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return {};
    int parts[3] = {};
    const int starts[3] = {0, 3, 6};
    const int lengths[3] = {2, 2, 4};
    for (int p = 0; p < 3; ++p)
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const char16_t unit = text[i].unicode();
            if (unit < u'0' || unit > u'9')
                return {};
            parts[p] = parts[p] * 10 + (unit - u'0');
        }
    return QDate(parts[2], parts[0], parts[1]);
}

} // namespace

QDate scheduleDate(const QString& text)
{
    if (const QDate written = writtenScheduleDate(text); written.isValid())
        return written;
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, QStringLiteral("MM/dd/yyyy"));
    if (!date.isValid())
        date = QDate::fromString(trimmed, QStringLiteral("M/d/yyyy"));
    return date;
}
