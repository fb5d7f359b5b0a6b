// The space left on a database's disk.
#include "platform/db/FreeDiskSpace.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>

#include <sys/statvfs.h>

namespace {
constexpr qint64 NoFigure = -1;
std::atomic<qint64> figureForTests{NoFigure};
} // namespace

std::optional<qint64> freeDiskSpace(const QString& path)
{
    if (const qint64 given = figureForTests; given != NoFigure)
        return given;
    // One call to the system: a writer asks before each file it writes.
    const QFileInfo info(path);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    struct statvfs disk { };
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return std::nullopt;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

void setFreeDiskSpaceForTests(std::optional<qint64> bytes)
{
    figureForTests = bytes ? *bytes : NoFigure;
}
