/*
 * Reads one corpus folder into a map sorted by file name; files that cannot be opened are skipped,
 * so a missing folder gives an empty map.
 */
#include "FuzzCorpus.h"

#include <QDir>
#include <QFile>

std::map<QString, QByteArray> readFuzzCorpus(const QString& folder)
{
    std::map<QString, QByteArray> files;
    const QDir dir(QStringLiteral(TARQUEL_NET_CORPUS) + QLatin1Char('/') + folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
    }
    return files;
}
