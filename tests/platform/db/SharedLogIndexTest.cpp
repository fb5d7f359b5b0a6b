// A season on a file system that cannot share a write-ahead log's index (FAT through FUSE): it is
// kept in its rollback journal and stays readable and writable.
#include "DatabaseTestSupport.h"

#include "platform/db/WriteAheadLog.h"

#include <QFile>

#include <map>

#include <sqlite3.h>

using SharedLogIndex = ScratchDatabase;

namespace {

// A file system that makes files as the default one does but refuses the shared index beside a
// log, as fusefat refuses to lengthen the file SQLite maps. The default file system while it lives.
class NoSharedIndexDisk {
public:
    NoSharedIndexDisk()
    {
        below_ = sqlite3_vfs_find(nullptr);
        vfs_ = *below_;
        vfs_.zName = "no-shared-index";
        vfs_.pNext = nullptr;
        vfs_.xOpen = open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~NoSharedIndexDisk() { sqlite3_vfs_unregister(&vfs_); }
    NoSharedIndexDisk(const NoSharedIndexDisk&) = delete;
    NoSharedIndexDisk& operator=(const NoSharedIndexDisk&) = delete;

private:
    // The file is the default file system's own; only its methods are a copy without the index.
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
    {
        const int rc = below_->xOpen(below_, name, f, flags, outFlags);
        if (rc != SQLITE_OK || !f->pMethods)
            return rc;
        static std::map<const sqlite3_io_methods*, sqlite3_io_methods> copies;
        const auto [copy, added] = copies.try_emplace(f->pMethods, *f->pMethods);
        copy->second.xShmMap = [](sqlite3_file*, int, int, int, void volatile** out) {
            *out = nullptr;
            return SQLITE_IOERR_SHMOPEN;
        };
        f->pMethods = &copy->second;
        return rc;
    }

    static inline sqlite3_vfs* below_ = nullptr;
    sqlite3_vfs vfs_{};
};

QString journalMode(Database& db)
{
    return db.scalar("PRAGMA journal_mode").toText().toLower();
}

} // namespace

// The season's open takes the log's mode, and the clubs' read-ahead asks for it again: both are
// refused there, and the season is read and written through its journal.
TEST_F(SharedLogIndex, AFileWhereTheIndexIsRefusedStaysInItsJournalAndWorks)
{
    createPlayers();
    db.reset();
    const NoSharedIndexDisk disk;
    db = Database::open(path);
    EXPECT_FALSE(useWriteAheadLog(*db).inMode);
    EXPECT_FALSE(switchToWriteAheadLog(*db));
    EXPECT_EQ(journalMode(*db), "delete");
    db->execute("DELETE FROM Players WHERE playerName = ?", {"Murray"});
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 1);
    db.reset();
    db = Database::open(path);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 1);
}

// A season last used in the log's mode on a hard disk, copied onto the stick with its log as it
// stood: the open writes the log into the file and goes on in the journal, every row kept.
TEST_F(SharedLogIndex, AFileLeftInTheLogsModeOpensWithEveryRowOfItsLog)
{
    ASSERT_TRUE(useWriteAheadLog(*db).inMode);
    createPlayers();
    const QString copy = dir.filePath("copy.mdb");
    ASSERT_TRUE(QFile::copy(path, copy));
    ASSERT_TRUE(QFile::copy(path + "-wal", copy + "-wal"));
    const NoSharedIndexDisk disk;
    auto opened = Database::open(copy);
    EXPECT_EQ(opened->scalar("SELECT count(*) FROM Players").toInt64(), 2);
    EXPECT_EQ(journalMode(*opened), "delete");
    EXPECT_FALSE(QFile::exists(copy + "-wal"));
    opened->execute("DELETE FROM Players");
    EXPECT_EQ(opened->scalar("SELECT count(*) FROM Players").toInt64(), 0);
}
