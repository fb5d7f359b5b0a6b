// Flushing a database file, or the folder that names it, to the disk.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Flushes the file or folder at path to the disk; false when it cannot be opened or flushed.
// SQLite's copies (VACUUM INTO, a build written beside its target) are not flushed, so without
// this a crash soon after a rename could leave a copy that never reached the disk in a database's
// place.
[[nodiscard]] bool flushToDisk(const QString& path);

// Flushes every file of paths and each folder that holds one to the disk, by one flush of each
// file system they are on; false when one of them cannot be flushed (the others still are). A
// file no longer there is passed over.
[[nodiscard]] bool flushAllToDisk(const QStringList& paths);

// Test programs follow the flushes in order: each path is handed to the watcher as it is
// flushed. An empty watcher stops following them.
void watchFlushesForTests(std::function<void(const QString& path)> watcher);
