#include "platform/db/DatabaseCompanions.h"

#include <QFile>

void removeDatabaseCompanions(const QString& databasePath)
{
    for (const char* suffix : DatabaseCompanionSuffixes)
        QFile::remove(databasePath + QLatin1String(suffix));
}
