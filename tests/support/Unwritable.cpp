// A folder or file made unwritable for a test's life.
#include "support/Unwritable.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Reads the flags first and changes the one bit, so the file's other flags stay as they were; a
// failing step returns false.
bool setImmutable(const QString& path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool set = false;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return set;
}

} // namespace

Unwritable::Unwritable(const QString& path)
    : path_(path)
    , asRoot_(::geteuid() == 0)
    , isFolder_(QFileInfo(path).isDir())
{
    if (::geteuid() != 0) {
        // Reading and entering stay allowed, so a folder can still be listed while nothing can be
        // added to it.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        made_ = true;
        return;
    }
    // Root gets past permission bits but not past the immutable flag, which a file system may
    // refuse.
    made_ = setImmutable(path, true);
}

Unwritable::~Unwritable()
{
    // A refused mark changed nothing, so there is nothing to undo.
    if (!made_)
        return;
    if (::geteuid() != 0)
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    else
        setImmutable(path_, false);
}
