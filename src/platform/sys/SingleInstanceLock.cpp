// A lock file beside the data folder, held while the program runs.
#include "platform/sys/SingleInstanceLock.h"

#include <QDir>
#include <QFileInfo>

namespace {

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
