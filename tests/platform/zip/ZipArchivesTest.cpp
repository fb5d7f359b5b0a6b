// Making and extracting real ZIP archives: names, patterns, appending, failures and archives
// from outside that try to write where they should not.
#include "platform/zip/CGUnzipFiles.h"
#include "platform/zip/CGZipFiles.h"
#include "platform/zip/ZipError.h"
#include "support/AsNobody.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Runs CGZipFiles and CGUnzipFiles against real archives on disk, with a temporary folder of its
// own for each test. A test writes its input files, runs the class, then judges the result code,
// the last message and the bytes left on disk. Archives that CGZipFiles made are read back through
// libzip directly, so a mistake shared by the two classes cannot hide itself. Archives with
// hostile, damaged or oversized contents are built with libzip too, since CGZipFiles stores bare
// file names. Failure tests also check what must not have changed: an older archive, a link's
// target, or an empty target folder.
struct ZipArchives : ::testing::Test {
    QTemporaryDir dir;

    // An empty name gives the temporary folder itself, which the check for partial archives relies
    // on. An absolute name gives an empty string, because QTemporaryDir refuses it.
    QString path(const QString& relative) const { return dir.filePath(relative); }

    // Makes the missing folders first, since opening a QFile does not create them, and replaces a
    // file already there. The file is closed on return, so its bytes are on disk before the caller
    // hands the returned path on, as in AddFile(writeFile(...)).
    QString writeFile(const QString& relative, const QByteArray& bytes)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    // A file that cannot be opened reads as empty, the same as an empty file, so compare the
    // result with contents that are not empty.
    static QByteArray readFile(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // The entry names of an archive and their contents, read with libzip.
    static std::map<QString, QByteArray> entries(const QString& archivePath)
    {
        std::map<QString, QByteArray> found;
        zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, nullptr);
        // An archive that does not open gives an empty map, so the caller's check on the number of
        // entries fails instead of the test crashing.
        if (!archive)
            return found;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t stat;
            zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
            // stat.size is the unpacked size, so the buffer takes the whole entry in one read.
            QByteArray bytes(qsizetype(stat.size), '\0');
            zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
            zip_fread(entry, bytes.data(), stat.size);
            zip_fclose(entry);
            // Keyed by name: two entries of the same name would count as one in the map's size.
            found[QString::fromUtf8(stat.name)] = bytes;
        }
        // Closes the archive without writing anything back to it.
        zip_discard(archive);
        return found;
    }

    // An archive as another program may make it, with entry names as given; stored, not
    // compressed, so that a test can find an entry's bytes in the file.
    QString rawArchive(const QString& name, const std::vector<std::pair<QByteArray, QByteArray>>& contents,
        zip_int32_t method = ZIP_CM_STORE)
    {
        const QString file = path(name);
        zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [entryName, bytes] : contents) {
            // The final 0 leaves the bytes with the caller: libzip neither copies nor frees them
            // and reads them only in zip_close. The contents must therefore stay alive and
            // unchanged until then, which the reference parameter gives.
            zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
            // Without the overwrite flag libzip refuses a second entry of exactly the same name
            // and returns -1. Names that differ in letter case are both taken, which the test of
            // case twins needs.
            const zip_int64_t index = zip_file_add(archive, entryName.constData(), source, ZIP_FL_ENC_UTF_8);
            EXPECT_GE(index, 0) << entryName.constData();
            zip_set_file_compression(archive, zip_uint64_t(index), method, 9);
        }
        EXPECT_EQ(zip_close(archive), 0);
        return file;
    }
};

} // namespace

// Other tests set just the options they change and lean on these defaults; the extraction test,
// for one, expects an older file to be replaced because OverWriteFiles starts out true.
TEST_F(ZipArchives, NewObjectsHoldTheirInitialValues)
{
    const CGZipFiles zip;
    EXPECT_EQ(zip.ZipFileCount(), 0);
    EXPECT_EQ(zip.RootDirectory, "\\");
    EXPECT_FALSE(zip.RecurseFolders || zip.Encrypted || zip.IncludeSystemFiles || zip.UpdatingZip);
    EXPECT_EQ(zip.GetLastMessage(), "");

    const CGUnzipFiles unzip;
    EXPECT_EQ(unzip.MessageLevel, 2);
    EXPECT_TRUE(unzip.HonorDirectories && unzip.OverWriteFiles && unzip.CaseSensitive);
    EXPECT_FALSE(unzip.ExtractNewer || unzip.SpaceToUnderScore || unzip.PromptOverwrite || unzip.WriteToStdOut
        || unzip.TestZip || unzip.ExtractOnlyNewer || unzip.DisplayComment || unzip.ConvertCRtoCRLF || unzip.Verbose);
    EXPECT_EQ(unzip.GetLastMessage(), "");
}

TEST_F(ZipArchives, TheNameListRefusesRepeatsInAnyLetterCase)
{
    CGZipFiles zip;
    zip.AddFile("/data/DATA08/1927 Season/ZOLT 1927 Season.mdb");
    // Caught by hand rather than with EXPECT_THROW, because the number, source and description are
    // all part of what callers see. The source is compared exactly: it begins with CGZip here, but
    // with CGZipFiles for MakeZipFile.
    try {
        zip.AddFile("/data/data08/1927 season/ZOLT 1927 SEASON.mdb");
        FAIL() << "a repeat in other letter case";
    } catch (const ZipError& error) {
        EXPECT_EQ(error.number, -2147219503);
        EXPECT_EQ(error.source, "CGZip::AddFile");
        EXPECT_EQ(error.description, "File is already in Zip List");
    }
    EXPECT_EQ(zip.ZipFileCount(), 1);
    EXPECT_THROW(zip.AddFile("NGZSLV"), ZipError) << "the placeholder is in every list";

    try {
        zip.RemoveFile("/data/never.txt");
        FAIL() << "a name never added";
    } catch (const ZipError& error) {
        EXPECT_EQ(error.number, -2147219502);
        EXPECT_EQ(error.source, "CGZip::RemoveFile");
        EXPECT_EQ(error.description, "File is not in Zip List");
    }
    // Removal ignores letter case as adding does: the name was added as /data/DATA08 and is taken
    // out as /DATA/DATA08.
    zip.RemoveFile("/DATA/DATA08/1927 Season/ZOLT 1927 Season.mdb");
    EXPECT_EQ(zip.ZipFileCount(), 0);

    // The placeholder is never a name of the list: removing it fails and the count holds.
    zip.AddFile(writeFile("Kept.txt", "kept"));
    EXPECT_THROW(zip.RemoveFile("ngzslv"), ZipError);
    EXPECT_EQ(zip.ZipFileCount(), 1);
    zip.ZipFileName = path("Kept.zip");
    EXPECT_EQ(zip.MakeZipFile(), 0) << zip.GetLastMessage().toStdString();
    // One entry for the one real file: the placeholder neither becomes an entry nor counts as a
    // missing file.
    EXPECT_EQ(entries(zip.ZipFileName).size(), 1u);
}

TEST_F(ZipArchives, NinetyNineNamesFitInOneRunAndAHundredDoNot)
{
    CGZipFiles zip;
    zip.ZipFileName = path("Many.zip");
    for (int i = 1; i <= 99; ++i)
        zip.AddFile(writeFile(QString("files/f%1.txt").arg(i), QByteArray::number(i)));
    EXPECT_EQ(zip.MakeZipFile(), 0) << zip.GetLastMessage().toStdString();
    EXPECT_EQ(entries(zip.ZipFileName).size(), 99u);

    CGZipFiles tooMany;
    tooMany.ZipFileName = path("TooMany.zip");
    // AddFile takes the hundredth name without complaint; the limit shows only in MakeZipFile.
    // f100.txt was never written, so the test also shows that the limit is reported ahead of a
    // missing file.
    for (int i = 1; i <= 100; ++i)
        tooMany.AddFile(path(QString("files/f%1.txt").arg(i)));
    try {
        tooMany.MakeZipFile();
        FAIL() << "a hundred names";
    } catch (const ZipError& error) {
        EXPECT_EQ(error.number, 9);
        EXPECT_EQ(error.source, "CGZipFiles::MakeZipFile");
    }
    EXPECT_FALSE(QFile::exists(tooMany.ZipFileName));
}

TEST_F(ZipArchives, RunsOnOneArchiveCollectTheirFilesUnderBareNames)
{
    // Three separate objects write to the same path, so what carries over between runs is the
    // archive on disk. It holds one entry after the first run, two after the second, and still two
    // after the third, which brings ExportSchedule.txt again from another folder.
    const QString archive = path("Export.zip");
    {
        CGZipFiles zip;
        zip.ZipFileName = archive;
        zip.AddFile(writeFile("season/ExportSchedule.txt", "schedule"));
        ASSERT_EQ(zip.MakeZipFile(), 0) << zip.GetLastMessage().toStdString();
        EXPECT_TRUE(zip.GetLastMessage().contains("ExportSchedule.txt"));
    }
    {
        CGZipFiles zip;
        zip.ZipFileName = archive;
        zip.AddFile(writeFile("season/players/ExportBatters.txt", "batters"));
        ASSERT_EQ(zip.MakeZipFile(), 0);
    }
    {
        // A file of a name the archive holds replaces that entry.
        CGZipFiles zip;
        zip.ZipFileName = archive;
        zip.AddFile(writeFile("elsewhere/ExportSchedule.txt", "new schedule"));
        ASSERT_EQ(zip.MakeZipFile(), 0);
    }
    const auto held = entries(archive);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held.at("ExportSchedule.txt"), "new schedule");
    EXPECT_EQ(held.at("ExportBatters.txt"), "batters");
}

TEST_F(ZipArchives, WritingAnArchiveTellsItsShareDoneFileByFileUpToTheWhole)
{
    CGZipFiles zip;
    zip.ZipFileName = path("Backup.zip");
    // The database is 2 MiB and each of the 300 result files 3000 bytes, so one small file is
    // about a thousandth of the 2,997,152 bytes in all. A report made only after a larger step
    // would skip many of them.
    QByteArray big(2 << 20, '\0');
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char((i * 7919) >> 5);
    zip.AddFile(writeFile("season/ZOLT Big.mdb", big));
    for (int game = 1; game <= 300; ++game)
        writeFile(QStringLiteral("season/Game Results/Game%1.htm").arg(game), QByteArray(3000, char('a' + game % 26)));
    zip.AddFile(path("season/Game Results/*.*"));
    std::vector<double> shares;
    // The callback writes to shares by reference, so the vector has to outlive the MakeZipFile
    // call.
    zip.Progress = [&shares](double share) { shares.push_back(share); };

    ASSERT_EQ(zip.MakeZipFile(), 0) << zip.GetLastMessage().toStdString();
    // A season's backup holds its database among thousands of result files: each file written is
    // told, however small its share.
    ASSERT_GE(shares.size(), 301u);
    // Equal neighbours pass this check: the share may stand still between two reports but may not
    // fall back. More than 301 reports are allowed too, so a large file may be told in several
    // steps.
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);
    EXPECT_EQ(entries(path("Backup.zip")).size(), 301u);
}

TEST_F(ZipArchives, PatternsTakeTheMatchingFilesOfTheirFolder)
{
    // Six files, of which *.jpg takes two, Park.jpg and Team.JPG, as the pattern ignores letter
    // case. *.* takes five. Deep.jpg is in neither archive, because a pattern does not go down
    // into inner folders here.
    writeFile("Game Results/V NYA@BOS 12.txt", "result");
    writeFile("Game Results/V NYA@BOS 12.htm", "html");
    writeFile("Game Results/Park.jpg", "jpg");
    writeFile("Game Results/Team.JPG", "JPG");
    writeFile("Game Results/README", "no extension");
    writeFile("Game Results/inner/Deep.jpg", "deep");

    CGZipFiles pictures;
    pictures.ZipFileName = path("Pictures.zip");
    pictures.AddFile(path("Game Results/*.jpg"));
    pictures.AddFile(path("Game Results/*.png")); // matches nothing, which is no failure
    ASSERT_EQ(pictures.MakeZipFile(), 0) << pictures.GetLastMessage().toStdString();
    auto held = entries(pictures.ZipFileName);
    EXPECT_EQ(held.size(), 2u);
    EXPECT_TRUE(held.count("Park.jpg") && held.count("Team.JPG"));

    CGZipFiles everything;
    everything.ZipFileName = path("All.zip");
    everything.AddFile(path("Game Results/*.*"));
    ASSERT_EQ(everything.MakeZipFile(), 0);
    EXPECT_EQ(entries(everything.ZipFileName).size(), 5u) << "*.* takes names without a dot too";

    CGZipFiles nothing;
    nothing.ZipFileName = path("Nothing.zip");
    nothing.AddFile(path("Game Results/*.png"));
    // A pattern without matches is passed over while another name finds files, but when the whole
    // list comes to no file the run says so with its own code and creates no archive.
    EXPECT_EQ(nothing.MakeZipFile(), ZipResult::NothingToDo);
    EXPECT_FALSE(QFile::exists(nothing.ZipFileName));
}

TEST_F(ZipArchives, AFailedArchiveIsReportedAndLeavesTheOldOneAlone)
{
    const QString schedule = writeFile("ExportSchedule.txt", "schedule");

    // The archive's folder does not exist: only closing the archive finds out.
    CGZipFiles noFolder;
    noFolder.ZipFileName = path("missing folder/Export.zip");
    noFolder.AddFile(schedule);
    EXPECT_EQ(noFolder.MakeZipFile(), ZipResult::WriteFailed);
    EXPECT_FALSE(noFolder.GetLastMessage().isEmpty());
    EXPECT_FALSE(QFile::exists(noFolder.ZipFileName));

    // A named file that is gone: nothing is written, the archive there stays as it was.
    const QString archive = path("Backup.zip");
    {
        CGZipFiles first;
        first.ZipFileName = archive;
        first.AddFile(schedule);
        ASSERT_EQ(first.MakeZipFile(), 0);
    }
    const QByteArray before = readFile(archive);
    CGZipFiles missing;
    missing.ZipFileName = archive;
    // This file exists and comes before the missing one, so the byte comparison below would catch
    // a run that adds what it can and then gives up.
    missing.AddFile(writeFile("ExportBatters.txt", "batters"));
    missing.AddFile(path("ZOLT Gone.mdb"));
    EXPECT_EQ(missing.MakeZipFile(), ZipResult::FileMissing);
    EXPECT_TRUE(missing.GetLastMessage().contains("ZOLT Gone.mdb"));
    EXPECT_EQ(readFile(archive), before);

    // A file in the archive's place that is no archive is not overwritten.
    const QString notZip = writeFile("Notes.zip", "these are notes, not an archive");
    CGZipFiles wrongFile;
    wrongFile.ZipFileName = notZip;
    wrongFile.AddFile(schedule);
    EXPECT_EQ(wrongFile.MakeZipFile(), ZipResult::BadArchive);
    EXPECT_EQ(readFile(notZip), "these are notes, not an archive");
}

// A file a pattern finds that cannot be read (a box score a person made unreadable) is named,
// and the archive is not touched: libzip found out only as it wrote the archive, and named that.
// A folder that cannot be listed was read as empty: the backup was made without its files.
TEST_F(ZipArchives, AFileOfAPatternThatCannotBeReadIsNamedAndNothingIsWritten)
{
    writeFile("Game Results/BoxScoreBAL@BOS1.htm", "readable");
    const QString unreadableFile = writeFile("Game Results/BoxScoreNYA@BOS1.htm", "unreadable");
    const QString folder = path("Game Results");
    // The archive lies beside the Game Results folder, not in it, so the pattern *.* never picks
    // up the archive itself.
    const QString archive = path("Backup.zip");
    {
        CGZipFiles first;
        first.ZipFileName = archive;
        first.AddFile(path("Game Results/*.*"));
        ASSERT_EQ(first.MakeZipFile(), 0);
    }
    const QByteArray before = readFile(archive);
    // The same pattern meets two obstacles: first one file that cannot be read among readable
    // ones, then the folder itself, whose files cannot even be listed.
    for (const QString& unreadable : {unreadableFile, folder}) {
        SCOPED_TRACE(unreadable.toStdString());
        // Kept so the permissions can be put back before the checks. The second round needs the
        // file readable again, and the temporary folder could not be cleared with its inner folder
        // locked.
        const QFileDevice::Permissions was = QFileInfo(unreadable).permissions();
        QFile::setPermissions(unreadable, {});
        CGZipFiles backup;
        backup.ZipFileName = archive;
        backup.AddFile(path("Game Results/*.*"));
        qint32 made = 0;
        {
            QStringList throughFolders{dir.path(), QFileInfo(dir.path()).path()};
            // The folder is listed only when the file is the obstacle. In the folder's own round
            // it stays out of the list, so that its missing permissions are what the run meets.
            if (unreadable != folder)
                throughFolders << folder;
            // Lives only for the MakeZipFile call: the inner block ends it before the permissions
            // are restored and the archive is read. Emptying the permission bits alone would not
            // do, since they do not stop a process running as root.
            const AsNobody nobody(throughFolders);
            made = backup.MakeZipFile();
        }
        QFile::setPermissions(unreadable, was);
        EXPECT_EQ(made, ZipResult::FileMissing);
        EXPECT_TRUE(backup.GetLastMessage().contains(unreadable + ": Permission denied"))
            << backup.GetLastMessage().toStdString();
        EXPECT_FALSE(backup.GetLastMessage().contains("Backup.zip")) << backup.GetLastMessage().toStdString();
        EXPECT_EQ(readFile(archive), before);
        EXPECT_EQ(QDir(path("")).entryList(QDir::Files), QStringList{"Backup.zip"}) << "no partial archive stays";
    }
}

TEST_F(ZipArchives, ExtractionPutsEveryEntryDirectlyIntoTheTargetFolder)
{
    CGZipFiles zip;
    zip.ZipFileName = path("Season.zip");
    zip.AddFile(writeFile("season/ZOLT 1927.mdb", "database"));
    // This file comes from a deeper folder than the database, yet both must land side by side in
    // restore, as the archive holds bare names.
    zip.AddFile(writeFile("season/Game Results/R NYA@BOS 3.txt", "result"));
    ASSERT_EQ(zip.MakeZipFile(), 0);

    writeFile("restore/ZOLT 1927.mdb", "older database");
    CGUnzipFiles unzip;
    unzip.ExtractDir = path("restore/");
    unzip.HonorDirectories = false;
    // With an empty second argument the files go to ExtractDir. The second object below leaves
    // ExtractDir alone and names its folder in the call.
    EXPECT_EQ(unzip.Unzip(zip.ZipFileName, ""), 0) << unzip.GetLastMessage().toStdString();
    EXPECT_EQ(unzip.ZipFileName, zip.ZipFileName) << "the argument stays";
    EXPECT_EQ(readFile(path("restore/ZOLT 1927.mdb")), "database") << "replaced without a question";
    EXPECT_EQ(readFile(path("restore/R NYA@BOS 3.txt")), "result");
    // Hidden files are listed as well, so a temporary file with a leading dot would raise the
    // count above two.
    EXPECT_EQ(QDir(path("restore")).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary left";

    // Into a folder that does not exist yet, keeping what is there when told to.
    CGUnzipFiles keep;
    keep.OverWriteFiles = false;
    writeFile("fresh/sub/ZOLT 1927.mdb", "mine");
    // Keeping an existing file is not a failure: the result is still 0 and the archive's other
    // file is extracted.
    EXPECT_EQ(keep.Unzip(zip.ZipFileName, path("fresh/sub")), 0);
    EXPECT_EQ(readFile(path("fresh/sub/ZOLT 1927.mdb")), "mine");
    EXPECT_EQ(readFile(path("fresh/sub/R NYA@BOS 3.txt")), "result");
}

TEST_F(ZipArchives, EntriesThatAreNoBareFileNamesAreRefusedWhole)
{
    const std::vector<QByteArray> badNames
        = {"../evil.txt", "/tmp/tarquel-abs.txt", "sub/x.txt", "..", "a\\b.txt", "C:\\Windows\\evil.txt", "season/"};
    for (const QByteArray& bad : badNames) {
        // The good entry stands first, so checking each name only as its turn came would already
        // have written Good.txt. The whole list of names has to be checked before the first write.
        const QString archive = rawArchive("Outside.zip", {{"Good.txt", "good"}, {bad, "bad"}});
        // A target folder for each name, so that one case's leftovers cannot be mistaken for
        // another's.
        const QString target = path("target-" + QString::number(qHash(bad)));
        CGUnzipFiles unzip;
        EXPECT_EQ(unzip.Unzip(archive, target), UnzipResult::Refused) << bad.constData();
        EXPECT_TRUE(unzip.GetLastMessage().contains(QString::fromUtf8(bad))) << bad.constData();
        EXPECT_FALSE(QFile::exists(target + "/Good.txt")) << "nothing is extracted: " << bad.constData();
    }
    // Where ../evil.txt would land from any of the target folders, one level up.
    EXPECT_FALSE(QFile::exists(path("evil.txt")));
    EXPECT_FALSE(QFile::exists("/tmp/tarquel-abs.txt"));

    const struct {
        const char* name;
        // Both slashes are refused on every platform, so a Windows path does not pass as a plain
        // name on Linux. "." and ".." mean folders, while "..." is an ordinary file name and
        // passes.
        bool bare;
    } cases[] = {{"Game.txt", true}, {"", false}, {".", false}, {"...", true}, {"a/b", false}, {"a\\b", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isBareEntryName(c.name), c.bare) << c.name;
}

TEST_F(ZipArchives, ALinkInTheTargetFolderIsReplacedNotFollowed)
{
    const QString victim = writeFile("outside/victim.txt", "precious");
    QDir().mkpath(path("target"));
    // The entry's name is already taken by a link to a file outside the target. Opening that name
    // for writing would go through the link and overwrite victim.txt; the link itself has to be
    // replaced.
    ASSERT_TRUE(QFile::link(victim, path("target/Roster.txt")));
    const QString archive = rawArchive("Roster.zip", {{"Roster.txt", "from the archive"}});

    CGUnzipFiles unzip;
    EXPECT_EQ(unzip.Unzip(archive, path("target")), 0) << unzip.GetLastMessage().toStdString();
    EXPECT_EQ(readFile(victim), "precious");
    EXPECT_FALSE(QFileInfo(path("target/Roster.txt")).isSymLink());
    EXPECT_EQ(readFile(path("target/Roster.txt")), "from the archive");
}

TEST_F(ZipArchives, DamagedOrMissingArchivesFail)
{
    CGUnzipFiles unzip;
    EXPECT_EQ(unzip.Unzip(path("Missing.zip"), path("out")), UnzipResult::NoArchive);
    EXPECT_FALSE(unzip.GetLastMessage().isEmpty());
    // A file of 200 letters gives the same code as a file that is not there: for Unzip neither is
    // an archive.
    EXPECT_EQ(unzip.Unzip(writeFile("Garbage.zip", QByteArray(200, 'g')), path("out")), UnzipResult::NoArchive);

    // One byte of an entry changed: its check sum fails and no half file is left.
    const QByteArray content(4000, 'r');
    const QString archive = rawArchive("Damaged.zip", {{"Results.txt", content}});
    QByteArray bytes = readFile(archive);
    // The search works because rawArchive stores entries uncompressed by default, so the 4000
    // bytes stand in the file as they are.
    const qsizetype at = bytes.indexOf(content);
    ASSERT_GE(at, 0);
    // Only the content changes; the entry's recorded size and check sum stay, so the archive still
    // opens and the damage shows only when the entry is read.
    bytes[at + 100] = 'X';
    writeFile("Damaged.zip", bytes);
    EXPECT_EQ(unzip.Unzip(archive, path("damaged")), UnzipResult::EntryFailed);
    EXPECT_TRUE(QDir(path("damaged")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ZipArchives, AnArchiveThatUnpacksFarBeyondItsSizeIsRefusedAndLeavesNothing)
{
    // Some megabytes of zeros pack into a few kilobytes.
    const QByteArray zeros(24 << 20, '\0');
    // The harmless Readme.txt comes first and must be gone as well. The zeros are 25,165,824 bytes
    // and the archive under 204,800, so it unpacks to more than 120 times its size.
    const QString bomb = rawArchive("Bomb.zip", {{"Readme.txt", "first"}, {"ZOLT Bomb.mdb", zeros}}, ZIP_CM_DEFLATE);
    ASSERT_LT(QFileInfo(bomb).size(), 200 << 10);
    CGUnzipFiles unzip;
    EXPECT_EQ(unzip.Unzip(bomb, path("bombed")), UnzipResult::TooLarge);
    EXPECT_TRUE(unzip.GetLastMessage().contains("refused")) << unzip.GetLastMessage().toStdString();
    EXPECT_TRUE(QDir(path("bombed")).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // Beyond the total the entries say they unpack to, nothing is written at all.
    QByteArray noise(3 << 20, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + (i >> 7) * 104729) % 251);
    // Stored without compression, the archive is about as large as its contents, so its ratio
    // gives no reason to refuse it. What does is the total: 3 MiB against the 2 MiB set below.
    const QString large = rawArchive("Large.zip", {{"Noise.bin", noise}});
    unzip.MaxUnpackedBytes = 2 << 20;
    EXPECT_EQ(unzip.Unzip(large, path("large")), UnzipResult::TooLarge);
    EXPECT_FALSE(QFile::exists(path("large/Noise.bin")));

    // A season's worth of ordinary data, packed as usual, is taken.
    QByteArray text;
    for (int line = 0; text.size() < (12 << 20); ++line)
        text += "Player " + QByteArray::number(line * 37 % 1009) + ",\"Name " + QByteArray::number(line) + "\",0.2"
            + QByteArray::number(line % 97) + "\r\n";
    const QString season = rawArchive("Season.zip", {{"ZOLT Real.mdb", text}}, ZIP_CM_DEFLATE);
    // A new object, because the earlier one still carries the 2 MiB limit, which these 12 MiB
    // would break.
    CGUnzipFiles ordinary;
    EXPECT_EQ(ordinary.Unzip(season, path("season")), UnzipResult::Ok) << ordinary.GetLastMessage().toStdString();
    EXPECT_EQ(QFileInfo(path("season/ZOLT Real.mdb")).size(), text.size());
}

TEST_F(ZipArchives, TheStricterLimitsRefuseTheWholeArchiveBeforeAnythingIsWritten)
{
    // Each refused case breaks one limit only. 1024 bytes pass as text, under 1536, but not as a
    // picture, over 512; two of them, 2048, are too many even for text. The case twins are just
    // two entries, within the three allowed, so it is their names that refuse them.
    const QByteArray kilobyte(1024, 'x');
    const struct {
        const char* what;
        std::vector<std::pair<QByteArray, QByteArray>> contents;
        qint32 expected;
    } cases[] = {
        {"two names equal but for their case", {{"Box.htm", "a"}, {"BOX.HTM", "b"}}, UnzipResult::Refused},
        {"more entries than allowed", {{"a.htm", "a"}, {"b.htm", "b"}, {"c.htm", "c"}, {"d.htm", "d"}},
            UnzipResult::TooLarge},
        {"a text file beyond its limit", {{"ZOLT Batter Export.txt", kilobyte + kilobyte}}, UnzipResult::TooLarge},
        {"another file beyond its limit", {{"Logo.jpg", kilobyte}}, UnzipResult::TooLarge},
        {"within every limit", {{"ZOLT Batter Export.txt", kilobyte}, {"Logo.jpg", "small"}}, UnzipResult::Ok},
    };
    int run = 0;
    for (const auto& c : cases) {
        const QString archive = rawArchive(QStringLiteral("Strict%1.zip").arg(run), c.contents);
        // The number goes up here, after the archive's name was made, so an archive and its target
        // share one number.
        const QString target = path(QStringLiteral("strict%1").arg(run++));
        CGUnzipFiles unzip;
        unzip.MaxEntries = 3;
        unzip.MaxTextEntryBytes = 1536;
        unzip.MaxOtherEntryBytes = 512;
        unzip.RefuseCaseTwins = true;
        unzip.RefuseUnusualEntries = true;
        EXPECT_EQ(unzip.Unzip(archive, target), c.expected) << c.what << ": " << unzip.GetLastMessage().toStdString();
        if (c.expected != UnzipResult::Ok)
            EXPECT_TRUE(QDir(target).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.what;
    }

    // An encrypted entry is refused; without the stricter checks it fails only when it is read.
    zip_t* made = zip_open(QFile::encodeName(path("Locked.zip")).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_source_t* source = zip_source_buffer(made, "secret", 6, 0);
    const zip_int64_t index = zip_file_add(made, "Box.htm", source, ZIP_FL_ENC_UTF_8);
    ASSERT_EQ(zip_file_set_encryption(made, zip_uint64_t(index), ZIP_EM_AES_256, "password"), 0);
    ASSERT_EQ(zip_close(made), 0);
    CGUnzipFiles strict;
    // Only this check is switched on, so the refusal comes from the encryption and not from one of
    // the limits above.
    strict.RefuseUnusualEntries = true;
    EXPECT_EQ(strict.Unzip(path("Locked.zip"), path("locked")), UnzipResult::Refused);
    EXPECT_TRUE(strict.GetLastMessage().contains("encrypted")) << strict.GetLastMessage().toStdString();
    EXPECT_FALSE(QFile::exists(path("locked/Box.htm")));
}

TEST_F(ZipArchives, ANumberBeyondSixteenBitsIsRefusedBeforeAnythingIsRead)
{
    CGZipFiles zip;
    zip.ZipFileName = path("Small.zip");
    zip.AddFile(writeFile("Small.txt", "small"));
    ASSERT_EQ(zip.MakeZipFile(), 0);

    CGUnzipFiles unzip;
    // The field itself takes 40000, which is above 32767, the largest signed sixteen-bit number.
    // The error comes only when Unzip is called, as an exception and not as a result code.
    unzip.MessageLevel = 40000;
    try {
        unzip.Unzip(zip.ZipFileName, path("out"));
        FAIL() << "MessageLevel beyond 32767";
    } catch (const ZipError& error) {
        EXPECT_EQ(error.number, 6);
        // Compared exactly, with the capital Z that the class name CGUnzipFiles does not have.
        EXPECT_EQ(error.source, "CGUnZipFiles::Unzip");
    }
    EXPECT_FALSE(QFile::exists(path("out/Small.txt")));
}
