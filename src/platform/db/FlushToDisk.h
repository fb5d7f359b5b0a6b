// Flushing a database file, or the folder that names it, to the disk.
#pragma once

#include <QString>

// Flushes the file or folder at path to the disk; false when it cannot be opened or flushed.
// SQLite's copies (VACUUM INTO, a build written beside its target) are not flushed, so without
// this a crash soon after a rename could leave a copy that never reached the disk in a database's
// place.
[[nodiscard]] bool flushToDisk(const QString& path);
