// Flushing a database file, or the folder that names it, to the disk.
#include "platform/db/FlushToDisk.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

std::function<void(const QString&)>& flushWatcher()
{
    static std::function<void(const QString&)> watcher;
    return watcher;
}

int openToFlush(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

} // namespace

bool flushToDisk(const QString& path)
{
    if (flushWatcher())
        flushWatcher()(path);
    const int fd = openToFlush(path);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

bool flushAllToDisk(const QStringList& paths)
{
    // One flush of each file system that holds them waits for the disk once, where a flush a file
    // waits once a file: on a slow disk most of a batch's time. It also writes what other programs
    // left unwritten there, which is seldom much.
    QList<dev_t> devices;
    QList<int> systems;
    bool flushed = true;
    for (const QString& path : paths) {
        struct stat file { };
        if (::stat(QFile::encodeName(path).constData(), &file) != 0 || devices.contains(file.st_dev))
            continue;
        const int fd = openToFlush(QFileInfo(path).absolutePath());
        if (fd < 0) {
            flushed = false;
            continue;
        }
        devices << file.st_dev;
        systems << fd;
    }
    for (const int fd : systems) {
        flushed = ::syncfs(fd) == 0 && flushed;
        ::close(fd);
    }
    if (flushWatcher()) {
        QStringList folders;
        for (const QString& path : paths) {
            flushWatcher()(path);
            if (const QString folder = QFileInfo(path).absolutePath(); !folders.contains(folder))
                folders << folder;
        }
        for (const QString& folder : folders)
            flushWatcher()(folder);
    }
    return flushed;
}

void watchFlushesForTests(std::function<void(const QString& path)> watcher)
{
    flushWatcher() = std::move(watcher);
}
