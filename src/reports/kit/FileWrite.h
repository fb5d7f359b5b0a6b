// Writing a file whole: into a temporary file beside it, renamed over it only when complete; and
// copying a file whose source stays.
#pragma once

#include <QByteArray>
#include <QString>

struct [[nodiscard]] WriteStatus {
    bool written = false;
    QString error; // why not, in a few words
    QString reason; // the system's reason alone, when it gave one

    explicit operator bool() const { return written; }
};

// Writes the bytes to the path through a temporary file renamed into place. On failure the file
// that was there stays as it was and no temporary file is left.
[[nodiscard]] WriteStatus writeWholeFile(const QString& path, const QByteArray& bytes);

// Copies the source to the target, replacing a file there, without a temporary name and without
// waiting for the disk: for copies of files that stay where they are (the web site's copies of the
// game result files, thousands in a season). A copy that fails is removed.
[[nodiscard]] WriteStatus copyFile(const QString& source, const QString& target);
