// A file system over SQLite's own that gathers a write-ahead log's writes.
#include "platform/db/LogWriteBatching.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <new>

namespace {

constexpr int BufferSize = 256 * 1024;
// The most SQLite's own file system writes with one call: it cuts a longer write short.
constexpr int LargestWrite = 64 * 1024;

struct File {
    sqlite3_file base; // must come first: SQLite sees this struct as its sqlite3_file
    sqlite3_file* inner; // SQLite's own file, right after this struct in the same allocation
    const char* name = nullptr; // the name a database file was opened by, for its log to find it
    File* log = nullptr; // a database file: its log, while open
    File* database = nullptr; // a log: its database file, while open; none, and nothing is gathered
    char* buffer = nullptr; // the gathered writes, from `start` on
    sqlite3_int64 start = 0;
    int length = 0;
    sqlite3_int64 size = 0; // the log's length on the disk, as last known
};

sqlite3_vfs* below = nullptr;
sqlite3_vfs vfs{};
sqlite3_io_methods methods{};

// The database files open, by the name SQLite opened them by: a log's name leads to it. Never
// destroyed: a database may close after the statics are gone (a program freed by a routine that
// runs inside ~QApplication), and its close still looks here.
struct OpenDatabases {
    std::mutex lock;
    std::map<const char*, File*> byName;
};
OpenDatabases& openDatabases()
{
    static OpenDatabases* const files = new OpenDatabases;
    return *files;
}

File* fileOf(sqlite3_file* f)
{
    return reinterpret_cast<File*>(f);
}

const sqlite3_io_methods& innerMethods(File* file)
{
    return *file->inner->pMethods;
}

// Writes what the log gathered. On failure it stays gathered, for the next flush to try again.
int flush(File* file)
{
    if (!file || file->length == 0)
        return SQLITE_OK;
    for (int done = 0; done < file->length;) {
        const int piece = std::min(LargestWrite, file->length - done);
        const int rc = innerMethods(file).xWrite(file->inner, file->buffer + done, piece, file->start + done);
        if (rc != SQLITE_OK) {
            // What was written stays gathered too: writing it again does no harm.
            return rc;
        }
        done += piece;
    }
    file->length = 0;
    return SQLITE_OK;
}

int fileClose(sqlite3_file* f)
{
    File* file = fileOf(f);
    int rc = flush(file);
    {
        OpenDatabases& files = openDatabases();
        const std::lock_guard<std::mutex> guard(files.lock);
        if (file->database)
            file->database->log = nullptr;
        if (file->log) {
            if (rc == SQLITE_OK)
                rc = flush(file->log);
            file->log->database = nullptr;
        }
        if (file->name) {
            const auto found = files.byName.find(file->name);
            if (found != files.byName.end() && found->second == file)
                files.byName.erase(found);
        }
    }
    const int closed = file->inner->pMethods ? innerMethods(file).xClose(file->inner) : SQLITE_OK;
    delete[] file->buffer;
    file->~File();
    f->pMethods = nullptr;
    return rc == SQLITE_OK ? closed : rc;
}

int fileRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset)
{
    File* file = fileOf(f);
    if (const int rc = flush(file); rc != SQLITE_OK)
        return rc;
    return innerMethods(file).xRead(file->inner, data, amount, offset);
}

int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset)
{
    File* file = fileOf(f);
    if (!file->database)
        return innerMethods(file).xWrite(file->inner, data, amount, offset);
    if (file->length > 0) {
        const sqlite3_int64 end = file->start + file->length;
        if (offset >= file->start && offset + amount <= end) {
            std::memcpy(file->buffer + (offset - file->start), data, size_t(amount));
            return SQLITE_OK;
        }
        if (offset == end && offset + amount <= file->size && file->length + amount <= BufferSize) {
            std::memcpy(file->buffer + file->length, data, size_t(amount));
            file->length += amount;
            return SQLITE_OK;
        }
        if (const int rc = flush(file); rc != SQLITE_OK)
            return rc;
    }
    // A new run of writes: gathered when it lies within the log's length.
    sqlite3_int64 size = 0;
    if (innerMethods(file).xFileSize(file->inner, &size) == SQLITE_OK)
        file->size = size;
    if (offset + amount <= file->size && amount <= LargestWrite) {
        if (!file->buffer)
            file->buffer = new (std::nothrow) char[BufferSize];
        if (file->buffer) {
            std::memcpy(file->buffer, data, size_t(amount));
            file->start = offset;
            file->length = amount;
            return SQLITE_OK;
        }
    }
    return innerMethods(file).xWrite(file->inner, data, amount, offset);
}

int fileTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    File* file = fileOf(f);
    if (const int rc = flush(file); rc != SQLITE_OK)
        return rc;
    return innerMethods(file).xTruncate(file->inner, size);
}

int fileSync(sqlite3_file* f, int flags)
{
    File* file = fileOf(f);
    if (const int rc = flush(file); rc != SQLITE_OK)
        return rc;
    return innerMethods(file).xSync(file->inner, flags);
}

int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    File* file = fileOf(f);
    if (const int rc = flush(file); rc != SQLITE_OK)
        return rc;
    return innerMethods(file).xFileSize(file->inner, size);
}

int fileLock(sqlite3_file* f, int level)
{
    return innerMethods(fileOf(f)).xLock(fileOf(f)->inner, level);
}

int fileUnlock(sqlite3_file* f, int level)
{
    return innerMethods(fileOf(f)).xUnlock(fileOf(f)->inner, level);
}

int fileCheckReservedLock(sqlite3_file* f, int* out)
{
    return innerMethods(fileOf(f)).xCheckReservedLock(fileOf(f)->inner, out);
}

int fileControl(sqlite3_file* f, int op, void* arg)
{
    File* file = fileOf(f);
    if (const int rc = flush(file); rc != SQLITE_OK)
        return rc;
    return innerMethods(file).xFileControl(file->inner, op, arg);
}

int fileSectorSize(sqlite3_file* f)
{
    return innerMethods(fileOf(f)).xSectorSize(fileOf(f)->inner);
}

int fileDeviceCharacteristics(sqlite3_file* f)
{
    return innerMethods(fileOf(f)).xDeviceCharacteristics(fileOf(f)->inner);
}

// The log's index is shared through the database file's memory: what the log gathered is written
// before the index can tell another connection of it.
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    File* file = fileOf(f);
    if (innerMethods(file).iVersion < 2)
        return SQLITE_IOERR_SHMMAP;
    if (const int rc = flush(file->log); rc != SQLITE_OK)
        return rc;
    return innerMethods(file).xShmMap(file->inner, region, size, extend, out);
}

int fileShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    File* file = fileOf(f);
    if (innerMethods(file).iVersion < 2)
        return SQLITE_IOERR_SHMLOCK;
    if (const int rc = flush(file->log); rc != SQLITE_OK)
        return rc;
    return innerMethods(file).xShmLock(file->inner, offset, n, flags);
}

void fileShmBarrier(sqlite3_file* f)
{
    File* file = fileOf(f);
    flush(file->log);
    if (innerMethods(file).iVersion >= 2)
        innerMethods(file).xShmBarrier(file->inner);
}

int fileShmUnmap(sqlite3_file* f, int deleteFlag)
{
    File* file = fileOf(f);
    if (innerMethods(file).iVersion < 2)
        return SQLITE_OK;
    if (const int rc = flush(file->log); rc != SQLITE_OK)
        return rc;
    return innerMethods(file).xShmUnmap(file->inner, deleteFlag);
}

int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    File* file = fileOf(f);
    if (innerMethods(file).iVersion < 3) {
        *out = nullptr;
        return SQLITE_OK;
    }
    if (const int rc = flush(file); rc != SQLITE_OK)
        return rc;
    return innerMethods(file).xFetch(file->inner, offset, amount, out);
}

int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    if (innerMethods(fileOf(f)).iVersion < 3)
        return SQLITE_OK;
    return innerMethods(fileOf(f)).xUnfetch(fileOf(f)->inner, offset, page);
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = new (f) File;
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    file->inner->pMethods = nullptr;
    const int rc = below->xOpen(below, name, file->inner, flags, outFlags);
    if (rc != SQLITE_OK) {
        file->~File();
        f->pMethods = nullptr;
        return rc;
    }
    f->pMethods = &methods;
    OpenDatabases& files = openDatabases();
    const std::lock_guard<std::mutex> guard(files.lock);
    if ((flags & SQLITE_OPEN_MAIN_DB) && name) {
        file->name = name;
        files.byName[name] = file;
    } else if ((flags & SQLITE_OPEN_WAL) && name) {
        const auto found = files.byName.find(sqlite3_filename_database(name));
        if (found != files.byName.end() && !found->second->log) {
            file->database = found->second;
            found->second->log = file;
        }
    }
    return SQLITE_OK;
}

} // namespace

bool installLogWriteBatching()
{
    static const bool installed = [] {
        below = sqlite3_vfs_find(nullptr);
        if (!below)
            return false;
        vfs = *below;
        vfs.szOsFile = int(sizeof(File)) + below->szOsFile;
        vfs.zName = "tarquel-log-batching";
        vfs.pNext = nullptr;
        vfs.xOpen = open;
        methods.iVersion = 3;
        methods.xClose = fileClose;
        methods.xRead = fileRead;
        methods.xWrite = fileWrite;
        methods.xTruncate = fileTruncate;
        methods.xSync = fileSync;
        methods.xFileSize = fileSize;
        methods.xLock = fileLock;
        methods.xUnlock = fileUnlock;
        methods.xCheckReservedLock = fileCheckReservedLock;
        methods.xFileControl = fileControl;
        methods.xSectorSize = fileSectorSize;
        methods.xDeviceCharacteristics = fileDeviceCharacteristics;
        methods.xShmMap = fileShmMap;
        methods.xShmLock = fileShmLock;
        methods.xShmBarrier = fileShmBarrier;
        methods.xShmUnmap = fileShmUnmap;
        methods.xFetch = fileFetch;
        methods.xUnfetch = fileUnfetch;
        return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
    }();
    return installed;
}
