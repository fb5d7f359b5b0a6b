// The lock that tells a running copy of the program from a second one.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class SingleInstanceLock {
public:
    // The lock of one data folder. Its file sits beside the folder, not in it, so that it can be
    // taken before a first start creates the folder. A lock left by a copy that died is taken
    // over, and so is a lock file that names no copy.
    explicit SingleInstanceLock(const QString& dataFolder);
    // True when this copy holds the lock; false when another running copy holds it or the lock
    // file cannot be written (heldByAnotherCopy tells which).
    bool tryLock();
    bool isLocked() const;
    // After a failed tryLock: whether another running copy holds the lock.
    bool heldByAnotherCopy() const;
    void unlock();

private:
    std::unique_ptr<QLockFile> lock_;
};
