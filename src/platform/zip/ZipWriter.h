// A new ZIP archive of named entries taken from files or from memory, written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class ZipWriter {
public:
    // Adds an entry under a bare name, its bytes read from the file when the archive is written.
    // Returns false, adding nothing, when an entry of that name (in any letter case) is there.
    bool addFile(const QString& entryName, const QString& path);
    // Adds an entry holding the bytes given.
    bool addData(const QString& entryName, const QByteArray& data);
    bool contains(const QString& entryName) const;
    int entryCount() const { return int(entries_.size()); }

    // Writes the entries, in the order added, into a new archive at the path, replacing a file
    // there only when the archive is complete (libzip writes through a temporary file beside it).
    // Progress, when given, hears the share written so far (0 to 1). Returns nothing on success,
    // otherwise why the archive could not be written; the path is then as it was.
    [[nodiscard]] std::optional<QString> write(
        const QString& path, const std::function<void(double)>& progress = {}) const;

private:
    struct Entry {
        QString name;
        QString path; // empty for an entry from memory
        QByteArray data;
    };
    std::vector<Entry> entries_;
};
