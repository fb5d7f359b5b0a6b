// Compaction through a complete copy that replaces the file only when it is whole.
#include "DatabaseTestSupport.h"

#include "platform/db/Compaction.h"
#include "platform/db/DbError.h"
#include "support/AsNobody.h"
#include "support/FileSizeLimit.h"
#include "support/Unwritable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using Compaction = ScratchDatabase;

TEST_F(Compaction, ReplacesTheFileWithAWholeSmallerCopy)
{
    createPlayers();
    db->execute("CREATE TABLE Bulk (x Memo Text)");
    for (int i = 0; i < 200; ++i)
        db->execute("INSERT INTO Bulk VALUES (?)", {QString(1000, QChar('x'))});
    db->execute("DELETE FROM Bulk");
    db->close();
    const qint64 before = QFileInfo(path).size();
    const QString temp = dir.filePath("scratch Temp.mdb");

    const CompactResult result = compactDatabase(path, temp);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_LT(QFileInfo(path).size(), before);
    EXPECT_FALSE(QFile::exists(temp));
    auto reopened = Database::open(path);
    EXPECT_EQ(reopened->scalar("SELECT count(*) FROM Players").toInt64(), 2);
}

TEST_F(Compaction, ACopyLeftByAnEarlierFailureDoesNotStopIt)
{
    createPlayers();
    db->close();
    const QString temp = dir.filePath("scratch Temp.mdb");
    QFile leftover(temp);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("half a database");
    leftover.close();
    EXPECT_TRUE(compactDatabase(path, temp).ok);
    EXPECT_EQ(Database::open(path)->scalar("SELECT count(*) FROM Players").toInt64(), 2);
}

// A folder that takes no file (read-only to the person, or marked so) is not touched: the file is
// left byte for byte, and the reason is given apart for the exit to tell plainly.
TEST_F(Compaction, AFileWhoseFolderTakesNoFileIsLeftAloneAndTheReasonGiven)
{
    db->close();
    const QString folder = dir.filePath("Season");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/scratch.mdb";
    Database::create(file)->execute("CREATE TABLE Kept (Name Text(10))");
    const QByteArray before = [&] {
        QFile original(file);
        return original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    }();
    const QString temp = folder + "/scratch Temp.mdb";
    const auto check = [&](const CompactResult& result, int error) {
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.folderUnwritable, QString::fromLocal8Bit(std::strerror(error)));
        EXPECT_FALSE(QFile::exists(temp));
        QFile left(file);
        ASSERT_TRUE(left.open(QIODevice::ReadOnly));
        EXPECT_EQ(left.readAll(), before);
    };

    QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
    CompactResult result;
    {
        const AsNobody nobody({dir.path()});
        result = compactDatabase(file, temp);
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    check(result, EACCES);

    {
        const Unwritable marked(folder);
        if (!marked.made() || ::geteuid() != 0)
            return;
        result = compactDatabase(file, temp);
    }
    check(result, EPERM);
}

TEST_F(Compaction, AFailureLeavesTheOriginalWholeAndUsable)
{
    createPlayers();
    db->close();
    const QByteArray original = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // The copy cannot be written into a folder that does not exist.
    const CompactResult result = compactDatabase(path, dir.filePath("missing/scratch Temp.mdb"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
    EXPECT_EQ(Database::open(path)->scalar("SELECT count(*) FROM Players").toInt64(), 2);

    EXPECT_FALSE(compactDatabase(dir.filePath("absent.mdb"), dir.filePath("absent Temp.mdb")).ok);
}

// The copy goes beside the file, on the same disk: a disk without room for it loses nothing, and
// the message says that the file was only not compacted, not that its changes did not fit.
TEST_F(Compaction, ACopyTheDiskHasNoRoomForLeavesTheFileAsItWasAndSaysSo)
{
    createPlayers();
    db->execute("CREATE TABLE Bulk (x BLOB)");
    for (int i = 0; i < 40; ++i)
        db->execute("INSERT INTO Bulk VALUES (randomblob(4096))");
    db->close();
    const QString temp = dir.filePath("scratch Temp.mdb");
    CompactResult result;
    {
        const FileSizeLimit limit(64 * 1024);
        result = compactDatabase(path, temp);
    }
    EXPECT_FALSE(result.ok);
    for (const QString& said : {QStringLiteral("'%1' was not compacted").arg(QDir::toNativeSeparators(path)),
             QDir::toNativeSeparators(temp), QStringLiteral("nothing in it is lost")})
        EXPECT_TRUE(result.error.contains(said)) << result.error.toStdString();
    EXPECT_FALSE(QFile::exists(temp));
    auto reopened = Database::open(path);
    EXPECT_EQ(reopened->scalar("PRAGMA integrity_check").toText(), "ok");
    EXPECT_EQ(reopened->scalar("SELECT count(*) FROM Bulk").toInt64(), 40);
}

// A copy its folder will not take (a folder that takes no new file, a failing disk) is named as
// the copy that could not be made: the file being compacted opened and read well.
TEST_F(Compaction, ACopyItsFolderWillNotTakeIsToldAsTheCopyNotTheFile)
{
    createPlayers();
    db->close();
    const QString shut = dir.filePath("Shut");
    ASSERT_TRUE(QDir().mkpath(shut));
    const QString temp = shut + "/scratch Temp.mdb";
    CompactResult result;
    {
        const Unwritable noNewFile(shut);
        ASSERT_TRUE(noNewFile.made());
        result = compactDatabase(path, temp);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.toStdString(),
        QStringLiteral("'%1' was not compacted: its compacted copy '%2' could not be written (the disk or its "
                       "folder would not let it be made); nothing in it is lost.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(temp))
            .toStdString());
    EXPECT_EQ(Database::open(path)->scalar("SELECT count(*) FROM Players").toInt64(), 2);
}

// A copy whose writes the disk refuses (a failing disk, a file the system will not let grow) is
// told with the system's reason as the copy's, not as a fault of the file being compacted.
TEST_F(Compaction, ACopyTheDiskWillNotWriteIsToldWithTheSystemsReason)
{
    createPlayers();
    db->close();
    const QString temp = dir.filePath("scratch Temp.mdb");
    CompactResult result;
    {
        const FileSizeLimit nothingMore(0);
        result = compactDatabase(path, temp);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.toStdString(),
        QStringLiteral("'%1' was not compacted: its compacted copy '%2' could not be written (%3); nothing in it "
                       "is lost.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(temp),
                QString::fromLocal8Bit(std::strerror(EFBIG)))
            .toStdString());
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_EQ(Database::open(path)->scalar("SELECT count(*) FROM Players").toInt64(), 2);
}

TEST_F(Compaction, AFileThatIsNoDatabaseIsNotReplaced)
{
    db->close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(4096, 'j'));
    file.close();
    EXPECT_FALSE(compactDatabase(path, dir.filePath("scratch Temp.mdb")).ok);
    EXPECT_EQ(QFileInfo(path).size(), 4096);
    EXPECT_THROW(Database::open(path), DbError);
}

namespace {

void copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

} // namespace

TEST_F(Compaction, AFileAnotherProgramStillWritesWithItsLogIsNotReplaced)
{
    createPlayers();
    db->execute("PRAGMA journal_mode = WAL");
    db->execute("PRAGMA wal_autocheckpoint = 0");
    db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Sandberg"}); // only in the log yet
    ASSERT_TRUE(QFile::exists(path + "-wal"));
    const QString temp = dir.filePath("scratch Temp.mdb");

    const CompactResult result = compactDatabase(path, temp);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("in use")) << result.error.toStdString();
    EXPECT_FALSE(QFile::exists(temp));
    // The other program goes on, and nothing of what it wrote is lost.
    db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Dawson"});
    db->close();
    EXPECT_EQ(Database::open(path)->scalar("SELECT count(*) FROM Players").toInt64(), 4);
    EXPECT_EQ(Database::open(path)->scalar("PRAGMA integrity_check").toText(), "ok");
}

TEST_F(Compaction, ALogLeftByACrashIsSettledIntoTheCopyAndNothingStaysBeside)
{
    createPlayers();
    db->execute("PRAGMA journal_mode = WAL");
    db->execute("PRAGMA wal_autocheckpoint = 0");
    db->execute("INSERT INTO Players (playerName) VALUES (?)", {"Sandberg"});
    // The files as a program killed now leaves them.
    const QString crashed = dir.filePath("crashed.mdb");
    for (const char* suffix : {"", "-wal", "-shm"})
        copyFile(path + suffix, crashed + suffix);
    db->close();
    const QString temp = dir.filePath("crashed Temp.mdb");

    const CompactResult result = compactDatabase(crashed, temp);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(crashed + suffix)) << suffix;
    auto reopened = Database::open(crashed);
    EXPECT_EQ(reopened->scalar("SELECT count(*) FROM Players").toInt64(), 3);
    EXPECT_EQ(reopened->scalar("PRAGMA journal_mode").toText(), "delete");
}
