// Reading this computer's processor, system, memory and disk.
#include "platform/sys/MachineInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>

std::pair<std::optional<quint64>, std::optional<quint64>> memoryFromMeminfo(const QString& meminfo)
{
    const auto kilobytes = [&](const QString& key) -> std::optional<quint64> {
        // Anchored at a line's start and closed by the colon, so a key matches neither inside
        // another name nor as the beginning of a longer one.
        const QRegularExpression line(
            QStringLiteral("^%1:\\s*(\\d+)\\s*kB").arg(key), QRegularExpression::MultilineOption);
        const auto match = line.match(meminfo);
        if (!match.hasMatch())
            return std::nullopt;
        // The file counts in units of 1024 bytes: "2048 kB" gives 2097152.
        return match.captured(1).toULongLong() * 1024;
    };
    return {kilobytes(QStringLiteral("MemTotal")), kilobytes(QStringLiteral("MemAvailable"))};
}

MachineInfo readMachineInfo(const QString& folder)
{
    MachineInfo info;
    info.cpuArchitecture = QSysInfo::currentCpuArchitecture();
    info.processorCount = QThread::idealThreadCount();
    info.operatingSystem = QSysInfo::prettyProductName();
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        const auto [total, available] = memoryFromMeminfo(QString::fromLatin1(meminfo.readAll()));
        // Both figures or neither: a text that lacks one of them leaves both unknown, so a reader
        // never has a total without its available part.
        if (total && available) {
            info.totalMemory = total;
            info.availableMemory = available;
        }
    }
    const QStorageInfo disk(folder);
    // Checked before the casts below: QStorageInfo gives -1 for sizes it does not know, which
    // would turn into a huge unsigned number.
    if (disk.isValid() && disk.isReady() && disk.blockSize() > 0) {
        info.diskFreeBytes = quint64(disk.bytesAvailable());
        info.diskBlockSize = quint64(disk.blockSize());
    }
    return info;
}
