// The Retrosheet imports and the export on a season database: whole files, refusals that keep the
// old schedule, and the round trip.
#include "ScheduleRig.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "settings/schedule/RetroScheduleImport.h"
#include "settings/schedule/ScheduleExport.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/LahmanImport.h"

#include <QDir>
#include <QTemporaryDir>
#include <numeric>

#include <gtest/gtest.h>

namespace {

// Combines the rig's season database with a folder for import and export files. Built without a
// team list, the rig holds the clubs of Retro1985Teams, whose codes the real files use.
struct ScheduleImportTest : ::testing::Test, ScheduleRig {
    // QTemporaryDir deletes the folder with its contents when the fixture goes, so no file passes
    // from one test to the next.
    QTemporaryDir files;

    // Loads the list anew at each call and returns a reference to the program's own list, not a
    // copy.
    const std::vector<TeamListEntry>& teams()
    {
        LoadAllTeams(*program);
        return program->roster.TeamList;
    }
    // The file name is the same each time, so a later call replaces the earlier file. Import one
    // text before writing the next.
    QString write(const QByteArray& bytes)
    {
        const QString path = files.filePath(QStringLiteral("import.txt"));
        writeFile(path, bytes);
        return path;
    }
    ScheduleImportResult importSchedule(const QByteArray& bytes)
    {
        return ImportRetroSchedule(db(), teams(), write(bytes));
    }
    // Counts a club's games straight from the table. The numbered parameter ?1 lets the single
    // bound index serve both the home and the visitor comparison.
    int gamesOf(const QString& team, bool homeOnly)
    {
        return db()
            .scalar(homeOnly ? QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE HomeTeamIndex = ?")
                             : QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE HomeTeamIndex = ?1 "
                                              "OR VisitorTeamIndex = ?1"),
                {teamIdx.at(team)})
            .toLong();
    }
};

// Builds the 12 items of a schedule line. The weekday is Mon for any date, and the import does not
// object: the doubleheader on July 4, 1985, a Thursday, is accepted with it.
QByteArray scheduleLine(const char* date, const char* visitor, const char* home, const char* number = "0")
{
    return QByteArray("\"") + date + "\",\"" + number + "\",\"Mon\",\"" + visitor + "\",\"AL\",1,\"" + home
        + "\",\"AL\",1,\"D\",\"\",\"\"\r\n";
}

// A game-log line: the date, the game number and the two clubs, then the rest of its 161 items.
QByteArray gameLogLine(const char* date, const char* visitor, const char* home, const char* number = "0")
{
    // Eleven items are written out, and each of the 150 commas behind them opens one more empty
    // item: 11 + 150 = 161. Changing the written part means changing the number of commas too.
    return QByteArray("\"") + date + "\",\"" + number + "\",\"Mon\",\"" + visitor + "\",\"AL\",1,\"" + home
        + "\",\"AL\",1,2,4" + QByteArray(150, ',') + "\n";
}

} // namespace

TEST_F(ScheduleImportTest, The1985ScheduleGives162GamesATeam)
{
    const ScheduleImportResult result = ImportRetroSchedule(db(), teams(), retrosheetFile("1985SKED.TXT"));
    ASSERT_TRUE(result.succeeded) << result.message.toStdString();
    // The reported count and the rows in the table are checked separately, as the result could
    // claim more than was stored.
    EXPECT_EQ(result.games, 2106);
    EXPECT_EQ(scheduleRows(), 2106);
    for (const QString& team : Retro1985Teams) {
        EXPECT_EQ(gamesOf(team, false), 162) << team.toStdString();
        EXPECT_EQ(gamesOf(team, true), 81) << team.toStdString();
    }
    const QStringList rows = games();
    EXPECT_EQ(rows.first(), "04/08/1985 TEX@BAL");
    // Only the date of the last row is compared, so the check does not depend on which of that
    // day's games comes last.
    EXPECT_EQ(rows.last().left(10), "10/06/1985");
    // A new row is an unplayed game without lineups or score.
    const auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Schedule ORDER BY GameID LIMIT 1"));
    // These columns have no counterpart in the lines read, so the import has to leave them at zero
    // for the game to count as not yet played.
    for (const char* field : {"VisitorLineupNbr", "HomeLineupNbr", "VisitorScore", "HomeScore", "Played", "Imported"})
        EXPECT_EQ(rs[QLatin1String(field)].toLong(), 0) << field;
}

TEST_F(ScheduleImportTest, The1985GameLogGivesTheGamesAsPlayed)
{
    const ScheduleImportResult result = ImportRetroGameLogSchedule(db(), teams(), retrosheetFile("GL1985.TXT"));
    ASSERT_TRUE(result.succeeded) << result.message.toStdString();
    EXPECT_EQ(scheduleRows(), 2103);
    EXPECT_EQ(gamesOf("CIN", false), 162);
    // The schedule gives each club 162 games and 81 at home. The log has one home game less for
    // MIL, so these numbers show that the rows come from the games played and not from the
    // schedule.
    EXPECT_EQ(gamesOf("MIL", false), 161);
    EXPECT_EQ(gamesOf("MIL", true), 80);
}

// Runs the whole chain: open the Lahman tables, choose all clubs, build a season, then import the
// game log with the team list of that new season.
TEST(ScheduleImport1985, TheGameLogBecomesTheScheduleOfASeasonImportedFromLahman)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const LahmanOpenResult opened = openLahmanSource(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    ASSERT_TRUE(opened.source) << opened.message.toStdString();
    LahmanTeamList clubs = LoadLahmanTeams(*opened.source);
    std::vector<int> all(clubs.size());
    // Clubs are chosen by their position counted from 1, so the list runs from 1 to the number of
    // clubs.
    std::iota(all.begin(), all.end(), 1);
    MarkSelectedTeams(clubs, all);
    LahmanImportOptions options;
    options.SeasonNameTemp = QStringLiteral("1985 Season");
    const LahmanImportOutcome imported = importLahmanSeason(*program, opened.source->db(), clubs, options);
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();

    // The database belongs to the build inside the import outcome, so that outcome must outlive
    // every use of this reference.
    Database& season = imported.build->db();
    const ScheduleImportResult result
        = ImportRetroGameLogSchedule(season, readAllTeams(season, 0), retrosheetFile("GL1985.TXT"));
    ASSERT_TRUE(result.succeeded) << result.message.toStdString();
    EXPECT_EQ(season.scalar("SELECT COUNT(*) FROM Schedule").toLong(), 2103);
    // Finding MIL by its teamID shows that the new season carries the Retrosheet code, without
    // which the import would have aborted. The 80 home games match the count on the ready-made
    // database.
    EXPECT_EQ(season
                  .scalar("SELECT COUNT(*) FROM Schedule JOIN ZOLTTeams ON TeamIdx = HomeTeamIndex "
                          "WHERE teamID = 'MIL'")
                  .toLong(),
        80);
}

// The real files are imported into a season that lacks just one of their codes. The first game
// that needs it stops the import, and the games already read before that line must not reach the
// table.
TEST(ScheduleImport1985, MilwaukeeUnderItsLahmanCodeAbortsAtLine7AndKeepsTheOldSchedule)
{
    QStringList lahmanCodes = Retro1985Teams;
    lahmanCodes.replace(lahmanCodes.indexOf("MIL"), "ML4");
    ScheduleRig rig(lahmanCodes);
    // One old game is played and one is not, so the checks at the end can tell that the played
    // mark survived along with the rows.
    rig.addGame("07/04/1985", "ML4", "NYA", true);
    rig.addGame("07/05/1985", "ML4", "NYA");
    LoadAllTeams(*rig.program);
    const auto& teams = rig.program->roster.TeamList;

    ScheduleImportResult result = ImportRetroGameLogSchedule(rig.db(), teams, retrosheetFile("GL1985.TXT"));
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.message, "Import file home team id MIL was not found - Line 7 - Import Aborted");
    result = ImportRetroSchedule(rig.db(), teams, retrosheetFile("1985SKED.TXT"));
    EXPECT_EQ(result.message, "Import file home team id MIL was not found - Line 9 - Import Aborted");
    EXPECT_EQ(rig.games(), (QStringList{"07/04/1985 ML4@NYA", "07/05/1985 ML4@NYA"}));
    EXPECT_EQ(rig.db().scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toLong(), 1);
}

// Covers unknown clubs, bad dates and a cut-off last line. Codes are matched with their case, so
// tex is not TEX, and nine digits are no date although the first eight would be one.
TEST_F(ScheduleImportTest, AFailingLineAbortsWithItsMessageAndNothingChanges)
{
    const QByteArray good = scheduleLine("19850408", "TEX", "BAL") + scheduleLine("19850408", "NYA", "BOS");
    const struct {
        QByteArray file;
        const char* message;
    } cases[] = {
        {good + scheduleLine("19850409", "TEX", "XYZ"),
            "Import file home team id XYZ was not found - Line 3 - Import Aborted"},
        {scheduleLine("19850409", "tex", "BAL"),
            "Import file visitor team id tex was not found - Line 1 - Import Aborted"},
        {good + scheduleLine("19851309", "TEX", "BAL"), "Import file date is not valid - Line 3 - Import Aborted"},
        {good + scheduleLine("198504109", "TEX", "BAL"), "Import file date is not valid - Line 3 - Import Aborted"},
        {good + "\"19850409\",\"0\",\"Tue\",\"TEX\"\r\n",
            "Import file ends in the middle of a game - Line 3 - Import Aborted"},
    };
    addGame("05/01/1985", "BOS", "NYA", true);
    for (const auto& c : cases) {
        const ScheduleImportResult result = importSchedule(c.file);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.message, QLatin1String(c.message));
        // As each refusal leaves the schedule as it was, the one old game is the right expectation
        // for every case and needs no reset between them.
        EXPECT_EQ(games(), QStringList{"05/01/1985 BOS@NYA"}) << c.message;
    }
    // A missing file has no line to name, so its message leaves the line number out.
    EXPECT_EQ(ImportRetroSchedule(db(), teams(), files.filePath("missing.txt")).message,
        "Import file could not be read - Import Aborted");
    EXPECT_EQ(scheduleRows(), 1);
}

// Two games on one day between the same clubs are accepted when their numbers differ or are empty.
// Equal numbers such as 0 and 0 count as a repeated game, which the next test shows being refused.
TEST_F(ScheduleImportTest, DoubleheadersAreTwoGamesAndARepeatedGameIsRefused)
{
    addGame("05/01/1985", "BOS", "NYA", true);
    ScheduleImportResult result
        = importSchedule(scheduleLine("19850704", "TEX", "BAL", "1") + scheduleLine("19850704", "TEX", "BAL", "2"));
    ASSERT_TRUE(result.succeeded) << result.message.toStdString();
    // The old game of May 1 is gone although it was played: a successful import replaces the whole
    // schedule and does not add to it.
    EXPECT_EQ(games(), (QStringList{"07/04/1985 TEX@BAL", "07/04/1985 TEX@BAL"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(DISTINCT GameID) FROM Schedule").toLong(), 2);
    // This program's export leaves the number empty: its doubleheaders are two games as well.
    result = importSchedule(scheduleLine("19850705", "TEX", "BAL", "") + scheduleLine("19850705", "TEX", "BAL", ""));
    ASSERT_TRUE(result.succeeded) << result.message.toStdString();
    // Two rows and not four, since this import has replaced the doubleheader of the one before.
    EXPECT_EQ(scheduleRows(), 2);
}

// Each case breaks one rule on a known line. An empty file and one with only a blank line and
// Ctrl-Z both count as holding no games, which is refused and does not empty the schedule.
TEST_F(ScheduleImportTest, ABadGameFileIsRefusedWithItsLineAndNothingChanges)
{
    // Both lines have the same length, so half the size is the first line. Taking off two more
    // bytes drops its line end and last comma, which leaves the 160 items of the short-line case.
    const QByteArray log = gameLogLine("19850408", "TEX", "BAL") + gameLogLine("19850408", "NYA", "BOS");
    // The kind belongs to each case because it decides the item count a line must have: 161 in a
    // game log and 12 in a schedule. A short line counts as a wrong line here because other lines
    // follow it; as the last one it would mean a cut-off file.
    const struct {
        RetroFileKind kind;
        QByteArray file;
        const char* message;
    } cases[] = {
        {RetroFileKind::GameLog, QByteArray(), "Import file holds no games - Import Aborted"},
        {RetroFileKind::Schedule, QByteArray("\r\n\x1A"), "Import file holds no games - Import Aborted"},
        {RetroFileKind::GameLog, log + gameLogLine("19850409", "BOS", "BOS"),
            "Import file has team id BOS as visitor and home team - Line 3 - Import Aborted"},
        {RetroFileKind::GameLog, log + gameLogLine("19850408", "TEX", "BAL"),
            "Import file repeats the game of line 1 - Line 3 - Import Aborted"},
        {RetroFileKind::GameLog, log + gameLogLine("19860409", "TEX", "BAL"),
            "Import file date 04/09/1986 is not in 1985, the season's year - Line 3 - Import Aborted"},
        {RetroFileKind::GameLog, log + "\x1A" + gameLogLine("19850409", "TEX", "BAL"),
            "Import file goes on after its end-of-file mark (Ctrl-Z) - Line 3 - Import Aborted"},
        // A line one item short is told on its own line, not on the next.
        {RetroFileKind::GameLog, log.left(log.size() / 2 - 2) + "\n" + gameLogLine("19850409", "TEX", "BAL"),
            "Import file line has 160 items where a game has 161 - Line 1 - Import Aborted"},
        {RetroFileKind::Schedule,
            scheduleLine("19850408", "TEX", "BAL") + "\"19850409\",\"0\",\"Tue\"\r\n"
                + scheduleLine("19850410", "TEX", "BAL"),
            "Import file line has 3 items where a game has 12 - Line 2 - Import Aborted"},
        {RetroFileKind::Schedule, QByteArray("schedule\r\n") + scheduleLine("19850410", "TEX", "BAL"),
            "Import file line has 1 item where a game has 12 - Line 1 - Import Aborted"},
    };
    addGame("05/01/1985", "BOS", "NYA", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ScheduleImportResult result = importRetroFile(db(), teams(), write(c.file), c.kind);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.message, QLatin1String(c.message));
        EXPECT_EQ(games(), QStringList{"05/01/1985 BOS@NYA"});
    }
    // The season's year, when it is known, stands for the first game's.
    const ScheduleImportResult otherYear = ImportRetroGameLogSchedule(db(), teams(), write(log), 1998);
    EXPECT_EQ(
        otherYear.message, "Import file date 04/08/1985 is not in 1998, the season's year - Line 1 - Import Aborted");
    EXPECT_TRUE(ImportRetroGameLogSchedule(db(), teams(), write(log), 1985).succeeded);
}

// A season of the game log's own, as a winter league's, runs on into the next year: its games are
// those within a year of its first.
TEST_F(ScheduleImportTest, AGameLogsSeasonRunsAcrossTheYearEnd)
{
    const struct {
        std::vector<const char*> dates;
        const char* message; // empty: imported
    } cases[] = {
        {{"19871230", "19871231", "19880101", "19880229", "19880301"}, ""},
        {{"19851001", "19860930"}, ""},
        {{"19851001", "19861001"},
            "Import file date 10/01/1986 is not in 1985, the season's year - Line 2 - Import Aborted"},
        {{"19851001", "19841231"},
            "Import file date 12/31/1984 is not in 1985, the season's year - Line 2 - Import Aborted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dates.back());
        QByteArray log;
        QStringList imported;
        for (const char* date : c.dates) {
            log += gameLogLine(date, "NYA", "BOS");
            const QString item = QString::fromLatin1(date);
            // Turns the file's date into the form that games() lists, so 19871230 becomes
            // "12/30/1987 NYA@BOS". The dates of the accepted cases ascend, so file order is also
            // the expected row order.
            imported << item.mid(4, 2) + u'/' + item.right(2) + u'/' + item.left(4) + QStringLiteral(" NYA@BOS");
        }
        const ScheduleImportResult result = importRetroFile(db(), teams(), write(log), RetroFileKind::GameLog);
        // A successful import leaves its message empty, so this one comparison covers both
        // outcomes.
        EXPECT_EQ(result.message, QLatin1String(c.message));
        // After a refusal the table still holds the games of an earlier case, so the rows are
        // compared only when the import went through.
        if (*c.message == 0)
            EXPECT_EQ(games(), imported);
    }
    // With a season's year known, the file's season begins in it and runs on as far.
    EXPECT_EQ(ImportRetroGameLogSchedule(db(), teams(), write(gameLogLine("19880101", "NYA", "BOS")), 1987).message,
        "Import file date 01/01/1988 is not in 1987, the season's year - Line 1 - Import Aborted");
    QByteArray runsOn = gameLogLine("19871230", "NYA", "BOS") + gameLogLine("19880102", "NYA", "BOS");
    EXPECT_TRUE(ImportRetroGameLogSchedule(db(), teams(), write(runsOn), 1987).succeeded);
    runsOn += gameLogLine("19881230", "NYA", "BOS");
    EXPECT_EQ(ImportRetroGameLogSchedule(db(), teams(), write(runsOn), 1987).message,
        "Import file date 12/30/1988 is not in 1987, the season's year - Line 3 - Import Aborted");
}

// Exports three games and reads them back, first without a season's year and then with it. Only
// date, visitor and home survive the trip; the file has no place for the played mark.
TEST_F(ScheduleImportTest, ExportWritesQuotedItemsThatImportBack)
{
    // The games are added against their date order, so the sorted lines in the file show that the
    // export orders them by date and not by GameID.
    addGame("01/02/1986", "CAL", "SEA");
    addGame("12/31/1985", "TEX", "BAL", true);
    addGame("04/08/1985", "NYA", "BOS");
    const QString path = files.filePath("1985_SchedExport.txt");
    const ScheduleExportResult exported = ExportSchedule(db(), teams(), path);
    EXPECT_TRUE(exported.written);
    EXPECT_EQ(exported.SchedGameCount, 3);
    // Each line has the 12 quoted items that the schedule import asks for, with the date first,
    // the visitor fourth and the home club seventh. The others are empty but must be there, or the
    // item count would be wrong.
    EXPECT_EQ(contents(path),
        "\"19850408\",\"\",\"\",\"NYA\",\"\",\"\",\"BOS\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "\"19851231\",\"\",\"\",\"TEX\",\"\",\"\",\"BAL\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "\"19860102\",\"\",\"\",\"CAL\",\"\",\"\",\"SEA\",\"\",\"\",\"\",\"\",\"\"\r\n");

    const QStringList before = games();
    const ScheduleImportResult imported = ImportRetroSchedule(db(), teams(), path);
    ASSERT_TRUE(imported.succeeded) << imported.message.toStdString();
    EXPECT_EQ(games(), before);
    // The three old rows had the GameIDs 1 to 3 and one of them was played. Finding neither shows
    // that the import wrote new rows with higher numbers and did not keep the old ones.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0 OR GameID <= 3").toLong(), 0);
    // A season whose clubs carry its year, its schedule run on past the new year in the editor.
    const ScheduleImportResult withYear = ImportRetroSchedule(db(), teams(), path, 1985);
    ASSERT_TRUE(withYear.succeeded) << withYear.message.toStdString();
    EXPECT_EQ(games(), before);
}

TEST_F(ScheduleImportTest, The1985ScheduleRoundTripsThroughTheExport)
{
    ASSERT_TRUE(ImportRetroSchedule(db(), teams(), retrosheetFile("1985SKED.TXT")).succeeded);
    // The list is taken after the first import, so both sides of the comparison went through the
    // same reader and only the export in between can make a difference.
    const QStringList before = games();
    const QString path = files.filePath("sked.txt");
    ASSERT_TRUE(ExportSchedule(db(), teams(), path).written);
    ASSERT_TRUE(ImportRetroSchedule(db(), teams(), path).succeeded);
    EXPECT_EQ(games(), before);
}

// The codes hold what could upset a quoted, comma-separated file: a quote in the middle, at the
// start and at the end, a comma, and a leading blank. The blank survives because blanks inside
// quotes are not trimmed.
TEST(ScheduleExportIDs, IDsWithQuotesCommasAndBlanksComeBackAsWritten)
{
    ScheduleRig rig({"A\"B", "C,D", "\"EF", "GH\"", " IJ", "NYA"});
    QTemporaryDir files;
    rig.addGame("04/08/1985", "A\"B", "C,D");
    rig.addGame("04/09/1985", "\"EF", "GH\"");
    rig.addGame("04/10/1985", " IJ", "NYA");
    LoadAllTeams(*rig.program);
    const std::vector<TeamListEntry>& teams = rig.program->roster.TeamList;
    const QString path = files.filePath("ids.txt");
    ASSERT_TRUE(ExportSchedule(rig.db(), teams, path).written);
    // The quote within A"B is written twice and the comma in C,D is covered by the quotes around
    // it. Only this line is compared as text; the other codes are checked by reading the file
    // back.
    EXPECT_TRUE(ScheduleRig::contents(path).startsWith(
        "\"19850408\",\"\",\"\",\"A\"\"B\",\"\",\"\",\"C,D\",\"\",\"\",\"\",\"\",\"\"\r\n"));

    const QStringList before = rig.games();
    const ScheduleImportResult imported = ImportRetroSchedule(rig.db(), teams, path);
    ASSERT_TRUE(imported.succeeded) << imported.message.toStdString();
    EXPECT_EQ(rig.games(), before);
}

TEST_F(ScheduleImportTest, AnEmptyScheduleExportsAnEmptyFileAndAFolderIsNoFile)
{
    const QString path = files.filePath("empty.txt");
    // The earlier contents must disappear, so an export without games still has to open and empty
    // the file, and it counts as written.
    writeFile(path, "old contents");
    EXPECT_TRUE(ExportSchedule(db(), teams(), path).written);
    EXPECT_TRUE(contents(path).isEmpty());

    addGame("04/08/1985", "NYA", "BOS");
    ASSERT_TRUE(QDir(files.path()).mkdir("folder"));
    // A path that names a folder, or one whose parent folders do not exist, is reported through
    // the written flag. The game added above makes sure there is something to write in both cases.
    EXPECT_FALSE(ExportSchedule(db(), teams(), files.filePath("folder")).written);
    EXPECT_FALSE(ExportSchedule(db(), teams(), files.filePath("no/such/folder/x.txt")).written);
}
