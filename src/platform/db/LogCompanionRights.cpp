// The log and index a read-only read left beside a database in the log's mode.
#include "platform/db/LogCompanionRights.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

void giveLogCompanionsFileRights(const QString& databasePath)
{
    struct stat file { };
    if (::stat(QFile::encodeName(databasePath).constData(), &file) != 0)
        return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const QByteArray companion = QFile::encodeName(databasePath + QLatin1String(suffix));
        struct stat kept { };
        if (::stat(companion.constData(), &kept) != 0 || kept.st_uid != ::geteuid()
            || ::access(companion.constData(), W_OK) == 0)
            continue;
        (void)::chmod(companion.constData(), file.st_mode & 0666);
    }
}
