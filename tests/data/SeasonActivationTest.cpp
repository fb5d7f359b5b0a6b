// Season activation: a good, a missing, an unreadable and a damaged season, and no season.
#include "data/SeasonActivation.h"
#include "OlderLayouts.h"
#include "data/schema/DatabaseFiles.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/DbError.h"
#include "platform/db/FileSync.h"
#include "platform/db/FreeDiskSpace.h"
#include "support/RecordingMainMenu.h"
#include "support/TestDataFolder.h"
#include "support/Unwritable.h"
#include "support/WriteRefusingOpen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The program is made in the folder, so the folder comes first. A test adds seasons, calls
// CheckActiveSeason, and reads the outcome, the program's state, the menu's count and the messages
// shown.
struct ActivationTest : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu menu;

    // The recording menu has to be in place before the first activation, since the tests count how
    // often the season was shown on it.
    void SetUp() override { program->mainMenu = &menu; }
    bool isActive(const QString& season)
    {
        // This reads the stored mark, not the program's state, so it tells whether the season
        // would be chosen again at the next activation.
        return program->CommonDb->scalar("SELECT Active FROM SeasonsDB WHERE LeagueName = ?", {season}).toBool();
    }
    // A connection of its own, apart from the program's. Tests use it in an inner block or a
    // single statement, so it is closed before the season is activated.
    std::unique_ptr<Database> seasonDb(const QString& season) { return Database::open(folder.seasonDbPath(season)); }
    // The list grows through the whole test. After several activations a test reads the last entry
    // or compares the size with an earlier one.
    const std::vector<MessageBoxRequest>& messages() { return folder.fakes.messages->shown; }
};

} // namespace

TEST_F(ActivationTest, AGoodSeasonOpensWithItsRules)
{
    folder.addSeason("1985 Season", true);
    // Leagues are put in beforehand, so that an empty list after the activation shows it was
    // cleared and not just never filled.
    program->roster.LeagueList.resize(2);
    program->roster.LeagueCount = 2;
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    const SeasonState& season = program->season;
    EXPECT_TRUE(season.SeasonDbOpen);
    EXPECT_TRUE(season.ActiveSeasonExists);
    EXPECT_EQ(season.ActiveSeasonName, "1985 Season");
    ASSERT_TRUE(season.SeasonDb);
    EXPECT_EQ(season.SeasonDbPath, folder.seasonDbPath("1985 Season"));
    EXPECT_EQ(season.SeasonDbTempPath, folder.data08() + "/1985 Season/ZOLT 1985 SeasonTemp.mdb");
    EXPECT_FALSE(season.BBRefTablesExist);
    EXPECT_EQ(season.TourneyGamesPlayed, 0);
    EXPECT_EQ(program->rules.RelieverMaxIPOuts, 15);
    EXPECT_EQ(program->rules.PitcherRestSettingCount, 10);
    EXPECT_EQ(program->rules.PitcherRestRows[0].pitcherType, "R");
    // Every activation leaves the leagues to be loaded again.
    EXPECT_EQ(program->roster.LeagueCount, 0);
    EXPECT_TRUE(program->roster.LeagueList.empty());
    EXPECT_EQ(menu.seasonShown, 1);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ActivationTest, ASeasonOnANearlyFullDiskOpensWithAWarning)
{
    folder.addSeason("1985 Season", true);
    // Where commits wait for the disk, as the program runs; 2 MB free.
    setDatabaseFileSync(true);
    // This figure replaces the real free space for the whole process, as the sync setting does.
    // Both are put back right after the call and before the first check, so a failing check cannot
    // carry them into other tests.
    setFreeDiskSpaceForTests(2 * 1024 * 1024);
    const ActivationOutcome outcome = CheckActiveSeason(*program);
    setFreeDiskSpaceForTests(std::nullopt);
    setDatabaseFileSync(false);
    EXPECT_EQ(outcome, ActivationOutcome::Opened);
    EXPECT_TRUE(program->season.SeasonDbOpen);
    EXPECT_TRUE(isActive("1985 Season"));
    // The write-ahead log stays below 1 MB: on a disk with so little left, opening must not claim
    // space for it in advance.
    EXPECT_LT(QFileInfo(folder.seasonDbPath("1985 Season") + "-wal").size(), 1024 * 1024) << "no room taken";
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.startsWith(
        "There is not enough disk space left on the drive of the season 1985 Season: free some space"))
        << messages()[0].text.toStdString();
    EXPECT_EQ(messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::Warning));
}

// A season copied from a disc opens read-only: the person hears it before playing a game that
// could not be posted.
TEST_F(ActivationTest, AReadOnlySeasonOpensWithAWarningNamingItsFile)
{
    const QString path = folder.addSeason("1985 Season", true);
    // The file stays locked as long as this object lives. Where the lock cannot be made, the test
    // is skipped, because the season would open for writing and no warning would come.
    Unwritable locked(path);
    if (!locked.made())
        GTEST_SKIP() << "this file system cannot make a file read-only";
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    EXPECT_TRUE(program->season.SeasonDb->isReadOnly());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text,
        QStringLiteral("The file of the season 1985 Season cannot be written (\"%1\" or its folder is read-only, as "
                       "a copy from a disc may be): no game played in it can be posted and no change to it can be "
                       "saved. Make it writable, then start the program again, before playing.")
            .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(messages()[0].icon, MsgIcon::Exclamation);
    // The program belongs to the fixture and outlives the lock, so the season is closed here,
    // while its file is still read-only.
    program->season.SeasonDb.reset();
}

// A season the disk would not open for writing (a failing disk) opens for reading alone, as one
// copied from a disc does; the warning tells it as the disk's refusal, not as a read-only copy
// that making it writable would mend.
TEST_F(ActivationTest, ASeasonTheDiskWouldNotOpenForWritingIsNotCalledReadOnly)
{
    const QString path = folder.addSeason("1985 Season", true);
    {
        // Opening for writing is refused only within this block. The season is opened and closed
        // inside it, so nothing opened under the refusal is used afterwards.
        const WriteRefusingOpen refusing;
        EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
        EXPECT_TRUE(program->season.SeasonDb->isReadOnly());
        program->season.SeasonDb.reset();
    }
    ASSERT_EQ(messages().size(), 1u);
    // The wording must name the failed opening and send the person to the disk; the read-only
    // warning's advice to make the file writable would not help here.
    EXPECT_EQ(messages()[0].text.toStdString(),
        QStringLiteral("The file of the season 1985 Season cannot be written (\"%1\" could not be opened for writing "
                       "when the program opened it): no game played in it can be posted and no change to it can be "
                       "saved. Check the disk, then start the program again, before playing.")
            .arg(QDir::toNativeSeparators(path))
            .toStdString());
}

// A season once played (its file in the log's mode) whose folder is read-only, as a copy from a disc
// or a folder made read-only is: it opens read-only with the same warning, and stays the active
// season, where it did not open at all and lost its mark.
TEST_F(ActivationTest, ASeasonInAReadOnlyFolderOpensReadOnlyWithTheWarning)
{
    const QString path = folder.addSeason("1985 Season", true);
    // The first activation is an ordinary one that can write; it brings the file into the state of
    // a season already played before the folder is locked.
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    program->season.SeasonDb.reset();
    // A log left beside the file would make this a different case from the one tested, so the test
    // stops here if one remains.
    ASSERT_FALSE(QFileInfo::exists(path + "-wal")) << "the log is settled as the season is closed";
    // The folder is locked this time, not the file: SQLite then cannot create the log files it
    // wants beside a database in this mode.
    Unwritable locked(QFileInfo(path).path());
    if (!locked.made())
        GTEST_SKIP() << "this file system cannot make a folder read-only";
    // The activation above may have added messages, so the warning is counted from here.
    const size_t before = messages().size();

    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    ASSERT_TRUE(program->season.SeasonDb);
    EXPECT_TRUE(program->season.SeasonDb->isReadOnly());
    // SQLite may put off reading a file until the first query, so an open connection alone does
    // not show that the season can be read. This query does.
    EXPECT_GT(program->season.SeasonDb->scalar("SELECT count(*) FROM sqlite_master").toInt64(), 0);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_TRUE(messages().back().text.startsWith("The file of the season 1985 Season cannot be written"))
        << messages().back().text.toStdString();
    EXPECT_TRUE(isActive("1985 Season"));
    program->season.SeasonDb.reset();
    // The files SQLite puts beside a database end in -wal, -shm or -journal. The season's own file
    // name has no hyphen, so the filter finds only such extras.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).filter("-"), QStringList())
        << "nothing was made beside the file";
}

// A season opened read-only stays so once its folder is made writable: a save then says to start
// again, not to try again; the season opened again takes it.
TEST_F(ActivationTest, ASeasonOpenedReadOnlyThenMadeWritableSaysToStartAgain)
{
    const QString path = folder.addSeason("1985 Season", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    program->season.SeasonDb.reset();
    {
        // The lock ends with this block while the season stays open, which gives the case under
        // test: a writable folder and a connection still read-only.
        Unwritable locked(QFileInfo(path).path());
        if (!locked.made())
            GTEST_SKIP() << "this file system cannot make a folder read-only";
        ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
        ASSERT_TRUE(program->season.SeasonDb->isReadOnly());
        EXPECT_TRUE(messages().back().text.endsWith("Make it writable, then start the program again, before playing."))
            << messages().back().text.toStdString();
    }
    // Setting the field to itself is a real write that changes no value, so the same statement
    // serves for the refused and the accepted save.
    const QString save = "UPDATE LeagueRules SET DefChartEraID = DefChartEraID";
    try {
        program->season.SeasonDb->execute(save);
        // Reached only if the write did not throw; without it, a write that went through would
        // pass unnoticed.
        ADD_FAILURE() << "the write was taken";
    } catch (const DbError& error) {
        EXPECT_EQ(error.message().toStdString(),
            ("The database file \"" + QDir::toNativeSeparators(path)
                + "\" is read-only, so it cannot be changed: make it and its folder writable, then start the program "
                  "again")
                .toStdString());
    }
    // The way a file was opened holds for the life of the connection, so the season has to be
    // closed and activated again before it takes the save.
    program->season.SeasonDb.reset();
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    EXPECT_FALSE(program->season.SeasonDb->isReadOnly());
    // The result is the number of rows changed, which counts a row even when its value stays the
    // same.
    EXPECT_GT(program->season.SeasonDb->execute(save), 0);
}

// The eras file that should fill the missing eras table cannot be read: a season that plays with
// defensive eras is told which file and how to put it right, and still opens; one that does not
// use them is not troubled.
TEST_F(ActivationTest, ASeasonWithDefensiveErasWhoseErasFileCannotBeReadIsToldWhichFile)
{
    const QString path = folder.addSeason("1985 Season", true);
    const QString erasFile = folder.data08() + "/DefensiveEras.txt";
    QFile file(erasFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Six items of a record of 254, so the reader comes to the end of the file inside the first
    // era.
    file.write("1,\"Modern Era\",0,4,255,\"G\"\n");
    file.close();
    // With the table present the eras file would not be read at all, and no message could come.
    ASSERT_FALSE(program->CommonDb->tableExists("DefensiveEras"));

    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    // The failed set-up is kept quiet, and no table is left behind, so the next activation tries
    // the file again.
    EXPECT_TRUE(messages().empty()) << "a season of year effects needs no eras";

    program->season.SeasonDb.reset();
    // The temporary connection closes at the end of the statement, before the program opens the
    // season again with era 1 chosen.
    Database::open(path)->execute("UPDATE LeagueRules SET DefChartEraID = 1");
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    EXPECT_TRUE(program->season.SeasonDbOpen);
    ASSERT_EQ(messages().size(), 1u);
    const QString told = messages()[0].text;
    // The message gives the reader's own reason with the path as the program wrote it, then the
    // folder in the platform's own notation.
    EXPECT_TRUE(told.startsWith("The Defensive Eras this season plays with cannot be set up: the eras file could not "
                                "be read ('"
        + erasFile + "' ends inside a record)\nRestore \"DefensiveEras.txt\" in \""
        + QDir::toNativeSeparators(folder.data08()) + "\" from a backup"))
        << told.toStdString();
    EXPECT_EQ(messages()[0].icon, MsgIcon::Exclamation);
    program->season.SeasonDb.reset();
}

TEST_F(ActivationTest, NoActiveSeasonClearsThePreviousSeason)
{
    folder.addSeason("Old", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    // Teams and the single-player flag are set between the two activations: the teams belong to
    // the season and must go, the flag does not and must stay.
    program->roster.TeamList.resize(2);
    program->roster.TeamCount = 2;
    program->flags.SinglePlayerMode = true;
    program->CommonDb->execute("UPDATE SeasonsDB SET Active = 0");
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::NoActiveSeason);
    EXPECT_FALSE(program->season.SeasonDbOpen);
    EXPECT_FALSE(program->season.ActiveSeasonExists);
    EXPECT_TRUE(program->season.ActiveSeasonName.isEmpty());
    EXPECT_FALSE(program->season.SeasonDb);
    // The rules were loaded with the season, where this one was 15, and go back to 0 so that none
    // of them outlives it.
    EXPECT_EQ(program->rules.RelieverMaxIPOuts, 0);
    EXPECT_EQ(program->rules.PitcherRestSettingCount, 0);
    EXPECT_TRUE(program->roster.TeamList.empty());
    EXPECT_EQ(program->roster.TeamCount, 0);
    EXPECT_TRUE(program->flags.SinglePlayerMode);
    EXPECT_TRUE(messages().empty());
    // The menu is told once per activation, also when there is no season, or it would go on
    // showing the old one.
    EXPECT_EQ(menu.seasonShown, 2);
}

TEST_F(ActivationTest, AMissingDatabaseUnmarksItsSeasonWithAWarning)
{
    folder.addSeason("Gone", true);
    // Only the file goes; the mark in the seasons list stays, which is the mismatch the activation
    // has to settle.
    QFile::remove(folder.seasonDbPath("Gone"));
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::DatabaseMissing);
    EXPECT_FALSE(isActive("Gone"));
    EXPECT_FALSE(program->season.SeasonDbOpen);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Active season database file not found. Choose another Active Season.");
    EXPECT_EQ(messages()[0].title, "Tarquel Baseball");
    EXPECT_EQ(messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::Warning));
    // The next call finds no active season and says nothing.
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::NoActiveSeason);
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(ActivationTest, AnUnreadableDatabaseUnmarksItsSeasonWithAWarning)
{
    // A file of other bytes, and one whose copy was cut short before anything was written.
    for (const QByteArray& contents : {QByteArray(4096, 'x'), QByteArray()}) {
        // The size makes the two names differ: Broken 4096 and Broken 0. The first loses its mark
        // in its own round, so the second is the only active season in the next.
        const QString season = QStringLiteral("Broken %1").arg(contents.size());
        const QString path = folder.addSeason(season, true);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        file.close();
        // SQLite takes a file of no bytes for a new, empty database, so the empty case must be
        // refused by the program itself, before anything is written to it.
        EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::OpenFailed) << contents.size();
        EXPECT_FALSE(isActive(season)) << contents.size();
        EXPECT_FALSE(program->season.ActiveSeasonExists);
        ASSERT_FALSE(messages().empty());
        const QString& text = messages().back().text;
        EXPECT_TRUE(text.startsWith(
            "There was an error opening the Active Season database - please choose another Active Season.\n\n"))
            << text.toStdString();
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(". The file was left as it is.")) << text.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The bytes are compared with what was written, which proves the statement in the message
        // that the file was left alone.
        EXPECT_EQ(file.readAll(), contents);
    }
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(ActivationTest, ANameThatWouldLeaveTheDataFolderIsRefused)
{
    // A season database where the first name would lead.
    QDir().mkpath(folder.path() + "/Outside/ZOLT ..");
    // A season's file is its name as a folder, then ZOLT and the name again. For ../Outside this
    // leads out of the data folder to the database made here, so the refusal cannot come from a
    // file that is missing.
    createSeasonDatabase(folder.path() + "/Outside/ZOLT ../Outside.mdb");
    for (const char* name : {"../Outside", "a/b", "a\\b", ".."}) {
        program->CommonDb->execute("INSERT INTO SeasonsDB (LeagueName, Active) VALUES (?, 1)", {QString(name)});
        EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::DatabaseMissing) << name;
        // Losing the mark also matters for the loop: the next name is then the only active one, so
        // its own refusal is tested.
        EXPECT_FALSE(isActive(name)) << name;
        EXPECT_FALSE(program->season.SeasonDb) << name;
    }
}

TEST_F(ActivationTest, OfTwoActiveSeasonsTheFirstOpensAndTheOtherKeepsItsMark)
{
    // The two seasons are marked in this order, and the one added first is chosen. The other mark
    // is left, as it is no error.
    folder.addSeason("First", true);
    folder.addSeason("Second", true);
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    EXPECT_EQ(program->season.ActiveSeasonName, "First");
    EXPECT_TRUE(isActive("Second"));
}

TEST_F(ActivationTest, AnOlderSeasonIsUpgradedAndItsNewRulesTakeTheirDefaults)
{
    folder.addSeason("Older", true);
    {
        auto db = seasonDb("Older");
        // The rules table is cut to 28 fields, the oldest layout the upgrade handles. The block
        // closes this connection before the activation opens the file.
        createOlderLayout(*db, leagueRulesTable(), 28);
        // One field is enough: the flag depends on the table being there, not on its contents.
        db->createTable(TableDef{"BaseballReferenceBatting", {plainField("playerID", FieldType::Text, 10)}});
    }
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    // The activation has to upgrade the table before it loads the rules: 28 fields plus the nine
    // added make 37.
    EXPECT_EQ(program->season.SeasonDb->fieldCount("LeagueRules"), 37);
    EXPECT_TRUE(program->season.BBRefTablesExist);
    EXPECT_EQ(program->rules.DefChartEraID, -1);
    EXPECT_EQ(program->rules.TourneyType, " ");
}

TEST_F(ActivationTest, ATournamentSeasonUpgradesItsTournamentTablesAndCountsItsPlayedGames)
{
    folder.addSeason("Playoffs", true);
    {
        auto db = seasonDb("Playoffs");
        db->execute("UPDATE LeagueRules SET TourneyMode = 1, TourneyType = 'D'");
        // The upgrade steps also name tables of other subsystems; these stand in at their current
        // field counts, so only the table made next is out of date.
        createCurrentSeasonTables(*db);
        // One field short of the current 15, so the upgrade has to add the last one.
        createTableWithFields(*db, "TourneyFieldingStats", 14);
        // Two games played and one not: the count must be 2, not the 3 rows of the schedule.
        for (bool played : {true, true, false})
            db->execute("INSERT INTO TourneySchedule (Played) VALUES (?)", {played});
    }
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    EXPECT_EQ(program->rules.TourneyMode, -1);
    EXPECT_EQ(program->rules.TourneyType, "D");
    EXPECT_EQ(program->season.TourneyGamesPlayed, 2);
    EXPECT_EQ(program->season.SeasonDb->fieldCount("TourneyFieldingStats"), 15);
}

TEST_F(ActivationTest, ADamagedSeasonIsReportedAndLeftClosed)
{
    folder.addSeason("Damaged", true);
    // The table stays but has no row, so the file opens and the failure comes later, while the
    // rules are loaded: LoadFailed, not OpenFailed.
    seasonDb("Damaged")->execute("DELETE FROM LeagueRules");
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::LoadFailed);
    EXPECT_FALSE(program->season.SeasonDbOpen);
    EXPECT_FALSE(program->season.SeasonDb);
    // A damaged season does not end the program, since the person can still choose another one.
    EXPECT_FALSE(program->app.StartupFailed);
    ASSERT_EQ(messages().size(), 1u);
    const QString& text = messages()[0].text;
    EXPECT_TRUE(text.contains("Module1, CheckActiveSeasonRuntime Error:  3021"));
    EXPECT_TRUE(text.contains(QStringLiteral("The active season's file \"%1\" cannot be read as a season: ")
                                  .arg(QDir::toNativeSeparators(folder.seasonDbPath("Damaged")))))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Restore it from a backup, or choose another Active Season.")) << text.toStdString();
    EXPECT_TRUE(QFile::exists(folder.data08() + "/TarquelErrorLog.txt"));
}

TEST_F(ActivationTest, ASeasonsListThatCannotBeReadIsFatal)
{
    folder.addSeason("Old", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    // Without the seasons list no active season can be looked up, nor a bad one unmarked, so the
    // outcome is Fatal, unlike the faults of a single season.
    program->CommonDb->dropTable("SeasonsDB");
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Fatal);
    EXPECT_EQ(program->app.ErrorLocation, "Module1, CheckActiveSeasonRuntime Error:  3078");
    EXPECT_FALSE(program->season.SeasonDb) << "the season open before is closed";
    EXPECT_FALSE(program->app.StartupFailed) << "only the start-up ends the program";
}

TEST_F(ActivationTest, AFailedUnmarkLeavesNoSeasonOpenUnderTheMissingSeasonsPath)
{
    // A season is opened first so that there is an earlier connection, name and path that the
    // failing activation could leave behind.
    folder.addSeason("Old", true);
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    program->CommonDb->execute("UPDATE SeasonsDB SET Active = 0");
    folder.addSeason("Gone", true);
    QFile::remove(folder.seasonDbPath("Gone"));
    // The trigger aborts any update of the seasons list, so removing the mark of the missing
    // season fails. It has to be created after the update above, which it would refuse as well.
    program->CommonDb->execute(
        "CREATE TRIGGER Refuse BEFORE UPDATE ON SeasonsDB BEGIN SELECT RAISE(ABORT, 'locked'); END");

    // The missing file alone would give DatabaseMissing; the failed unmark turns it into Fatal.
    EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Fatal);
    const SeasonState& season = program->season;
    EXPECT_FALSE(season.SeasonDb);
    EXPECT_FALSE(season.SeasonDbOpen);
    EXPECT_FALSE(season.ActiveSeasonExists);
    EXPECT_TRUE(season.ActiveSeasonName.isEmpty());
    // Neither the path of the season open before nor that of the missing one may remain, as later
    // code could take it for the open season's.
    EXPECT_TRUE(season.SeasonDbPath.isEmpty());
    EXPECT_TRUE(season.SeasonDbTempPath.isEmpty());
    EXPECT_FALSE(program->app.StartupFailed);
    EXPECT_EQ(menu.seasonShown, 2) << "the menu shows that no season is open";
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.contains("Module1, CheckActiveSeasonRuntime Error:"));
}

TEST_F(ActivationTest, TheErasTableIsBuiltWhenASeasonIsActivatedAndOnlyThen)
{
    // A whole record with the plainest contents: 2 + 18 * (2 + 12) = 254 items, with ranges from 0
    // to 255, the limits of a Byte.
    QStringList items = {"1", "\"Modern\""};
    for (int band = 1; band <= 18; ++band) {
        items << "0"
              << "255";
        for (int cell = 0; cell < 6; ++cell)
            items << "0"
                  << "\"\"";
    }
    QFile eras(folder.data08() + "/DefensiveEras.txt");
    ASSERT_TRUE(eras.open(QIODevice::WriteOnly));
    eras.write(items.join(',').toUtf8());
    eras.close();

    // No season is marked yet, so this call ends before the eras are set up, although a good file
    // is waiting.
    CheckActiveSeason(*program);
    EXPECT_FALSE(program->CommonDb->tableExists("DefensiveEras"));
    folder.addSeason("Any", true);
    CheckActiveSeason(*program);
    EXPECT_EQ(program->CommonDb->scalar("SELECT count(*) FROM DefensiveEras").toInt64(), 1);
    // Dropping the table shows that an activation looks for it anew, not just the first one in a
    // run of the program.
    program->CommonDb->dropTable("DefensiveEras");
    CheckActiveSeason(*program);
    EXPECT_EQ(program->CommonDb->scalar("SELECT count(*) FROM DefensiveEras").toInt64(), 1);
}
