#include "platform/zip/ZipEntryTime.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <limits>

std::time_t zipEntryTime(const QDateTime& modified)
{
    const qint64 first = QDateTime(QDate(1980, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    // The date's seconds are counted in twos. A 32-bit time_t (i386) ends early in 2038.
    const qint64 last = std::min<qint64>(
        QDateTime(QDate(2107, 12, 31), QTime(23, 59, 58)).toSecsSinceEpoch(), std::numeric_limits<std::time_t>::max());
    if (!modified.isValid())
        return std::time_t(first);
    return std::time_t(std::clamp(modified.toSecsSinceEpoch(), first, last));
}
