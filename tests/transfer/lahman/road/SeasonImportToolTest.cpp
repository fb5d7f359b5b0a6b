// tarquel-season-import as a user runs it: it refuses a data folder that another copy holds,
// tells a failure and leaves nothing, names a season as it was typed, and a run killed once its
// season is in place but not yet listed leaves nothing that the next start keeps, but the
// archives of a season deleted before.
#include "../LahmanTestSupport.h"

#include "app/Startup.h"
#include "platform/db/Database.h"
#include "platform/sys/SingleInstanceLock.h"
#include "program/Program.h"
#include "support/DeepFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace seasonimporttool {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
    QProcess::ExitStatus status = QProcess::NormalExit;
};

// The tool building the 1985 season; under a limit on the size of the files it writes when
// `fileLimit` is not 0, as a shell's ulimit -f leaves it.
ToolRun runTool(const QString& dataFolder, const QString& seasonName, const QString& gameLog, rlim_t fileLimit = 0,
    const QString& standardOutputFile = QString())
{
    QProcess tool;
    if (!standardOutputFile.isEmpty())
        tool.setStandardOutputFile(standardOutputFile);
    if (fileLimit != 0)
        limitChildFileSize(tool, fileLimit);
    QStringList arguments{"--data-folder", dataFolder, "--lahman", QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"),
        "--year", "1985", "--season", seasonName, "--seed", "7"};
    if (!gameLog.isEmpty())
        arguments << "--game-log" << gameLog;
    tool.start(QStringLiteral(TARQUEL_SEASON_IMPORT), arguments);
    EXPECT_TRUE(tool.waitForFinished(120000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
        QString::fromUtf8(tool.readAllStandardError()), tool.exitStatus()};
}

TEST(SeasonImportTool, RefusesADataFolderAnotherCopyHolds)
{
    TestDataFolder folder;
    SingleInstanceLock running(folder.path());
    ASSERT_TRUE(running.tryLock());
    const ToolRun run = runTool(folder.path(), "1985 Season", QString());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("is in use by Tarquel PC Baseball or one of its tools; close it first"))
        << run.err.toStdString();
    EXPECT_EQ(Database::open(folder.commonDbPath())->scalar("SELECT count(*) FROM SeasonsDB").toInt64(), 0);
}

TEST(SeasonImportTool, AFailureIsToldAndLeavesNothing)
{
    TestDataFolder folder;
    QTemporaryDir logs;
    const QString log = logs.filePath("GL.TXT");
    writeFile(log,
        QByteArray("\"19850408\",\"0\",\"Mon\",\"TEX\",\"AL\",1,\"TEX\",\"AL\",1,2,4") + QByteArray(150, ',') + "\n");
    const ToolRun run = runTool(folder.path(), "1985 Season", log);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Import file has team id TEX as visitor and home team - Line 1"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("nothing was built")) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("is active"));
    EXPECT_EQ(Database::open(folder.commonDbPath())->scalar("SELECT count(*) FROM SeasonsDB").toInt64(), 0);
}

// A run that made its data folder and then built nothing (a game log that does not read, say) left
// the new data folder, and the folders it made on its way, behind it while saying that the data
// folder was as it was. They are taken away; a folder made beforehand and empty is left empty.
TEST(SeasonImportTool, AFailedRunTakesAwayTheDataFolderItMade)
{
    QTemporaryDir logs;
    const QString log = logs.filePath("GL.TXT");
    writeFile(log,
        QByteArray("\"19850408\",\"0\",\"Mon\",\"TEX\",\"AL\",1,\"TEX\",\"AL\",1,2,4") + QByteArray(150, ',') + "\n");
    QTemporaryDir documents;
    const QString empty = documents.filePath("made beforehand");
    ASSERT_TRUE(QDir().mkdir(empty));
    for (const QString& dataFolder : {documents.filePath("new/on the way/Tarquel Baseball Files"), empty,
             documents.filePath("named/with a slash at its end/")}) {
        SCOPED_TRACE(dataFolder.toStdString());
        const ToolRun run = runTool(dataFolder, "1985 Season", log);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.contains("Created the data folder")) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains("nothing was built")) << run.err.toStdString();
    }
    EXPECT_EQ(QDir(documents.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"made beforehand"});
    EXPECT_TRUE(QDir(empty).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// Two runs building data folders side by side in a folder neither found: the one that failed took
// that folder away with whatever the other (or the person) had put in it meanwhile. It takes away
// what it made, and a folder on the way only while nothing else is in it.
TEST(SeasonImportTool, AFailedRunKeepsWhatWasPutMeanwhileInAFolderItMade)
{
    QTemporaryDir documents;
    const QString log = documents.filePath("GL.TXT");
    ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0600), 0);
    const QString seasons = documents.filePath("seasons");
    QProcess tool;
    tool.start(QStringLiteral(TARQUEL_SEASON_IMPORT),
        {"--data-folder", seasons + "/Tarquel Baseball Files", "--lahman",
            QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"), "--year", "1985", "--season", "1985 Season", "--game-log",
            log, "--seed", "7"});
    // The run reads its game log once its data folder is made: the other data folder is put beside
    // it then, and the log given (saved as UTF-16) ends the run with nothing built.
    QElapsedTimer waited;
    waited.start();
    int writer = -1;
    while (writer < 0) {
        ASSERT_FALSE(tool.waitForFinished(20)) << tool.readAllStandardError().toStdString();
        ASSERT_LT(waited.elapsed(), 120000) << "the run never read its game log";
        writer = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_NONBLOCK);
    }
    ASSERT_TRUE(QDir().mkpath(seasons + "/Other Files"));
    writeFile(seasons + "/Other Files/kept.txt", "another run's");
    EXPECT_EQ(::write(writer, "\xFF\xFEG\0L\0", 6), 6);
    ::close(writer);
    ASSERT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(tool.readAllStandardError().contains("nothing was built"));
    EXPECT_EQ(
        QDir(seasons).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Other Files"});
    EXPECT_TRUE(QFileInfo::exists(seasons + "/Other Files/kept.txt"));
}

// A data folder deep in the disk's folders, as a long home path puts it: one too deep for any
// database is refused before anything is made, and in one that takes short names a name that
// would put the season's database past the length the database engine opens is refused before the
// season is built; it was built and then told only as "the season cannot be opened".
TEST(SeasonImportTool, DataFoldersAndNamesTooLongForTheDatabasesAreToldBeforeAnythingIsBuilt)
{
    QTemporaryDir documents;
    const QString tooDeep = makeDeepFolder(documents.filePath("a"), 3900) + "/Tarquel Baseball Files";
    ToolRun run = runTool(tooDeep, "1985 Season", QString());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QString("The data folder \"%1\" lies too deep").arg(tooDeep)))
        << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(tooDeep));
    EXPECT_FALSE(QFileInfo::exists(tooDeep + ".partial"));

    const QString deep = makeDeepFolder(documents.filePath("b"), 420) + "/Tarquel Baseball Files";
    const QString name(20, QChar(0x5B57)); // 60 bytes
    run = runTool(deep, name, QString());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QString("\"%1\" is too long a Season Name for this data folder").arg(name)))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("nothing was built")) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(deep)) << "the data folder the run made is taken away again";
}

// Under a limit on the size of files (ulimit -f) the new season's writes past it fail as on a
// full disk: the tool is not ended by the signal but says why and leaves no season.
TEST(SeasonImportTool, AWritePastAFileSizeLimitIsToldAndLeavesNothing)
{
    TestDataFolder folder;
    const auto data08
        = [&folder] { return QDir(folder.data08()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
    const QStringList before = data08();
    const ToolRun run = runTool(folder.path(), "1985 Season", QString(), 256 * 1024);
    ASSERT_EQ(run.status, QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("could not be read or written (File too large): check the disk"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("nothing was built")) << run.err.toStdString();
    EXPECT_EQ(Database::open(folder.commonDbPath())->scalar("SELECT count(*) FROM SeasonsDB").toInt64(), 0);
    EXPECT_EQ(data08(), before);
}

TEST(SeasonImportTool, NamesTheSeasonAsTypedAndGivesItItsDataSources)
{
    TestDataFolder folder;
    const ToolRun run
        = runTool(folder.path(), "Run %2 %1", QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/GL1985.TXT"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Season \"Run %2 %1\" is active: 26 teams, 2103 scheduled games."))
        << run.out.toStdString();
    QFile sources(folder.data08() + "/Run %2 %1/Data sources.txt");
    ASSERT_TRUE(sources.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sources.readAll());
    EXPECT_TRUE(text.startsWith("Data sources of Run %2 %1\n"));
    EXPECT_TRUE(text.contains("Retrosheet at www.retrosheet.org."));
}

// Runs the tool and kills it between putting the season's database in place and listing it: once
// its finish has begun, a read of the common database keeps the listing's commit waiting, and the
// kill comes as soon as the season's file is there.
void killBeforeTheListing(const QString& dataFolder, const QString& seasonName)
{
    // A killed tool cannot remove its work folder: it makes it where this run removes it.
    QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(TARQUEL_SEASON_IMPORT),
        {"--data-folder", dataFolder, "--lahman", QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"), "--year", "1985",
            "--season", seasonName, "--seed", "7"});
    EXPECT_TRUE(tool.waitForStarted());
    QString out;
    const QString finishLine = QLatin1String(RoadStepFinish) + QStringLiteral(" ...");
    while (!out.contains(finishLine)) {
        ASSERT_TRUE(tool.waitForReadyRead(60000)) << out.toStdString();
        out += QString::fromUtf8(tool.readAllStandardOutput());
    }
    auto reader = Database::open(dataFolder + QStringLiteral("/DATA08/ZOLT Common.mdb"));
    reader->execute(QStringLiteral("BEGIN"));
    reader->scalar(QStringLiteral("SELECT count(*) FROM SeasonsDB"));
    const QString seasonFile = dataFolder + QStringLiteral("/DATA08/%1/ZOLT %1.mdb").arg(seasonName);
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(seasonFile) && tool.state() == QProcess::Running && waited.elapsed() < 60000)
        QThread::msleep(2);
    tool.kill();
    tool.waitForFinished(60000);
    reader->execute(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(QFileInfo::exists(seasonFile)) << "killed before the season was in place";
}

qint64 listed(const QString& dataFolder, const QString& seasonName)
{
    return Database::open(dataFolder + QStringLiteral("/DATA08/ZOLT Common.mdb"))
        ->scalar("SELECT count(*) FROM SeasonsDB WHERE LeagueName = ?", {seasonName})
        .toInt64();
}

TEST(SeasonImportTool, ASeasonInPlaceButNotListedWhenTheRunWasKilledGoesAtTheNextStart)
{
    TestDataFolder folder;
    const QString seasonFolder = folder.data08() + QStringLiteral("/1985 Season");

    // The program's start takes it away.
    killBeforeTheListing(folder.path(), "1985 Season");
    EXPECT_TRUE(QFileInfo::exists(seasonFolder));
    EXPECT_EQ(listed(folder.path(), "1985 Season"), 0);
    {
        Program program(FakeServices::make(folder.fakes));
        program.app.DataPath = folder.path();
        ASSERT_TRUE(OpenCommonFile(program));
    }
    EXPECT_FALSE(QFileInfo::exists(seasonFolder));

    // The tool's start takes it away too, and the season is built.
    killBeforeTheListing(folder.path(), "1985 Season");
    const ToolRun rerun = runTool(folder.path(), "1985 Season", QString());
    EXPECT_EQ(rerun.exitCode, 0) << rerun.err.toStdString();
    EXPECT_EQ(listed(folder.path(), "1985 Season"), 1);
    EXPECT_EQ(QDir(seasonFolder).entryList(QDir::Files), QStringList({"Data sources.txt", "ZOLT 1985 Season.mdb"}));

    // Into the folder of a season deleted before, which holds only its backup: the killed run's
    // season goes at the start as from a folder of its own, and the backup stays.
    const QString again = folder.data08() + QStringLiteral("/Deleted");
    const QString backup = again + QStringLiteral("/ZOLT_Deleted_Season_Backup.zip");
    ASSERT_TRUE(QDir().mkpath(again));
    writeFile(backup, "backup");
    killBeforeTheListing(folder.path(), "Deleted");
    {
        Program program(FakeServices::make(folder.fakes));
        program.app.DataPath = folder.path();
        ASSERT_TRUE(OpenCommonFile(program));
    }
    EXPECT_EQ(QDir(again).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"ZOLT_Deleted_Season_Backup.zip"});
    QFile kept(backup);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "backup");
}

// A data folder named with a slash at its end, as the shell completes a folder's name, was made
// inside itself: the run said "Cannot create the data folder" and left the folder behind, empty.
TEST(SeasonImportTool, ADataFolderNamedWithASlashAtItsEndIsBuilt)
{
    QTemporaryDir documents;
    const QString empty = documents.filePath("made beforehand");
    ASSERT_TRUE(QDir().mkdir(empty));
    for (const QString& dataFolder : {documents.filePath("new/Tarquel Baseball Files"), empty}) {
        SCOPED_TRACE(dataFolder.toStdString());
        const ToolRun run = runTool(dataFolder + "/", "1985 Season", QString());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_TRUE(QFileInfo::exists(dataFolder + "/DATA08/ZOLT Common.mdb"));
        EXPECT_EQ(listed(dataFolder, "1985 Season"), 1);
    }
}

// "--season 1998 Season" typed without quotes built a season named "1998" and dropped the rest; an
// unknown option or one without its value exited with 1 where the tool's faults of the command
// line are 2.
TEST(SeasonImportTool, ACommandLineItCannotTakeIsRefusedWithTwoBeforeAnythingIsBuilt)
{
    TestDataFolder folder;
    const QStringList start{"--data-folder", folder.path(), "--lahman",
        QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"), "--year", "1985", "--seed", "7"};
    const struct {
        QStringList arguments;
        const char* told;
    } cases[] = {
        {{"--season", "1985", "Season"}, "unexpected argument \"Season\": a value with spaces is given in quotes"},
        {{"--season", "1985", "--bogus"}, "Unknown option 'bogus'."},
        {{"--season"}, "Missing value after '--season'."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.arguments.join(' ').toStdString());
        QProcess tool;
        tool.start(QStringLiteral(TARQUEL_SEASON_IMPORT), start + each.arguments);
        ASSERT_TRUE(tool.waitForFinished(120000));
        EXPECT_EQ(tool.exitCode(), 2);
        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        EXPECT_TRUE(errors.contains(QString("tarquel-season-import: ") + each.told)) << errors.toStdString();
    }
    EXPECT_EQ(listed(folder.path(), "1985"), 0);
}

// Sent to a full disk, the report was lost and the run still exited with 0. A build that failed
// says so as before; one that succeeded says the season is there and exits with 3, as 1 says that
// nothing was built.
TEST(SeasonImportTool, AReportTheStandardOutputRefusesIsToldWithWhatWasBuilt)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    TestDataFolder folder;
    ToolRun run = runTool(folder.path(), "1985 Season", QString(), 0, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("the report could not be written to the standard output (No space left on device)\n"
                                 "tarquel-season-import: the season \"1985 Season\" was built and is active"))
        << run.err.toStdString();
    EXPECT_EQ(listed(folder.path(), "1985 Season"), 1);

    run = runTool(folder.path(), "1985 Season", QString(), 0, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("nothing was built")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("the report could not be written to the standard output")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("was built and is active")) << run.err.toStdString();
}

} // namespace seasonimporttool
