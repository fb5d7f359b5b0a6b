// A folder lying deep in the disk's folders.
#include "support/DeepFolder.h"

#include <QDir>

#include <algorithm>

QString makeDeepFolder(const QString& under, int bytes)
{
    constexpr int LongestPart = 200;
    QString path = QDir::cleanPath(under);
    while (path.toUtf8().size() + 2 <= bytes) {
        const int room = bytes - int(path.toUtf8().size()) - 1;
        // A part never leaves less than two bytes over, so the last one is never empty.
        const int part = room <= LongestPart ? room : std::min(LongestPart, room - 2);
        path += QLatin1Char('/') + QString(part, QLatin1Char('d'));
    }
    QDir().mkpath(path);
    return path;
}
