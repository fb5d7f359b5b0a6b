// A database in the log's mode that this user may not write: it is read, and written again once
// it may be, though the read made a log and an index beside it as read-only as the file.
#include "DatabaseTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/WriteAheadLog.h"
#include "support/Unwritable.h"

namespace {

class UnwritableLogModeFile : public ScratchDatabase {
protected:
    void SetUp() override
    {
        ScratchDatabase::SetUp();
        createPlayers();
        db->execute("PRAGMA journal_mode = WAL");
        db.reset();
    }

    // As every season is put into the mode once opened.
    static void putInLogMode(Database& season)
    {
        try {
            (void)switchToWriteAheadLog(season);
        } catch (const DbError&) {
        }
    }
};

} // namespace

TEST_F(UnwritableLogModeFile, IsReadAndWrittenOnceItMayBe)
{
    {
        const Unwritable fixed(path);
        ASSERT_TRUE(fixed.made());
        auto readOnly = Database::open(path);
        EXPECT_EQ(readOnly->scalar("SELECT count(*) FROM Players").toInt64(), 2);
        putInLogMode(*readOnly);
        try {
            readOnly->execute("INSERT INTO Players (playerName) VALUES ('Palmer')");
            ADD_FAILURE() << "the write was taken";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.message().contains("is read-only, so it cannot be changed"))
                << error.message().toStdString();
        }
    }
    auto writable = Database::open(path);
    writable->execute("INSERT INTO Players (playerName) VALUES ('Palmer')");
    EXPECT_EQ(writable->scalar("SELECT count(*) FROM Players").toInt64(), 3);
}

// A copy of the program that opened the season while it was read-only still reads it, rows and
// all, after another copy has written it once it was made writable again.
TEST_F(UnwritableLogModeFile, AReaderFromWhileItWasReadOnlySeesWhatAWriterPutThere)
{
    std::unique_ptr<Database> reader;
    {
        const Unwritable fixed(path);
        ASSERT_TRUE(fixed.made());
        reader = Database::open(path);
        putInLogMode(*reader);
        // A small cache, so that the read after the writer's goes to the file.
        reader->execute("PRAGMA cache_size = 2");
        EXPECT_EQ(reader->scalar("SELECT count(*) FROM Players").toInt64(), 2);
    }
    {
        auto writer = Database::open(path);
        putInLogMode(*writer);
        writer->execute("DELETE FROM Players WHERE PlayerID = 1");
        Transaction many(*writer);
        for (int i = 0; i < 2000; ++i)
            writer->execute("INSERT INTO Players (playerName, Notes) VALUES (?, ?)", {"Palmer", QString(300, 'n')});
        many.commit();
        writer->execute("VACUUM");
        writer->execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    EXPECT_EQ(reader->scalar("SELECT count(*) FROM Players").toInt64(), 2001);
    EXPECT_EQ(reader->scalar("PRAGMA integrity_check").toText().left(200).toStdString(), "ok");
}
