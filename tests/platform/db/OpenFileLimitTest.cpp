// A database that cannot be opened because the program may open no more files is told so: the
// engine's "unable to open database file" made the start-up call the file damaged and send the
// person to a backup, and a statement told them to check the disk.
#include "DatabaseTestSupport.h"

#include "platform/db/DatabaseCopy.h"
#include "platform/db/DbError.h"
#include "support/OpenFileLimit.h"

#include <QDir>
#include <QFileInfo>

using OpenFileLimitTest = ScratchDatabase;

TEST_F(OpenFileLimitTest, AnOpenPastTheLimitSaysSoAndNamesTheFile)
{
    createPlayers();
    const QString why = QStringLiteral("\"%1\" cannot be opened: the program may open no more files at once (Too "
                                       "many open files)")
                            .arg(QDir::toNativeSeparators(path));
    const struct {
        const char* step;
        std::function<void()> run;
    } cases[] = {
        {"open", [&] { (void)Database::open(path); }},
        // The journal beside the file, opened by the write.
        {"write", [&] { db->execute("INSERT INTO Players (playerName) VALUES ('Palmer')"); }},
    };
    db->execute("PRAGMA journal_mode = DELETE");
    for (const auto& c : cases) {
        try {
            const OpenFileLimit limit(0);
            c.run();
            ADD_FAILURE() << c.step << " was not refused";
        } catch (const DbError& error) {
            EXPECT_EQ(error.code(), DbErrorCode::CannotOpen) << c.step;
            EXPECT_TRUE(error.namesItsPlace()) << c.step;
            EXPECT_TRUE(error.message().contains(why)) << c.step << ": " << error.message().toStdString();
            EXPECT_FALSE(error.message().contains("check the disk")) << c.step;
        }
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 2) << "nothing was written";
    db->execute("INSERT INTO Players (playerName) VALUES ('Palmer')");
    EXPECT_EQ(Database::open(path)->scalar("SELECT count(*) FROM Players").toInt64(), 3);
}

// A copy (the compaction's, the import's working copies) that cannot be made for the limit is told
// as that, not as a disk or folder that would not let it be made.
TEST_F(OpenFileLimitTest, ACopyPastTheLimitSaysSo)
{
    if (typeChecksNeedAFreeDescriptor)
        GTEST_SKIP() << "the sanitizer's type checks need a free descriptor";
    createPlayers();
    const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
    try {
        const OpenFileLimit limit(0);
        copyDatabase(*db, copy, QStringLiteral("the copy"));
        ADD_FAILURE() << "the copy was made";
    } catch (const DbError& error) {
        EXPECT_EQ(error.message().toStdString(),
            QStringLiteral("the copy '%1' could not be written (the program may open no more files at once: Too many "
                           "open files)")
                .arg(QDir::toNativeSeparators(copy))
                .toStdString());
    }
    EXPECT_FALSE(QFileInfo::exists(copy));
}
