// A lock file beside the data folder, held while the program runs.
#include "platform/sys/SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The lock files this process holds. A process ended through exit() gives them back: the
// windowed program ends so when its display goes away (a display server that died, a remote
// session cut), and its lock, left beside a folder shared with another machine, would refuse
// every start there. A list once published is never changed, so that a signal handler ending the
// process at once can read it whatever the program was doing; the old ones are kept.
using HeldFiles = std::vector<std::string>;
std::atomic<const HeldFiles*> heldFiles{nullptr};
static_assert(std::atomic<const HeldFiles*>::is_always_lock_free);

void removeHeldFiles()
{
    if (const HeldFiles* files = heldFiles.load())
        for (const std::string& file : *files)
            ::unlink(file.c_str());
}

void publish(HeldFiles files)
{
    static auto* published = new std::vector<std::unique_ptr<const HeldFiles>>;
    published->push_back(std::make_unique<const HeldFiles>(std::move(files)));
    heldFiles.store(published->back().get());
}

HeldFiles currentHeldFiles()
{
    const HeldFiles* files = heldFiles.load();
    return files ? *files : HeldFiles{};
}

void noteHeld(const QString& file)
{
    if (!heldFiles.load())
        std::atexit(removeHeldFiles);
    HeldFiles files = currentHeldFiles();
    files.push_back(QFile::encodeName(file).toStdString());
    publish(std::move(files));
}

void noteReleased(const QString& file)
{
    HeldFiles files = currentHeldFiles();
    if (std::erase(files, QFile::encodeName(file).toStdString()) > 0)
        publish(std::move(files));
}

// Time enough for a copy that has just made its lock file to write its name into it.
constexpr int UnwrittenLockMilliseconds = 10 * 1000;

// ".Tarquel Baseball Files.lock" in the folder that holds the data folder.
QString lockFileOf(const QFileInfo& folder)
{
    return folder.absolutePath() + QStringLiteral("/.") + folder.fileName() + QStringLiteral(".lock");
}

QFileInfo givenFolder(const QString& dataFolder)
{
    return QFileInfo(QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath()));
}

// The folder is named by its real path: reached through a link, or as "." or another relative
// path, it would otherwise get a second lock. A folder a first start has not made yet keeps the
// name it was given.
QString realLockFile(const QString& dataFolder)
{
    QFileInfo folder = givenFolder(dataFolder);
    if (const QString real = folder.canonicalFilePath(); !real.isEmpty())
        folder.setFile(real);
    return lockFileOf(folder);
}

// Whether two lock files are one, reached through a link above them.
bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    const QString firstDir = QFileInfo(first.absolutePath()).canonicalFilePath();
    return first.fileName() == second.fileName()
        && (a == b || (!firstDir.isEmpty() && firstDir == QFileInfo(second.absolutePath()).canonicalFilePath()));
}

// Sets the file's modification time alone, its contents untouched.
void dateOneSecondPastTheEpoch(const QString& file)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0);
}

// Takes `lock`, or one that names no copy: a running copy writes its name into the file as it
// makes it, so one that names none was cut short (a power cut soon after a start leaves it empty)
// and would refuse every start. Qt's own take-over breaks it: it leaves alone a file a copy still
// holds open (one still writing its name on a slow disk), and lets one copy at a time break it.
QLockFile::LockError take(std::unique_ptr<QLockFile>& lock)
{
    QDir().mkpath(QFileInfo(lock->fileName()).absolutePath());
    if (lock->tryLock(0))
        return QLockFile::NoError;
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (lock->error() != QLockFile::LockFailedError || lock->getLockInfo(&pid, &hostName, &appName)
        || !QFileInfo(lock->fileName()).isFile())
        return lock->error();
    // Qt reads a file dated 0 (the epoch, as some copying tools leave a file) as having no date,
    // and so as never old enough: dated a second later, it is as old as it looks.
    if (!QFileInfo(lock->fileName()).lastModified().isValid())
        dateOneSecondPastTheEpoch(lock->fileName());
    auto taker = std::make_unique<QLockFile>(lock->fileName());
    taker->setStaleLockTime(UnwrittenLockMilliseconds);
    if (!taker->tryLock(0))
        return taker->error();
    taker->setStaleLockTime(0);
    lock = std::move(taker);
    return QLockFile::NoError;
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder)
    : realFile_(realLockFile(dataFolder))
    , givenFile_(lockFileOf(givenFolder(dataFolder)))
{
}

bool SingleInstanceLock::tryLock()
{
    if (isLocked())
        return true;
    locks_.clear();
    // The lock under the name the folder was given is met too: the link may since lead to another
    // folder, and an earlier version named the lock so.
    QStringList files{realFile_};
    QDir().mkpath(QFileInfo(givenFile_).absolutePath());
    if (!sameFile(givenFile_, realFile_))
        files << givenFile_;
    for (const QString& file : files) {
        auto lock = std::make_unique<QLockFile>(file);
        lock->setStaleLockTime(0);
        refusal_ = take(lock);
        // Where the link lies no lock can be written, the real one is enough.
        if (refusal_ != QLockFile::NoError && (file == realFile_ || refusal_ == QLockFile::LockFailedError)) {
            unlock();
            return false;
        }
        if (refusal_ == QLockFile::NoError) {
            noteHeld(lock->fileName());
            locks_.push_back(std::move(lock));
        }
    }
    refusal_ = QLockFile::NoError;
    return true;
}

bool SingleInstanceLock::isLocked() const
{
    return !locks_.empty() && locks_.front()->isLocked();
}

bool SingleInstanceLock::heldByAnotherCopy() const
{
    return !isLocked() && refusal_ == QLockFile::LockFailedError;
}

SingleInstanceLock::~SingleInstanceLock()
{
    unlock();
}

void SingleInstanceLock::unlock()
{
    for (auto& lock : locks_) {
        noteReleased(lock->fileName());
        lock->unlock();
    }
    locks_.clear();
}

void giveBackHeldLocksAtOnce()
{
    removeHeldFiles();
}
