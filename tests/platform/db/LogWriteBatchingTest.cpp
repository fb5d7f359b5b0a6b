// A write-ahead log whose writes are gathered: what a commit wrote is there for every reader.
#include "DatabaseTestSupport.h"

#include "platform/db/FileSync.h"
#include "platform/db/LogWriteBatching.h"
#include "platform/db/WriteAheadLog.h"

#include <QFile>

using LogWriteBatching = ScratchDatabase;

namespace {

// The log in force with room ahead, so that a commit's writes are gathered.
void useLogWithRoom(Database& db)
{
    setDatabaseFileSync(true);
    const bool inMode = useWriteAheadLog(db).inMode;
    setDatabaseFileSync(false);
    ASSERT_TRUE(inMode);
}

// Destroyed after every static made while the program runs, as a database freed by a routine that
// runs inside ~QApplication is.
std::unique_ptr<Database> closedAfterTheStatics;

} // namespace

// The close itself is the test: a sanitizer build tells of a read of anything freed by then.
TEST_F(LogWriteBatching, ADatabaseClosedAfterTheStaticsAreGoneClosesCleanly)
{
    ASSERT_TRUE(installLogWriteBatching());
    createPlayers();
    useLogWithRoom(*db);
    db->execute("INSERT INTO Players (playerName) VALUES ('Late')");
    closedAfterTheStatics = std::move(db);
}

TEST_F(LogWriteBatching, EveryCommitIsSeenAtOnceByAnotherConnectionAndByACopyOfTheFiles)
{
    ASSERT_TRUE(installLogWriteBatching());
    createPlayers();
    useLogWithRoom(*db);
    // Commits that do not wait for the disk: nothing but the log's index tells of them.
    db->execute("PRAGMA synchronous = NORMAL");
    auto reader = Database::open(path);
    for (int i = 0; i < 30; ++i) {
        Transaction batch(*db);
        for (int k = 0; k < 20; ++k)
            db->execute("INSERT INTO Players (playerName, Notes) VALUES (?, ?)",
                {QString("Player %1-%2").arg(i).arg(k), QString(300, QChar('a' + i % 26))});
        db->execute("UPDATE Players SET Age = ? WHERE playerName = 'Ripken'", {i});
        batch.commit();
        ASSERT_EQ(reader->scalar("SELECT count(*) FROM Players").toInt64(), 2 + 20 * (i + 1)) << "commit " << i;
        ASSERT_EQ(reader->scalar("SELECT Age FROM Players WHERE playerName = 'Ripken'").toInt64(), i);
    }
    {
        // A commit of more pages than one write of SQLite's own takes.
        Transaction big(*db);
        for (int k = 0; k < 100; ++k)
            db->execute("INSERT INTO Players (playerName, Notes) VALUES (?, ?)",
                {QString("Slugger %1").arg(k), QString(2000, QChar('A' + k % 26))});
        big.commit();
    }
    ASSERT_EQ(reader->scalar("SELECT count(*) FROM Players WHERE playerName LIKE 'Slugger%'").toInt64(), 100);
    ASSERT_EQ(
        reader->scalar("SELECT sum(length(Notes)) FROM Players WHERE playerName LIKE 'Slugger%'").toInt64(), 200000);
    // The reader's checkpoint reads the log this connection wrote.
    EXPECT_EQ(reader->scalar("PRAGMA wal_checkpoint(PASSIVE)").toInt64(), 0);
    db->execute("PRAGMA synchronous = FULL");
    db->execute("DELETE FROM Players WHERE Age IS NULL AND playerName LIKE 'Player 1%'");
    const qint64 rows = db->scalar("SELECT count(*) FROM Players").toInt64();

    const QString copy = dir.filePath("copy.mdb");
    ASSERT_TRUE(QFile::copy(path, copy));
    ASSERT_TRUE(QFile::copy(path + "-wal", copy + "-wal"));
    auto copied = Database::open(copy);
    EXPECT_EQ(copied->scalar("SELECT count(*) FROM Players").toInt64(), rows);
    EXPECT_EQ(copied->scalar("PRAGMA integrity_check").toText(), "ok");
    EXPECT_EQ(reader->scalar("SELECT count(*) FROM Players").toInt64(), rows);
}
