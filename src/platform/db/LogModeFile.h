// A database file left in write-ahead-log mode, read without the files SQLite keeps beside it.
#pragma once

#include <QByteArray>
#include <QString>

// Whether the file was last written in write-ahead-log mode (bytes 18 and 19 of its header are 2):
// SQLite reads it through a log and an index file beside it, which it creates even for reading.
bool inLogMode(const QString& path);

// The name SQLite is to open the file by. With no log beside it, a file in that mode (a copy, an
// unpacked archive, a season in a read-only folder) holds everything by itself: it is named as
// unchanging (adding SQLITE_OPEN_URI to `flags`), so that nothing is created beside it, even in a
// read-only folder. Any other file is named by its path.
QByteArray unchangingName(const QString& path, int* flags);
