// Safe compaction: VACUUM INTO a temporary file, check it, then rename it over the original.
#include "platform/db/Compaction.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseCompanions.h"
#include "platform/db/DatabaseCopy.h"
#include "platform/db/DbError.h"
#include "platform/db/FlushToDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

CompactResult failed(const QString& tempPath, const QString& error)
{
    QFile::remove(tempPath);
    return {false, error};
}

QString companionLeft(const QString& path)
{
    for (const char* suffix : DatabaseCompanionSuffixes)
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            return path + QLatin1String(suffix);
    return {};
}

QString inUse(const QString& path, const QString& why)
{
    return QStringLiteral("'%1' seems to be in use by another program (%2); it was not compacted.").arg(path, why);
}

// The copy, or the log settled first, could not be made: the file is as it was. The database's own
// full-disk message would speak of its changes not fitting, as if something were lost.
QString notCompacted(const QString& path, const QString& what)
{
    return QStringLiteral("'%1' was not compacted: %2; nothing in it is lost.")
        .arg(QDir::toNativeSeparators(path), what);
}

} // namespace

CompactResult compactDatabase(const QString& path, const QString& tempPath)
{
    if (!QFileInfo(path).isFile())
        return {false, QStringLiteral("Could not find file '%1'.").arg(path)};
    // A folder that takes no file can take neither the copy nor its rename, nor let the log be
    // settled: the file is left alone.
    if (const QString folder = QFileInfo(path).absolutePath();
        ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        return {false, QStringLiteral("The folder '%1' cannot be written (%2).").arg(folder, why), why};
    }
    if (QFileInfo::exists(tempPath) && !QFile::remove(tempPath))
        return {false, QStringLiteral("Cannot remove the old copy '%1'.").arg(tempPath)};
    try {
        {
            auto source = Database::open(path);
            sqlite3_busy_timeout(source->handle(), 0);
            // A write-ahead log beside the file is settled into it and removed first. Another
            // program that still has the file open keeps its log: the mode cannot change then,
            // and the file must not be replaced under it.
            QString mode;
            try {
                mode = source->scalar(QStringLiteral("PRAGMA journal_mode = DELETE")).toText();
            } catch (const DbError& error) {
                if (error.code() == DbErrorCode::DiskFull)
                    return failed(
                        tempPath, notCompacted(path, QStringLiteral("the disk has no room to settle its log into it")));
                return failed(tempPath,
                    inUse(path,
                        error.code() == DbErrorCode::InUse ? QStringLiteral("database is locked") : error.message()));
            }
            if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
                return failed(tempPath, inUse(path, QStringLiteral("it stays in %1 mode").arg(mode)));
            try {
                copyDatabase(*source, tempPath, QStringLiteral("its compacted copy"));
            } catch (const DbError& error) {
                return failed(tempPath, notCompacted(path, error.message()));
            }
        }
        if (const QString left = companionLeft(path); !left.isEmpty())
            return failed(tempPath, inUse(path, QStringLiteral("'%1' is there").arg(left)));
        {
            auto copy = Database::open(tempPath);
            const QString check = copy->scalar(QStringLiteral("PRAGMA integrity_check")).toText();
            if (check != QLatin1String("ok"))
                return failed(tempPath, QStringLiteral("The compacted copy of '%1' is damaged: %2").arg(path, check));
        }
    } catch (const DbError& error) {
        return failed(tempPath, error.message());
    }
    if (!flushToDisk(tempPath))
        return failed(tempPath, QStringLiteral("Cannot write the compacted copy '%1' to the disk.").arg(tempPath));
    std::error_code code;
    std::filesystem::rename(
        std::filesystem::path(tempPath.toStdString()), std::filesystem::path(path.toStdString()), code);
    if (code)
        return failed(
            tempPath, QStringLiteral("Cannot replace '%1': %2").arg(path, QString::fromStdString(code.message())));
    // The rename itself lives in the folder; a failure here is no loss, the file is whole.
    (void)flushToDisk(QFileInfo(path).absolutePath());
    return {true, QString()};
}
