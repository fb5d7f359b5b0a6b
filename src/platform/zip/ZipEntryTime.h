// The modification time an archive entry is written with.
#pragma once

#include <QDateTime>

#include <ctime>

// A zip entry's date holds local times from 1980 to 2107, and libzip keeps only the year of one
// outside: a file of 1975 went in dated 1980 on the same day, one of 2110 dated 1982, and one of
// the last hours of 1979 dated the end of 1980. A time outside is held to the nearest end of the
// span instead; a time unknown (a file dated 0, which reads as none) to its start.
std::time_t zipEntryTime(const QDateTime& modified);
