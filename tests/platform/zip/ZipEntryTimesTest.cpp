// The dates archive entries are written with, for files dated outside what a zip entry can hold.
#include "platform/zip/CGZipFiles.h"
#include "platform/zip/ZipEntryTime.h"
#include "platform/zip/ZipWriter.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include <zip.h>

#include <gtest/gtest.h>

#include <ctime>
#include <iterator>
#include <limits>
#include <map>

namespace {

QDateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

struct DatedFile {
    const char* name;
    QDateTime modified;
    QDateTime written;
};

// Files dated as a machine with a wrong clock leaves them, and the dates their entries must carry.
const DatedFile Files[] = {
    {"Within.htm", local(2003, 7, 4, 15, 30, 10), local(2003, 7, 4, 15, 30, 10)},
    {"Before1980.htm", local(1975, 6, 1, 12), local(1980, 1, 1)},
    {"LastHourOf1979.htm", local(1979, 12, 31, 23), local(1980, 1, 1)},
    {"Dated0.htm", QDateTime::fromSecsSinceEpoch(0), local(1980, 1, 1)},
    {"After2107.htm", local(2110, 3, 1, 12), local(2107, 12, 31, 23, 59, 58)},
};

// A system with a 32-bit time_t (i386) cannot date a file past early 2038.
bool datable(const DatedFile& dated)
{
    return dated.modified.toSecsSinceEpoch() <= std::numeric_limits<std::time_t>::max();
}

struct ZipEntryTimes : ::testing::Test {
    QTemporaryDir dir;

    QString datedFile(const DatedFile& dated) const
    {
        const QString path = dir.filePath(QLatin1String(dated.name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dated.name);
        file.flush();
        EXPECT_TRUE(file.setFileTime(dated.modified, QFileDevice::FileModificationTime));
        return path;
    }

    static std::map<QString, QDateTime> entryTimes(const QString& archivePath)
    {
        std::map<QString, QDateTime> times;
        zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, nullptr);
        EXPECT_NE(archive, nullptr);
        if (!archive)
            return times;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t stat;
            zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
            times[QString::fromUtf8(stat.name)] = QDateTime::fromSecsSinceEpoch(stat.mtime);
        }
        zip_discard(archive);
        return times;
    }

    static void expectWrittenDates(const std::map<QString, QDateTime>& times)
    {
        for (const DatedFile& dated : Files) {
            if (!datable(dated))
                continue;
            const auto found = times.find(QLatin1String(dated.name));
            ASSERT_NE(found, times.end()) << dated.name;
            EXPECT_EQ(found->second, dated.written)
                << dated.name << " went in dated " << qPrintable(found->second.toString());
        }
    }
};

TEST_F(ZipEntryTimes, FilesDatedOutsideTheZipSpanGoInAtItsNearestEnd)
{
    CGZipFiles folderArchive;
    folderArchive.ZipFileName = dir.filePath(QStringLiteral("folder.zip"));
    ZipWriter entryArchive;
    for (const DatedFile& dated : Files) {
        if (!datable(dated))
            continue;
        const QString path = datedFile(dated);
        folderArchive.AddFile(path);
        entryArchive.addFile(QLatin1String(dated.name), path);
    }
    ASSERT_EQ(folderArchive.MakeZipFile(), ZipResult::Ok);
    const QString entriesPath = dir.filePath(QStringLiteral("entries.zip"));
    ASSERT_EQ(entryArchive.write(entriesPath), std::nullopt);

    expectWrittenDates(entryTimes(folderArchive.ZipFileName));
    expectWrittenDates(entryTimes(entriesPath));
}

// A 32-bit time_t ends early in 2038: an entry dated by a clock past it went in at a date wrapped
// back into the 1900s, held to 1980 by libzip. Later dates never go in earlier.
TEST(ZipEntryTime, ALaterDateNeverGoesInEarlier)
{
    const QDateTime dates[] = {
        local(2030, 1, 1), local(2038, 1, 19, 12), local(2050, 5, 5, 10), local(2107, 12, 31), local(2110, 3, 1, 12)};
    for (size_t i = 1; i < std::size(dates); ++i)
        EXPECT_GE(zipEntryTime(dates[i]), zipEntryTime(dates[i - 1])) << qPrintable(dates[i].toString(Qt::ISODate));
}

} // namespace
