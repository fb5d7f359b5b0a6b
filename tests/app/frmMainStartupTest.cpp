// The start-up of the main window, its refusals, and the exit with compaction.
#include "MainWindowRig.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "league/seasons/SeasonArchive.h"
#include "league/seasons/SeasonArchiveIntake.h"
#include "league/seasons/SeasonCopy.h"
#include "league/seasons/SetAsideLeftovers.h"
#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SingleInstanceLock.h"
#include "support/DeepFolder.h"
#include "support/OpenFileLimit.h"
#include "support/Unwritable.h"
#include "support/WindowChecks.h"
#include "support/WriteRefusingOpen.h"
#include "transfer/lahman/AccessConversion.h"
#include "ui/controls/UrlLabel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Adds to the main window rig what several start-up tests share. It is apart from the fixture so
// that a test can make a fresh rig, with its own data folder and program, for each case of a loop.
struct StartupRig : MainWindowRig {
    // Where the exit puts the compacted copy of the common database before it takes the original's
    // place. Tests look here for remains, and one blocks the path with a folder to make the
    // compaction fail.
    QString commonTemp() const { return folder.data08() + "/ZOLT Common Temp.mdb"; }
    // Leaves free pages in a database, so that a compaction makes it smaller.
    static qint64 bloat(const QString& path)
    {
        // Fifty blobs of 8192 bytes put about 400 KB into the file. Dropping the table puts their
        // pages on SQLite's free list without shrinking the file, so a later size below the one
        // returned here means that a compaction ran, and an equal size that none did.
        auto db = Database::open(path);
        db->execute("CREATE TABLE Bloat (Data BLOB)");
        for (int i = 0; i < 50; ++i)
            db->execute("INSERT INTO Bloat VALUES (zeroblob(8192))");
        db->execute("DROP TABLE Bloat");
        return QFileInfo(path).size();
    }
    qint64 screenSetting(const char* field)
    {
        // Reads through a connection of its own, so the answer is what was saved to the file and
        // not what the program holds in memory. SQL cannot bind a column name as a parameter, so
        // the field is put into the text and must be a plain column name.
        return Database::open(folder.commonDbPath())
            ->scalar(QStringLiteral("SELECT %1 FROM ScreenSettings").arg(field))
            .toInt64();
    }
};

// Gives each test one ready rig as its own members. Tests that start the program more than once
// make local rigs beside it.
struct StartupTest : ::testing::Test, StartupRig { };

// A window that saves to both databases as it closes.
class SavingWindow : public QWidget {
public:
    // Keeps a reference to the program, which must therefore outlive the window.
    explicit SavingWindow(Program& program)
        : program_(program)
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Throwing here turns a wrong order at the exit, databases closed before windows, into an
        // error with a text instead of a call through a null pointer.
        if (!program_.CommonDb)
            throw DbError(DbErrorCode::General, "The common database is closed.");
        // The values 2 and 7 are what the test reads back from the two files once the program has
        // ended.
        program_.CommonDb->execute("UPDATE ScreenSettings SET TeamS = 2");
        seasonDatabase(program_).execute("UPDATE LeagueRules SET RelieverMaxIPOuts = 7");
        QWidget::closeEvent(event);
    }

private:
    Program& program_;
};

} // namespace

TEST_F(StartupTest, AGoodStartShowsTheSplashAndTheMenu)
{
    folder.addSeason("1985", true);
    {
        // The block lets go of this connection before the start, so the program reads settings
        // that are already saved and meets no other user of the file.
        auto common = Database::open(folder.commonDbPath());
        common->execute("UPDATE GameSettings SET IntroSound = 'Intro.mp3', MiscSounds = 1");
    }
    ASSERT_TRUE(start());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(program->app.StartupFailed);
    EXPECT_EQ(program->app.ScreenWidth, 1280);
    EXPECT_EQ(program->app.HelpFile, programFolder() + "/TARQUELPCBASEBALL.html");
    EXPECT_EQ(program->season.ActiveSeasonName, "1985");
    EXPECT_TRUE(window->lblActiveSeason->isVisible());
    EXPECT_EQ(window->lblActiveSeason->text(), "Active Season: 1985");
    EXPECT_TRUE(window->grdReports->isVisible());
    // Comparing the whole list checks the number of waits as well as their length: a second wait,
    // or one that let events through, would fail here or on the next line.
    EXPECT_EQ(fakes.waits->waited, std::vector<double>{2.0});
    EXPECT_EQ(fakes.waits->yielded, std::vector<bool>{false}) << "no window events during the splash";
    // An assertion rather than an expectation, because the next line reads the first element and
    // must not run on an empty list.
    ASSERT_EQ(fakes.sound->played.size(), 1u);
    EXPECT_EQ(fakes.sound->played[0].path, folder.path() + "/Sound Files/Intro.mp3");
    EXPECT_TRUE(messages().empty());
}

// A create over a season stopped between setting its database aside and listing the new one.
TEST_F(StartupTest, ASeasonsDatabaseAStoppedCreateLeftAsideIsToldAtTheNextStart)
{
    // Two seasons, of which one gets a leftover: the message must name the file of 1985 and leave
    // 1986 unmentioned.
    const QString database = folder.addSeason("1985", true);
    folder.addSeason("1986", false);
    // A copy, not a rename, so the season's own database stays in place and 1985 can still be
    // opened as the active season.
    ASSERT_TRUE(QFile::copy(database, database + ".before create"));
    ASSERT_TRUE(start());
    ASSERT_EQ(messages().size(), 1u);
    const QString text = messages().front().text;
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(database + ".before create"))) << text.toStdString();
    EXPECT_FALSE(text.contains("1986")) << text.toStdString();
    EXPECT_TRUE(text.contains("rename each of these files back")) << text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(database + ".before create")) << "the start only tells";
    EXPECT_EQ(program->season.ActiveSeasonName, "1985");
}

// A create stopped once it had set aside a season whose last writer left rows in its log: the
// start names the log set aside too, and renaming back what it names has the season whole again.
TEST_F(StartupTest, AStoppedCreatesLeftoverIsToldWithTheLogSetAsideWithItAndComesBackWhole)
{
    folder.addSeason("1985", true);
    const QString database = folder.addSeason("1986", false);
    {
        auto writer = Database::open(database);
        writer->execute("PRAGMA journal_mode=WAL");
        // With automatic checkpoints off, the row inserted next stays in the "-wal" file and does
        // not reach the database file while the writer is open.
        writer->execute("PRAGMA wal_autocheckpoint=0");
        writer->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NYA', 'New York')");
        ASSERT_TRUE(QFileInfo::exists(database + "-wal"));
        // The copies are taken while the writer is still open. Closing the last connection makes
        // SQLite move the log into the database and delete it, and there would be no log left to
        // set aside.
        for (const char* ending : {"", "-wal"})
            ASSERT_TRUE(QFile::copy(database + ending, database + ending + ".before create"));
    }
    // The season's file is replaced by a copy of the base database, as a create would have put
    // there. From here on the row for NYA exists only in the pair of files set aside.
    ASSERT_TRUE(QFile::remove(database));
    ASSERT_TRUE(QFile::copy(folder.data08() + "/ZOLT Base.mdb", database));

    ASSERT_TRUE(start());
    ASSERT_EQ(messages().size(), 1u);
    const QString text = messages().front().text;
    for (const char* ending : {"", "-wal"})
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(database + ending + ".before create")))
            << text.toStdString();
    EXPECT_TRUE(text.contains("rename each of these files back")) << text.toStdString();

    // QFile::rename does not overwrite, so the new database has to go before the old one can take
    // its name again.
    ASSERT_TRUE(QFile::remove(database));
    for (const char* ending : {"", "-wal"})
        ASSERT_TRUE(QFile::rename(database + ending + ".before create", database + ending));
    // The row lies in the log, so the count is 1 only if both files came back under matching
    // names. The database renamed back alone would give 0.
    EXPECT_EQ(Database::open(database)->scalar("SELECT COUNT(*) FROM ZOLTTeams WHERE teamID = 'NYA'").toLong(), 1);
}

// A copy into the folder of a season no list shows, stopped once it had moved that season's
// database, sources note and a result file aside, and a create stopped too: one box tells both.
TEST_F(StartupTest, WhatAStoppedCopyLeftAsideIsToldAtTheNextStartWithTheCreatesLeftover)
{
    // Makes the missing parent folders too. It returns nothing because the ASSERT macros can be
    // used only in a function returning void.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString database = folder.addSeason("1985", true);
    const QString source = QFileInfo(database).absolutePath();
    write(source + "/Data sources.txt", "1985 sources");
    write(source + "/Game Results/GameResults1.htm", "1985 game");
    // This season's folder is made by hand and not through addSeason, so it has files to be moved
    // aside but no entry of its own.
    const QString target = folder.data08() + "/1990";
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QFile::copy(database, target + "/ZOLT 1990.mdb"));
    write(target + "/Data sources.txt", "1990 sources");
    write(target + "/Game Results/GameResults1.htm", "1990 game");
    // A type of its own, so that EXPECT_THROW below is met by this planned stop and by no other
    // error that the copy might raise.
    struct Stopped { };
    int renames = 0;
    const FileRename stopOnceAllAreAside = [&](const QString& from, const QString& to, QString& why) {
        // The real rename is done first, so the files are truly moved on the disk. One that fails
        // is passed on as a failure and does not count.
        if (!renameFile(from, to, why))
            return false;
        // Three renames put aside the database, the sources note and the results folder of 1990.
        // The throw comes after the third has been done, so all three ".before copy" names exist
        // when the copy is cut off.
        if (++renames == 3)
            throw Stopped{};
        return true;
    };
    {
        // The copy runs in a program of its own, gone at the end of the block. The start below is
        // then that of a new run which finds the leftovers.
        auto copying = folder.makeProgram();
        EXPECT_THROW((void)copySeason(*copying, "1985", "1990", stopOnceAllAreAside), Stopped);
    }
    ASSERT_TRUE(QFile::copy(database, database + ".before create"));

    ASSERT_TRUE(start());
    ASSERT_EQ(messages().size(), 1u);
    const QString text = messages().front().text;
    // The results are set aside as a whole folder, so the list names "Game Results.before copy"
    // and not the game file in it.
    const QStringList aside{database + ".before create", target + "/ZOLT 1990.mdb.before copy",
        target + "/Data sources.txt.before copy", target + "/Game Results.before copy"};
    for (const QString& path : aside) {
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
        EXPECT_TRUE(QFileInfo::exists(path)) << "the start only tells";
    }
    EXPECT_TRUE(text.contains("A Copy Season into a season's folder was stopped")) << text.toStdString();
    EXPECT_TRUE(text.contains("rename each back without \".before copy\"")) << text.toStdString();
    // Both kinds of leftover share one box, with the create's part ahead of the copy's.
    EXPECT_LT(text.indexOf("Create New Season"), text.indexOf("Copy Season"));
    EXPECT_EQ(program->season.ActiveSeasonName, "1985");
}

// A restore stopped once the backup's database was in place, before its result files were, left
// the season with the box scores of games the backup never played and without its own, and the
// next start said nothing. A restore stopped before that left its copy of the backup's database
// beside the season's for good.
TEST_F(StartupTest, ARestoreStoppedOnceTheBackupsDatabaseWasInPlaceIsToldAtTheNextStart)
{
    const auto write = [](const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Gives an empty array for a file that cannot be opened, so a missing file compares as
    // different from one with content.
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString database = folder.addSeason("1985", true);
    const QString results = QFileInfo(database).absolutePath() + "/Game Results";
    // The backup is made while this is the sole score sheet. The sheet is then removed and another
    // one written, so each of the two belongs to just one state, the backup's or the season's.
    write(results + "/ScoreSheetBOS@NYA1.htm", "the backup's game");
    const QString backup = folder.path() + "/1985 backup.zip";
    {
        auto backingUp = folder.makeProgram();
        ASSERT_TRUE(writeSeasonArchive(*backingUp, "1985", backup, ArchiveKind::Backup).ok());
    }
    // Makes the season's database differ from the one in the backup. Without a difference the hook
    // below could not tell when the backup's database had taken its place.
    Database::open(database)->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NEW', 'New')");
    ASSERT_TRUE(QFile::remove(results + "/ScoreSheetBOS@NYA1.htm"));
    write(results + "/ScoreSheetDET@CHA2.htm", "a game the backup never played");
    // The name has the form a restore gives its working copy. The ".backup" file written next
    // stands close to it in name but is no such copy, and has to survive.
    const QString strayCopy = database + ".archive copy Ab12Cd";
    write(strayCopy, "a copy an earlier stopped restore left");
    write(database + ".backup", "a person's own");
    // Taken after the last change to the database, so that any later difference comes from the
    // restore.
    const QByteArray replaced = contents(database);
    struct Stopped { };
    {
        auto restoring = folder.makeProgram();
        SeasonArchiveIntake intake(*restoring);
        // Called at the points where the intake lets events run. While the season's file still has
        // its old bytes the hook does nothing. At the first call after the backup's database is in
        // place it throws, which ends the restore between its two halves.
        intake.yieldToEvents = [&] {
            if (contents(database) != replaced)
                throw Stopped{};
        };
        ASSERT_TRUE(intake.unpack(backup).valid);
        EXPECT_THROW((void)intake.restoreOnto("1985"), Stopped);
    }
    // The stray copy is already gone although this restore was itself cut short: clearing it away
    // does not wait for a restore that finishes.
    EXPECT_FALSE(QFileInfo::exists(strayCopy));
    EXPECT_EQ(contents(database + ".backup"), "a person's own");
    // Shows that the stop fell where it was meant to. Were the results already replaced, the rest
    // of the test would be about another state.
    ASSERT_TRUE(QFileInfo::exists(results + "/ScoreSheetDET@CHA2.htm")) << "stopped before the results";

    ASSERT_TRUE(start());
    ASSERT_EQ(messages().size(), 1u);
    const QString text = messages().front().text;
    const QString mark = database + ".restore unfinished";
    EXPECT_TRUE(text.contains("A Restore Season was stopped before it was finished")) << text.toStdString();
    // The message gives the path of the backup as well as the mark, so the person can tell which
    // archive to restore from.
    EXPECT_TRUE(
        text.contains(QDir::toNativeSeparators(mark) + " (from the backup " + QDir::toNativeSeparators(backup) + ")"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("restore it again from its backup")) << text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(mark)) << "the start only tells";
    EXPECT_EQ(contents(results + "/ScoreSheetDET@CHA2.htm"), "a game the backup never played");

    // A second restore of the same backup, now in the started program and without the hook, runs
    // to its end. It must take the mark away, so that a later start has nothing to tell.
    SeasonArchiveIntake again(*program);
    ASSERT_TRUE(again.unpack(backup).valid);
    ASSERT_TRUE(again.restoreOnto("1985").ok());
    EXPECT_TRUE(leftoversSetAside(program->app.DataPath).empty());
    // The whole listing is compared, so the sheet of the game the backup lacks must be gone as
    // well as the backup's own sheet being back.
    EXPECT_EQ(QDir(results).entryList(QDir::Files), QStringList{"ScoreSheetBOS@NYA1.htm"});
}

// A run killed while a Restore or Import Season waited for its season, or while a Lahman import
// converted an Access file, left the archive unpacked in DATA08's "Import" and the conversion's
// work folder in the system's temporary folder until the next import; the next start removes
// them, and only them.
TEST_F(StartupTest, WhatAKilledRunUnpackedOrConvertedGoesAtTheNextStart)
{
    folder.addSeason("1985", true);
    const QString backup = folder.path() + "/1985 backup.zip";
    {
        // The archive is unpacked but not restored onto a season. The assertion after the block
        // checks that the unpacked files outlast both the intake and its program.
        auto backingUp = folder.makeProgram();
        ASSERT_TRUE(writeSeasonArchive(*backingUp, "1985", backup, ArchiveKind::Backup).ok());
        SeasonArchiveIntake intake(*backingUp);
        ASSERT_TRUE(intake.unpack(backup).valid);
    }
    const QString unpacked = folder.data08() + "/Import";
    ASSERT_TRUE(QFileInfo::exists(unpacked + "/ZOLT 1985.mdb"));

    QTemporaryDir temporary;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Qt takes the temporary folder from TMPDIR, so the conversion folders are made and looked for
    // in this test's own folder. That folder is created first, in the usual place, and the guard
    // puts the variable back however the test ends.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const auto restoreTmpdir = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
    // Held until the test ends, so this run's own conversion folder is there during the start. Its
    // name carries the current process id, which the assertion below checks.
    const auto conversionFolder = newConversionFolder();
    const QString ownName = QFileInfo(conversionFolder->path()).fileName();
    ASSERT_TRUE(ownName.startsWith(QStringLiteral("tarquel-lahman-%1-").arg(QCoreApplication::applicationPid())))
        << ownName.toStdString();
    // A process that has already ended supplies an id that once was real, in place of a made-up
    // number that might belong to a running process.
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    // Read before the wait, because QProcess gives 0 as the id once the process has ended.
    const qint64 endedId = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    // Stands in for another copy of the program that is still at work. It has to be alive during
    // the start, and the guard ends it afterwards rather than leaving it to run out its 30
    // seconds.
    QProcess running;
    running.start("sleep", {"30"});
    ASSERT_TRUE(running.waitForStarted());
    const auto stopRunning = qScopeGuard([&] {
        running.kill();
        running.waitForFinished();
    });
    const QDir tmp(temporary.path());
    // The folders have the name the program makes: a prefix, a process id, and an ending. The id
    // alone decides between them, since one process has ended and the other still runs. The third
    // name below has the prefix but no id.
    const QString killed = QStringLiteral("tarquel-lahman-%1-Ab12Cd").arg(endedId);
    const QString others = QStringLiteral("tarquel-lahman-%1-Ef34Gh").arg(running.processId());
    // Each gets a folder inside it, so removing one takes more than deleting an empty folder.
    for (const QString& name : {killed, others, QStringLiteral("tarquel-lahman-notes")})
        ASSERT_TRUE(tmp.mkpath(name + "/inside"));
    QFile(tmp.filePath(killed + "/lahman.sqlite")).open(QIODevice::WriteOnly);

    ASSERT_TRUE(start());
    EXPECT_FALSE(QFileInfo::exists(unpacked));
    EXPECT_FALSE(tmp.exists(killed));
    EXPECT_TRUE(tmp.exists(others)) << "another copy's, still converting";
    EXPECT_TRUE(tmp.exists(ownName)) << "this run's own";
    EXPECT_TRUE(tmp.exists("tarquel-lahman-notes")) << "no name the program makes";
    EXPECT_TRUE(QFileInfo::exists(folder.seasonDbPath("1985")));
}

TEST_F(StartupTest, NoIntroSoundWithoutMiscSoundsAndNoSeasonHidesTheLabel)
{
    // A sound is named but the switch for it is off, so the silence comes from the switch and not
    // from a missing name.
    Database::open(folder.commonDbPath())->execute("UPDATE GameSettings SET IntroSound = 'Intro.mp3', MiscSounds = 0");
    ASSERT_TRUE(start());
    EXPECT_TRUE(fakes.sound->played.empty());
    EXPECT_FALSE(window->lblActiveSeason->isVisible());
    EXPECT_FALSE(program->season.SeasonDbOpen);
}

TEST_F(StartupTest, MissingPicturesDoNotStopTheStartAndPresentOnesAreShown)
{
    ASSERT_TRUE(start());
    EXPECT_FALSE(window->imgMain->isVisible());

    // The picture must be in place before the start that shows it, so the second half uses another
    // rig with a data folder of its own.
    StartupRig other;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(other.folder.path() + "/Ballpark Images/BallparkArlington2.JPG", "JPG"));
    ASSERT_TRUE(other.start());
    EXPECT_TRUE(other.window->imgMain->isVisible());
}

TEST_F(StartupTest, TheScreenMustBeAtLeast1024By768WithTextAtMost96DotsToTheInch)
{
    // Text at 120 dots to the inch of unscaled pixels (a desktop at 125% with Qt's scaling off)
    // runs out of the windows' fixed layouts on a screen of any size.
    const struct {
        // The cases sit on the edges of the rule: 1024 by 768 at 96 starts, while one pixel less
        // in width or in height, or one dot more at 97, is refused. The last case shows that a
        // larger screen does not make up for larger text.
        QSize screen;
        int textDpi;
        bool starts;
    } cases[] = {{{1024, 768}, 96, true}, {{1023, 768}, 96, false}, {{1024, 767}, 96, false}, {{1280, 1024}, 72, true},
        {{1280, 1024}, 97, false}, {{1920, 1440}, 120, false}};
    for (const auto& c : cases) {
        StartupRig t;
        // With free pages in the file, a compaction after a refused start would show as a smaller
        // size.
        const qint64 size = bloat(t.folder.commonDbPath());
        EXPECT_EQ(t.start(c.screen, c.textDpi), c.starts)
            << c.screen.width() << "x" << c.screen.height() << " at " << c.textDpi;
        if (c.starts)
            continue;
        ASSERT_EQ(t.messages().size(), 1u);
        EXPECT_EQ(t.messages()[0].text,
            "Tarquel PC Baseball requires minimum display properties to ensure that screens can be displayed "
            "correctly.\nPlease ensure that your screen resolution is at least 1024 (width) x 768 (height). \n"
            "This error can also occur with the Windows option for Large text and other items - please try a "
            "smaller setting.");
        EXPECT_EQ(t.messages()[0].title, "Tarquel PC Baseball");
        EXPECT_EQ(t.messages()[0].colors, schemeColors(DialogScheme::Warning));
        // Destroying the window runs what the program does as it ends, so the size is compared
        // after that and not before.
        t.window.reset();
        EXPECT_EQ(QFileInfo(t.folder.commonDbPath()).size(), size) << "a refused start compacts nothing";
    }
}

TEST_F(StartupTest, ASecondCopyIsRefusedAndLeavesTheDatabasesAlone)
{
    // The common database is bloated before the first start, so it still has its free pages while
    // both copies run. If the second compacted it on leaving, the size would drop.
    folder.addSeason("1985", true);
    const qint64 commonSize = bloat(folder.commonDbPath());
    ASSERT_TRUE(start());

    // The second copy has its own services, so its message can be counted apart from the first
    // copy's.
    FakeServices secondFakes;
    Program second(FakeServices::make(secondFakes));
    {
        frmMain secondWindow(second);
        EXPECT_FALSE(secondWindow.startUp(QSize(1280, 1024)));
        ASSERT_EQ(secondFakes.messages->shown.size(), 1u);
        EXPECT_EQ(secondFakes.messages->shown[0].text, "Tarquel PC Baseball is already running");
        // A refused window is closed as a person would close it, since that is the path on which
        // an accepted one compacts.
        secondWindow.close();
    }
    EXPECT_EQ(QFileInfo(folder.commonDbPath()).size(), commonSize) << "the second copy compacts nothing";
    EXPECT_FALSE(QFile::exists(commonTemp()));
    // The first copy goes on with its databases.
    EXPECT_TRUE(window->isVisible());
    // These reads go through the first copy's own open connections, so they also show that the
    // second copy did not close or replace the files under them.
    EXPECT_EQ(program->CommonDb->scalar("SELECT count(*) FROM GameSettings").toInt64(), 1);
    EXPECT_EQ(program->season.SeasonDb->scalar("SELECT count(*) FROM LeagueRules").toInt64(), 1);
}

// A plain test without the rig, because it needs a data path where no folder has been made yet.
TEST(FirstStart, ASecondFirstStartIsRefusedBeforeItTouchesTheFolder)
{
    QTemporaryDir documents;
    const QString data = documents.filePath("Tarquel Baseball Files");
    qputenv("TARQUEL_DATA_DIR", data.toUtf8());
    // The lock is taken for a folder that does not exist. The checks below find no folder while it
    // is held, so taking it does not create one.
    SingleInstanceLock running(data); // a first copy, still building the folder
    ASSERT_TRUE(running.tryLock());

    FakeServices fakes;
    Program second(FakeServices::make(fakes));
    {
        frmMain window(second);
        EXPECT_FALSE(window.startUp(QSize(1280, 1024)));
    }
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].text, "Tarquel PC Baseball is already running");
    EXPECT_FALSE(QFileInfo::exists(data));
    // A first start builds the folder under the ".partial" name before it gets its final one, so
    // both names must be absent for nothing to have been touched.
    EXPECT_FALSE(QFileInfo::exists(data + ".partial"));

    // The same path now starts and builds its databases, which shows that the lock was the one
    // reason for the refusal.
    running.unlock();
    Program first(FakeServices::make(fakes));
    frmMain window(first);
    EXPECT_TRUE(window.startUp(QSize(1280, 1024)));
    EXPECT_TRUE(QFileInfo::exists(data + "/DATA08/ZOLT Common.mdb"));
    window.close();
}

// A first start whose data folder is built but whose start then fails (the common database will
// not open, the folder cannot be written, the settings or the seasons list cannot be read) tells
// why with the splash out of the way: no box opens under it.
TEST(FirstStart, AFailureAfterTheFolderIsBuiltIsToldWithTheSplashAside)
{
    const struct {
        const char* what;
        // Run as the folder's build pauses for the last time, its common database complete.
        std::function<void(const QString& common, std::optional<Unwritable>& locked)> spoil;
        const char* told;
    } cases[] = {
        {"a damaged common database",
            [](const QString& common, std::optional<Unwritable>&) {
                QFile file(common);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(QByteArray(2048, 'x'));
            },
            "is damaged or is no database"},
        {"a read-only common database",
            [](const QString& common, std::optional<Unwritable>& locked) { locked.emplace(common); },
            "cannot write to its data folder"},
        {"unreadable settings",
            [](const QString& common, std::optional<Unwritable>&) {
                Database::open(common)->execute("UPDATE GameSettings SET ChartMode = NULL");
            },
            "The settings in the common database"},
        {"no seasons list",
            [](const QString& common, std::optional<Unwritable>&) { Database::open(common)->dropTable("SeasonsDB"); },
            "Run Time Error Occurred"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir documents;
        const QString data = documents.filePath("Tarquel Baseball Files");
        qputenv("TARQUEL_DATA_DIR", data.toUtf8());
        // The common database as it is named during the build. Once the finished folder has been
        // moved to its final name this path is gone, and the timer below stops counting.
        const QString building = data + ".partial/DATA08/ZOLT Common.mdb";
        // Kept outside the timer's function so that the read-only state outlasts the call that
        // sets it and still holds when the start opens the database.
        std::optional<Unwritable> locked;
        int pauses = 0;
        QTimer spoiler;
        // An interval of 0 fires whenever the event loop gets a turn, so the function runs each
        // time the build lets events through.
        spoiler.setInterval(0);
        QObject::connect(&spoiler, &QTimer::timeout, [&] {
            // Pauses count only from when the common database exists. The first finds it there but
            // is let pass, and the second spoils it. A third would raise the count to 3 and do
            // nothing, so the spoiling happens once at most.
            if (QFileInfo::exists(building) && ++pauses == 2)
                c.spoil(building, locked);
        });
        spoiler.start();

        FakeServices fakes;
        Program program(FakeServices::make(fakes));
        std::vector<bool> splashUnder;
        // Runs while a message box is up, which is the one moment when a splash lying over it can
        // be seen. It notes one answer for each box.
        fakes.messages->whileShown = [&](const MessageBoxRequest&) {
            const QWidgetList windows = QApplication::topLevelWidgets();
            splashUnder.push_back(std::any_of(windows.begin(), windows.end(),
                [](QWidget* shown) { return qobject_cast<frmSplash*>(shown) && shown->isVisible(); }));
        };
        {
            frmMain window(program);
            EXPECT_FALSE(window.startUp(QSize(1280, 1024)));
        }
        spoiler.stop();
        if (locked) {
            // Asked before the reset, which destroys the object that knows whether the file could
            // be made read-only.
            const bool made = locked->made();
            locked.reset();
            {
                // The mark went with the folder's move: marked again where it is now, and so taken off.
                const Unwritable unmark(data + "/DATA08/ZOLT Common.mdb");
            }
            if (!made)
                continue; // this file system cannot make a file read-only
        }
        // With fewer than two pauses the database was not spoiled, and the checks that follow
        // would say nothing about the failure.
        ASSERT_GE(pauses, 2) << "the build paused after making the common database";
        ASSERT_FALSE(fakes.messages->shown.empty());
        EXPECT_TRUE(fakes.messages->shown[0].text.contains(c.told)) << fakes.messages->shown[0].text.toStdString();
        // Expects one "not visible" for each box shown, so a splash over a second or later box
        // fails as well.
        EXPECT_EQ(splashUnder, std::vector<bool>(fakes.messages->shown.size(), false));
    }
}

// A data folder so deep that the database engine would not open its databases: a first start
// says so and makes nothing, and a folder moved there is not told as a damaged database to restore.
TEST(FirstStart, ADataFolderTooDeepForItsDatabasesIsToldAsSo)
{
    // What a start at that data folder showed, and whether it started.
    const auto startAt = [](const QString& data, QStringList& told) {
        // Everything made here is gone when the function returns, so the folder has no user left
        // and can be renamed between two calls.
        qputenv("TARQUEL_DATA_DIR", data.toUtf8());
        FakeServices fakes;
        Program program(FakeServices::make(fakes));
        frmMain window(program);
        const bool started = window.startUp(QSize(1280, 1024));
        for (const MessageBoxRequest& shown : fakes.messages->shown)
            told << shown.text;
        window.close();
        return started;
    };
    QTemporaryDir documents;
    // The length that counts is that of the database's path. "/Tarquel Baseball Files" and
    // "/DATA08/ZOLT Common.mdb" add 23 bytes each, so under a parent of 480 bytes the common
    // database comes to 526, past the 504 named in the message.
    const QString deep = makeDeepFolder(documents.path(), 480) + "/Tarquel Baseball Files";
    QStringList told;
    EXPECT_FALSE(startAt(deep, told));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QString("The data folder \"%1\" lies too deep").arg(deep))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("longer than the 504 bytes the database engine opens")) << told[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(deep));
    EXPECT_FALSE(QFileInfo::exists(deep + ".partial"));

    const QString shallow = documents.filePath("Tarquel Baseball Files");
    QStringList firstStart;
    ASSERT_TRUE(startAt(shallow, firstStart));
    // The file system takes longer paths than the database engine does, so a good folder can be
    // moved to where its databases no longer open.
    ASSERT_TRUE(QDir().rename(shallow, deep));
    told.clear();
    EXPECT_FALSE(startAt(deep, told));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QString("The data folder \"%1\" lies too deep").arg(deep))) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains("damaged")) << told[0].toStdString();
}

TEST_F(StartupTest, ACommonDatabaseThatCannotBeOpenedEndsTheStartSayingWhyAndWhere)
{
    const struct {
        const char* what;
        std::function<void(TestDataFolder&)> spoil;
        // The three cases share one error location, so this text is what tells them apart, in the
        // box and in the log.
        const char* why; // in the message and, where the folder is there, the log's second line
        bool logged;
    } cases[] = {
        {"garbage",
            [](TestDataFolder& data) {
                QFile file(data.commonDbPath());
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(QByteArray(2048, 'x'));
            },
            "is damaged or is no database", true},
        {"no common database", [](TestDataFolder& data) { QFile::remove(data.commonDbPath()); }, "is missing", true},
        {"no DATA08", [](TestDataFolder& data) { QDir(data.data08()).removeRecursively(); }, "has no DATA08 folder",
            false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartupRig t;
        // Spoiled after the rig has made its folder and before the start, so the program meets the
        // fault at its first opening of the database.
        c.spoil(t.folder);
        EXPECT_FALSE(t.start());
        EXPECT_TRUE(t.program->app.StartupFailed);
        EXPECT_EQ(t.program->app.ErrorLocation, "frmMain,OpenZOLTCommon,Runtime Error:  3024");
        ASSERT_EQ(t.messages().size(), 1u);
        const QString& text = t.messages()[0].text;
        EXPECT_TRUE(text.startsWith("Run Time Error Occurred - Contact Tarquel")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.why)) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(t.folder.commonDbPath()))) << text.toStdString();
        QFile log(t.folder.data08() + "/TarquelErrorLog.txt");
        // The log lies in DATA08, so with that folder gone there is nowhere to write it and the
        // open must fail. In the other cases it must succeed.
        EXPECT_EQ(log.open(QIODevice::ReadOnly), c.logged);
        if (c.logged) {
            // Log lines end in a carriage return and a line feed. Splitting at the line feed
            // leaves the carriage return on the line, which is why the expected text ends in one.
            const QList<QByteArray> lines = log.readAll().split('\n');
            ASSERT_GE(lines.size(), 2);
            EXPECT_EQ(lines[0], "frmMain,OpenZOLTCommon,Runtime Error:  3024\r");
            EXPECT_TRUE(lines[1].contains(c.why)) << lines[1].constData();
        }
    }
}

// A program that may open no more files (a low `ulimit -n`) finds nothing wrong with the common
// database: the person is told the limit, not sent to a backup of a good file.
TEST_F(StartupTest, ACommonDatabaseTheProgramMayNotOpenForItsLimitOnFilesIsNotCalledDamaged)
{
    if (typeChecksNeedAFreeDescriptor)
        GTEST_SKIP() << "the sanitizer's type checks need a free descriptor";
    // OpenCommonFile is called here without a start, so the data path has to be set by hand.
    program->app.DataPath = folder.path();
    {
        // The limit holds for this block only. The messages are checked after it, and the last
        // line opens the same database to show that the limit alone stood in the way.
        const OpenFileLimit noMore(0);
        EXPECT_FALSE(OpenCommonFile(*program));
    }
    EXPECT_TRUE(program->app.StartupFailed);
    ASSERT_EQ(messages().size(), 1u);
    const QString& text = messages()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("The database file \"%1\" cannot be opened: the program may open no "
                                             "more files at once (Too many open files). Start the program again with a "
                                             "higher limit on open files (ulimit -n)")
                                  .arg(QDir::toNativeSeparators(folder.commonDbPath()))))
        << text.toStdString();
    EXPECT_FALSE(text.contains("damaged")) << text.toStdString();
    EXPECT_FALSE(text.contains("backup")) << text.toStdString();
    EXPECT_TRUE(OpenCommonFile(*program)) << "without the limit it opens";
}

// The check that the data folder takes a new file, at the limit on open files once the common
// database is open: a folder that may be written is not called read-only.
TEST_F(StartupTest, ADataFolderTheProgramMayMakeNoFileInForItsLimitOnFilesIsNotCalledReadOnly)
{
    if (typeChecksNeedAFreeDescriptor)
        GTEST_SKIP() << "the sanitizer's type checks need a free descriptor";
    program->app.DataPath = folder.path();
    // The database is opened before the limit is set, so making the new file is the one step left
    // that can fail.
    ASSERT_TRUE(OpenCommonFile(*program));
    QString text;
    {
        const OpenFileLimit noMore(0);
        // The text is kept and judged after the block, when files can be opened again.
        text = DataFolderUnwritableText(*program);
    }
    EXPECT_EQ(text.toStdString(),
        QStringLiteral("Tarquel PC Baseball cannot make a file in its data folder \"%1\": the program may open no "
                       "more files at once (Too many open files).\nStart the program again with a higher limit on "
                       "open files (ulimit -n).")
            .arg(QDir::toNativeSeparators(folder.data08()))
            .toStdString());
    EXPECT_EQ(DataFolderUnwritableText(*program), QString()) << "without the limit it takes the file";
}

// Another program (a database browser) holding the common database is not a damaged file: the
// person is told to close it, not to restore the file from a backup.
TEST_F(StartupTest, ACommonDatabaseAnotherProgramHoldsIsToldAsInUse)
{
    StartupRig t;
    auto holder = Database::open(t.folder.commonDbPath());
    // In WAL mode an exclusive transaction would still let others read. With the rollback journal
    // it shuts out readers too, so the program cannot even read the file.
    holder->execute("PRAGMA journal_mode = DELETE");
    holder->execute("BEGIN EXCLUSIVE");
    // Sets the value to itself: a write that changes no setting.
    holder->execute("UPDATE GameSettings SET DBVersion = DBVersion");
    EXPECT_FALSE(t.start());
    // Let go once the start has been refused, and before the results are judged.
    holder->execute("ROLLBACK");
    EXPECT_TRUE(t.program->app.StartupFailed);
    // A number other than the 3024 of a missing or damaged file, so the log tells the two cases
    // apart.
    EXPECT_EQ(t.program->app.ErrorLocation, "frmMain,OpenZOLTCommon,Runtime Error:  3045");
    ASSERT_EQ(t.messages().size(), 1u);
    const QString& text = t.messages()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("The common database \"%1\" is in use by another program (")
                                  .arg(QDir::toNativeSeparators(t.folder.commonDbPath()))))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Close that program, then start Tarquel PC Baseball again.")) << text.toStdString();
    EXPECT_FALSE(text.contains("backup")) << text.toStdString();
}

TEST_F(StartupTest, AReadOnlyDataFolderIsNamedAndTheProgramDoesNotStart)
{
    const struct {
        const char* what;
        // A pointer to the member function that gives the path, because each case has its own rig
        // and the path is known only once that rig exists.
        QString (TestDataFolder::*path)() const;
    } cases[] = {{"DATA08", &TestDataFolder::data08}, {"the common database", &TestDataFolder::commonDbPath}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartupRig t;
        const QString place = (t.folder.*c.path)();
        const qint64 size = QFileInfo(t.folder.commonDbPath()).size();
        {
            Unwritable locked(place);
            if (!locked.made())
                GTEST_SKIP() << "this file system cannot make a folder read-only";
            EXPECT_FALSE(t.start());
            ASSERT_EQ(t.messages().size(), 1u);
            const QString& text = t.messages()[0].text;
            EXPECT_TRUE(text.contains("cannot write to its data folder")) << text.toStdString();
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(place))) << text.toStdString();
            // The window goes while the place is still read-only, so the exit is tested under the
            // same conditions as the start. The size is compared after the block.
            t.window.reset(); // the exit compacts nothing
        }
        EXPECT_EQ(QFileInfo(t.folder.commonDbPath()).size(), size);
    }
}

// A common database the disk would not open for writing (a failing disk) is not called read-only:
// making it writable would not help.
TEST_F(StartupTest, ACommonDatabaseTheDiskWouldNotOpenForWritingIsNotCalledReadOnly)
{
    // Declared before the rig so that it outlives the rig, but put in force only after the rig has
    // been made, since making the test folder needs files opened for writing.
    std::optional<WriteRefusingOpen> refusing;
    StartupRig t;
    refusing.emplace();
    EXPECT_FALSE(t.start());
    ASSERT_EQ(t.messages().size(), 1u);
    EXPECT_EQ(t.messages()[0].text.toStdString(),
        QStringLiteral("Tarquel PC Baseball cannot write to its data folder: \"%1\" could not be opened for writing "
                       "when the program opened it, so no game, setting or season could be saved.\nCheck the disk, "
                       "then start the program again.")
            .arg(QDir::toNativeSeparators(t.folder.commonDbPath()))
            .toStdString());
    t.window.reset();
    t.program->CommonDb.reset();
}

TEST_F(StartupTest, ASeasonsListThatCannotBeReadEndsTheStart)
{
    // The database itself is sound and opens; it is the later step that looks for the active
    // season which fails, as the error location shows.
    Database::open(folder.commonDbPath())->dropTable("SeasonsDB");
    EXPECT_FALSE(start());
    EXPECT_TRUE(program->app.StartupFailed);
    EXPECT_EQ(program->app.ErrorLocation, "Module1, CheckActiveSeasonRuntime Error:  3078");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(StartupTest, SettingsThatCannotBeLoadedEndTheStartWithoutCompaction)
{
    const qint64 size = bloat(folder.commonDbPath());
    // A null in this field ends the start. That differs from the text in a window setting, tested
    // below, which is replaced by a default value and lets the start go on.
    Database::open(folder.commonDbPath())->execute("UPDATE GameSettings SET ChartMode = NULL");
    EXPECT_FALSE(start());
    EXPECT_TRUE(program->app.StartupFailed);
    EXPECT_EQ(program->app.ErrorLocation, "frmMain,LoadGameSettings,Runtime Error:  94");
    window.reset();
    EXPECT_EQ(QFileInfo(folder.commonDbPath()).size(), size);
}

// Every window state of the row overwritten with a text: the start goes on, and the box that says
// so names the first fields and counts the rest (a line for each ran it off a 1024 by 768 screen,
// its OK button with it). The exit button writes back the values used.
TEST_F(StartupTest, ManyUnreadableSettingsAreNamedInABoxThatFitsTheScreen)
{
    {
        auto common = Database::open(folder.commonDbPath());
        QStringList sets;
        // The fields are taken from the table itself, so the test needs no list of names. Of its
        // 52 fields one is left out, and the assertion on 51 fails if the table changes without
        // the counts below being changed too.
        for (const FieldDef& field : common->tableDef("ScreenSettings").fields)
            if (field.name != "CondensedBoxScore")
                sets << field.name + " = 'x'";
        ASSERT_EQ(sets.size(), 51);
        common->execute("UPDATE ScreenSettings SET " + sets.join(", "));
    }
    ASSERT_TRUE(start(QSize(1024, 768)));
    ASSERT_EQ(messages().size(), 1u);
    const QString& text = messages()[0].text;
    // Ten fields are named one by one and the other 41 are counted, which makes up the 51 that
    // were spoiled.
    EXPECT_EQ(text.count(" holds \"x\", which is no number"), 10) << text.toStdString();
    EXPECT_TRUE(text.contains("ScreenSettings.MainH holds \"x\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("and 41 more fields that hold no number take their new-folder value"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("written back as used when the program is left")) << text.toStdString();
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    EXPECT_EQ(screenSetting("MainS"), 0);
    // SQLite had let the text into a number column, so the type of the stored value is asked for.
    // It shows that a number has replaced the text in the file and not just in memory.
    EXPECT_EQ(Database::open(folder.commonDbPath())->scalar("SELECT typeof(LineupH) FROM ScreenSettings").toText(),
        "integer");
}

TEST_F(StartupTest, AnOlderCommonDatabaseIsUpgradedBeforeItsSettingsAreLoaded)
{
    {
        auto common = Database::open(folder.commonDbPath());
        // Dropping the column gives the table the shape it has in an older database. The start
        // must bring it back, to 52 fields, before the settings are read, or loading this one
        // would fail.
        common->execute("ALTER TABLE ScreenSettings DROP COLUMN CondensedBoxScore");
    }
    ASSERT_TRUE(start());
    EXPECT_EQ(program->CommonDb->fieldCount("ScreenSettings"), 52);
    EXPECT_EQ(program->screens.CondensedBoxScore, 0);
}

TEST_F(StartupTest, TheExitButtonSavesTheScreenSettingsAndCompactsBothDatabases)
{
    const QString seasonPath = folder.addSeason("1985", true);
    const qint64 commonSize = bloat(folder.commonDbPath());
    const qint64 seasonSize = bloat(seasonPath);
    ASSERT_TRUE(start());
    // Changed in memory only, so the value found in the file afterwards must have been written by
    // the exit.
    program->screens.TeamS = 1;
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(screenSetting("TeamS"), 1);
    EXPECT_LT(QFileInfo(folder.commonDbPath()).size(), commonSize);
    EXPECT_LT(QFileInfo(seasonPath).size(), seasonSize);
    EXPECT_FALSE(QFile::exists(commonTemp()));
    EXPECT_FALSE(QFile::exists(folder.data08() + "/1985/ZOLT 1985Temp.mdb"));
    // A smaller file alone could also mean lost content, so a row is read back from the compacted
    // season.
    EXPECT_EQ(Database::open(seasonPath)->scalar("SELECT count(*) FROM LeagueRules").toInt64(), 1);
}

TEST_F(StartupTest, WindowsStillOpenCloseBeforeTheDatabasesAreCompacted)
{
    const QString seasonPath = folder.addSeason("1985", true);
    ASSERT_TRUE(start());
    // A top-level window without a parent, so closing the menu does not close it as a child would
    // go: the exit has to close it itself.
    SavingWindow saving(*program);
    saving.show();
    window->close();
    EXPECT_FALSE(saving.isVisible());
    // Had the databases been closed first, the window's error would have left a message or one of
    // the two values below unsaved.
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(screenSetting("TeamS"), 2);
    EXPECT_EQ(Database::open(seasonPath)->scalar("SELECT RelieverMaxIPOuts FROM LeagueRules").toInt64(), 7);
}

TEST_F(StartupTest, EscapeOnTheMenuExitsThroughTheExitButton)
{
    ASSERT_TRUE(start());
    window->activateWindow();
    // Keys are handled as in use only when the window is active, so the test waits for that before
    // it presses Escape.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    program->screens.InjuryS = 2;
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // A saved setting tells that Escape went through the exit button, because closing the window
    // directly does not save the screen settings, as the next test shows.
    EXPECT_EQ(screenSetting("InjuryS"), 2);
}

TEST_F(StartupTest, TheCloseBoxCompactsButDoesNotSaveTheScreenSettings)
{
    const qint64 commonSize = bloat(folder.commonDbPath());
    ASSERT_TRUE(start());
    program->screens.TeamS = 1;
    window->close();
    // The file still holds 0 although the program had 1 in memory, while the smaller size below
    // shows that the compaction did run.
    EXPECT_EQ(screenSetting("TeamS"), 0);
    EXPECT_LT(QFileInfo(folder.commonDbPath()).size(), commonSize);
}

TEST_F(StartupTest, AFailedCompactionIsLoggedAndLeavesTheDatabaseWhole)
{
    ASSERT_TRUE(start());
    // A table that the test adds, so that finding it again after the failure shows the original
    // file was kept.
    Database::open(folder.commonDbPath())->execute("CREATE TABLE Kept (Name Text(10))");
    // A folder where the compacted copy would go cannot be replaced.
    QDir().mkpath(commonTemp() + "/blocked");
    window->close();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.contains("frmMain,Form_Unload,"));
    QFile log(folder.data08() + "/TarquelErrorLog.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().startsWith("frmMain,Form_Unload,"));
    EXPECT_TRUE(Database::open(folder.commonDbPath())->tableExists("Kept"));
}

// A season in a read-only folder opens read-only with its warning; the exit then tries no
// compaction of it, which could only fail as a run-time error.
TEST_F(StartupTest, TheExitLeavesASeasonOpenedReadOnlyAsItIsAndSaysNothing)
{
    const QString seasonPath = folder.addSeason("1985", true);
    // WAL mode is recorded in the database file itself. Such a file normally needs its log files
    // beside it, and the folder made read-only below takes no new ones.
    Database::open(seasonPath)->scalar("PRAGMA journal_mode = WAL");
    const QByteArray content = [&] {
        QFile file(seasonPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    Unwritable locked(QFileInfo(seasonPath).path());
    if (!locked.made())
        GTEST_SKIP() << "this file system cannot make a folder read-only";
    ASSERT_TRUE(start());
    ASSERT_TRUE(program->season.SeasonDb && program->season.SeasonDb->isReadOnly());
    // The start has already shown its warning about the season, so the exit is judged by whether
    // the count grows.
    const size_t told = messages().size();
    window->close();
    EXPECT_EQ(messages().size(), told) << messages().back().text.toStdString();
    EXPECT_FALSE(QFile::exists(folder.data08() + "/TarquelErrorLog.txt"));
    QFile file(seasonPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, which would also show a rewrite that left the size as it was.
    EXPECT_EQ(file.readAll(), content);
}

// A season's folder made read-only while the program runs cannot take the compacted copy: the
// exit says so plainly, logs no run-time error, and the season keeps every change made to it.
TEST_F(StartupTest, ASeasonFolderMadeReadOnlyWhileOpenIsLeftAsItWasAndTheExitSaysSo)
{
    const QString seasonPath = folder.addSeason("1985", true);
    ASSERT_TRUE(start());
    ASSERT_FALSE(program->season.SeasonDb->isReadOnly());
    // Made through the program's own connection before the folder is made read-only, so it is one
    // of the changes the season has to keep.
    seasonDatabase(*program).execute("CREATE TABLE Later (Name Text(10))");
    const QString seasonFolder = QFileInfo(seasonPath).path();
    // Optional, so that the folder can be made writable again further down, before the database is
    // opened to look at what it kept.
    std::optional<Unwritable> locked(std::in_place, seasonFolder);
    if (!locked->made())
        GTEST_SKIP() << "this file system cannot make a folder read-only";
    const size_t told = messages().size();
    QTest::mouseClick(window->cmdExit, Qt::LeftButton);
    // Exactly one more box than before: the plain notice, with no run-time error beside it.
    ASSERT_EQ(messages().size(), told + 1);
    const QString text = messages().back().text;
    EXPECT_TRUE(text.startsWith("The folder \"" + QDir::toNativeSeparators(seasonFolder) + "\" cannot be written ("))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("), so the database file \"" + QDir::toNativeSeparators(seasonPath)
        + "\" was not compacted as the program ended: it was left as it was, with every change made to it."))
        << text.toStdString();
    EXPECT_EQ(messages().back().title, "Tarquel PC Baseball");
    EXPECT_FALSE(QFile::exists(folder.data08() + "/TarquelErrorLog.txt"));
    locked.reset();
    auto kept = Database::open(seasonPath);
    EXPECT_EQ(kept->scalar("PRAGMA integrity_check").toText(), "ok");
    EXPECT_TRUE(kept->tableExists("Later"));
}

// A database moved or deleted while the program has it open (its file renamed, or the season's
// folder) is left where it went at the exit with every change in it, and the exit names it and
// says so: no compaction is tried, no run-time error is shown or logged, and nothing is made
// where it was.
TEST(StartupExit, ADatabaseMovedWhileOpenIsLeftAsItIsAndTheExitSaysSo)
{
    enum class Moved { SeasonFile, SeasonFolder, CommonFile };
    // The three moves share the same checks, and each has its own rig because the exit ends the
    // program.
    for (Moved moved : {Moved::SeasonFile, Moved::SeasonFolder, Moved::CommonFile}) {
        SCOPED_TRACE(int(moved));
        StartupRig rig;
        const QString seasonPath = rig.folder.addSeason("1985", true);
        Database::open(seasonPath)->execute("CREATE TABLE Kept (Name Text(10))");
        ASSERT_TRUE(rig.start());
        // A change still in the season's log when its file goes.
        seasonDatabase(*rig.program).execute("CREATE TABLE Later (Name Text(10))");
        const QString path = moved == Moved::CommonFile ? rig.folder.commonDbPath() : seasonPath;
        const QFileInfo file(path);
        QString movedTo = path + ".moved";
        // A renamed folder takes the season's log along with the database. Renaming the file
        // alone, in the other branch, leaves the log behind under the old name.
        if (moved == Moved::SeasonFolder) {
            const QString seasonFolder = file.path() + " moved";
            ASSERT_TRUE(QDir().rename(file.path(), seasonFolder));
            movedTo = seasonFolder + "/" + file.fileName();
        } else {
            ASSERT_TRUE(QFile::rename(path, movedTo));
        }
        const size_t told = rig.messages().size();
        QTest::mouseClick(rig.window->cmdExit, Qt::LeftButton);
        ASSERT_EQ(rig.messages().size(), told + 1) << rig.messages().back().text.toStdString();
        const QString text = rig.messages().back().text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("The database file \"%1\" was moved or deleted while the program "
                                                   "had it open")
                                        .arg(QDir::toNativeSeparators(path))))
            << text.toStdString();
        EXPECT_TRUE(text.contains("it was left where it is now, with every change made to it")) << text.toStdString();
        EXPECT_FALSE(QFile::exists(rig.folder.data08() + "/TarquelErrorLog.txt"));
        // The old name must stay free: opening or compacting by path could have made a new, empty
        // database there.
        EXPECT_FALSE(QFile::exists(path));
        // Read alone, without the log it had under its old name.
        QFile::remove(path + "-wal");
        auto kept = Database::open(movedTo);
        EXPECT_EQ(kept->scalar("PRAGMA integrity_check").toText(), "ok");
        // The two tables were made in the season's database, so they are not looked for when the
        // common one was moved.
        if (moved != Moved::CommonFile)
            EXPECT_TRUE(kept->tableExists("Kept") && kept->tableExists("Later"));
    }
}

TEST_F(StartupTest, TheWindowStateIsRecordedAndTheNormalWindowKeepsItsSize)
{
    // The stored state 2 brings the menu up maximised. The lines below show the other two values,
    // 0 for the normal window and 1 for the minimised one.
    Database::open(folder.commonDbPath())->execute("UPDATE ScreenSettings SET MainS = 2");
    ASSERT_TRUE(start());
    EXPECT_TRUE(window->isMaximized());
    window->showNormal();
    EXPECT_EQ(program->screens.MainS, 0);
    window->resize(600, 500);
    // The resize to 600 by 500 has no effect: in its normal state the window holds to the size
    // worked out for the screen.
    EXPECT_EQ(window->size(), window->normalSize());
    EXPECT_EQ(window->size(), QSize(1024, 738)) << "a screen with room for the design";
    window->showMinimized();
    EXPECT_EQ(program->screens.MainS, 1);
}

TEST_F(StartupTest, TheMenuComesUpInItsStoredStateCentredUnlessMaximised)
{
    for (int state : {0, 1}) {
        // A new rig for each state, since the stored value is read at the start.
        StartupRig t;
        Database::open(t.folder.commonDbPath())->execute("UPDATE ScreenSettings SET MainS = ?", {state});
        ASSERT_TRUE(t.start()) << state;
        EXPECT_EQ(t.window->isMinimized(), state == 1);
        // offCentre gives a text saying how the window is off, and no text when it is centred.
        EXPECT_TRUE(offCentre(*t.window).isEmpty()) << state << ": " << offCentre(*t.window).toStdString();
    }
}

// Also ctest's "app_windows_above_a_panel", on a screen of 1024 by 720.
TEST(AbovePanelMainMenu, TheMenuAndItsTitleBarLieInTheWorkArea)
{
    MainWindowRig rig;
    ASSERT_TRUE(rig.start());
    const QRect area = workArea(*rig.window);
    // The top is taken with the frame, so that the title bar counts, and the bottom without it, so
    // that it is the window's content that must end inside the work area.
    EXPECT_GE(rig.window->frameGeometry().top(), area.top());
    EXPECT_LE(rig.window->geometry().bottom(), area.bottom())
        << rig.window->height() << " pixels high in " << area.height();
    // The link's place is turned into the window's own coordinates first, since its position alone
    // is relative to its parent. The whole label has to lie inside the window.
    EXPECT_TRUE(rig.window->rect().contains(
        QRect(rig.window->UrlLabel1->mapTo(rig.window.get(), QPoint(0, 0)), rig.window->UrlLabel1->size())));
}

TEST(MainMenuSize, APanelMakesTheMenuShorterDownToWhatItsControlsNeed)
{
    // Title bar and borders take 24 pixels above and 5 below, 29 in height, which is what the
    // cases subtract. An area 742 high leaves 713 and one 728 high leaves 699, both under the 738
    // of the full design, which is the upper bound.
    constexpr QMargins titleAndBorders(5, 24, 5, 5);
    const struct {
        const char* what;
        QRect area;
        int height;
    } cases[] = {
        {"a large screen", {0, 0, 1280, 1024}, 738},
        {"1024 by 768 with a panel of 26 pixels", {0, 0, 1024, 742}, 742 - 29},
        {"1024 by 768 with a panel of 40 pixels at the top", {0, 40, 1024, 728}, 728 - 29},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frmMain::normalSizeWithin(c.area, titleAndBorders), QSize(1024, c.height)) << c.what;

    // However little room is left, the guide's link stays inside the window.
    const QSize least = frmMain::normalSizeWithin({0, 0, 1024, 500}, titleAndBorders);
    // An area 500 high would leave 471, but the result is larger: the room needed by the controls
    // wins over the room there is.
    EXPECT_GT(least.height(), 500 - 29);
    MainWindowRig rig;
    ASSERT_TRUE(rig.start());
    // The point at each control's height is its lower edge. It is mapped into the window and must
    // lie above the bottom of the least size, so that neither the exit button nor the link is cut
    // off.
    for (const QWidget* control :
        {static_cast<QWidget*>(rig.window->cmdExit), static_cast<QWidget*>(rig.window->UrlLabel1)})
        EXPECT_LT(control->mapTo(rig.window.get(), QPoint(0, control->height())).y(), least.height())
            << control->objectName().toStdString();
}
