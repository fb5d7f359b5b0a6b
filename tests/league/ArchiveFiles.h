// Reading and making ZIP archives with libzip directly, for the seasons tests: an archive as
// another program may make it, entry names as given.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zip.h>

#include <map>
#include <utility>
#include <vector>

// The entry names of an archive and their contents.
inline std::map<QString, QByteArray> archiveEntries(const QString& archivePath)
{
    std::map<QString, QByteArray> found;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, nullptr);
    if (!archive)
        return found;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        QByteArray bytes(qsizetype(stat.size), '\0');
        zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        zip_fread(entry, bytes.data(), stat.size);
        zip_fclose(entry);
        found[QString::fromUtf8(stat.name)] = bytes;
    }
    zip_discard(archive);
    return found;
}

inline void makeArchive(const QString& path, const std::vector<std::pair<QByteArray, QByteArray>>& contents)
{
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : contents) {
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
}
