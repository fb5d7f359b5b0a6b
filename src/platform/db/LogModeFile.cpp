// A database file left in write-ahead-log mode, read without the files SQLite keeps beside it.
#include "platform/db/LogModeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

bool inLogMode(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith("SQLite format 3") && header[18] == 2 && header[19] == 2;
}

QByteArray unchangingName(const QString& path, int* flags)
{
    if (!inLogMode(path) || QFileInfo::exists(path + QStringLiteral("-wal")))
        return path.toUtf8();
    *flags |= SQLITE_OPEN_URI;
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
}
