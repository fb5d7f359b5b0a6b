// Telling why a database asked for writing was opened for reading alone.
#include "platform/db/WriteOpenRefusal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether this process holds a lock on SQLite's shared range of the file, as another process sees
// it (fcntl locks are per process, and a child of a fork holds none of its parent's).
bool sharedLockHeld(const QByteArray& path)
{
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(path.constData(), O_RDONLY);
        struct flock lock { };
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000000 + 2; // SQLite's pending byte + 2, where its shared locks lie
        lock.l_len = 510;
        const bool held = fd >= 0 && fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
        _exit(held ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

} // namespace

TEST(WriteOpenRefusal, AskingWhetherAReadOnlyFileCanBeWrittenKeepsTheLocksItsConnectionHolds)
{
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("Season.mdb")).toUtf8();
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.constData(), &writer), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(writer, "CREATE TABLE t (x); INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);

    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* reading = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT x FROM t", -1, &reading, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW) << "a read under way holds the file's shared lock";
    ASSERT_TRUE(sharedLockHeld(path));

    for (int asked = 0; asked < 2; ++asked) {
        const std::optional<QString> why = writeOpenRefusal(reader);
        ASSERT_TRUE(why.has_value()) << "the file itself can be written";
        EXPECT_TRUE(why->isEmpty());
        EXPECT_TRUE(sharedLockHeld(path)) << "the read's lock is still held";
    }
    sqlite3_finalize(reading);
    sqlite3_close(reader);
    EXPECT_FALSE(sharedLockHeld(path));
}

TEST(WriteOpenRefusal, AFilePastTwoGigabytesIsOpenedForWritingAsAnyOther)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Season.mdb"));
    const QByteArray path = name.toUtf8();
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.constData(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "CREATE TABLE t (x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    // Sparse: the disk gives the 3 GB no room.
    ASSERT_TRUE(QFile::resize(name, qint64(3) << 30));

    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    for (int asked = 0; asked < 2; ++asked) {
        const std::optional<QString> why = writeOpenRefusal(reader);
        ASSERT_TRUE(why.has_value());
        EXPECT_EQ(why->toStdString(), "") << "the file itself can be written";
    }
    sqlite3_close(reader);
}
