// Flushing a database file, or the folder that names it, to the disk.
#include "platform/db/FlushToDisk.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool flushToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}
