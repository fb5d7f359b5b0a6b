// Backups, exports, imports and restores of whole seasons, through the logic.
#include "league/seasons/SeasonArchive.h"
#include "ArchiveFiles.h"
#include "SeasonsRig.h"
#include "data/SeasonActivation.h"
#include "data/schema/DatabaseFiles.h"
#include "league/seasons/ExportFiles.h"
#include "league/seasons/RestoreMark.h"
#include "league/seasons/SeasonArchiveIntake.h"
#include "platform/db/FlushToDisk.h"
#include "support/AsNobody.h"
#include "support/FileSizeLimit.h"
#include "support/SeasonBuilder.h"
#include "support/Unwritable.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ArchiveTest : ::testing::Test, SeasonsRig {
    QTemporaryDir outside;

    QString archivePath(const QString& name) const { return outside.filePath(name); }
    bool unpackedLeft() const { return QFileInfo::exists(folder.data08() + "/Import"); }
    qint64 parkNamed(Database& db, const QString& stadium)
    {
        return db.scalar("SELECT parkID FROM ZOLTBallparks WHERE Stadium = ?", {stadium}).orIfNull(0).toInt64();
    }
    qint64 eraNamed(Database& db, const QString& name)
    {
        return db.scalar("SELECT EraId FROM ZOLTYears WHERE EraName = ?", {name}).orIfNull(0).toInt64();
    }
    // A season database made by the test: the template changed by the statements.
    QByteArray seasonBytes(const QStringList& statements = {})
    {
        const QString path = outside.filePath("made.mdb");
        QFile::remove(path);
        createSeasonDatabase(path);
        auto db = Database::open(path);
        for (const QString& statement : statements)
            db->execute(statement);
        db.reset();
        return contents(path);
    }
};

} // namespace

TEST(ArchiveNames, TheBackupNameSaysSeasonOnce)
{
    EXPECT_EQ(defaultArchiveName(ArchiveKind::Backup, "Saved"), "ZOLT_Saved_Season_Backup.zip");
    EXPECT_EQ(defaultArchiveName(ArchiveKind::Backup, "1985 Season"), "ZOLT_1985 Season_Backup.zip");
    EXPECT_EQ(defaultArchiveName(ArchiveKind::Export, "1985 Season"), "ZOLT_1985 Season.zip");
}

TEST_F(ArchiveTest, ASeasonsDataSourcesTravelWithItsArchives)
{
    folder.addSeason("Sourced", false);
    writeFile(folder.data08() + "/Sourced/" + DataSourcesFileName, "Lahman, Retrosheet");
    for (ArchiveKind kind : {ArchiveKind::Export, ArchiveKind::Backup}) {
        const QString archive = archivePath(defaultArchiveName(kind, "Sourced"));
        ASSERT_TRUE(writeSeasonArchive(*program, "Sourced", archive, kind).ok());
        EXPECT_TRUE(archiveEntries(archive).count(DataSourcesFileName));
    }
    EXPECT_TRUE(QFileInfo::exists(folder.data08() + "/Sourced/" + DataSourcesFileName)) << "the season keeps its copy";

    // An import and a restore put it beside the season's database again, not among its results.
    const QString exported = archivePath(defaultArchiveName(ArchiveKind::Export, "Sourced"));
    const QString backedUp = archivePath(defaultArchiveName(ArchiveKind::Backup, "Sourced"));
    folder.addSeason("Restored", false);
    const struct {
        QString archive;
        QString season;
        bool restore;
    } cases[] = {{exported, "Imported", false}, {backedUp, "Restored", true}};
    for (const auto& [archive, season, restore] : cases) {
        SeasonArchiveIntake intake(*program);
        ASSERT_TRUE(intake.unpack(archive).valid) << season.toStdString();
        ASSERT_TRUE((restore ? intake.restoreOnto(season) : intake.importAs(season)).ok()) << season.toStdString();
        EXPECT_EQ(contents(folder.data08() + "/" + season + "/" + DataSourcesFileName), "Lahman, Retrosheet")
            << season.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/" + season + "/Game Results/" + DataSourcesFileName))
            << season.toStdString();
    }
}

TEST_F(ArchiveTest, ExportThenImportBringsTheSeasonWithItsParksAndEras)
{
    // The season, its own park and era in this copy.
    auto season = Database::open(folder.addSeason("Travels", false));
    common().execute("INSERT INTO ZOLTBallparks (Stadium, yearID, HitRate) VALUES ('Home Field', 1999, 1.07)");
    common().execute(
        "INSERT INTO ZOLTYears (EraName, yearID, HitRate, PAFactor) VALUES ('Custom Era', 1999, 1.1, 0.88)");
    SeasonBuilder builder(*season);
    builder.addTeam("BOS", "Boston", {{"ParkID", parkNamed(common(), "Monster Wall Park")}});
    builder.addTeam("ATL", "Atlanta", {{"ParkID", 0}});
    builder.addTeam("HOM", "Home", {{"ParkID", parkNamed(common(), "Home Field")}});
    builder.addLeague(1, "First", "FI");
    builder.addLeague(2, "Second", "SE");
    season->execute("UPDATE Leagues SET EraID = ? WHERE lgIdx = 1", {eraNamed(common(), "All Seasons Average")});
    season->execute("UPDATE Leagues SET EraID = ? WHERE lgIdx = 2", {eraNamed(common(), "Custom Era")});
    season->execute("UPDATE LeagueRules SET DefChartEraID = 0");
    season.reset();
    QDir().mkpath(folder.data08() + "/Travels/Game Results");
    writeFile(folder.data08() + "/Travels/Game Results/Game1.htm", "result");

    const QString archive = archivePath(defaultArchiveName(ArchiveKind::Export, "Travels"));
    EXPECT_EQ(QFileInfo(archive).fileName(), "ZOLT_Travels.zip");
    ASSERT_TRUE(writeSeasonArchive(*program, "Travels", archive, ArchiveKind::Export).ok());
    const auto entries = archiveEntries(archive);
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries.count("ZOLT Travels.mdb"));
    EXPECT_TRUE(entries.count(BallparkExportFileName));
    EXPECT_TRUE(entries.count(YearEffectExportFileName));
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Travels/" + BallparkExportFileName));
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Travels/" + YearEffectExportFileName));

    // Another installation, whose IDs differ: two parks and two eras more before its own.
    SeasonsRig other;
    Database& otherCommon = other.common();
    otherCommon.execute("INSERT INTO ZOLTBallparks (Stadium, yearID) VALUES ('Extra A', 1), ('Extra B', 2)");
    otherCommon.execute("DELETE FROM ZOLTBallparks WHERE Stadium = 'Monster Wall Park'");
    otherCommon.execute("INSERT INTO ZOLTBallparks (Stadium, yearID, HitAvg) VALUES ('Monster Wall Park', 1985, 0.3)");
    otherCommon.execute("INSERT INTO ZOLTYears (EraName, yearID) VALUES ('Extra Era', 1), ('Extra Era', 2)");
    SeasonArchiveIntake intake(*other.program);
    const UnpackOutcome unpacked = intake.unpack(archive);
    ASSERT_TRUE(unpacked.valid) << unpacked.unzipMessage.toStdString() << unpacked.failedTable.toStdString();
    ASSERT_TRUE(intake.importAs("Arrived").ok());

    EXPECT_EQ(other.seasonRows(), 1);
    EXPECT_FALSE(other.isActive("Arrived"));
    EXPECT_FALSE(QFileInfo::exists(other.folder.data08() + "/Import"));
    EXPECT_FALSE(QFileInfo::exists(other.folder.data08() + "/Arrived/Game Results"));
    EXPECT_EQ(other.folder.fakes.waits->waited, (std::vector<double>{1.333, 1.333}));
    auto arrived = other.seasonDb("Arrived");
    auto parkOf = [&](const char* team) {
        return arrived->scalar("SELECT ParkID FROM ZOLTTeams WHERE teamID = ?", {team}).toInt64();
    };
    EXPECT_EQ(parkOf("BOS"), parkNamed(otherCommon, "Monster Wall Park"));
    EXPECT_EQ(otherCommon.scalar("SELECT HitAvg FROM ZOLTBallparks WHERE parkID = ?", {parkOf("BOS")}).toDouble(), 0.3);
    EXPECT_EQ(parkOf("HOM"), parkNamed(otherCommon, "Home Field"));
    EXPECT_EQ(
        otherCommon.scalar("SELECT HitRate FROM ZOLTBallparks WHERE parkID = ?", {parkOf("HOM")}).toDouble(), 1.07);
    EXPECT_EQ(parkOf("ATL"), 0);
    auto eraOf
        = [&](int league) { return arrived->scalar("SELECT EraID FROM Leagues WHERE lgIdx = ?", {league}).toInt64(); };
    EXPECT_EQ(eraOf(1), eraNamed(otherCommon, "All Seasons Average"));
    EXPECT_EQ(eraOf(2), eraNamed(otherCommon, "Custom Era"));
    EXPECT_EQ(otherCommon.scalar("SELECT PAFactor FROM ZOLTYears WHERE EraId = ?", {eraOf(2)}).toDouble(), 0.88);
    EXPECT_EQ(arrived->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), 3);
}

// A park or era the common database refuses (its file or journal could not be written) stopped
// the merge without a word, and the import or restore said it succeeded with the season's teams
// pointing at parks of another copy: both now stop before the season is touched, and what the
// merge had written before the refusal is undone.
TEST_F(ArchiveTest, AMergeTheCommonDatabaseRefusesStopsTheImportAndTheRestoreWithNothingMerged)
{
    auto season = Database::open(folder.addSeason("Travels", false));
    common().execute("INSERT INTO ZOLTBallparks (Stadium, yearID, HitRate) VALUES ('Home Field', 1999, 1.07)");
    SeasonBuilder builder(*season);
    builder.addTeam("BOS", "Boston", {{"ParkID", parkNamed(common(), "Monster Wall Park")}});
    builder.addTeam("HOM", "Home", {{"ParkID", parkNamed(common(), "Home Field")}});
    season.reset();
    const QString archive = archivePath(defaultArchiveName(ArchiveKind::Backup, "Travels"));
    ASSERT_TRUE(writeSeasonArchive(*program, "Travels", archive, ArchiveKind::Backup).ok());
    common().execute("UPDATE ZOLTBallparks SET HitRate = 9.5 WHERE Stadium = 'Monster Wall Park'");
    common().execute("CREATE TRIGGER Refused BEFORE UPDATE ON ZOLTBallparks WHEN old.Stadium = 'Home Field' "
                     "BEGIN SELECT RAISE(ABORT, 'no room'); END");
    const QByteArray before = contents(folder.seasonDbPath("Travels"));
    const int listed = seasonRows();

    for (const bool restore : {true, false}) {
        SeasonArchiveIntake intake(*program);
        ASSERT_TRUE(intake.unpack(archive).valid);
        const SeasonResult taken = restore ? intake.restoreOnto("Travels") : intake.importAs("Arrived");
        EXPECT_FALSE(taken.ok()) << restore;
        EXPECT_TRUE(taken.error.startsWith("The archive's ballparks and year effects could not be merged: "))
            << taken.error.toStdString();
        EXPECT_TRUE(taken.error.contains("no room")) << taken.error.toStdString();
        EXPECT_EQ(intake.remaps().ParkIDRemap[0], 0) << restore;
        EXPECT_FALSE(unpackedLeft()) << restore;
    }
    EXPECT_EQ(common().scalar("SELECT HitRate FROM ZOLTBallparks WHERE Stadium = 'Monster Wall Park'").toDouble(), 9.5);
    EXPECT_EQ(contents(folder.seasonDbPath("Travels")), before);
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Arrived"));
    EXPECT_EQ(seasonRows(), listed);
}

TEST_F(ArchiveTest, BackupOfTheActiveSeasonTakesItsResultsAndReopensIt)
{
    folder.addSeason("Played", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    QDir().mkpath(folder.data08() + "/Played/Game Results/Sub");
    writeFile(folder.data08() + "/Played/Game Results/Game1.htm", "one");
    writeFile(folder.data08() + "/Played/Game Results/Game1.txt", "box");
    writeFile(folder.data08() + "/Played/Game Results/Sub/Deep.htm", "not taken");
    // A file that is no archive stands at the path: it is replaced by the whole new archive.
    const QString archive = archivePath(defaultArchiveName(ArchiveKind::Backup, "Played"));
    writeFile(archive, "an older file");

    const ArchiveOutcome outcome = writeSeasonArchive(*program, "Played", archive, ArchiveKind::Backup);
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString() << outcome.zipMessage.toStdString();
    const auto entries = archiveEntries(archive);
    EXPECT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries.at("Game1.htm"), "one");
    EXPECT_EQ(entries.at("Game1.txt"), "box");
    EXPECT_EQ(entries.at("ZOLT Played.mdb"), contents(folder.seasonDbPath("Played")));
    EXPECT_EQ(program->season.ActiveSeasonName, "Played");
    EXPECT_TRUE(program->season.SeasonDbOpen);
    EXPECT_TRUE(QDir(outside.path()).entryList(QDir::Files).size() == 1);
}

TEST_F(ArchiveTest, TheWindowsEventsRunWhileTheArchiveIsWritten)
{
    folder.addSeason("Played", true);
    QDir().mkpath(folder.data08() + "/Played/Game Results");
    for (int game = 1; game <= 60; ++game)
        writeFile(folder.data08() + QStringLiteral("/Played/Game Results/Game%1.htm").arg(game), QByteArray(4000, 'x'));
    const QString archive = archivePath(defaultArchiveName(ArchiveKind::Backup, "Played"));
    int yields = 0;
    int yieldsWhileWriting = 0;
    const ArchiveOutcome outcome = writeSeasonArchive(*program, "Played", archive, ArchiveKind::Backup, [&] {
        ++yields;
        // the archive is written beside its path before it is put in place
        if (!QDir(outside.path()).entryList({"*.zip.*"}, QDir::Files).isEmpty())
            ++yieldsWhileWriting;
    });
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString() << outcome.zipMessage.toStdString();
    EXPECT_GT(yieldsWhileWriting, 10) << yields << " in all";
    EXPECT_EQ(archiveEntries(archive).size(), 63u);
}

// A backup or an export that takes the place of an earlier archive of its name reaches the disk
// before it is put in place, and its folder after: a power cut in between leaves one of them whole.
TEST_F(ArchiveTest, AnArchiveReachesTheDiskBeforeItReplacesTheOldOne)
{
    folder.addSeason("Saved", false);
    for (ArchiveKind kind : {ArchiveKind::Backup, ArchiveKind::Export}) {
        const QString archive = archivePath(defaultArchiveName(kind, "Saved"));
        SCOPED_TRACE(archive.toStdString());
        writeFile(archive, "an earlier archive");
        QStringList flushed; // each path flushed, with what the archive's name held then
        watchFlushesForTests([&](const QString& path) {
            const bool old = contents(archive) == "an earlier archive";
            flushed << QFileInfo(path).fileName() + (old ? " before" : " after");
            if (path.startsWith(archive + "."))
                EXPECT_EQ(contents(path).left(2), "PK") << "the new archive, whole";
        });
        const auto unwatched = qScopeGuard([] { watchFlushesForTests({}); });
        ASSERT_TRUE(writeSeasonArchive(*program, "Saved", archive, kind).ok());
        ASSERT_EQ(flushed.size(), 2) << flushed.join(", ").toStdString();
        EXPECT_TRUE(flushed[0].startsWith(QFileInfo(archive).fileName() + ".")) << flushed[0].toStdString();
        EXPECT_TRUE(flushed[0].endsWith(" before")) << flushed[0].toStdString();
        EXPECT_EQ(flushed[1], QFileInfo(outside.path()).fileName() + " after");
    }
}

// A backup the disk cannot hold listed every result file added before the failure, so a season's
// worth made a box taller than the screen: only what failed is told.
TEST_F(ArchiveTest, ABackupTheDiskCannotHoldSaysWhyWithoutListingItsFiles)
{
    folder.addSeason("Played", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const QString results = folder.data08() + "/Played/Game Results/";
    QDir().mkpath(results);
    QByteArray noise(16 * 1024, '\0');
    quint32 state = 12345;
    for (char& byte : noise) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    for (int game = 1; game <= 60; ++game)
        writeFile(results + QStringLiteral("BoxScoreNYA@BOS%1.htm").arg(game), noise.toBase64());
    const QString archive = archivePath(defaultArchiveName(ArchiveKind::Backup, "Played"));

    ArchiveOutcome outcome;
    {
        const FileSizeLimit limit(QFileInfo(folder.seasonDbPath("Played")).size() + 256 * 1024);
        outcome = writeSeasonArchive(*program, "Played", archive, ArchiveKind::Backup);
    }
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.zipMessage.startsWith("zip error: ")) << outcome.zipMessage.toStdString();
    EXPECT_FALSE(outcome.zipMessage.contains("adding:")) << outcome.zipMessage.toStdString();
    EXPECT_LE(outcome.zipMessage.count('\n'), 1) << outcome.zipMessage.toStdString();
    EXPECT_TRUE(outcome.zipMessage.startsWith("zip error: " + archive + ": ")) << "the name chosen, not a passing one";
    EXPECT_FALSE(QFileInfo::exists(archive));
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files).size(), 0) << "no partial archive is left";
}

// An archive whose folder takes no file (gone, or read-only to the person) said only that it
// "cannot be written", not why.
TEST_F(ArchiveTest, AnArchiveItsFolderCannotTakeSaysWhy)
{
    folder.addSeason("Saved", false);
    const QString archive = archivePath("gone/" + defaultArchiveName(ArchiveKind::Backup, "Saved"));
    const ArchiveOutcome outcome = writeSeasonArchive(*program, "Saved", archive, ArchiveKind::Backup);
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.zipMessage.isEmpty());
    EXPECT_EQ(outcome.error.toStdString(), (archive + " cannot be written: No such file or directory").toStdString());
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Saved/" + BallparkExportFileName));
}

TEST_F(ArchiveTest, TheArchivedSeasonHoldsWhatItsLogHeld)
{
    folder.addSeason("Played", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    auto poster = seasonDb("Played");
    poster->execute("PRAGMA wal_autocheckpoint = 0");
    poster->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NYA', 'New York')");

    const QString archive = archivePath(defaultArchiveName(ArchiveKind::Backup, "Played"));
    ASSERT_TRUE(writeSeasonArchive(*program, "Played", archive, ArchiveKind::Backup).ok());
    const QString unpacked = outside.filePath("unpacked.mdb");
    writeFile(unpacked, archiveEntries(archive).at("ZOLT Played.mdb"));
    EXPECT_EQ(
        Database::openUntrusted(unpacked)->scalar("SELECT count(*) FROM ZOLTTeams WHERE teamID = 'NYA'").toInt64(), 1);
}

TEST_F(ArchiveTest, RestoreReplacesTheSeasonAndItsResults)
{
    folder.addSeason("Kept", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const QString archive = archivePath("backup.zip");
    const QByteArray backedUp = contents(folder.seasonDbPath("Kept"));
    makeArchive(archive,
        {{"ZOLT Kept.mdb", backedUp}, {"Game7.htm", "seven"}, {"Box7.XLS", "sheet"},
            {"GameResultsA@B7.xlsx", "workbook seven"}, {"Notes.doc", "no"}, {BallparkExportFileName, ""},
            {YearEffectExportFileName, ""}});
    // Since the backup the season changed: game 1 was played, and game 7 played again. The
    // results of games the backup has not played go; the logos and the files a person put there
    // stay.
    program->season.SeasonDb->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NEW', 'New')");
    QDir().mkpath(folder.data08() + "/Kept/Game Results");
    QDir().mkpath(folder.data08() + "/Kept/Temp");
    for (const char* stale : {"ScoreSheetA@B1.htm", "boxscoreA@B1.txt", "PostSeasonBoxScoreA@B1.htm",
             "TourneyScoreSheetA@B1.txt", "GameResultsA@B1.xls", "GameResultsA@B1.xlsx"})
        writeFile(folder.data08() + "/Kept/Game Results/" + stale, "one");
    writeFile(folder.data08() + "/Kept/Game Results/GameResultsA@B7.xlsx", "workbook of another game seven");
    writeFile(folder.data08() + "/Kept/Game Results/TarquelBaseballLogo15b.jpg", "logo");
    writeFile(folder.data08() + "/Kept/Game Results/My notes.txt", "a note");
    writeFile(folder.data08() + "/Kept/Game Results/Standings June.htm", "a page");

    SeasonArchiveIntake intake(*program);
    ASSERT_TRUE(intake.unpack(archive).valid);
    ASSERT_TRUE(intake.restoreOnto("Kept").ok());
    EXPECT_EQ(contents(folder.seasonDbPath("Kept")), backedUp);
    const QStringList results = QDir(folder.data08() + "/Kept/Game Results").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(results,
        (QStringList{"Box7.XLS", "Game7.htm", "GameResultsA@B7.xlsx", "My notes.txt", "Standings June.htm",
            "TarquelBaseballLogo15b.jpg"}));
    EXPECT_EQ(contents(folder.data08() + "/Kept/Game Results/GameResultsA@B7.xlsx"), "workbook seven");
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Kept/Temp"));
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Import"));
    EXPECT_EQ(program->season.ActiveSeasonName, "Kept");
    EXPECT_EQ(program->season.SeasonDb->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), 0);
    EXPECT_EQ(seasonRows(), 1);
}

// A game saved part-way belongs to the database it was begun in. Left beside the backup's, it was
// resumed with the rosters, rest and records of the season the restore replaced and posted into the
// restored one; a failed restore, which keeps the old database, keeps them too.
TEST_F(ArchiveTest, TheGamesSavedInADatabaseARestoreOrImportReplacesGoWithIt)
{
    folder.addSeason("Kept", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    QDir().mkpath(folder.data08() + "/Was There");
    const QStringList saved = {"SaveGame701.txt", "ExhGame.txt"};
    const auto leave = [&](const QString& season) {
        for (const QString& name : saved)
            writeFile(folder.data08() + "/" + season + "/" + name, "saved part-way");
        writeFile(folder.data08() + "/" + season + "/notes.txt", "mine");
    };
    const QString good = archivePath("good.zip");
    makeArchive(good, {{"ZOLT Kept.mdb", seasonBytes()}, {BallparkExportFileName, ""}, {YearEffectExportFileName, ""}});
    const QString odd = archivePath("odd.zip");
    makeArchive(odd,
        {{"ZOLT Kept.mdb",
             seasonBytes({"DROP TABLE ZOLTTeams", "CREATE TABLE ZOLTTeams (teamID TEXT)",
                 "INSERT INTO ZOLTTeams VALUES ('BOS')"})},
            {BallparkExportFileName,
                ("1,\"Neutral Park\",\"x\",0,9999" + QString(",0").repeated(107) + "\r\n").toUtf8()}});
    const struct {
        QString archive;
        QString season;
        bool restore;
        bool succeeds;
    } cases[] = {{odd, "Kept", true, false}, {good, "Kept", true, true}, {good, "Was There", false, true}};
    for (const auto& [archive, season, restore, succeeds] : cases) {
        leave(season);
        SeasonArchiveIntake intake(*program);
        ASSERT_TRUE(intake.unpack(archive).valid) << season.toStdString();
        EXPECT_EQ((restore ? intake.restoreOnto(season) : intake.importAs(season)).ok(), succeeds)
            << season.toStdString();
        for (const QString& name : saved)
            EXPECT_EQ(QFileInfo::exists(folder.data08() + "/" + season + "/" + name), !succeeds)
                << season.toStdString() << " " << name.toStdString();
        EXPECT_EQ(contents(folder.data08() + "/" + season + "/notes.txt"), "mine") << season.toStdString();
    }
}

// The database goes in before the result files; a disk that fails between them leaves the season
// restored without all its box scores. The failure said "Unable to restore" with the file alone,
// as if the season were as it was: it now says that the database was restored. The sources note
// goes in with the database, not the old season's left beside the backup's data.
TEST_F(ArchiveTest, ARestoreWhoseResultFilesCannotAllBeWrittenSaysTheDatabaseWasRestored)
{
    folder.addSeason("Kept", true);
    writeFile(folder.data08() + "/Kept/" + DataSourcesFileName, "Old season's sources");
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const QByteArray backedUp = seasonBytes({"INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('BAK', 'Backed up')"});
    const qint64 room = std::max(qint64(backedUp.size()), QFileInfo(folder.commonDbPath()).size()) + 64 * 1024;
    const QString archive = archivePath("backup.zip");
    makeArchive(archive,
        {{"ZOLT Kept.mdb", backedUp}, {"ScoreSheetA@B7.htm", QByteArray(room + 4096, 'x')},
            {BallparkExportFileName, ""}, {YearEffectExportFileName, ""}, {DataSourcesFileName, "Backup's sources"}});
    SeasonArchiveIntake intake(*program);
    ASSERT_TRUE(intake.unpack(archive).valid);
    SeasonResult restored;
    {
        const FileSizeLimit limit(room);
        restored = intake.restoreOnto("Kept");
    }
    EXPECT_FALSE(restored.ok());
    EXPECT_TRUE(restored.error.startsWith("The season's database was restored from the archive, but its result "
                                          "files could not all be restored: "))
        << restored.error.toStdString();
    EXPECT_TRUE(restored.error.contains("ScoreSheetA@B7.htm")) << restored.error.toStdString();
    EXPECT_EQ(program->season.SeasonDb->scalar("SELECT FullName FROM ZOLTTeams").toText(), "Backed up");
    EXPECT_EQ(contents(folder.data08() + "/Kept/" + DataSourcesFileName), "Backup's sources");
}

// An archive's sources note that would not go in place was passed over, leaving the replaced
// season's note beside the archive's database with nothing said. A restore or an import takes place
// and tells it after: the season is whole without its note.
TEST_F(ArchiveTest, ASourcesNoteThatCannotBeCopiedIsToldWithTheDatabaseRestored)
{
    const QByteArray backedUp = seasonBytes({"INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('BAK', 'Backed up')"});
    makeArchive(archivePath("backup.zip"),
        {{"ZOLT Kept.mdb", backedUp}, {BallparkExportFileName, ""}, {YearEffectExportFileName, ""},
            {DataSourcesFileName, "Backup's sources"}});
    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore);
        const QString season = restore ? "Kept" : "Over";
        folder.addSeason(season, false);
        const QString note = folder.data08() + "/" + season + "/" + DataSourcesFileName;
        writeFile(note, "Old season's sources");
        if (!restore) // an import into a folder a season no list shows left
            common().execute("DELETE FROM SeasonsDB WHERE LeagueName = 'Over'");
        SeasonArchiveIntake intake(*program);
        ASSERT_TRUE(intake.unpack(archivePath("backup.zip")).valid);
        SeasonResult result;
        {
            const Unwritable fixed(note);
            ASSERT_TRUE(fixed.made());
            result = restore ? intake.restoreOnto(season) : intake.importAs(season);
        }
        const QString told = result.warning;
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_TRUE(told.startsWith(QStringLiteral("The season was %1, but its \"Data sources.txt\" could not be "
                                                   "copied from the archive: ")
                                        .arg(restore ? "restored" : "imported")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(note)) << told.toStdString();
        EXPECT_EQ(contents(folder.seasonDbPath(season)), backedUp);
        EXPECT_EQ(contents(note), "Old season's sources");
    }
}

// The result files of games the backup has not played go with the restore. One the folder would not
// let go (its permissions taken away) stayed and the restore said it had succeeded: a game of that
// name played again showed the old game's box score. It is named, and the database said restored.
TEST_F(ArchiveTest, ARestoreThatCannotRemoveTheResultsOfGamesTheBackupHasNotPlayedSaysSo)
{
    folder.addSeason("Kept", false);
    const QString results = folder.data08() + "/Kept/Game Results";
    QDir().mkpath(results);
    writeFile(results + "/ScoreSheetA@B1.htm", "game one");
    writeFile(results + "/My notes.txt", "mine");
    const QByteArray backedUp = seasonBytes({"INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('BAK', 'Backed up')"});
    makeArchive(archivePath("backup.zip"),
        {{"ZOLT Kept.mdb", backedUp}, {BallparkExportFileName, ""}, {YearEffectExportFileName, ""}});
    SeasonArchiveIntake intake(*program);
    ASSERT_TRUE(intake.unpack(archivePath("backup.zip")).valid);
    // Everything is open to the restore but its result folder, which is read and listed only.
    const QFileDevice::Permissions readOnly
        = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(results, readOnly);
    SeasonResult restored;
    {
        const AsNobody nobody({QFileInfo(folder.path()).path(), folder.path(), folder.data08(),
            folder.data08() + "/Kept", folder.data08() + "/Import", folder.commonDbPath()});
        restored = intake.restoreOnto("Kept");
    }
    QFile::setPermissions(results, readOnly | QFileDevice::WriteOwner);
    // The restore is done: what would not go is told after it, as a stats reset tells it.
    ASSERT_TRUE(restored.ok()) << restored.error.toStdString();
    EXPECT_EQ(restored.warning.toStdString(),
        ("These game result files could not be removed:\n" + results
            + "/ScoreSheetA@B1.htm\nRemove them before playing the games again.")
            .toStdString());
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Import/ZOLT Kept.mdb"));
    EXPECT_EQ(contents(folder.seasonDbPath("Kept")), backedUp);
    EXPECT_EQ(contents(results + "/My notes.txt"), "mine");
}

TEST_F(ArchiveTest, ARestoreOverASeasonAKilledRunLeftItsLogBesideIsTheBackupAlone)
{
    folder.addSeason("Kept", true);
    folder.addSeason("Crashed", false);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const QString crashed = folder.seasonDbPath("Crashed");
    const QByteArray backedUp = contents(crashed);
    makeArchive(archivePath("backup.zip"), {{"ZOLT Crashed.mdb", backedUp}});
    {
        // A run killed while it held the season leaves its log, with what it wrote since the backup.
        auto run = seasonDb("Crashed");
        run->execute("PRAGMA journal_mode = WAL");
        run->execute("PRAGMA wal_autocheckpoint = 0");
        run->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NEW', 'New')");
        QFile::copy(crashed + "-wal", outside.filePath("left-wal"));
        QFile::copy(crashed + "-shm", outside.filePath("left-shm"));
    }
    QFile::remove(crashed + "-wal");
    QFile::remove(crashed + "-shm");
    ASSERT_TRUE(QFile::copy(outside.filePath("left-wal"), crashed + "-wal"));
    ASSERT_TRUE(QFile::copy(outside.filePath("left-shm"), crashed + "-shm"));

    SeasonArchiveIntake intake(*program);
    ASSERT_TRUE(intake.unpack(archivePath("backup.zip")).valid);
    ASSERT_TRUE(intake.restoreOnto("Crashed").ok());
    EXPECT_FALSE(QFileInfo::exists(crashed + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(crashed + "-shm"));
    EXPECT_EQ(seasonDb("Crashed")->scalar("SELECT COUNT(*) FROM ZOLTTeams WHERE teamID = 'NEW'").toLong(), 0);
}

// A restore removes the replaced file's log and, once the result files are in, its mark: each only
// after the names it relies on are on the disk, so a power cut in between leaves no file without
// its log and no mark gone before the files it stands for.
TEST_F(ArchiveTest, ARestoreRemovesTheOldLogAndItsMarkOnlyAfterTheNamesAreOnTheDisk)
{
    folder.addSeason("Kept", true);
    folder.addSeason("Crashed", false);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const QString crashed = folder.seasonDbPath("Crashed");
    makeArchive(archivePath("backup.zip"), {{"ZOLT Crashed.mdb", contents(crashed)}, {"BoxScoreA@B1.htm", "box"}});
    writeFile(crashed + "-wal", "the log a killed run left");
    const QString mark = crashed + RestoreUnfinishedSuffix;
    QStringList flushed; // each folder flushed, with what stood beside the database then
    watchFlushesForTests([&](const QString& path) {
        flushed << QFileInfo(path).fileName() + (QFileInfo::exists(crashed + "-wal") ? " log" : "")
                + (QFileInfo::exists(mark) ? " mark" : "");
    });
    const auto unwatched = qScopeGuard([] { watchFlushesForTests({}); });

    SeasonArchiveIntake intake(*program);
    ASSERT_TRUE(intake.unpack(archivePath("backup.zip")).valid);
    ASSERT_TRUE(intake.restoreOnto("Crashed").ok());
    EXPECT_EQ(flushed.join(", ").toStdString(), "Crashed log mark, Game Results mark, Crashed mark");
    EXPECT_FALSE(QFileInfo::exists(crashed + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(mark));
}

TEST_F(ArchiveTest, ArchivesThatAreNoSeasonChangeNothing)
{
    folder.addSeason("Kept", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const QByteArray before = contents(folder.seasonDbPath("Kept"));
    const QByteArray good = seasonBytes();
    const struct {
        const char* what;
        std::vector<std::pair<QByteArray, QByteArray>> entries;
        const char* failedTable;
        bool unzipFails;
    } cases[] = {
        {"an entry that leaves its folder", {{"ZOLT Kept.mdb", good}, {"../../escaped.mdb", good}}, "", true},
        {"an entry in a folder", {{"sub/ZOLT Kept.mdb", good}}, "", true},
        {"no database", {{"readme.txt", "hello"}}, "", false},
        {"an Access file", {{"ZOLT Kept.mdb", QByteArray("\0\1\0\0Standard Jet DB", 19) + QByteArray(2000, 'x')}}, "",
            false},
        {"a damaged database", {{"ZOLT Kept.mdb", good.left(good.size() / 2) + QByteArray(good.size() / 2, '\x5a')}},
            "", false},
        {"no Divisions", {{"ZOLT Kept.mdb", seasonBytes({"DROP TABLE Divisions"})}}, "Divisions", false},
        {"Schedule as a view",
            {{"ZOLT Kept.mdb", seasonBytes({"DROP TABLE Schedule", "CREATE VIEW Schedule AS SELECT 1 AS Played"})}},
            "Schedule", false},
    };
    for (const auto& c : cases) {
        const QString archive = archivePath("bad.zip");
        makeArchive(archive, c.entries);
        SeasonArchiveIntake intake(*program);
        const UnpackOutcome outcome = intake.unpack(archive);
        EXPECT_FALSE(outcome.valid) << c.what;
        EXPECT_EQ(outcome.failedTable, c.failedTable) << c.what;
        EXPECT_EQ(!outcome.unzipMessage.isEmpty(), c.unzipFails) << c.what;
        EXPECT_FALSE(unpackedLeft()) << c.what;
    }
    // Nor is an archive that is not a ZIP at all.
    writeFile(archivePath("garbage.zip"), "PK but not really an archive");
    const UnpackOutcome garbage = SeasonArchiveIntake(*program).unpack(archivePath("garbage.zip"));
    EXPECT_FALSE(garbage.valid);
    EXPECT_FALSE(garbage.unzipMessage.isEmpty());
    EXPECT_FALSE(unpackedLeft());

    EXPECT_EQ(contents(folder.seasonDbPath("Kept")), before);
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/escaped.mdb"));
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/escaped.mdb"));
    EXPECT_TRUE(program->season.SeasonDbOpen);
    EXPECT_EQ(seasonRows(), 1);
}

TEST_F(ArchiveTest, FailedRestoreKeepsTheOldDatabase)
{
    folder.addSeason("Kept", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const QByteArray before = contents(folder.seasonDbPath("Kept"));
    // The archive's team cannot be pointed at its park: its ZOLTTeams has no ParkID.
    const QByteArray noParkField = seasonBytes(
        {"DROP TABLE ZOLTTeams", "CREATE TABLE ZOLTTeams (teamID TEXT)", "INSERT INTO ZOLTTeams VALUES ('BOS')"});
    const QString neutralPark = "1,\"Neutral Park\",\"x\",0,9999" + QString(",0").repeated(107) + "\r\n";
    makeArchive(
        archivePath("odd.zip"), {{"ZOLT Kept.mdb", noParkField}, {BallparkExportFileName, neutralPark.toUtf8()}});

    SeasonArchiveIntake intake(*program);
    ASSERT_TRUE(intake.unpack(archivePath("odd.zip")).valid);
    EXPECT_FALSE(intake.restoreOnto("Kept").ok());
    EXPECT_FALSE(unpackedLeft());
    EXPECT_NE(intake.remaps().ParkIDRemap[0], 0);
    EXPECT_EQ(contents(folder.seasonDbPath("Kept")), before);
    EXPECT_TRUE(program->season.SeasonDbOpen);
    program->season.SeasonDb.reset(); // the open season's log goes with its connection
    EXPECT_EQ(QDir(folder.data08() + "/Kept").entryList(QDir::Files), QStringList{"ZOLT Kept.mdb"});
}

// An import whose row the common database refuses (its journal or file could not be written) left
// the season on the disk under a name no list shows: its folder goes again when the import made
// it, and one that was there stays with the person's files. The folder of a season deleted
// before, holding only its backup, is left as the import found it.
TEST_F(ArchiveTest, AnImportThatCannotBeListedLeavesNoFolderBehind)
{
    makeArchive(archivePath("arriving.zip"),
        {{"ZOLT Arriving.mdb", seasonBytes({})}, {BallparkExportFileName, ""}, {YearEffectExportFileName, ""}});
    common().execute("CREATE TRIGGER Refused BEFORE INSERT ON SeasonsDB BEGIN SELECT RAISE(ABORT, 'no room'); END");
    QDir().mkpath(folder.data08() + "/Was There");
    writeFile(folder.data08() + "/Was There/notes.txt", "mine");
    const QString deleted = folder.data08() + "/Deleted";
    QDir().mkpath(deleted);
    writeFile(deleted + "/ZOLT_Deleted_Season_Backup.zip", "backup");
    for (const QString season : {"Arriving", "Was There", "Deleted"}) {
        SeasonArchiveIntake intake(*program);
        ASSERT_TRUE(intake.unpack(archivePath("arriving.zip")).valid);
        const SeasonResult imported = intake.importAs(season);
        EXPECT_FALSE(imported.ok()) << season.toStdString();
        EXPECT_TRUE(imported.error.contains("no room")) << imported.error.toStdString();
        EXPECT_FALSE(unpackedLeft()) << season.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Arriving"));
    EXPECT_EQ(contents(folder.data08() + "/Was There/notes.txt"), "mine");
    EXPECT_EQ(QDir(deleted).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"ZOLT_Deleted_Season_Backup.zip"});
    EXPECT_EQ(seasonRows(), 0);
}

TEST_F(ArchiveTest, AnArchivedSeasonKeepsOnlyTheTablesAndIndexesTheProgramKnows)
{
    // A season whose maker left code in it: triggers that empty the rosters when the import points
    // the teams at their parks or when a game is posted, a view, an index and a virtual table of its own.
    const QByteArray trapped = seasonBytes({
        "INSERT INTO ZOLTTeams (teamID, FullName, ParkID) VALUES ('BOS', 'Boston', 1)",
        "INSERT INTO ZOLTBatters (teamID, playerName) VALUES ('BOS', 'Rice'), ('BOS', 'Evans')",
        "CREATE TRIGGER WipeOnImport AFTER UPDATE ON ZOLTTeams BEGIN DELETE FROM ZOLTBatters; END",
        "CREATE TRIGGER WipeOnPosting AFTER UPDATE ON Schedule BEGIN DELETE FROM ZOLTBatters; END",
        "CREATE VIEW Everybody AS SELECT * FROM ZOLTBatters",
        "CREATE INDEX ItsOwnIndex ON ZOLTBatters (playerName)",
        "CREATE VIRTUAL TABLE Notes USING fts5(body)",
        "CREATE TABLE ItsOwnTable (x INTEGER)",
        "INSERT INTO Schedule (GameID, Played) VALUES (1, 0)",
    });
    const QString park = "1,\"Fenway Again\",\"x\",0,9999" + QString(",0").repeated(107) + "\r\n";
    makeArchive(archivePath("trapped.zip"), {{"ZOLT Trapped.mdb", trapped}, {BallparkExportFileName, park.toUtf8()}});

    SeasonArchiveIntake intake(*program);
    ASSERT_TRUE(intake.unpack(archivePath("trapped.zip")).valid);
    const SeasonResult imported = intake.importAs("Trapped");
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();

    auto season = seasonDb("Trapped");
    EXPECT_EQ(season->scalar("SELECT count(*) FROM ZOLTBatters").toInt64(), 2) << "nothing ran at the import";
    EXPECT_EQ(season->scalar("SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')").toInt64(), 0);
    // The program's own indexes stay.
    const QString fresh = outside.filePath("fresh.mdb");
    createSeasonDatabase(fresh);
    const QString indexes = "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type = 'index' "
                            "ORDER BY name)";
    EXPECT_EQ(season->scalar(indexes).toText(), Database::open(fresh)->scalar(indexes).toText());
    EXPECT_EQ(season->scalar("SELECT count(*) FROM sqlite_master WHERE name = 'ItsOwnIndex'").toInt64(), 0);
    EXPECT_EQ(season->scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE 'Notes%'").toInt64(), 0);
    EXPECT_EQ(season->scalar("SELECT count(*) FROM ItsOwnTable").toInt64(), 0) << "a plain table stays, as data";
    season->execute("UPDATE Schedule SET Played = 1 WHERE GameID = 1");
    EXPECT_EQ(season->scalar("SELECT count(*) FROM ZOLTBatters").toInt64(), 2) << "nor at a posting";
}

// A park or era name edited by hand with a line break in it came back with its CR LF turned into
// LF: a restore into the same copy no longer found the park or the era and added a second one.
TEST_F(ArchiveTest, ParkAndEraNamesWithLineBreaksComeBackAsTheyWereGiven)
{
    const QString stadium = "Old\r\nYard";
    const QString eraName = "Dead\r\nBall\rEra\n";
    auto season = Database::open(folder.addSeason("Breaks", false));
    common().execute("INSERT INTO ZOLTBallparks (Stadium, yearID) VALUES (?, 1910)", {stadium});
    common().execute("INSERT INTO ZOLTYears (EraName, yearID) VALUES (?, 1910)", {eraName});
    const qint64 park = parkNamed(common(), stadium);
    const qint64 era = eraNamed(common(), eraName);
    ASSERT_NE(park, 0);
    ASSERT_NE(era, 0);
    SeasonBuilder builder(*season);
    builder.addTeam("BOS", "Boston", {{"ParkID", park}});
    builder.addLeague(1, "First", "FI");
    season->execute("UPDATE Leagues SET EraID = ?", {era});
    season->execute("UPDATE LeagueRules SET DefChartEraID = 0");
    season.reset();
    const QString archive = archivePath("breaks.zip");
    ASSERT_TRUE(writeSeasonArchive(*program, "Breaks", archive, ArchiveKind::Backup).ok());

    const auto rows = [](Database& db, const char* table) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLong();
    };
    const auto parks = rows(common(), "ZOLTBallparks");
    const auto eras = rows(common(), "ZOLTYears");
    SeasonArchiveIntake restore(*program);
    ASSERT_TRUE(restore.unpack(archive).valid);
    ASSERT_TRUE(restore.restoreOnto("Breaks").ok());
    EXPECT_EQ(rows(common(), "ZOLTBallparks"), parks);
    EXPECT_EQ(rows(common(), "ZOLTYears"), eras);
    EXPECT_EQ(seasonDb("Breaks")->scalar("SELECT ParkID FROM ZOLTTeams").toInt64(), park);
    EXPECT_EQ(seasonDb("Breaks")->scalar("SELECT EraID FROM Leagues").toInt64(), era);

    SeasonsRig other;
    SeasonArchiveIntake intake(*other.program);
    ASSERT_TRUE(intake.unpack(archive).valid);
    ASSERT_TRUE(intake.importAs("Arrived").ok());
    auto arrived = other.seasonDb("Arrived");
    EXPECT_EQ(other.common()
                  .scalar("SELECT Stadium FROM ZOLTBallparks WHERE parkID = ?",
                      {arrived->scalar("SELECT ParkID FROM ZOLTTeams")})
                  .toText(),
        stadium);
    EXPECT_EQ(
        other.common()
            .scalar("SELECT EraName FROM ZOLTYears WHERE EraId = ?", {arrived->scalar("SELECT EraID FROM Leagues")})
            .toText(),
        eraName);
}
