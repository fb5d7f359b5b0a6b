// The space left on a database's disk.
#include "platform/db/FreeDiskSpace.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <atomic>

namespace {
constexpr qint64 NoFigure = -1;
std::atomic<qint64> figureForTests{NoFigure};
} // namespace

std::optional<qint64> freeDiskSpace(const QString& path)
{
    if (const qint64 given = figureForTests; given != NoFigure)
        return given;
    const QFileInfo info(path);
    const QStorageInfo disk(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    if (!disk.isValid() || !disk.isReady() || disk.bytesAvailable() < 0)
        return std::nullopt;
    return disk.bytesAvailable();
}

void setFreeDiskSpaceForTests(std::optional<qint64> bytes)
{
    figureForTests = bytes ? *bytes : NoFigure;
}
