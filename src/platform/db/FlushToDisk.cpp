// Flushing a database file, or the folder that names it, to the disk.
#include "platform/db/FlushToDisk.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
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
    for (const QString& path : paths)
        if (const int fd = openToFlush(path); fd >= 0) {
            (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            ::close(fd);
        }
    bool flushed = true;
    QStringList folders;
    for (const QString& path : paths) {
        flushed = flushToDisk(path) && flushed;
        if (const QString folder = QFileInfo(path).absolutePath(); !folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders)
        flushed = flushToDisk(folder) && flushed;
    return flushed;
}

void watchFlushesForTests(std::function<void(const QString& path)> watcher)
{
    flushWatcher() = std::move(watcher);
}
