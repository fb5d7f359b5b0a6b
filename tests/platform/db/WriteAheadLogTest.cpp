// A database in write-ahead-log mode: its log settled into the file before the file is copied.
#include "DatabaseTestSupport.h"

#include "platform/db/Compaction.h"
#include "platform/db/FileSync.h"
#include "platform/db/WriteAheadLog.h"

#include <QFile>
#include <QFileInfo>

using WriteAheadLog = ScratchDatabase;

TEST_F(WriteAheadLog, SettlingPutsWhatTheLogHoldsIntoTheFileWhileItsWriterStaysOpen)
{
    createPlayers();
    ASSERT_TRUE(useWriteAheadLog(*db));
    db->execute("PRAGMA wal_autocheckpoint = 0");
    db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Sandberg"});
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);

    EXPECT_EQ(settleWriteAheadLog(path), QString());
    EXPECT_EQ(QFileInfo(path + "-wal").size(), 0);
    const QString copy = dir.filePath("copy.mdb");
    ASSERT_TRUE(QFile::copy(path, copy));
    EXPECT_EQ(Database::open(copy)->scalar("SELECT count(*) FROM Players").toInt64(), 3);
    // The writer goes on after the settling.
    db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Dawson"});
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 4);
}

TEST_F(WriteAheadLog, WhereCommitsWaitTheLogHasRoomAheadThatACopyLeftMidwayRecoversAcross)
{
    createPlayers();
    setDatabaseFileSync(true);
    const bool inMode = useWriteAheadLog(*db);
    setDatabaseFileSync(false);
    ASSERT_TRUE(inMode);
    const qint64 room = QFileInfo(path + "-wal").size();
    const qint64 frame = db->scalar("PRAGMA page_size").toInt64() + 24;
    EXPECT_GE(room, db->scalar("PRAGMA wal_autocheckpoint").toInt64() * frame);
    db->execute("PRAGMA wal_autocheckpoint = 0");
    for (int i = 0; i < 40; ++i)
        db->execute("INSERT INTO Players (playerName) VALUES (?)", {QString("Player %1").arg(i)});
    EXPECT_EQ(QFileInfo(path + "-wal").size(), room) << "the commits were written within the room";

    // The file and its log as a stop of the machine leaves them: every commit is there, and the
    // zeros after the last one are no frames.
    const QString copy = dir.filePath("copy.mdb");
    ASSERT_TRUE(QFile::copy(path, copy));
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
        EXPECT_EQ(db->scalar("PRAGMA synchronous").toInt64(), 2) << "a rollback journal always waits";
    }
    ASSERT_TRUE(useWriteAheadLog(*db));
    {
        const UnwaitedCommits unwaited(*db);
        EXPECT_EQ(db->scalar("PRAGMA synchronous").toInt64(), 1);
        db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Sandberg"});
    }
    EXPECT_EQ(db->scalar("PRAGMA synchronous").toInt64(), 2);
    {
        Transaction batch(*db);
        const UnwaitedCommits unwaited(*db); // the level cannot change inside a transaction
        db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Dawson"});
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
    EXPECT_EQ(Database::open(path)->scalar("PRAGMA journal_mode").toText(), "delete");
    EXPECT_FALSE(settleWriteAheadLog(dir.filePath("missing.mdb")).isEmpty());
}

TEST_F(WriteAheadLog, CompactionAfterUseKeepsEveryRowAndTheModeComesBackOnUse)
{
    createPlayers();
    ASSERT_TRUE(useWriteAheadLog(*db));
    for (int i = 0; i < 200; ++i)
        db->execute("INSERT INTO Players (playerName) VALUES (?)", {QString("Player %1").arg(i)});
    db->execute("DELETE FROM Players WHERE PlayerID > 10");
    db->close();

    const CompactResult result = compactDatabase(path, dir.filePath("scratch Temp.mdb"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(path + suffix)) << suffix;
    db = Database::open(path);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 10);
    EXPECT_TRUE(useWriteAheadLog(*db));
    EXPECT_EQ(db->scalar("PRAGMA integrity_check").toText(), "ok");
}
