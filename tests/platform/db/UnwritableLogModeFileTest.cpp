// A database in the log's mode that this user may not write is read without leaving a log or an
// index beside it: theirs, as read-only as the file, kept it from being written once the user had
// made it writable again.
#include "DatabaseTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/WriteAheadLog.h"
#include "support/Unwritable.h"

#include <QDir>
#include <QFileInfo>

using UnwritableLogModeFile = ScratchDatabase;

TEST_F(UnwritableLogModeFile, IsReadWithoutCompanionsAndWrittenOnceItMayBe)
{
    createPlayers();
    db->execute("PRAGMA journal_mode = WAL");
    db.reset();
    const QString log = path + QStringLiteral("-wal");
    const QString index = path + QStringLiteral("-shm");
    ASSERT_FALSE(QFileInfo::exists(log));
    {
        const Unwritable fixed(path);
        ASSERT_TRUE(fixed.made());
        auto readOnly = Database::open(path);
        EXPECT_EQ(readOnly->scalar("SELECT count(*) FROM Players").toInt64(), 2);
        // As every season is put into the mode once opened.
        try {
            (void)switchToWriteAheadLog(*readOnly);
        } catch (const DbError&) {
        }
        try {
            readOnly->execute("INSERT INTO Players (playerName) VALUES ('Palmer')");
            ADD_FAILURE() << "the write was taken";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.message().contains("is read-only, so it cannot be changed"))
                << error.message().toStdString();
        }
        readOnly.reset();
        EXPECT_FALSE(QFileInfo::exists(log));
        EXPECT_FALSE(QFileInfo::exists(index));
    }
    auto writable = Database::open(path);
    writable->execute("INSERT INTO Players (playerName) VALUES ('Palmer')");
    EXPECT_EQ(writable->scalar("SELECT count(*) FROM Players").toInt64(), 3);
}
