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

struct ScheduleImportTest : ::testing::Test, ScheduleRig {
    QTemporaryDir files;

    const std::vector<TeamListEntry>& teams()
    {
        LoadAllTeams(*program);
        return program->roster.TeamList;
    }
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

QByteArray scheduleLine(const char* date, const char* visitor, const char* home)
{
    return QByteArray("\"") + date + "\",\"0\",\"Mon\",\"" + visitor + "\",\"AL\",1,\"" + home
        + "\",\"AL\",1,\"D\",\"\",\"\"\r\n";
}

} // namespace

TEST_F(ScheduleImportTest, The1985ScheduleGives162GamesATeam)
{
    const ScheduleImportResult result = ImportRetroSchedule(db(), teams(), retrosheetFile("1985SKED.TXT"));
    ASSERT_TRUE(result.succeeded) << result.message.toStdString();
    EXPECT_EQ(result.games, 2106);
    EXPECT_EQ(scheduleRows(), 2106);
    for (const QString& team : Retro1985Teams) {
        EXPECT_EQ(gamesOf(team, false), 162) << team.toStdString();
        EXPECT_EQ(gamesOf(team, true), 81) << team.toStdString();
    }
    const QStringList rows = games();
    EXPECT_EQ(rows.first(), "04/08/1985 TEX@BAL");
    EXPECT_EQ(rows.last().left(10), "10/06/1985");
    // A new row is an unplayed game without lineups or score.
    const auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Schedule ORDER BY GameID LIMIT 1"));
    for (const char* field : {"VisitorLineupNbr", "HomeLineupNbr", "VisitorScore", "HomeScore", "Played", "Imported"})
        EXPECT_EQ(rs[QLatin1String(field)].toLong(), 0) << field;
}

TEST_F(ScheduleImportTest, The1985GameLogGivesTheGamesAsPlayed)
{
    const ScheduleImportResult result = ImportRetroGameLogSchedule(db(), teams(), retrosheetFile("GL1985.TXT"));
    ASSERT_TRUE(result.succeeded) << result.message.toStdString();
    EXPECT_EQ(scheduleRows(), 2103);
    EXPECT_EQ(gamesOf("CIN", false), 162);
    EXPECT_EQ(gamesOf("MIL", false), 161);
    EXPECT_EQ(gamesOf("MIL", true), 80);
}

TEST(ScheduleImport1985, TheGameLogBecomesTheScheduleOfASeasonImportedFromLahman)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    const LahmanOpenResult opened = openLahmanSource(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    ASSERT_TRUE(opened.source) << opened.message.toStdString();
    LahmanTeamList clubs = LoadLahmanTeams(*opened.source);
    std::vector<int> all(clubs.size());
    std::iota(all.begin(), all.end(), 1);
    MarkSelectedTeams(clubs, all);
    LahmanImportOptions options;
    options.SeasonNameTemp = QStringLiteral("1985 Season");
    const LahmanImportOutcome imported = importLahmanSeason(*program, opened.source->db(), clubs, options);
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();

    Database& season = imported.build->db();
    const ScheduleImportResult result
        = ImportRetroGameLogSchedule(season, readAllTeams(season, 0), retrosheetFile("GL1985.TXT"));
    ASSERT_TRUE(result.succeeded) << result.message.toStdString();
    EXPECT_EQ(season.scalar("SELECT COUNT(*) FROM Schedule").toLong(), 2103);
    EXPECT_EQ(season
                  .scalar("SELECT COUNT(*) FROM Schedule JOIN ZOLTTeams ON TeamIdx = HomeTeamIndex "
                          "WHERE teamID = 'MIL'")
                  .toLong(),
        80);
}

TEST(ScheduleImport1985, MilwaukeeUnderItsLahmanCodeAbortsAtLine7AndKeepsTheOldSchedule)
{
    QStringList lahmanCodes = Retro1985Teams;
    lahmanCodes.replace(lahmanCodes.indexOf("MIL"), "ML4");
    ScheduleRig rig(lahmanCodes);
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
        {good + "\"19850409\",\"0\",\"Tue\",\"TEX\"\r\n",
            "Import file ends in the middle of a game - Line 3 - Import Aborted"},
    };
    addGame("05/01/1985", "BOS", "NYA", true);
    for (const auto& c : cases) {
        const ScheduleImportResult result = importSchedule(c.file);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.message, QLatin1String(c.message));
        EXPECT_EQ(games(), QStringList{"05/01/1985 BOS@NYA"}) << c.message;
    }
    EXPECT_EQ(ImportRetroSchedule(db(), teams(), files.filePath("missing.txt")).message,
        "Import file could not be read - Import Aborted");
    EXPECT_EQ(scheduleRows(), 1);
}

TEST_F(ScheduleImportTest, DoubleheadersAreTwoGamesAndAnEmptyFileEmptiesTheSchedule)
{
    addGame("05/01/1985", "BOS", "NYA", true);
    ScheduleImportResult result
        = importSchedule(scheduleLine("19850704", "TEX", "BAL") + scheduleLine("19850704", "TEX", "BAL"));
    ASSERT_TRUE(result.succeeded);
    EXPECT_EQ(games(), (QStringList{"07/04/1985 TEX@BAL", "07/04/1985 TEX@BAL"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(DISTINCT GameID) FROM Schedule").toLong(), 2);

    result = importSchedule(QByteArray("\r\n\x1A"));
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(scheduleRows(), 0);
}

TEST_F(ScheduleImportTest, ExportWritesQuotedItemsThatImportBack)
{
    addGame("01/02/1986", "CAL", "SEA");
    addGame("12/31/1985", "TEX", "BAL", true);
    addGame("04/08/1985", "NYA", "BOS");
    const QString path = files.filePath("1985_SchedExport.txt");
    const ScheduleExportResult exported = ExportSchedule(db(), teams(), path);
    EXPECT_TRUE(exported.written);
    EXPECT_EQ(exported.SchedGameCount, 3);
    EXPECT_EQ(contents(path),
        "\"19850408\",\"\",\"\",\"NYA\",\"\",\"\",\"BOS\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "\"19851231\",\"\",\"\",\"TEX\",\"\",\"\",\"BAL\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "\"19860102\",\"\",\"\",\"CAL\",\"\",\"\",\"SEA\",\"\",\"\",\"\",\"\",\"\"\r\n");

    const QStringList before = games();
    const ScheduleImportResult imported = ImportRetroSchedule(db(), teams(), path);
    ASSERT_TRUE(imported.succeeded) << imported.message.toStdString();
    EXPECT_EQ(games(), before);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0 OR GameID <= 3").toLong(), 0);
}

TEST_F(ScheduleImportTest, The1985ScheduleRoundTripsThroughTheExport)
{
    ASSERT_TRUE(ImportRetroSchedule(db(), teams(), retrosheetFile("1985SKED.TXT")).succeeded);
    const QStringList before = games();
    const QString path = files.filePath("sked.txt");
    ASSERT_TRUE(ExportSchedule(db(), teams(), path).written);
    ASSERT_TRUE(ImportRetroSchedule(db(), teams(), path).succeeded);
    EXPECT_EQ(games(), before);
}

TEST_F(ScheduleImportTest, AnEmptyScheduleExportsAnEmptyFileAndAFolderIsNoFile)
{
    const QString path = files.filePath("empty.txt");
    writeFile(path, "old contents");
    EXPECT_TRUE(ExportSchedule(db(), teams(), path).written);
    EXPECT_TRUE(contents(path).isEmpty());

    addGame("04/08/1985", "NYA", "BOS");
    ASSERT_TRUE(QDir(files.path()).mkdir("folder"));
    EXPECT_FALSE(ExportSchedule(db(), teams(), files.filePath("folder")).written);
    EXPECT_FALSE(ExportSchedule(db(), teams(), files.filePath("no/such/folder/x.txt")).written);
}
