// What the about window tells of this computer.
#pragma once

#include <QString>

#include <optional>

struct MachineInfo {
    QString cpuArchitecture; // as QSysInfo names it: "x86_64", "i386", "arm64", ...
    int processorCount = 0; // logical processors
    QString operatingSystem; // the system's own name and version
    std::optional<quint64> totalMemory; // physical memory in bytes; nothing when unknown
    std::optional<quint64> availableMemory; // memory available to programs in bytes
    quint64 diskFreeBytes = 0; // free to this user on the disk of the folder; 0 when unknown
    quint64 diskBlockSize = 0; // that disk's block (cluster) size in bytes
};

// Reads this computer: processor, system, memory (/proc/meminfo), and the disk that holds the
// folder.
MachineInfo readMachineInfo(const QString& folder);

// The memory figures of a /proc/meminfo text: MemTotal and MemAvailable, in bytes.
std::pair<std::optional<quint64>, std::optional<quint64>> memoryFromMeminfo(const QString& meminfo);
