// Removing what a database's last writer left beside it once another file is in its place.
#include "platform/db/DatabaseCompanions.h"
#include "platform/db/FlushToDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The folder, which names the new file, reaches the disk before the old file's log goes, so that a
// power cut in between never leaves the old file without it; with nothing beside, nothing waits.
TEST(DatabaseCompanions, TheFolderIsFlushedOnceBeforeALogGoesAndNotWithoutOne)
{
    QTemporaryDir dir;
    const QString database = dir.filePath("ZOLT Season.mdb");
    for (const QString& path : {database, database + "-wal", database + "-shm"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("bytes") == 5);
    }
    QStringList flushed;
    watchFlushesForTests([&](const QString& path) {
        flushed << QFileInfo(path).fileName() + (QFileInfo::exists(database + "-wal") ? " log" : "");
    });
    const auto unwatched = qScopeGuard([] { watchFlushesForTests({}); });

    removeDatabaseCompanions(database);
    EXPECT_EQ(flushed, QStringList{QFileInfo(dir.path()).fileName() + " log"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ZOLT Season.mdb"});

    flushed.clear();
    removeDatabaseCompanions(database);
    EXPECT_EQ(flushed, QStringList());
}
