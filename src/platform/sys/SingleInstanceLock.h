// The lock that tells a running copy of the program from a second one.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

class SingleInstanceLock {
public:
    // The lock of one data folder. Its file sits beside the folder, not in it, so that it can be
    // taken before a first start creates the folder. A lock left by a copy that died is taken
    // over, and so is a lock file that names no copy and that no copy holds open.
    explicit SingleInstanceLock(const QString& dataFolder);
    // Gives the lock back; so does a process that ends through exit() with the lock held.
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
    // True when this copy holds the lock; false when another running copy holds it or the lock
    // file cannot be written (heldByAnotherCopy tells which).
    [[nodiscard]] bool tryLock();
    bool isLocked() const;
    // After a failed tryLock: whether another running copy holds the lock.
    bool heldByAnotherCopy() const;
    void unlock();

private:
    // The lock file named after the folder's real path, and the one named after the folder as it
    // was given when that is another file (the folder is a link).
    QString realFile_;
    QString givenFile_;
    std::vector<std::unique_ptr<QLockFile>> locks_;
    QLockFile::LockError refusal_ = QLockFile::NoError;
};

// Removes the lock files this process holds, for a process about to end at once; safe in a signal
// handler.
void giveBackHeldLocksAtOnce();
