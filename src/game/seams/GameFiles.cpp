// Game files on disk, written through a temporary file.
#include "game/seams/GameFiles.h"

#include "platform/db/FreeDiskSpace.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SaveFileCommit.h"
#include "platform/sys/WriteFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <cstdio>

bool DiskGameFiles::write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return commitWhole(file);
}

FileWrite GameFiles::writeRemakeable(const QString& path, const QByteArray& bytes)
{
    if (write(path, bytes))
        return {true, {}};
    return {false, QStringLiteral("it cannot be written")};
}

bool GameFiles::makeFolder(const QString& path)
{
    // The folder above is never made: a season's folder a person renamed or deleted while its
    // games were played would come back empty in its old place, in the way of putting it back.
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    return QFileInfo(folder.absolutePath()).isDir() && QDir().mkdir(folder.absoluteFilePath());
}

bool GameFiles::copyUnlessThere(const QString& source, const QString& copy)
{
    if (!QFileInfo::exists(copy))
        QFile::copy(source, copy);
    return QFileInfo(copy).isFile();
}

namespace {

// The bytes in a hidden temporary file beside `path`, renamed over it; why not, with `path` as it
// was and no temporary left, when that fails. The temporary is made as any new file is (its
// permissions from the process's mask), under a name no other copy or writer uses.
FileWrite writeThroughTemporary(const QString& path, const QByteArray& bytes)
{
    static std::atomic<unsigned> written{0};
    const QFileInfo target(path);
    const QString temporary = target.dir().filePath(
        QStringLiteral(".%1.%2-%3").arg(target.fileName()).arg(QCoreApplication::applicationPid()).arg(written++));
    QFile file(temporary);
    errno = 0;
    // Written whole at once: no buffer to copy it through.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return {false, writeFailureReason(file, errno)};
    errno = 0;
    bool whole = file.write(bytes) == bytes.size() && file.flush();
    QString why = whole ? QString() : writeFailureReason(file, errno);
    // A folder on the network may tell of a write it could not make only as the file is closed.
    file.close();
    if (whole && file.error() != QFileDevice::NoError) {
        whole = false;
        why = writeFailureReason(file, errno);
    }
    if (whole) {
        errno = 0;
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0)
            return {true, {}};
        why = systemErrorText(errno);
    }
    QFile::remove(temporary);
    return {false, why};
}

} // namespace

FileWrite DiskGameFiles::writeRemakeable(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (const std::optional<qint64> room = freeDiskSpace(folder); room && *room < bytes.size())
        return {false, systemErrorText(ENOSPC)};
    FileWrite first = writeThroughTemporary(path, bytes);
    if (first)
        return first;
    // A folder made earlier in the run may have been taken away since.
    if (!folders_.remove(folder) || !makeFolder(folder))
        return first;
    return writeThroughTemporary(path, bytes);
}

bool DiskGameFiles::makeFolder(const QString& path)
{
    const QString folder = QFileInfo(path).absoluteFilePath();
    if (folders_.contains(folder))
        return true;
    if (!GameFiles::makeFolder(folder))
        return false;
    folders_.insert(folder);
    return true;
}

bool DiskGameFiles::copyUnlessThere(const QString& source, const QString& copy)
{
    if (copies_.contains(copy))
        return true;
    const QString missing = source + QLatin1Char('\n') + copy;
    if (missingSources_.contains(missing))
        return false;
    if (!GameFiles::copyUnlessThere(source, copy)) {
        if (!QFileInfo(source).isFile())
            missingSources_.insert(missing);
        return false;
    }
    copies_.insert(copy);
    return true;
}

std::optional<QByteArray> DiskGameFiles::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool DiskGameFiles::exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

FileRemoval DiskGameFiles::remove(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return {true, {}};
    return {false, file.errorString()};
}

QString SavedGameFile(const QString& dataPath, const QString& seasonName, std::int32_t gameId, bool exhibition)
{
    return SavedGamesFolder(dataPath, seasonName) + SavedGameName(gameId, exhibition);
}

QString SavedGamesFolder(const QString& dataPath, const QString& seasonName)
{
    return joinPath(dataPath, QStringLiteral("\\DATA08\\") + seasonName + QLatin1Char('\\'));
}

QString SavedGameName(std::int32_t gameId, bool exhibition)
{
    if (exhibition)
        return QStringLiteral("ExhGame.txt");
    return QStringLiteral("SaveGame") + QString::number(gameId) + QStringLiteral(".txt");
}
