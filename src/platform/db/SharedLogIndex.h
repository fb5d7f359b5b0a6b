// The index a write-ahead log keeps in a file beside its database, shared by every connection:
// some file systems (FAT and others through FUSE, some network shares) cannot make or map it.
#pragma once

#include <QString>

// Whether SQLite's extended result says the file system would not make, size or map that index.
bool isSharedIndexRefusal(int extendedCode);

// Whether the file can be kept in write-ahead-log mode where it lies: the switch is tried through
// a connection of its own, so that a file system refusing the shared index breaks that connection
// only. Where it is refused the file is put back into its rollback journal, whole. A file that
// cannot take the mode for another reason (read-only, in use) answers true: the caller's own
// switch meets that reason as it always did.
bool logIndexCanBeShared(const QString& path);

// Puts a file in write-ahead-log mode back into a rollback journal, what its log holds written
// into the file first, through a connection that keeps the log's index in its own memory and so
// needs no shared one; false when it cannot.
bool leaveWriteAheadLog(const QString& path);
