// A lock file beside the data folder, held while the program runs.
#include "platform/sys/SingleInstanceLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Time enough for a copy that has just made its lock file to write its name into it.
constexpr qint64 UnwrittenLockSeconds = 10;

// ".Tarquel Baseball Files.lock" in the folder that holds the data folder. The folder is named by
// its real path: reached through a link, or as "." or another relative path, it would otherwise
// get a second lock. A folder a first start has not made yet keeps the name it was given.
QString lockFilePath(const QString& dataFolder)
{
    QFileInfo folder(QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath()));
    if (const QString real = folder.canonicalFilePath(); !real.isEmpty())
        folder.setFile(real);
    return folder.absolutePath() + QStringLiteral("/.") + folder.fileName() + QStringLiteral(".lock");
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder)
    : lock_(std::make_unique<QLockFile>(lockFilePath(dataFolder)))
{
    lock_->setStaleLockTime(0);
}

bool SingleInstanceLock::tryLock()
{
    if (lock_->isLocked())
        return true;
    QDir().mkpath(QFileInfo(lock_->fileName()).absolutePath());
    if (lock_->tryLock(0))
        return true;
    // A running copy writes its name into the file as it makes it. One that names no copy was
    // cut short (a power cut soon after a start leaves it empty) and would refuse every start.
    qint64 pid = 0;
    QString hostName;
    QString appName;
    const QFileInfo file(lock_->fileName());
    if (lock_->error() != QLockFile::LockFailedError || lock_->getLockInfo(&pid, &hostName, &appName) || !file.isFile()
        || qAbs(file.lastModified().secsTo(QDateTime::currentDateTime())) < UnwrittenLockSeconds)
        return false;
    QFile::remove(file.filePath());
    return lock_->tryLock(0);
}

bool SingleInstanceLock::isLocked() const
{
    return lock_->isLocked();
}

bool SingleInstanceLock::heldByAnotherCopy() const
{
    return !lock_->isLocked() && lock_->error() == QLockFile::LockFailedError;
}

void SingleInstanceLock::unlock()
{
    lock_->unlock();
}
