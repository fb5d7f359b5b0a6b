// The space left on the disk that holds a database or a folder of files, as the database layer
// and the game's result files weigh it.
#pragma once

#include <QString>

#include <optional>

// The bytes this program may still write on the disk that holds `path` (a file or a folder);
// nothing when the system cannot tell.
std::optional<qint64> freeDiskSpace(const QString& path);

// Test programs stand for a nearly full disk with a figure of their own; nothing gives the disk's
// own figure again.
void setFreeDiskSpaceForTests(std::optional<qint64> bytes);
