// When a file cannot be written for want of room, each writer says which file and why, in the
// system's words: an export's workbook or report, a copy, a season's file copied whole, a game
// archive, an archive unpacked for the game import (which the import then does not call "not
// valid"), and the copy of the template a season import builds in. The full disk is a limit on
// the size of files this process may write, which fails the write as a full disk does.
#include "league/organiser/GameArchiveCheck.h"
#include "league/seasons/SeasonFiles.h"
#include "platform/zip/ZipWriter.h"
#include "reports/kit/FileWrite.h"
#include "support/FileSizeLimit.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/import/SeasonBuild.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <system_error>

namespace {

QByteArray incompressible(int size)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(QRandomGenerator::global()->generate());
    return bytes;
}

} // namespace

TEST(FullDiskMessages, EachWriterNamesTheFileAndTheSystemsReason)
{
    QTemporaryDir dir;
    const QByteArray big = incompressible(256 * 1024);
    const QString source = dir.filePath("source.bin");
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(big);
    }
    // One whole buffer over the room the disk has: its last bytes wait in the copy's buffer until
    // the end, where a refusal went unseen and a cut season file was called copied.
    const QString tail = dir.filePath("tail.bin");
    {
        QFile file(tail);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(big.left(64 * 1024 + 1000));
    }
    const QString archive = dir.filePath("games.zip");
    ZipWriter games;
    games.addData(QStringLiteral("ZOLT Schedule Export.txt"), big);
    ASSERT_EQ(games.write(archive), std::nullopt);

    const TestDataFolder dataFolder;
    const QString tooLarge = QString::fromStdString(std::generic_category().message(EFBIG));
    const struct {
        const char* writer;
        std::function<QString()> write; // the failure's message
        QString names;
    } cases[] = {
        {"a workbook or report written whole", [&] { return writeWholeFile(dir.filePath("Teams.xlsx"), big).error; },
            dir.filePath("Teams.xlsx")},
        {"a copied file", [&] { return copyFile(source, dir.filePath("copy.bin")).error; }, dir.filePath("copy.bin")},
        {"a game archive",
            [&] {
                ZipWriter zip;
                zip.addData(QStringLiteral("big.bin"), big);
                return zip.write(dir.filePath("export.zip.part")).value_or(QString());
            },
            dir.filePath("export.zip.part")},
        {"an archive unpacked for the import",
            [&] {
                const GameArchiveCheck check = CheckImportFile(archive, dir.filePath("Temp"));
                EXPECT_FALSE(check.valid);
                return check.writeFailure.value_or(QString());
            },
            QStringLiteral("ZOLT Schedule Export.txt cannot be written into %1").arg(dir.filePath("Temp"))},
        {"a season's file copied whole", [&] { return copyFileWhole(source, dir.filePath("ZOLT League1.mdb")).error; },
            dir.filePath("ZOLT League1.mdb")},
        {"a season's file whose last bytes the disk refuses",
            [&] { return copyFileWhole(tail, dir.filePath("ZOLT League2.mdb")).error; },
            dir.filePath("ZOLT League2.mdb")},
        {"the template a season import starts from",
            [&] {
                try {
                    SeasonBuild::begin(dataFolder.path(), QStringLiteral("1998 Season"));
                } catch (const std::exception& error) {
                    return QString::fromUtf8(error.what());
                }
                return QString();
            },
            dataFolder.data08()},
    };
    for (const auto& full : cases) {
        SCOPED_TRACE(full.writer);
        QString message;
        {
            FileSizeLimit limit(64 * 1024);
            message = full.write();
        }
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(full.names))) << message.toStdString();
        EXPECT_TRUE(message.contains(tooLarge)) << message.toStdString();
        EXPECT_FALSE(message.contains("Unknown error")) << message.toStdString();
    }
    // Nothing half written is left.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"games.zip", "source.bin", "tail.bin"}));
    EXPECT_TRUE(QDir(dir.filePath("Temp")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(QDir(dataFolder.data08()).entryList(QDir::Files | QDir::Hidden),
        (QStringList{"ZOLT Base.mdb", "ZOLT Common.mdb"}));
}
