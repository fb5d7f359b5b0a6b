// Creating, activating, copying and deleting seasons through the logic.
#include "SeasonsRig.h"
#include "data/SeasonActivation.h"
#include "league/seasons/SeasonActivate.h"
#include "league/seasons/SeasonCopy.h"
#include "league/seasons/SeasonCreation.h"
#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonList.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonRecords.h"
#include "league/seasons/SeasonRemoval.h"
#include "platform/db/Database.h"
#include "platform/db/FlushToDisk.h"
#include "support/AsNobody.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

struct LifecycleTest : ::testing::Test, SeasonsRig { };

} // namespace

TEST(SeasonNames, RulesOfANewName)
{
    const struct {
        const char* name;
        SeasonNameProblem problem;
    } cases[] = {
        {"1985 Season", SeasonNameProblem::None},
        {"Twenty Characters 20", SeasonNameProblem::None},
        {"", SeasonNameProblem::Empty},
        {"O'Malley", SeasonNameProblem::Apostrophe},
        {".", SeasonNameProblem::NotFolderName},
        {"..", SeasonNameProblem::NotFolderName},
        {"a\\b", SeasonNameProblem::NotFolderName},
        {"../Other", SeasonNameProblem::NotFolderName},
        {"tab\there", SeasonNameProblem::NotFolderName},
        {"import", SeasonNameProblem::NotFolderName},
        {"Import ", SeasonNameProblem::NotFolderName},
        {"import. .", SeasonNameProblem::NotFolderName},
        {"Imports", SeasonNameProblem::None},
        {"Import 1998", SeasonNameProblem::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkSeasonName(QString::fromUtf8(c.name)), c.problem) << c.name;
    EXPECT_EQ(checkSeasonName("O'Malley", true), SeasonNameProblem::None);
}

TEST_F(LifecycleTest, ListIsAlphabeticalAndNamesAreTakenWithoutRegardToCase)
{
    folder.addSeason("beta", false);
    folder.addSeason("Alpha", false);
    folder.addSeason("Gamma", false);
    const auto list = LoadSeasonList(common());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].LeagueName, "Alpha");
    EXPECT_EQ(list[1].LeagueName, "beta");
    EXPECT_EQ(list[2].LeagueID, leagueId("Gamma"));
    EXPECT_TRUE(isSeasonNameTaken(common(), "BETA"));
    EXPECT_FALSE(isSeasonNameTaken(common(), "Delta"));

    // Letters beyond plain Latin fold too, and blanks at the ends make no other name.
    folder.addSeason(QString::fromUtf8("Été à Montréal"), false);
    EXPECT_TRUE(isSeasonNameTaken(common(), QString::fromUtf8("ÉTÉ À MONTRÉAL")));
    EXPECT_TRUE(isSeasonNameTaken(common(), " Gamma "));
    EXPECT_FALSE(isSeasonNameTaken(common(), "Gamma 2"));
    // A disk formatted FAT drops the dots at a folder's end: "Gamma." would share Gamma's folder,
    // its result files and saved games, and its delete would take Gamma's season with it.
    EXPECT_TRUE(isSeasonNameTaken(common(), "Gamma."));
    EXPECT_TRUE(isSeasonNameTaken(common(), "gamma. ."));
    EXPECT_FALSE(isSeasonNameTaken(common(), "Gamma.1"));
    folder.addSeason("Delta...", false);
    EXPECT_TRUE(isSeasonNameTaken(common(), "Delta"));
}

TEST_F(LifecycleTest, CreatedSeasonIsTheTemplateAndAnInactiveRow)
{
    QDir().mkpath(folder.data08() + "/New");
    ASSERT_TRUE(createSeason(*program, "New").ok());
    EXPECT_EQ(contents(folder.seasonDbPath("New")), contents(folder.data08() + "/ZOLT Base.mdb"));
    EXPECT_EQ(seasonRows(), 1);
    EXPECT_FALSE(isActive("New"));
    EXPECT_FALSE(seasonsField("New", "TourneyMode").toBool());

    // Activated, it opens as an empty season.
    EXPECT_EQ(ActivateSeason(*program, leagueId("New")), ActivationOutcome::Opened);
    EXPECT_EQ(program->season.ActiveSeasonName, "New");
    EXPECT_EQ(program->season.SeasonDb->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), 0);
}

// A template the person deleted refused every new season for good; it is made again as the first
// start makes it, and a template that is no file is still refused by name.
TEST_F(LifecycleTest, AMissingTemplateIsMadeAgainAndOneThatIsNoFileAddsNothing)
{
    const QString base = folder.data08() + "/ZOLT Base.mdb";
    QFile::remove(base);
    ASSERT_TRUE(createSeason(*program, "New").ok());
    EXPECT_TRUE(templateDatabaseProblem(folder.path()).isEmpty());
    EXPECT_EQ(contents(folder.seasonDbPath("New")), contents(base));
    EXPECT_EQ(ActivateSeason(*program, leagueId("New")), ActivationOutcome::Opened);
    EXPECT_EQ(program->season.SeasonDb->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), 0);

    QFile::remove(base);
    QDir().mkpath(base);
    const SeasonResult result = createSeason(*program, "Other");
    EXPECT_EQ(result.error, QStringLiteral("The template %1 is missing.").arg(base));
    EXPECT_EQ(seasonRows(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder.seasonDbPath("Other")));
}

// A template cut short, its pages zeroed or a table taken out is named and copied nowhere: not
// as a new season, nor over a season of that name.
TEST_F(LifecycleTest, ADamagedTemplateIsNamedAndBecomesNoSeason)
{
    const QString base = folder.data08() + "/ZOLT Base.mdb";
    const QByteArray whole = contents(base);
    const struct {
        const char* damage;
        std::function<void()> spoil;
        const char* why;
    } cases[] = {
        {"cut short", [&] { QFile(base).resize(whole.size() / 2); }, "malformed"},
        {"zeroed pages",
            [&] {
                QByteArray bytes = whole;
                bytes.replace(whole.size() / 3, 8192, QByteArray(8192, '\0'));
                writeFile(base, bytes);
            },
            ""},
        {"a table gone", [&] { Database::open(base)->execute("DROP TABLE ZOLTPitchers"); },
            "it has no table ZOLTPitchers"},
    };
    folder.addSeason("Kept", false);
    const QByteArray kept = contents(folder.seasonDbPath("Kept"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        writeFile(base, whole);
        c.spoil();
        const QByteArray damaged = contents(base);
        const SeasonResult made = createSeason(*program, "New");
        ASSERT_FALSE(made.ok());
        EXPECT_TRUE(made.error.startsWith(QStringLiteral("The template %1 is damaged (").arg(base))
            || made.error.startsWith(QStringLiteral("The database file %1 is damaged (").arg(base)))
            << made.error.toStdString();
        EXPECT_TRUE(made.error.contains(c.why)) << made.error.toStdString();
        EXPECT_TRUE(made.error.endsWith("restore it from a backup.")) << made.error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.seasonDbPath("New")));
        EXPECT_FALSE(CopyTemplateDatabase(folder.path(), "Kept").ok());
        EXPECT_EQ(contents(folder.seasonDbPath("Kept")), kept);
        EXPECT_EQ(contents(base), damaged) << "the template is only read";
    }
    EXPECT_EQ(seasonRows(), 1);
}

// A run killed while it held a season leaves its log beside the database. A season written in its
// place, by Create Season over its name or by a copy, is what was put there, with nothing of that log.
TEST_F(LifecycleTest, ASeasonWrittenWhereAKilledRunLeftItsLogTakesNothingFromIt)
{
    folder.addSeason("Source", false);
    const qint64 sourceTeams = seasonDb("Source")->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong();
    const struct {
        const char* season;
        std::function<SeasonResult()> write;
        qint64 teams;
    } cases[] = {
        {"Created", [&] { return CopyTemplateDatabase(folder.path(), "Created"); }, 0},
        {"Copied", [&] { return CopySeasonFiles(*program, "Source", "Copied"); }, sourceTeams},
    };
    QTemporaryDir outside;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.season);
        folder.addSeason(c.season, false);
        const QString path = folder.seasonDbPath(c.season);
        {
            auto run = seasonDb(c.season);
            run->execute("PRAGMA journal_mode = WAL");
            run->execute("PRAGMA wal_autocheckpoint = 0");
            run->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NEW', 'New')");
            ASSERT_TRUE(QFile::copy(path + "-wal", outside.filePath(QString(c.season) + "-wal")));
            ASSERT_TRUE(QFile::copy(path + "-shm", outside.filePath(QString(c.season) + "-shm")));
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            QFile::remove(path + suffix);
            ASSERT_TRUE(QFile::copy(outside.filePath(c.season + QString(suffix)), path + suffix));
        }

        ASSERT_TRUE(c.write().ok());
        EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
        EXPECT_FALSE(QFileInfo::exists(path + "-shm"));
        auto written = seasonDb(c.season);
        EXPECT_EQ(written->scalar("PRAGMA integrity_check").toText(), "ok");
        EXPECT_EQ(written->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), c.teams);
    }
}

// A season created over one of its name keeps the old database aside until the new one is listed;
// the folder naming the new one reaches the disk before the old one goes.
TEST_F(LifecycleTest, ASeasonCreatedOverOneRemovesTheOldOnlyOnceTheNewOneIsNamedOnTheDisk)
{
    folder.addSeason("Again", false);
    const QString aside = folder.seasonDbPath("Again") + ".before create";
    QStringList flushed;
    watchFlushesForTests([&](const QString& path) {
        flushed << QFileInfo(path).fileName() + (QFileInfo::exists(aside) ? " aside" : "");
    });
    const auto unwatched = qScopeGuard([] { watchFlushesForTests({}); });
    ASSERT_TRUE(createListedSeason(folder.path(), "Again", [] {}).ok());
    EXPECT_TRUE(flushed.contains("Again aside")) << flushed.join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(aside));
}

TEST_F(LifecycleTest, ReusedRecordKeepsItsIdAndClearsItsFlags)
{
    folder.addSeason("Old", true);
    common().execute("UPDATE SeasonsDB SET TourneyMode = 1, ManagersGenerated = 1");
    const qint32 id = leagueId("Old");
    EXPECT_EQ(AddOrReuseSeasonRecord(common(), "OLD"), id);
    EXPECT_EQ(seasonsField("Old", "LeagueName").toText(), "OLD");
    EXPECT_FALSE(isActive("Old"));
    EXPECT_FALSE(seasonsField("Old", "TourneyMode").toBool());
    EXPECT_FALSE(seasonsField("Old", "ManagersGenerated").toBool());
    EXPECT_NE(AddOrReuseSeasonRecord(common(), "Other"), id);
    EXPECT_EQ(seasonRows(), 2);
}

TEST_F(LifecycleTest, ActivationMovesTheMarkAndOpensTheSeason)
{
    folder.addSeason("First", true);
    folder.addSeason("Second", false);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const int shownBefore = menu.seasonShown;

    EXPECT_EQ(ActivateSeason(*program, leagueId("Second")), ActivationOutcome::Opened);
    EXPECT_FALSE(isActive("First"));
    EXPECT_TRUE(isActive("Second"));
    EXPECT_EQ(program->season.ActiveSeasonName, "Second");
    EXPECT_TRUE(program->season.SeasonDbOpen);
    EXPECT_GT(menu.seasonShown, shownBefore);

    // The active season again: closed and opened again, still the only one active.
    EXPECT_EQ(ActivateSeason(*program, leagueId("Second")), ActivationOutcome::Opened);
    EXPECT_EQ(common().scalar("SELECT COUNT(*) FROM SeasonsDB WHERE Active <> 0").toLong(), 1);
}

// A season damaged on disk or by hand is told as one that cannot be opened, and the season open
// before it stays the active one instead of leaving none.
TEST_F(LifecycleTest, ActivatingADamagedSeasonKeepsTheOneOpenBefore)
{
    const struct {
        const char* name;
        std::function<void(const QString&)> damage;
    } cases[] = {
        {"Cut short",
            [](const QString& path) {
                QFile file(path);
                ASSERT_TRUE(file.resize(1000));
            }},
        {"Other bytes", [](const QString& path) { writeFile(path, QByteArray(4096, 'x')); }},
        {"Table dropped", [](const QString& path) { Database::open(path)->execute("DROP TABLE LeagueRules"); }},
    };
    folder.addSeason("Played", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    for (const auto& c : cases) {
        c.damage(folder.addSeason(c.name, false));
        folder.fakes.messages->shown.clear();
        EXPECT_NE(ActivateSeason(*program, leagueId(c.name)), ActivationOutcome::Opened) << c.name;
        EXPECT_FALSE(messages().empty()) << c.name << ": the damage is told";
        EXPECT_TRUE(isActive("Played")) << c.name;
        EXPECT_FALSE(isActive(c.name)) << c.name;
        EXPECT_EQ(program->season.ActiveSeasonName, "Played") << c.name;
        ASSERT_TRUE(program->season.SeasonDbOpen) << c.name;
        EXPECT_EQ(QFileInfo(program->season.SeasonDb->path()).fileName(), "ZOLT Played.mdb") << c.name;
    }
    // With no season open before, none is active afterwards.
    ASSERT_TRUE(RemoveSeason(*program, leagueId("Played"), "Played").ok());
    EXPECT_NE(ActivateSeason(*program, leagueId("Other bytes")), ActivationOutcome::Opened);
    EXPECT_TRUE(program->season.ActiveSeasonName.isEmpty());
    EXPECT_FALSE(program->season.SeasonDbOpen);
}

TEST_F(LifecycleTest, CopyTakesDatabaseResultsAndFlags)
{
    folder.addSeason("Source", false);
    common().execute("UPDATE SeasonsDB SET LRSplitsGenerated = 1, PlayerRatingsGenerated = 1");
    seasonDb("Source")->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NYA', 'New York')");
    QDir().mkpath(folder.data08() + "/Source/Game Results/Logs");
    writeFile(folder.data08() + "/Source/Game Results/Game1.htm", "<html>1</html>");
    writeFile(folder.data08() + "/Source/Game Results/Logs/Log1.txt", "log");
    writeFile(folder.data08() + "/Source/SaveGame7.txt", "not copied");
    writeFile(folder.data08() + "/Source/Data sources.txt", "Lahman, Retrosheet");
    // A stale database in the target's folder is replaced.
    QDir().mkpath(folder.data08() + "/Copy");
    writeFile(folder.seasonDbPath("Copy"), "old");

    ASSERT_TRUE(copySeason(*program, "Source", "Copy").ok());
    EXPECT_EQ(contents(folder.seasonDbPath("Copy")), contents(folder.seasonDbPath("Source")));
    EXPECT_EQ(contents(folder.data08() + "/Copy/Game Results/Game1.htm"), "<html>1</html>");
    EXPECT_EQ(contents(folder.data08() + "/Copy/Game Results/Logs/Log1.txt"), "log");
    EXPECT_EQ(contents(folder.data08() + "/Copy/Data sources.txt"), "Lahman, Retrosheet");
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Copy/SaveGame7.txt"));
    EXPECT_EQ(
        QDir(folder.data08() + "/Copy").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(", "),
        "Data sources.txt, Game Results, ZOLT Copy.mdb")
        << "the stale database is not kept beside the copy";
    EXPECT_FALSE(isActive("Copy"));
    EXPECT_TRUE(seasonsField("Copy", "LRSplitsGenerated").toBool());
    EXPECT_TRUE(seasonsField("Copy", "PlayerRatingsGenerated").toBool());
    EXPECT_FALSE(seasonsField("Copy", "TourneyMode").toBool());
}

TEST_F(LifecycleTest, CopyOfTheActiveSeasonLeavesItActiveAndOpen)
{
    folder.addSeason("Active", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    ASSERT_TRUE(copySeason(*program, "Active", "Copy").ok());
    EXPECT_TRUE(isActive("Active"));
    EXPECT_EQ(program->season.ActiveSeasonName, "Active");
    EXPECT_TRUE(program->season.SeasonDbOpen);
    ASSERT_TRUE(program->season.SeasonDb);
    EXPECT_TRUE(QFileInfo(folder.seasonDbPath("Copy")).isFile());
}

TEST_F(LifecycleTest, CopyOfTheActiveSeasonHoldsWhatItsLogHeldAndNeedsNoLogBeside)
{
    folder.addSeason("Active", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    EXPECT_EQ(program->season.SeasonDb->scalar("PRAGMA journal_mode").toText(), "wal");
    // Another connection still open posts; its rows stand only in the log until it is settled.
    auto poster = seasonDb("Active");
    poster->execute("PRAGMA wal_autocheckpoint = 0");
    poster->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NYA', 'New York')");

    ASSERT_TRUE(copySeason(*program, "Active", "Copy").ok());
    const QString copy = folder.seasonDbPath("Copy");
    EXPECT_FALSE(QFileInfo::exists(copy + "-wal"));
    EXPECT_EQ(Database::openUntrusted(copy)->scalar("SELECT FullName FROM ZOLTTeams WHERE teamID = 'NYA'").toText(),
        "New York");
    EXPECT_FALSE(QFileInfo::exists(copy + "-wal")) << "reading the copy leaves nothing beside it";
}

TEST_F(LifecycleTest, FailedCopyAddsNoRowAndReopensTheActiveSeason)
{
    folder.addSeason("Active", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    // The target's database path is taken by a folder.
    QDir().mkpath(folder.seasonDbPath("Copy"));
    EXPECT_FALSE(copySeason(*program, "Active", "Copy").ok());
    EXPECT_EQ(seasonRows(), 1);
    EXPECT_TRUE(program->season.SeasonDbOpen);
}

// A copy refused because its source cannot be read leaves no folder under the new name; one made
// into a folder that was there keeps it.
TEST_F(LifecycleTest, ACopyOfADamagedSeasonLeavesNoFolderBehind)
{
    writeFile(folder.addSeason("Damaged", false), QByteArray(4096, 'x'));
    EXPECT_FALSE(copySeason(*program, "Damaged", "From Damaged").ok());
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/From Damaged"));
    EXPECT_EQ(seasonRows(), 1);

    QDir().mkpath(folder.data08() + "/Was There");
    writeFile(folder.data08() + "/Was There/notes.txt", "mine");
    EXPECT_FALSE(copySeason(*program, "Damaged", "Was There").ok());
    EXPECT_EQ(contents(folder.data08() + "/Was There/notes.txt"), "mine");
}

// A copy is the season whole: one whose result files or sources could not all be copied (the disk
// filled on the way) was called successful, its schedule naming box scores the copy lacked. It is
// refused with the file that failed, and leaves no row and no folder under the new name.
TEST_F(LifecycleTest, ACopyWhoseResultFilesCannotAllBeCopiedIsRefusedWhole)
{
    const qint64 databaseSize = QFileInfo(folder.addSeason("Source", false)).size();
    const QString sourceResults = folder.data08() + "/Source/Game Results";
    QDir().mkpath(sourceResults + "/Tourney");
    // Copied in name order: the small files before the one the disk refuses.
    writeFile(sourceResults + "/BoxScoreBAL@BOS1.htm", "the copy's");
    writeFile(sourceResults + "/BoxScoreDET@BOS1.htm", "the copy's");
    writeFile(sourceResults + "/Tourney/BoxScore1.htm", "the copy's");
    writeFile(sourceResults + "/BoxScoreNYA@BOS1.htm", QByteArray(databaseSize + 4096, 'x'));
    writeFile(folder.data08() + "/Source/Data sources.txt", "Lahman, Retrosheet");
    // A folder already there under the new name keeps what it held, and only that: a database of
    // a season no list shows, and result files the copy replaced on its way, included.
    const QString copyFolder = folder.data08() + "/Copy";
    const QString copyResults = copyFolder + "/Game Results";
    for (const bool folderThere : {false, true}) {
        SCOPED_TRACE(folderThere);
        if (folderThere) {
            QDir().mkpath(copyResults);
            writeFile(copyFolder + "/Notes.txt", "mine");
            writeFile(copyFolder + "/ZOLT Copy.mdb", "a season no list shows");
            writeFile(copyResults + "/BoxScoreBAL@BOS1.htm", "mine");
            writeFile(copyResults + "/MyNotes.htm", "mine");
        }
        SeasonResult copied;
        {
            const FileSizeLimit limit(databaseSize + 1024);
            copied = copySeason(*program, "Source", "Copy");
        }
        EXPECT_FALSE(copied.ok());
        EXPECT_TRUE(copied.error.contains("BoxScoreNYA@BOS1.htm")) << copied.error.toStdString();
        if (folderThere) {
            EXPECT_EQ(QDir(copyFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(", "),
                "Game Results, Notes.txt, ZOLT Copy.mdb");
            EXPECT_EQ(contents(copyFolder + "/ZOLT Copy.mdb"), "a season no list shows");
            EXPECT_EQ(QDir(copyResults).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(", "),
                "BoxScoreBAL@BOS1.htm, MyNotes.htm");
            EXPECT_EQ(contents(copyResults + "/BoxScoreBAL@BOS1.htm"), "mine");
        } else
            EXPECT_FALSE(QFileInfo::exists(copyFolder));
        EXPECT_EQ(seasonRows(), 1);
    }

    // Files an earlier copy left aside are never written over: the copy is refused, naming them.
    QDir().mkpath(copyResults + ".before copy");
    const SeasonResult blocked = copySeason(*program, "Source", "Copy");
    EXPECT_FALSE(blocked.ok());
    EXPECT_TRUE(blocked.error.contains("Game Results.before copy")) << blocked.error.toStdString();
    EXPECT_EQ(contents(copyResults + "/BoxScoreBAL@BOS1.htm"), "mine");
    EXPECT_EQ(contents(copyFolder + "/ZOLT Copy.mdb"), "a season no list shows");
    QDir(copyResults + ".before copy").removeRecursively();

    // A copy that is listed replaces them, and keeps nothing aside.
    ASSERT_TRUE(copySeason(*program, "Source", "Copy").ok());
    EXPECT_EQ(contents(copyResults + "/BoxScoreBAL@BOS1.htm"), "the copy's");
    EXPECT_EQ(contents(copyResults + "/MyNotes.htm"), "mine");
    EXPECT_EQ(QDir(copyFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(", "),
        "Data sources.txt, Game Results, Notes.txt, ZOLT Copy.mdb");
}

// A refused copy puts back the files it moved aside under the new name. One that would not go back
// (the disk failing just then) stayed aside, untold, and the copy was refused as if all were as it
// was: the refusal now says where each such file is kept.
TEST_F(LifecycleTest, ACopyRefusedWhoseFilesWouldNotGoBackSaysWhereTheyAreKept)
{
    folder.addSeason("Source", false);
    QDir().mkpath(folder.data08() + "/Source/Game Results");
    writeFile(folder.data08() + "/Source/Game Results/BoxScoreNYA@BOS1.htm", "the copy's");
    writeFile(folder.data08() + "/Source/Data sources.txt", "the copy's");
    const QString copyFolder = folder.data08() + "/Copy";
    QDir().mkpath(copyFolder + "/Game Results");
    writeFile(copyFolder + "/ZOLT Copy.mdb", "a season no list shows");
    writeFile(copyFolder + "/Data sources.txt", "mine");
    writeFile(copyFolder + "/Game Results/BoxScoreNYA@BOS1.htm", "mine");
    common().execute("CREATE TRIGGER Refused BEFORE INSERT ON SeasonsDB BEGIN SELECT RAISE(ABORT, 'no room'); END");
    const FileRename noWayBack = [](const QString& from, const QString& to, QString& why) {
        if (from.contains(".before copy"))
            return false;
        return renameFile(from, to, why);
    };

    const SeasonResult copied = copySeason(*program, "Source", "Copy", noWayBack);
    EXPECT_FALSE(copied.ok());
    const QStringList kept = {copyFolder + "/Game Results.before copy/BoxScoreNYA@BOS1.htm",
        copyFolder + "/Data sources.txt.before copy", copyFolder + "/ZOLT Copy.mdb.before copy"};
    EXPECT_TRUE(copied.error.startsWith("no room")) << copied.error.toStdString();
    EXPECT_TRUE(copied.error.endsWith(
        "]\nThese files the copy had moved aside could not be put back, and are kept there:\n" + kept.join('\n')))
        << copied.error.toStdString();
    for (const QString& file : kept)
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    EXPECT_EQ(contents(kept[0]), "mine");
    EXPECT_EQ(seasonRows(), 1);
}

// A result folder that cannot be listed (its permissions taken away by a person) was copied as an
// empty one and the copy called successful, without a single result file: it is refused, named.
TEST_F(LifecycleTest, AResultFolderThatCannotBeListedIsNamedAndNotCopiedEmpty)
{
    QTemporaryDir work;
    const QString results = work.filePath("Source/Game Results");
    QDir().mkpath(results);
    writeFile(results + "/BoxScoreNYA@BOS1.htm", "a result");
    QFile::setPermissions(results, {});
    SeasonResult copied;
    {
        const AsNobody nobody({work.path(), work.filePath("Source"), QFileInfo(work.path()).path()});
        copied = copyFolderTree(results, work.filePath("Copy/Game Results"));
    }
    QFile::setPermissions(results, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(copied.ok());
    EXPECT_TRUE(copied.error.contains(results + " cannot be read: Permission denied")) << copied.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work.filePath("Copy/Game Results")));
}

// A create whose row is refused takes away the folder it made, or from a folder that was there
// only the database it put in.
TEST_F(LifecycleTest, ACreateThatCannotBeListedTakesAwayOnlyWhatItPutThere)
{
    common().execute("CREATE TRIGGER Refused BEFORE INSERT ON SeasonsDB BEGIN SELECT RAISE(ABORT, 'no room'); END");
    const QString created = folder.data08() + "/New";
    const struct {
        const char* before;
        QStringList there; // what the folder holds before the create
        QStringList after;
    } cases[] = {
        {"no folder", {}, {}},
        {"a folder with a note", {"Data sources.txt"}, {"Data sources.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        QDir(created).removeRecursively();
        if (!c.there.isEmpty())
            QDir().mkpath(created);
        for (const QString& file : c.there)
            writeFile(created + "/" + file, "mine");
        const SeasonResult made = createSeason(*program, "New");
        EXPECT_FALSE(made.ok());
        EXPECT_TRUE(made.error.contains("no room")) << made.error.toStdString();
        EXPECT_EQ(QFileInfo::exists(created), !c.there.isEmpty());
        EXPECT_EQ(QDir(created).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), c.after);
        EXPECT_EQ(seasonRows(), 0);
    }
}

// A copy whose row cannot be added (the common database refusing the write) was left on the disk
// under the new name, listed nowhere and told as a bare run-time error: it goes again, and the
// copy is refused with the database's reason. Into a folder that was there, what the copy
// replaced (its sources note, a result file) is put back.
TEST_F(LifecycleTest, ACopyThatCannotBeListedLeavesNoFolderAndSaysWhy)
{
    folder.addSeason("Source", false);
    QDir().mkpath(folder.data08() + "/Source/Game Results");
    writeFile(folder.data08() + "/Source/Game Results/BoxScoreNYA@BOS1.htm", "the copy's");
    writeFile(folder.data08() + "/Source/Data sources.txt", "the copy's");
    common().execute("CREATE TRIGGER Refused BEFORE INSERT ON SeasonsDB BEGIN SELECT RAISE(ABORT, 'no room'); END");
    const QString copyFolder = folder.data08() + "/Copy";
    for (const bool folderThere : {false, true}) {
        SCOPED_TRACE(folderThere);
        if (folderThere) {
            QDir().mkpath(copyFolder + "/Game Results");
            writeFile(copyFolder + "/Data sources.txt", "mine");
            writeFile(copyFolder + "/Game Results/BoxScoreNYA@BOS1.htm", "mine");
        }
        const SeasonResult copied = copySeason(*program, "Source", "Copy");
        EXPECT_FALSE(copied.ok());
        EXPECT_TRUE(copied.error.contains("no room")) << copied.error.toStdString();
        if (folderThere) {
            EXPECT_EQ(QDir(copyFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(", "),
                "Data sources.txt, Game Results");
            EXPECT_EQ(contents(copyFolder + "/Data sources.txt"), "mine");
            EXPECT_EQ(contents(copyFolder + "/Game Results/BoxScoreNYA@BOS1.htm"), "mine");
        } else
            EXPECT_FALSE(QFileInfo::exists(copyFolder));
        EXPECT_EQ(seasonRows(), 1);
    }
}

TEST_F(LifecycleTest, DeleteRemovesRowAndFolderWithReadOnlyContents)
{
    folder.addSeason("Keep", true);
    folder.addSeason("Gone", false);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const QString results = folder.data08() + "/Gone/Game Results";
    QDir().mkpath(results + "/Locked");
    writeFile(results + "/Locked/Game1.htm", "x");
    QFile::setPermissions(results + "/Locked/Game1.htm", QFileDevice::ReadOwner);
    QFile::setPermissions(results + "/Locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    ASSERT_TRUE(RemoveSeason(*program, leagueId("Gone"), "Gone").ok());
    EXPECT_EQ(seasonRows(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Gone"));
    EXPECT_EQ(folder.fakes.waits->waited, std::vector<double>{1.33});
    // The other season stays active and open.
    EXPECT_EQ(program->season.ActiveSeasonName, "Keep");
    EXPECT_TRUE(program->season.SeasonDbOpen);
}

// The backup and export dialogs offer the season's folder: the archives written there outlive the
// season, in its folder, and only they do (a ZIP deeper in, or a link to one, goes with the rest).
TEST_F(LifecycleTest, DeleteKeepsTheArchivesInTheSeasonsFolderAndSaysWhere)
{
    folder.addSeason("Keep", true);
    folder.addSeason("Gone", false);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const QString gone = folder.data08() + "/Gone";
    QDir().mkpath(gone + "/Game Results");
    QDir().mkpath(gone + "/Website");
    writeFile(gone + "/ZOLT_Gone_Season_Backup.zip", "backup");
    writeFile(gone + "/Older backup.ZIP", "older");
    writeFile(gone + "/ZOLT_Gone_Season_Backup.zip.Ab12Cd", "part of a backup");
    writeFile(gone + "/Game Results/BoxScoreNYA@BOS1.htm", "x");
    writeFile(gone + "/Game Results/Inside.zip", "x");
    writeFile(gone + "/Website/index.htm", "x");
    writeFile(folder.path() + "/Elsewhere.zip", "x");
    ASSERT_TRUE(QFile::link(folder.path() + "/Elsewhere.zip", gone + "/Linked.zip"));

    const SeasonResult removed = RemoveSeason(*program, leagueId("Gone"), "Gone");
    ASSERT_TRUE(removed.ok()) << removed.error.toStdString();
    EXPECT_EQ(seasonRows(), 1);
    QStringList left = QDir(gone).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, QStringList({"Older backup.ZIP", "ZOLT_Gone_Season_Backup.zip"}));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + "/Elsewhere.zip"));
    EXPECT_TRUE(removed.warning.startsWith(
        "The archives in the folder of season Gone stay there, in " + QDir::toNativeSeparators(gone) + ":\n"))
        << removed.warning.toStdString();
    EXPECT_TRUE(removed.warning.contains("ZOLT_Gone_Season_Backup.zip")) << removed.warning.toStdString();

    // A season folder with no archive in it goes whole and nothing is told.
    folder.addSeason("Plain", false);
    const SeasonResult plain = RemoveSeason(*program, leagueId("Plain"), "Plain");
    ASSERT_TRUE(plain.ok());
    EXPECT_TRUE(plain.warning.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Plain"));
}

// A season whose folder holds a file the person cannot remove (a folder of another user's inside
// it) is taken off the list before its folder goes, as a delete always does: the refusal says so and
// where what is left of it stays, not that the season could not be deleted as if it were as it was.
TEST_F(LifecycleTest, ADeleteWhoseFolderCannotAllGoSaysTheSeasonIsNoLongerListed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a folder of another user inside the season's";
    folder.addSeason("Keep", true);
    folder.addSeason("Gone", false);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const QString gone = folder.data08() + "/Gone";
    const QString held = gone + "/Game Results/Held";
    QDir().mkpath(held);
    writeFile(held + "/BoxScoreNYA@BOS1.htm", "x");
    SeasonResult removed;
    {
        const AsNobody nobody(
            {QFileInfo(folder.path()).path(), folder.path(), folder.data08(), gone, gone + "/Game Results"});
        removed = RemoveSeason(*program, leagueId("Gone"), "Gone");
    }
    EXPECT_FALSE(removed.ok());
    EXPECT_EQ(seasonRows(), 1);
    EXPECT_TRUE(QFileInfo::exists(held + "/BoxScoreNYA@BOS1.htm"));
    EXPECT_TRUE(removed.error.startsWith("Season Gone is no longer listed, but its folder "
        + QDir::toNativeSeparators(gone) + " could not be removed completely: "))
        << removed.error.toStdString();
    EXPECT_TRUE(removed.error.endsWith(". What is left of it stays there until it is removed by hand."))
        << removed.error.toStdString();
    EXPECT_EQ(program->season.ActiveSeasonName, "Keep");
}

TEST_F(LifecycleTest, DeletingTheActiveSeasonLeavesNoneActive)
{
    folder.addSeason("Active", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    ASSERT_TRUE(RemoveSeason(*program, leagueId("Active"), "Active").ok());
    EXPECT_TRUE(program->season.ActiveSeasonName.isEmpty());
    EXPECT_FALSE(program->season.SeasonDbOpen);
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Active"));
}

TEST_F(LifecycleTest, DeleteOfAFolderOutsideData08IsRefused)
{
    // A row whose name leads out of DATA08, and a season folder that is a link to a folder
    // outside it: neither the row nor anything on disk goes.
    const QString outside = folder.path() + "/Precious";
    QDir().mkpath(outside);
    writeFile(outside + "/keep.txt", "keep");
    common().execute("INSERT INTO SeasonsDB (LeagueName) VALUES ('../Precious')");
    QFile::link(outside, folder.data08() + "/Linked");
    common().execute("INSERT INTO SeasonsDB (LeagueName) VALUES ('Linked')");

    // An empty name would name DATA08 itself. A link is told as one.
    const struct {
        QString name;
        QString told;
    } cases[] = {
        {"../Precious", "The folder of season ../Precious is not a season folder in DATA08."},
        {"Linked",
            "The folder of season Linked is a link to " + QDir::toNativeSeparators(outside)
                + ", not a season folder in DATA08: nothing is deleted through it."},
        {"", "The folder of season  is not a season folder in DATA08."},
    };
    for (const auto& c : cases) {
        const SeasonResult result = RemoveSeason(*program, c.name.isEmpty() ? 1 : leagueId(c.name), c.name);
        EXPECT_FALSE(result.ok()) << c.name.toStdString();
        EXPECT_EQ(result.error, c.told);
    }
    EXPECT_EQ(seasonRows(), 2);
    EXPECT_EQ(contents(outside + "/keep.txt"), "keep");
    EXPECT_TRUE(QFileInfo(folder.data08() + "/Linked").isSymLink());
    EXPECT_TRUE(QFileInfo(folder.commonDbPath()).isFile());
}

TEST(SeasonFiles, RemovingALinkLeavesItsTarget)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("target/sub"));
    SeasonsRig::writeFile(dir.filePath("target/sub/keep.txt"), "keep");
    QFile::link(dir.filePath("target"), dir.filePath("link"));
    EXPECT_TRUE(removeFolderTree(dir.filePath("link")).ok());
    EXPECT_FALSE(QFileInfo(dir.filePath("link")).isSymLink());
    EXPECT_EQ(SeasonsRig::contents(dir.filePath("target/sub/keep.txt")), "keep");
}
