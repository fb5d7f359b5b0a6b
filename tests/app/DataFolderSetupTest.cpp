// The data folder of a first start.
#include "app/DataFolderSetup.h"
#include "platform/db/Database.h"
#include "platform/db/FlushToDisk.h"
#include "support/OpenFileLimit.h"
#include "support/Unwritable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(DataFolderSetup, AFirstStartBuildsTheWholeFolder)
{
    QTemporaryDir dir;
    const QString assets = dir.filePath("assets");
    writeFile(assets + "/datafolder/DATA08/DefensiveEras.txt", "1,\"Modern\"");
    writeFile(assets + "/datafolder/Ballpark Images/Park.jpg", "picture");
    const QString data = dir.filePath("docs/Tarquel Baseball Files");

    const auto result = createDataFolderIfMissing(data, assets);
    ASSERT_TRUE(result.created) << result.error.toStdString();
    for (const char* folder : {"DATA08", "Sound Files", "Ballpark Images", "Player Images", "Team Images"})
        EXPECT_TRUE(QFileInfo(data + "/" + folder).isDir()) << folder;
    EXPECT_TRUE(QFile::exists(data + "/DATA08/DefensiveEras.txt"));
    EXPECT_TRUE(QFile::exists(data + "/Ballpark Images/Park.jpg"));
    auto common = Database::open(data + "/DATA08/ZOLT Common.mdb");
    EXPECT_TRUE(common->tableExists("GameSettings"));
    EXPECT_EQ(common->scalar("SELECT IntroSound FROM GameSettings").toText(), "") << "no intro is shipped here";
    auto base = Database::open(data + "/DATA08/ZOLT Base.mdb");
    EXPECT_TRUE(base->tableExists("LeagueRules"));
    EXPECT_FALSE(QFileInfo::exists(data + ".partial"));
}

// The folder is built as "<name>.partial", which the next start builds anew: its new name is
// flushed to the disk once it has it, so that a power cut after the first games keeps them.
TEST(DataFolderSetup, TheFoldersNameReachesTheDiskOnceItIsGiven)
{
    QTemporaryDir dir;
    const QString assets = dir.filePath("assets");
    writeFile(assets + "/datafolder/DATA08/DefensiveEras.txt", "1,\"Modern\"");
    const QString data = dir.filePath("docs/Tarquel Baseball Files");
    QStringList flushed;
    watchFlushesForTests([&](const QString& path) {
        flushed << QFileInfo(path).fileName() + (QFileInfo(data).isDir() ? " named" : "");
    });
    const auto unwatched = qScopeGuard([] { watchFlushesForTests({}); });

    ASSERT_TRUE(createDataFolderIfMissing(data, assets).created);
    ASSERT_FALSE(flushed.isEmpty());
    EXPECT_EQ(flushed.last(), "docs named") << flushed.join(", ").toStdString();
}

TEST(DataFolderSetup, TheShippedSoundsComeWithTheIntroNamedAsTheStartUpSound)
{
    QTemporaryDir dir;
    const QString assets = dir.filePath("assets");
    writeFile(assets + "/datafolder/Sound Files/Intro.wav", "RIFF");
    writeFile(assets + "/datafolder/Sound Files/thunk.wav", "RIFF");
    const QString data = dir.filePath("Tarquel Baseball Files");

    ASSERT_TRUE(createDataFolderIfMissing(data, assets).created);
    EXPECT_TRUE(QFile::exists(data + "/Sound Files/Intro.wav"));
    EXPECT_TRUE(QFile::exists(data + "/Sound Files/thunk.wav"));
    auto common = Database::open(data + "/DATA08/ZOLT Common.mdb");
    EXPECT_EQ(common->scalar("SELECT IntroSound FROM GameSettings").toText(), "Intro.wav");
    EXPECT_EQ(common->scalar("SELECT MiscSounds FROM GameSettings").toFlag(), -1);
    EXPECT_EQ(common->scalar("SELECT GameSounds FROM GameSettings").toFlag(), -1);
}

TEST(DataFolderSetup, AnExistingFolderIsNeverTouched)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("Tarquel Baseball Files");
    writeFile(data + "/DATA08/ZOLT Common.mdb", "the user's own");
    const auto result = createDataFolderIfMissing(data, dir.filePath("assets"));
    EXPECT_FALSE(result.created);
    EXPECT_TRUE(result.error.isEmpty());
    QFile file(data + "/DATA08/ZOLT Common.mdb");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the user's own");
    EXPECT_FALSE(QFileInfo::exists(data + "/Sound Files"));
}

// At the limit on open files the folder's listing cannot be read: it is not taken for an empty
// folder to be made a data folder, and nothing is made beside it.
TEST(DataFolderSetup, AFolderThatCannotBeListedForTheLimitOnOpenFilesIsLeftAlone)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("Tarquel Baseball Files");
    writeFile(data + "/DATA08/ZOLT Common.mdb", "the user's own");
    DataFolderSetupResult result;
    {
        const OpenFileLimit noMore(0);
        result = createDataFolderIfMissing(data, dir.filePath("assets"));
    }
    EXPECT_FALSE(result.created);
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(data + ".partial"));
    EXPECT_FALSE(QFileInfo::exists(data + "/Sound Files"));
}

// A person who made the folder beforehand gets a first start in it; anything in it keeps it as it is.
TEST(DataFolderSetup, AnEmptyFolderMadeBeforehandBecomesTheDataFolder)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("Tarquel Baseball Files");
    ASSERT_TRUE(QDir().mkpath(data));
    const auto result = createDataFolderIfMissing(data, dir.filePath("assets"));
    ASSERT_TRUE(result.created) << result.error.toStdString();
    EXPECT_TRUE(QFile::exists(data + "/DATA08/ZOLT Common.mdb"));
    EXPECT_FALSE(QFileInfo::exists(data + ".partial"));

    const QString kept = dir.filePath("Kept Files");
    writeFile(kept + "/.hidden", "the user's own");
    EXPECT_FALSE(createDataFolderIfMissing(kept, dir.filePath("assets")).created);
    EXPECT_FALSE(QFileInfo::exists(kept + "/DATA08"));
}

TEST(DataFolderSetup, AFailureLeavesNoHalfMadeFolder)
{
    QTemporaryDir dir;
    // A file where the parent folder should be.
    writeFile(dir.filePath("blocked"), "not a folder");
    const QString data = dir.filePath("blocked/Tarquel Baseball Files");
    const auto result = createDataFolderIfMissing(data, dir.filePath("assets"));
    EXPECT_FALSE(result.created);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(data));
}

// A folder that cannot be made was told as "Cannot create the folder ....partial", a name the
// person never gave, with no reason; the message names the data folder and why.
TEST(DataFolderSetup, AFolderThatCannotBeMadeIsToldByItsNameAndWhy)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("blocked"), "not a folder");
    const QString underAFile = dir.filePath("blocked/Tarquel Baseball Files");
    EXPECT_EQ(createDataFolderIfMissing(underAFile, dir.filePath("assets")).error,
        QString("Cannot create the data folder \"%1\": \"%2\" is not a folder.")
            .arg(underAFile, dir.filePath("blocked")));

    const QString readOnly = dir.filePath("read-only");
    ASSERT_TRUE(QDir().mkdir(readOnly));
    const Unwritable unwritable(readOnly);
    if (!unwritable.made())
        GTEST_SKIP() << "this file system keeps no folder from being written";
    const QString inside = readOnly + "/Tarquel Baseball Files";
    const auto refused = createDataFolderIfMissing(inside, dir.filePath("assets"));
    EXPECT_TRUE(refused.error.startsWith(QString("Cannot create the data folder \"%1\" (").arg(inside)))
        << refused.error.toStdString();
    EXPECT_FALSE(refused.error.contains(".partial")) << refused.error.toStdString();
}
