// A database in write-ahead-log mode: its log settled into the file before the file is copied.
#include "DatabaseTestSupport.h"

#include "platform/db/Compaction.h"
#include "platform/db/DbError.h"
#include "platform/db/FileSync.h"
#include "platform/db/FreeDiskSpace.h"
#include "platform/db/WriteAheadLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sqlite3.h>

using WriteAheadLog = ScratchDatabase;

namespace {

// A disk that holds no more than `logLimit` bytes of any write-ahead log: a write of a log that
// would reach beyond fails as a full disk fails it. The default file system while it lives.
class LogOnASmallDisk {
public:
    // Copies the default VFS and replaces only what differs, so paths, deletes and times still go
    // to the real one. The default must be looked up before this one is registered, or below_
    // would point back here. A connection picks its VFS when it opens, so only databases opened
    // after this are limited.
    explicit LogOnASmallDisk(sqlite3_int64 logLimit)
    {
        limit_ = logLimit;
        below_ = sqlite3_vfs_find(nullptr);
        vfs_ = *below_;
        // SQLite allocates this many bytes for each open file: our File, then the room that the
        // VFS below wants for its own file object.
        vfs_.szOsFile = int(sizeof(File)) + below_->szOsFile;
        vfs_.zName = "small-disk";
        vfs_.pNext = nullptr;
        vfs_.xOpen = open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // An open connection still calls through vfs_, so each one opened on this disk must be closed
    // before this runs.
    ~LogOnASmallDisk() { sqlite3_vfs_unregister(&vfs_); }
    LogOnASmallDisk(const LogOnASmallDisk&) = delete;
    LogOnASmallDisk& operator=(const LogOnASmallDisk&) = delete;

private:
    // The base must stay the first member: SQLite holds a sqlite3_file pointer, and the casts turn
    // that same address into a File.
    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
        bool log;
    };
    static sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }
    static const sqlite3_io_methods& methods(sqlite3_file* f) { return *inner(f)->pMethods; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
    {
        File* file = reinterpret_cast<File*>(f);
        // The lower file object begins right after File, in the extra bytes that szOsFile asked
        // for.
        file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
        file->inner->pMethods = nullptr;
        // SQLite sets this flag for a write-ahead log alone, so the database file and rollback
        // journals have no limit.
        file->log = (flags & SQLITE_OPEN_WAL) != 0;
        // While pMethods is null SQLite does not call xClose. It is set only after the lower open
        // succeeds, so a failed open leaves nothing to close.
        f->pMethods = nullptr;
        // The lower VFS gets its own pointer and its own file object, as its code expects to find
        // its data in them.
        const int rc = below_->xOpen(below_, name, file->inner, flags, outFlags);
        if (rc != SQLITE_OK)
            return rc;
        // Built at the first successful open and shared by every file after it. The lambdas
        // capture nothing, as they must to become C function pointers, and find their file through
        // the pointer passed in.
        static const sqlite3_io_methods forwarded = [] {
            sqlite3_io_methods m{};
            // Version 2 adds the shared-memory methods, which the log's mode needs for its index,
            // and version 3 adds xFetch and xUnfetch. Each call is passed on unconditionally, so
            // the methods below must be of version 3 too.
            m.iVersion = 3;
            m.xClose = [](sqlite3_file* f) { return methods(f).xClose(inner(f)); };
            m.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
                return methods(f).xRead(inner(f), data, amount, offset);
            };
            m.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
                // The end of the write counts, not its start. With a limit of 262144, 4096 bytes
                // at offset 258048 end exactly there and pass; one byte further on they are
                // refused, and nothing of them is written.
                if (reinterpret_cast<File*>(f)->log && offset + amount > limit_)
                    return SQLITE_FULL;
                return methods(f).xWrite(inner(f), data, amount, offset);
            };
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return methods(f).xTruncate(inner(f), size); };
            m.xSync = [](sqlite3_file* f, int flags) { return methods(f).xSync(inner(f), flags); };
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return methods(f).xFileSize(inner(f), size); };
            m.xLock = [](sqlite3_file* f, int level) { return methods(f).xLock(inner(f), level); };
            m.xUnlock = [](sqlite3_file* f, int level) { return methods(f).xUnlock(inner(f), level); };
            m.xCheckReservedLock
                = [](sqlite3_file* f, int* out) { return methods(f).xCheckReservedLock(inner(f), out); };
            m.xFileControl
                = [](sqlite3_file* f, int op, void* arg) { return methods(f).xFileControl(inner(f), op, arg); };
            m.xSectorSize = [](sqlite3_file* f) { return methods(f).xSectorSize(inner(f)); };
            m.xDeviceCharacteristics = [](sqlite3_file* f) { return methods(f).xDeviceCharacteristics(inner(f)); };
            m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                return methods(f).xShmMap(inner(f), region, size, extend, out);
            };
            m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return methods(f).xShmLock(inner(f), offset, n, flags);
            };
            m.xShmBarrier = [](sqlite3_file* f) { methods(f).xShmBarrier(inner(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return methods(f).xShmUnmap(inner(f), deleteFlag); };
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return methods(f).xFetch(inner(f), offset, amount, out);
            };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return methods(f).xUnfetch(inner(f), offset, page);
            };
            return m;
        }();
        f->pMethods = &forwarded;
        return SQLITE_OK;
    }

    // Static because the callbacks get no pointer to this object. Both values are shared by all
    // instances, so only one may live at a time.
    static inline sqlite3_vfs* below_ = nullptr;
    static inline sqlite3_int64 limit_ = 0;
    sqlite3_vfs vfs_{};
};

// The log's mode taken as a season's open takes it, where commits wait for the disk.
WriteAheadLogUse useLogAsASeasonDoes(Database& db)
{
    setDatabaseFileSync(true);
    const WriteAheadLogUse use = useWriteAheadLog(db);
    // The setting names no database, so left on it would reach beyond this call to whatever is
    // opened later.
    setDatabaseFileSync(false);
    return use;
}

} // namespace

TEST_F(WriteAheadLog, SettlingPutsWhatTheLogHoldsIntoTheFileWhileItsWriterStaysOpen)
{
    createPlayers();
    ASSERT_TRUE(useWriteAheadLog(*db).inMode);
    // With automatic checkpoints off, only the settling can move the new row from the log to the
    // file.
    db->execute("PRAGMA wal_autocheckpoint = 0");
    db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Sandberg"});
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);

    EXPECT_EQ(settleWriteAheadLog(path), QString());
    // The log is emptied, not just copied into the file; it still exists because the writer is
    // open.
    EXPECT_EQ(QFileInfo(path + "-wal").size(), 0);
    const QString copy = dir.filePath("copy.mdb");
    // The copy is made without the log, so the third row can only come from the file itself.
    ASSERT_TRUE(QFile::copy(path, copy));
    EXPECT_EQ(Database::open(copy)->scalar("SELECT count(*) FROM Players").toInt64(), 3);
    // The writer goes on after the settling.
    db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Dawson"});
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 4);
}

TEST_F(WriteAheadLog, WhereCommitsWaitTheLogHasRoomAheadThatACopyLeftMidwayRecoversAcross)
{
    createPlayers();
    const WriteAheadLogUse use = useLogAsASeasonDoes(*db);
    ASSERT_TRUE(use.inMode);
    EXPECT_FALSE(use.lowOnDiskSpace);
    const qint64 room = QFileInfo(path + "-wal").size();
    // A frame in the log is one page and a header of 24 bytes. With pages of 4096 bytes that is
    // 4120, so a checkpoint at 1000 pages asks for at least 4120000 bytes of room.
    const qint64 frame = db->scalar("PRAGMA page_size").toInt64() + 24;
    EXPECT_GE(room, db->scalar("PRAGMA wal_autocheckpoint").toInt64() * frame);
    // No checkpoint may start the log over, so an unchanged size means that the frames of all 40
    // commits fitted into the room.
    db->execute("PRAGMA wal_autocheckpoint = 0");
    for (int i = 0; i < 40; ++i)
        db->execute("INSERT INTO Players (playerName) VALUES (?)", {QString("Player %1").arg(i)});
    EXPECT_EQ(QFileInfo(path + "-wal").size(), room) << "the commits were written within the room";

    // The file and its log as a stop of the machine leaves them: every commit is there, and the
    // zeros after the last one are no frames.
    const QString copy = dir.filePath("copy.mdb");
    ASSERT_TRUE(QFile::copy(path, copy));
    // The index is not copied, so the open has to rebuild it by reading the log frame by frame up
    // to the last valid one. Two rows and 40 more make 42.
    ASSERT_TRUE(QFile::copy(path + "-wal", copy + "-wal"));
    auto reopened = Database::open(copy);
    EXPECT_EQ(reopened->scalar("SELECT count(*) FROM Players").toInt64(), 42);
    EXPECT_EQ(reopened->scalar("PRAGMA integrity_check").toText(), "ok");
}

// Commits that need not wait for the disk, and the level put back for those that must.
TEST_F(WriteAheadLog, UnwaitedCommitsLastAsLongAsTheirScopeAndOnlyInTheLogsMode)
{
    createPlayers();
    db->execute("PRAGMA synchronous = FULL");
    {
        const UnwaitedCommits unwaited(*db);
        // SQLite reports 0 for OFF, 1 for NORMAL and 2 for FULL. Out of the log's mode the scope
        // must leave FULL alone.
        EXPECT_EQ(db->scalar("PRAGMA synchronous").toInt64(), 2) << "a rollback journal always waits";
    }
    ASSERT_TRUE(useWriteAheadLog(*db).inMode);
    {
        const UnwaitedCommits unwaited(*db);
        // At NORMAL in the log's mode a commit is written without a sync; the syncs come with the
        // checkpoints.
        EXPECT_EQ(db->scalar("PRAGMA synchronous").toInt64(), 1);
        db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Sandberg"});
    }
    EXPECT_EQ(db->scalar("PRAGMA synchronous").toInt64(), 2);
    {
        Transaction batch(*db);
        const UnwaitedCommits unwaited(*db); // the level cannot change inside a transaction
        db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Dawson"});
        // The transaction ends here, before the scope's destructor runs. From then on the level
        // could change again, so the check below also covers what the destructor does.
        batch.commit();
    }
    EXPECT_EQ(db->scalar("PRAGMA synchronous").toInt64(), 2);
    db->execute("PRAGMA synchronous = OFF");
    {
        const UnwaitedCommits unwaited(*db);
    }
    EXPECT_EQ(db->scalar("PRAGMA synchronous").toInt64(), 0) << "a level that never waits is kept";
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 4);
}

TEST_F(WriteAheadLog, AFileWithoutALogIsSettledAsItIsAndNoDatabaseIsRefused)
{
    createPlayers();
    db->close();
    EXPECT_EQ(settleWriteAheadLog(path), QString());
    // Settling must not change the mode of a file that was never in the log's mode.
    EXPECT_EQ(Database::open(path)->scalar("PRAGMA journal_mode").toText(), "delete");
    EXPECT_FALSE(settleWriteAheadLog(dir.filePath("missing.mdb")).isEmpty());
}

TEST_F(WriteAheadLog, CompactionAfterUseKeepsEveryRowAndTheModeComesBackOnUse)
{
    createPlayers();
    ASSERT_TRUE(useWriteAheadLog(*db).inMode);
    for (int i = 0; i < 200; ++i)
        db->execute("INSERT INTO Players (playerName) VALUES (?)", {QString("Player %1").arg(i)});
    // The two rows of createPlayers and the first eight of the loop stay, which makes ten. The
    // freed pages give the compaction something to drop.
    db->execute("DELETE FROM Players WHERE PlayerID > 10");
    db->close();

    const CompactResult result = compactDatabase(path, dir.filePath("scratch Temp.mdb"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // A log or journal of the old file must not lie beside the compacted one, where SQLite would
    // look for it at the next open.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(path + suffix)) << suffix;
    db = Database::open(path);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 10);
    EXPECT_TRUE(useWriteAheadLog(*db).inMode);
    EXPECT_EQ(db->scalar("PRAGMA integrity_check").toText(), "ok");
}

// On a disk that has not twice the room a full log takes, none is made ahead and the caller is
// told; the database works on, and a disk that fills up says so.
TEST_F(WriteAheadLog, ANearlyFullDiskGetsNoRoomAheadAndIsTold)
{
    createPlayers();
    const qint64 frame = db->scalar("PRAGMA page_size").toInt64() + 24;
    // A full log is its 32-byte header and one frame more than the checkpoint threshold. With
    // 4096-byte pages and a threshold of 1000 that is 32 + 1001 * 4120 = 4124152 bytes.
    const qint64 fullLog = 32 + (db->scalar("PRAGMA wal_autocheckpoint").toInt64() + 1) * frame;
    // One byte short of twice the full log is already too little; further down, exactly twice is
    // enough. The two calls pin the limit from both sides.
    setFreeDiskSpaceForTests(2 * fullLog - 1);
    const WriteAheadLogUse use = useLogAsASeasonDoes(*db);
    setFreeDiskSpaceForTests(std::nullopt);
    ASSERT_TRUE(use.inMode);
    EXPECT_TRUE(use.lowOnDiskSpace);
    EXPECT_LT(QFileInfo(path + "-wal").size(), fullLog) << "no room was taken";
    db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Sandberg"});
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 3);

    // Closing the last connection removes the log, so the size measured at the end belongs to the
    // second use alone.
    db->close();
    db = Database::open(path);
    setFreeDiskSpaceForTests(2 * fullLog);
    const WriteAheadLogUse roomy = useLogAsASeasonDoes(*db);
    setFreeDiskSpaceForTests(std::nullopt);
    EXPECT_FALSE(roomy.lowOnDiskSpace);
    EXPECT_GE(QFileInfo(path + "-wal").size(), fullLog);
}

TEST_F(WriteAheadLog, ARoomThatTheDiskCannotHoldIsGivenBackAndAFullDiskIsNamed)
{
    createPlayers();
    db->close();
    // 262144 bytes, far below the 4 MB or so that a full log takes at SQLite's usual settings. The
    // free space is not faked here, so it is the writing of the room that fails.
    constexpr sqlite3_int64 diskRoom = 256 * 1024;
    // Made while the database is closed, since a connection keeps the VFS it was opened with.
    const LogOnASmallDisk disk(diskRoom);
    db = Database::open(path);
    const WriteAheadLogUse use = useLogAsASeasonDoes(*db);
    ASSERT_TRUE(use.inMode);
    EXPECT_TRUE(use.lowOnDiskSpace);
    // 65536 bytes is a quarter of what the disk holds, so a log still filled up to the limit would
    // fail here.
    EXPECT_LT(QFileInfo(path + "-wal").size(), 64 * 1024) << "what the room took was given back";
    db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Sandberg"});
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 3);

    // Commits that outgrow the disk: the one that does not fit is refused as a full disk.
    db->execute("PRAGMA wal_autocheckpoint = 0");
    // The notes alone come to 200 * 4000 = 800000 bytes, about three times what the disk takes,
    // and without checkpoints the log is never started over. It therefore runs out before the loop
    // ends.
    const auto fill = [&] {
        for (int i = 0; i < 200; ++i)
            db->execute("INSERT INTO Players (playerName, Notes) VALUES (?, ?)",
                {QString("Player %1").arg(i), QString(4000, QChar('x'))});
    };
    try {
        // Outside a transaction each insert commits by itself, so the rows before the refused one
        // stay and the log is left nearly full for the next attempt.
        fill();
        FAIL() << "the disk never filled";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbErrorCode::DiskFull);
        EXPECT_EQ(error.number(), 3026);
        EXPECT_TRUE(error.message().startsWith("Not enough disk space")) << error.message().toStdString();
    }
    // Met inside a transaction or at its commit, the message names the file and nothing of the
    // statement that met it.
    try {
        Transaction batch(*db);
        // The error may come here, if SQLite spills pages to the log early, or only at the commit.
        // Either way it must reach the same handler with the same message.
        fill();
        batch.commit();
        FAIL() << "the disk never filled";
    } catch (const DbError& error) {
        EXPECT_EQ(error.message(), "Not enough disk space for the changes to " + QDir::toNativeSeparators(path));
    }
    // The row committed before the disk filled must outlive both failures.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players WHERE playerName = 'Sandberg'").toInt64(), 1);
    EXPECT_EQ(db->scalar("PRAGMA integrity_check").toText(), "ok");
    // The connection belongs to the fixture and would outlive the local disk, leaving it with a
    // VFS that is gone.
    db->close(); // before the small disk goes
}

// A file moved or deleted while open still takes writes in the log's mode: a commit there would be
// lost with the deleted file, or land in one the program no longer reads.
TEST_F(WriteAheadLog, ACommitToAFileMovedOrDeletedSinceItWasOpenedWritesNothingAndSaysSo)
{
    const QString movedPath = dir.filePath("moved.mdb");
    // In a lambda ASSERT_TRUE leaves only the lambda, so after a failed rename the test itself
    // goes on.
    const auto move = [&](const QString& p) { ASSERT_TRUE(QFile::rename(p, movedPath)); };
    const struct {
        const char* name;
        bool inLogMode;
        std::function<void(const QString&)> takeAway;
        // Left empty where the case ends with the refusal; it is tested before the call, since
        // calling an empty std::function throws.
        std::function<void(const QString&)> putBack;
    } cases[] = {
        {"moved", true, move, [&](const QString& p) { ASSERT_TRUE(QFile::rename(movedPath, p)); }},
        {"deleted", true, [](const QString& p) { ASSERT_TRUE(QFile::remove(p)); }, {}},
        // Out of the mode SQLite refuses the write itself; it is told alike.
        {"moved out of the log's mode", false, move, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The connection goes first, so that none is open on the files removed next.
        db.reset();
        for (const QString& file : {path, path + "-wal", path + "-shm", movedPath})
            QFile::remove(file);
        db = Database::create(path);
        // In the case out of the log's mode the && stops before useWriteAheadLog is called, so the
        // file keeps its rollback journal. In the others the mode must really have been taken.
        ASSERT_EQ(c.inLogMode && useWriteAheadLog(*db).inMode, c.inLogMode);
        createPlayers();
        c.takeAway(path);
        try {
            // Declared inside the try, so its destructor has already run when the handler and the
            // checks after it look at the connection.
            Transaction transaction(*db);
            db->execute("DELETE FROM Players");
            transaction.commit();
            ADD_FAILURE() << "the change was taken";
        } catch (const DbError& error) {
            EXPECT_EQ(error.message(),
                "The database file \"" + QDir::toNativeSeparators(path)
                    + "\" was moved or deleted while the program had it open, so nothing was written to it: put "
                      "it back where it was, then try again");
            EXPECT_TRUE(error.namesItsPlace());
        }
        EXPECT_EQ(db->transactionDepth(), 0);
        // The connection still reads the file it has open, and the delete is undone: both rows are
        // there.
        EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 2);
        if (c.putBack) {
            c.putBack(path);
            // The same connection is used without opening it again, so the refusal must not have
            // left it unable to write.
            Transaction again(*db);
            db->execute("DELETE FROM Players WHERE playerName = 'Murray'");
            EXPECT_NO_THROW(again.commit()) << "the file put back takes the commit";
        }
    }
}

// A write outside a transaction commits by itself, and is refused alike.
TEST_F(WriteAheadLog, AWriteOutsideATransactionToAMovedFileWritesNothingAndSaysSo)
{
    db.reset();
    for (const QString& file : {path, path + "-wal", path + "-shm"})
        QFile::remove(file);
    db = Database::create(path);
    ASSERT_TRUE(useWriteAheadLog(*db).inMode);
    createPlayers();
    const QString movedPath = dir.filePath("moved.mdb");
    ASSERT_TRUE(QFile::rename(path, movedPath));
    try {
        // With no Transaction object there is no commit call to refuse, so the error has to come
        // from execute itself.
        db->execute("DELETE FROM Players");
        ADD_FAILURE() << "the change was taken";
    } catch (const DbError& error) {
        EXPECT_EQ(error.message().toStdString(),
            ("The database file \"" + QDir::toNativeSeparators(path)
                + "\" was moved or deleted while the program had it open, so nothing was written to it: put it back "
                  "where it was, then try again")
                .toStdString());
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 2) << "reads go on";
    ASSERT_TRUE(QFile::rename(movedPath, path));
    // execute returns the number of rows changed, here the single one named Murray.
    EXPECT_EQ(db->execute("DELETE FROM Players WHERE playerName = 'Murray'"), 1) << "the file put back takes it";
}
