// A database whose path is longer than the database engine opens is told as that.
#include "DatabaseTestSupport.h"

#include "platform/db/DatabasePathLimit.h"
#include "platform/db/DbError.h"
#include "support/DeepFolder.h"

#include <QDir>
#include <QFile>

using DatabasePathLimit = ScratchDatabase;

// The longest path opens, is written with its journal beside it and read again; one byte more is
// refused by the engine, and both opens say the length is why ("unable to open database file" alone
// named no cause).
TEST_F(DatabasePathLimit, TheLongestPathOpensAndALongerOneIsToldByItsLength)
{
    EXPECT_EQ(longestDatabasePath(), 504);
    createPlayers();
    db->execute("PRAGMA journal_mode = DELETE");
    db.reset();
    const QString deep = makeDeepFolder(dir.filePath("deep"), 480);
    const QString longest = deep + "/" + QString(504 - int(deep.toUtf8().size()) - 1, QLatin1Char('a'));
    ASSERT_EQ(longest.toUtf8().size(), 504);
    ASSERT_TRUE(QFile::copy(path, longest));
    {
        auto opened = Database::open(longest);
        opened->execute("INSERT INTO Players (playerName) VALUES ('Palmer')");
        EXPECT_EQ(opened->scalar("SELECT count(*) FROM Players").toInt64(), 3);
    }

    const QString tooLong = longest + "b";
    ASSERT_TRUE(QFile::copy(path, tooLong));
    EXPECT_TRUE(isDatabasePathTooLong(tooLong));
    const QString why = "its path is 505 bytes long, and the database engine opens no file whose path is longer than "
                        "504 bytes";
    for (const bool untrusted : {false, true}) {
        try {
            (void)(untrusted ? Database::openUntrusted(tooLong) : Database::open(tooLong));
            ADD_FAILURE() << "opened " << untrusted;
        } catch (const DbError& error) {
            EXPECT_EQ(error.code(), DbErrorCode::CannotOpen);
            EXPECT_EQ(error.message(), QString("Cannot open %1: %2").arg(tooLong, why)) << untrusted;
        }
    }
}
