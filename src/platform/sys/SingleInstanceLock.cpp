// A lock file beside the data folder, held while the program runs.
#include "platform/sys/SingleInstanceLock.h"

#include <QDir>
#include <QFileInfo>

namespace {

// ".Tarquel Baseball Files.lock" in the folder that holds the data folder.
QString lockFilePath(const QString& dataFolder)
{
    const QFileInfo folder(QDir::cleanPath(dataFolder));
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
