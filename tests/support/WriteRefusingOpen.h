// While alive, every database file is opened as SQLite opens one whose opening for writing the
// disk refuses (a failing disk, EIO): for reading alone, its permissions allowing writing. The
// connections opened meanwhile must be closed before it goes.
#pragma once

#include <sqlite3.h>

class WriteRefusingOpen {
public:
    WriteRefusingOpen()
    {
        real() = sqlite3_vfs_find(nullptr);
        vfs_ = *real();
        vfs_.zName = "write-refusing-open";
        vfs_.pNext = nullptr;
        vfs_.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
            if (flags & SQLITE_OPEN_MAIN_DB)
                flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            return real()->xOpen(real(), name, file, flags, outFlags);
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~WriteRefusingOpen()
    {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real(), 1);
    }
    WriteRefusingOpen(const WriteRefusingOpen&) = delete;
    WriteRefusingOpen& operator=(const WriteRefusingOpen&) = delete;

private:
    static sqlite3_vfs*& real()
    {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }

    sqlite3_vfs vfs_{};
};
