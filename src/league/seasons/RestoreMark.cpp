// The mark a restore keeps beside the season's database until its result files are in.
#include "league/seasons/RestoreMark.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QString markPath(const QString& databasePath)
{
    return databasePath + QLatin1String(RestoreUnfinishedSuffix);
}

} // namespace

SeasonResult writeRestoreMark(const QString& databasePath, const QString& archivePath)
{
    QSaveFile mark(markPath(databasePath));
    if (!mark.open(QIODevice::WriteOnly) || mark.write(QDir::toNativeSeparators(archivePath).toUtf8()) < 0
        || !mark.commit())
        return SeasonResult::failure(QStringLiteral("%1 cannot be written: %2")
                                         .arg(QDir::toNativeSeparators(mark.fileName()), mark.errorString()));
    return SeasonResult::success();
}

void removeRestoreMark(const QString& databasePath)
{
    QFile::remove(markPath(databasePath));
}

QString restoreMarkArchive(const QString& markPath)
{
    QFile mark(markPath);
    // A backup's path is short; anything longer is no mark of ours.
    if (!mark.open(QIODevice::ReadOnly) || mark.size() > 4096)
        return {};
    return QString::fromUtf8(mark.readAll()).trimmed();
}
