// The about window's system lines.
#include "ui/controls/SystemSummary.h"

#include <QStringList>

#include <cmath>

namespace {

// Rounds half to even, as the original's conversions did.
quint64 roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4.
    return quint64(std::nearbyint(value));
}

} // namespace

int processorType(const QString& cpuArchitecture)
{
    static const QStringList x86 = {QStringLiteral("x86_64"), QStringLiteral("i386"), QStringLiteral("i686")};
    return x86.contains(cpuArchitecture) ? 586 : 0;
}

QString processorText(int type, int processorCount)
{
    switch (type) {
    case 386:
        return QStringLiteral("Intel 386");
    case 486:
        return QStringLiteral("Intel 486");
    case 586:
        // Exactly 2 or 4 processors have a text of their own; 1, 6 or 8 fall through to the class
        // name.
        if (processorCount == 2)
            return QStringLiteral("Intel Dual Core");
        if (processorCount == 4)
            return QStringLiteral("Intel Quad Core");
        return QStringLiteral("Intel Pentium class");
    default:
        return QStringLiteral("AMD or other type");
    }
}

QString memoryText(quint64 bytes)
{
    return QLatin1Char(' ') + QString::number(roundHalfEven(double(bytes) / 1024.0 / 1024.0))
        + QStringLiteral(" megabytes");
}

QString freeDiskText(quint64 freeClusters, quint64 clusterBytes)
{
    // With 26214400 free clusters of 4096 bytes, this gives 25600 thousands; times 4096 that is
    // 104857600, and divided twice by 1024 it is 100 gigabytes.
    const quint64 thousands = roundHalfEven(double(freeClusters) / 1024.0);
    const quint64 gigabytes = roundHalfEven(double(thousands * clusterBytes) / 1024.0 / 1024.0);
    return QStringLiteral("approximately ") + QString::number(gigabytes) + QStringLiteral(" gigabytes");
}

QString systemInformationTitles()
{
    // The order must match the values in systemResourcesText, since the two texts are read side by
    // side.
    return QStringList{QStringLiteral("Processor Type:"), QStringLiteral("Operating System:"),
        QStringLiteral("Physical Memory:"), QStringLiteral("Free Memory:"), QStringLiteral("Free Disk Space:")}
        .join(QLatin1Char('\n'));
}

QString systemResourcesText(const MachineInfo& machine)
{
    // A block size of 0 would divide by zero; it counts as no free clusters and reads
    // "approximately 0 gigabytes".
    const quint64 freeClusters = machine.diskBlockSize ? machine.diskFreeBytes / machine.diskBlockSize : 0;
    // join keeps empty strings as empty lines, so an unknown memory figure does not move the disk
    // line up beside the wrong title.
    return QStringList{processorText(processorType(machine.cpuArchitecture), machine.processorCount),
        machine.operatingSystem, machine.totalMemory ? memoryText(*machine.totalMemory) : QString(),
        machine.availableMemory ? memoryText(*machine.availableMemory) : QString(),
        freeDiskText(freeClusters, machine.diskBlockSize)}
        .join(QLatin1Char('\n'));
}
