// Committing a QSaveFile only when every byte it holds reached the file.
#pragma once

#include <QSaveFile>

#include <cerrno>

// Flushes what the file still buffers, then commits it. QSaveFile's own commit flushes without
// looking at the result, and so puts an empty or cut file in place of the old one when the disk
// refuses the last bytes. On failure the old file stays as it was, no temporary is left, and
// errno is what the failed call left.
[[nodiscard]] inline bool commitWhole(QSaveFile& file)
{
    errno = 0;
    if (!file.flush()) {
        const int error = errno;
        file.cancelWriting();
        file.commit();
        errno = error;
        return false;
    }
    return file.commit();
}
