// The lock that tells a running copy of the program from a second one.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class SingleInstanceLock {
public:
    // The lock file for one data folder; a lock left by a copy that died is taken over.
    explicit SingleInstanceLock(const QString& dataFolder);
    // True when this copy holds the lock, false when another running copy holds it.
    bool tryLock();
    bool isLocked() const;
    void unlock();

private:
    std::unique_ptr<QLockFile> lock_;
};
