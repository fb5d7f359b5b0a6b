// The Orioles' real 1985 starting lineups taken from the season's game log into the 1985 season
// the program builds from the Lahman files, its schedule imported from the same log; then every
// club's real lineups scheduled and the season's first games played with them.
#include "settings/schedule/RetroScheduleImport.h"
#include "settings/schedule/ScheduledLineupImport.h"

#include "charts/Imported1985Season.h"
#include "data/roster/BatterLoading.h"
#include "data/roster/Lineups.h"
#include "data/roster/PitcherLoading.h"
#include "data/roster/TeamList.h"
#include "platform/sys/TextFiles.h"
#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <gtest/gtest.h>

namespace {

// Checks the lineup import against a full season, first closely for one club and then broadly for
// all of them. The first test follows imported lineups into the Lineups table and on to the
// Schedule rows that name them. The second repeats the import club by club and then plays games
// with the result under the run checker. In both, the schedule must exist before LoadTeamGames is
// called, because the import request carries that list of games. The helper here turns a stored
// playerID into a name that can be compared.
QString nameOf(Database& db, const char* table, qint32 id)
{
    // The table name is joined into the text because SQL placeholders bind values, not table
    // names; the id is bound.
    return db
        .scalar(
            QStringLiteral("SELECT playerName FROM ") + QLatin1String(table) + QStringLiteral(" WHERE playerID = ?"),
            {id})
        .toText();
}

} // namespace

TEST(ScheduledLineups1985, TheOriolesRealStartingLineupsAreScheduledForTheirGames)
{
    Imported1985Season imported(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"));
    Database& db = imported.season();
    const QString logPath = QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/GL1985.TXT");
    // This has to come before the request is filled below: LoadTeamGames reads the schedule that
    // is written here.
    const ScheduleImportResult schedule = ImportRetroGameLogSchedule(db, readAllTeams(db, 0), logPath, 1985);
    ASSERT_TRUE(schedule.succeeded) << schedule.message.toStdString();

    LineupImportRequest request;
    // A log that cannot be read becomes an empty text instead of stopping the test here; the count
    // of 161 games below would then not be met.
    request.logText = readTextFile(logPath).value_or(QString());
    request.teamID = QStringLiteral("BAL");
    request.teamIdx = qint32(db.scalar(QStringLiteral("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = 'BAL'")).toLong());
    request.batters = readTeamBatters(db, request.teamID, {}, {});
    request.pitchers = readTeamPitchers(db, request.teamID, {});
    request.games = LoadTeamGames(db, request.teamIdx, false);
    // The request holds only a pointer to this string, so the string has to outlive the import
    // call.
    QString lastMatched;
    request.LastMatchedDate = &lastMatched;
    const LineupImportResult result = ImportScheduledLineups(db, request);
    ASSERT_TRUE(result.refusal.isEmpty()) << result.refusal.toStdString();
    EXPECT_EQ(result.ImportedGameCount, 161);

    std::vector<LineupRecord> lineups = readTeamLineups(db, request.teamID);
    std::vector<LineupRecord> batting;
    for (const LineupRecord& lineup : lineups)
        if (lineup.LineupType == QLatin1String("L"))
            batting.push_back(lineup);
    // The club has four batting lineups before the import, and one is added for each of its 161
    // games. The imported ones follow the four, so index 4 is the first game and index 5 the
    // second.
    ASSERT_EQ(batting.size(), 4u + 161u);
    // Opening day: John Lowenstein, the designated hitter, has too few at-bats to be in the season,
    // so the lineup is kept under its date but not scheduled.
    EXPECT_EQ(batting[4].LineupName, "04/08/1985");
    // GameID 0 marks a lineup that belongs to no game.
    EXPECT_EQ(batting[4].GameID, 0);
    EXPECT_TRUE(result.logLines.contains("04/08/1985, Retro Game Log Player Not Found in Season, John Lowenstein,DH"));
    // The second game, at home against Texas: Mike Boddicker starts, Lenn Sakata leads off.
    const LineupRecord& second = batting[5];
    EXPECT_EQ(second.LineupName, "04/10/1985");
    // The two queries below look the game up by this id, so the test stops here if the lineup was
    // not scheduled.
    ASSERT_NE(second.GameID, 0) << result.logLines.join(u'\n').toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT GameDate FROM Schedule WHERE GameID = ?"), {second.GameID}).toText(),
        "04/10/1985");
    // The link is stored twice: the lineup names its game, and the game's row names the lineup on
    // the club's side. This is a home game, hence HomeLineupNbr.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT HomeLineupNbr FROM Schedule WHERE GameID = ?"), {second.GameID}).toLong(),
        second.lineupID);
    EXPECT_EQ(nameOf(db, "ZOLTPitchers", second.playerIDP), "Mike Boddicker");
    // Positions are stored two characters wide, so the catcher is "C " with a trailing blank; a
    // comparison with "C" would fail.
    const char* const nine[][2] = {{"Lenn Sakata", "2B"}, {"Dan Ford", "DH"}, {"Cal Ripken", "SS"},
        {"Eddie Murray", "1B"}, {"Gary Roenicke", "LF"}, {"Fred Lynn", "CF"}, {"Mike Young", "RF"},
        {"Fritzie Connally", "3B"}, {"Rick Dempsey", "C "}};
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(nameOf(db, "ZOLTBatters", second.playerID[k]), nine[k][0]) << k;
        EXPECT_EQ(second.Position[k], nine[k][1]) << k;
    }

    // Every game found in the schedule names its lineup unless a player was missing.
    const qint32 scheduled = qint32(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE "
                                                             "(VisitorTeamIndex = ? AND VisitorLineupNbr <> 0) OR "
                                                             "(HomeTeamIndex = ? AND HomeLineupNbr <> 0)"),
                                          {request.teamIdx, request.teamIdx})
                                        .toLong());
    // Counting starts at index 4 to pass over the four lineups that were there before the import,
    // which would otherwise be taken for incomplete ones.
    int incomplete = 0;
    for (size_t k = 4; k < batting.size(); ++k)
        incomplete += batting[k].GameID == 0 ? 1 : 0;
    // Each unscheduled lineup leaves one game without a number: with 10 incomplete lineups, 151
    // schedule rows would name one.
    EXPECT_EQ(scheduled, 161 - incomplete);
    EXPECT_EQ(result.ImportAllScheduled, incomplete == 0);
    EXPECT_LT(incomplete, 40) << result.logLines.join(u'\n').toStdString();
}

TEST(ScheduledLineups1985, GamesPlayedWithEveryClubsRealLineupsKeepTheRulesAndTheBooks)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    SeasonRoadRequest road;
    road.lahmanFile = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv");
    road.year = 1985;
    road.seasonName = QStringLiteral("1985 Season");
    road.gameLog = QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/GL1985.TXT");
    const SeasonRoadOutcome built = buildSeasonFromLahman(*program, road, *standardSeasonGenerators());
    ASSERT_TRUE(built.built) << built.error.toStdString();
    Database& db = *program->season.SeasonDb;

    const QString log = readTextFile(road.gameLog).value_or(QString());
    for (const TeamListEntry& team : readAllTeams(db, 0)) {
        LineupImportRequest request;
        request.logText = log;
        request.teamID = team.teamID;
        request.teamIdx = team.TeamIdx;
        request.batters = readTeamBatters(db, team.teamID, {}, {});
        request.pitchers = readTeamPitchers(db, team.teamID, {});
        request.games = LoadTeamGames(db, team.TeamIdx, false);
        // A new string for each club, so no club's import starts with the date left by the one
        // before.
        QString lastMatched;
        request.LastMatchedDate = &lastMatched;
        const LineupImportResult result = ImportScheduledLineups(db, request);
        ASSERT_TRUE(result.refusal.isEmpty()) << result.refusal.toStdString();
        EXPECT_GT(result.ImportedGameCount, 150) << team.teamID.toStdString();
    }
    // A row counts once even when both clubs have a lineup for it, so this is a number of games
    // and not of lineups.
    const int scheduled = int(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE VisitorLineupNbr <> 0 OR "
                                                       "HomeLineupNbr <> 0"))
                                  .toLong());
    EXPECT_GT(scheduled, 1500);

    constexpr int GamesPlayed = 200;
    CheckedRunOptions options;
    // A fixed seed keeps the run repeatable, so a failure can be played again.
    options.runSeed = 1985;
    options.gameLimit = GamesPlayed;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    EXPECT_EQ(run.games, GamesPlayed) << run.endMessage.toStdString();
    EXPECT_EQ(run.posted, GamesPlayed);
    // Comparing at most five violations keeps a failure's output short, and one violation is still
    // enough to make the text differ from the empty one.
    EXPECT_EQ(run.violations.mid(0, 5).join('\n').toStdString(), "");
    EXPECT_EQ(run.gamesAsking, 0);
    EXPECT_EQ(run.gamesStopped, 0);
    EXPECT_EQ(run.bookFaults.join('\n').toStdString(), "");
}
