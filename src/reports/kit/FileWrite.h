// Writing a file whole: into a temporary file beside it, renamed over it only when complete.
#pragma once

#include <QByteArray>
#include <QString>

struct WriteStatus {
    bool written = false;
    QString error; // why not, in a few words

    explicit operator bool() const { return written; }
};

// Writes the bytes to the path through a temporary file renamed into place. On failure the file
// that was there stays as it was and no temporary file is left.
WriteStatus writeWholeFile(const QString& path, const QByteArray& bytes);
