// When a file cannot be written for want of room, each writer says which file and why, in the
// system's words: an export's workbook or report, a copy, a game archive, and an archive
// unpacked for the game import (which the import then does not call "not valid"). The full disk
// is a limit on the size of files this process may write, which fails the write as a full disk
// does.
#include "league/organiser/GameArchiveCheck.h"
#include "platform/zip/ZipWriter.h"
#include "reports/kit/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <system_error>

namespace {

// Files this process writes stop growing at `bytes`; a write beyond fails (EFBIG) instead of
// raising the signal. The limit is lifted again on leaving.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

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
    const QString archive = dir.filePath("games.zip");
    ZipWriter games;
    games.addData(QStringLiteral("ZOLT Schedule Export.txt"), big);
    ASSERT_EQ(games.write(archive), std::nullopt);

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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"games.zip", "source.bin"}));
    EXPECT_TRUE(QDir(dir.filePath("Temp")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
