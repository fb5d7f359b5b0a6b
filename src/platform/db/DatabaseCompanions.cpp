#include "platform/db/DatabaseCompanions.h"

#include "platform/db/FlushToDisk.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

void removeDatabaseCompanions(const QString& databasePath)
{
    bool flushed = false;
    for (const char* suffix : DatabaseCompanionSuffixes) {
        const QString companion = databasePath + QLatin1String(suffix);
        if (!QFileInfo::exists(companion))
            continue;
        // A power cut must not bring back the old file without its log.
        if (!std::exchange(flushed, true))
            (void)flushToDisk(QFileInfo(databasePath).absolutePath());
        QFile::remove(companion);
    }
}
