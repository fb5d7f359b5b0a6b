// The system lines of the about window, from what is known of this computer.
#pragma once

#include "platform/sys/MachineInfo.h"

#include <QString>

// The processor type the system reports for a processor architecture: 586 for the x86 family
// (as a 64-bit system reports it too), 0 for any other.
int processorType(const QString& cpuArchitecture);

// "Intel 386", "Intel 486", and for type 586 "Intel Dual Core" (2 processors), "Intel Quad Core"
// (4) or "Intel Pentium class"; "AMD or other type" for any other type.
QString processorText(int type, int processorCount);

// A byte count in megabytes, rounded half to even, with one blank before: " 8192 megabytes".
QString memoryText(quint64 bytes);

// "approximately" and the free space in gigabytes: the free clusters in thousands (rounded half
// to even) times the cluster size, in gigabytes rounded the same way.
QString freeDiskText(quint64 freeClusters, quint64 clusterBytes);

// The five row titles, one a line.
QString systemInformationTitles();

// The five values, one a line, beside the titles: processor, system, physical memory, free
// memory, free disk space. Unknown memory leaves both memory lines empty.
QString systemResourcesText(const MachineInfo& machine);
