// A lock file in the data folder held while the program runs.
#include "platform/sys/SingleInstanceLock.h"

#include <QDir>

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder)
    : lock_(std::make_unique<QLockFile>(QDir(dataFolder).filePath(QStringLiteral("tarquel-baseball.lock"))))
{
    lock_->setStaleLockTime(0);
}

bool SingleInstanceLock::tryLock()
{
    return lock_->isLocked() || lock_->tryLock(0);
}

bool SingleInstanceLock::isLocked() const
{
    return lock_->isLocked();
}

void SingleInstanceLock::unlock()
{
    lock_->unlock();
}
