// Play-to as logic: the games of the list played in order up to the chosen one, the ends of a
// run, a game not posted never played again, and the roles put back.
#include "game/season/SeasonRunner.h"

#include "game/gameover/GameOverRunner.h"
#include "game/pregame/ScheduleList.h"
#include "game/record/BoxScoreProof.h"
#include "game/seams/GameFiles.h"
#include "game/setup/SetupFixture.h"
#include "game/setup/StartsByHand.h"
#include "support/ChartRecipes.h"
#include "support/CheckedSeasonRun.h"

#include "data/LeagueRulesLoader.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"

namespace season_runner_tests {
namespace {

// The fixture's two teams and a third, "THR", all with recipe charts and a ballpark; the games
// are added by each test, then the list is read.
class PlayToRun : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        third = addGameReadyTeam(db(), "THR", "Third Club", {{"ParkID", 3}});
        for (const GameReadyTeam* team : {&visitors, &home, &third})
            giveLeagueAverageCharts(db(), team->teamId);
        LoadPitcherRestRows(db(), program->rules);
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        game().Roles = ManagerRoles::all(false);
    }

    qint32 addGame(const QString& date, const GameReadyTeam& visitor, const GameReadyTeam& homeTeam)
    {
        return SeasonBuilder(db()).addScheduledGame(date, visitor.teamIdx, homeTeam.teamIdx);
    }

    void readLists()
    {
        RebuildTeamVsTeam(db());
        program->roster.TeamList = readAllTeams(db(), 0);
        DiskGameFiles files;
        GetSchedData(pregame(), db(), false, SeasonFolder{program->app.DataPath, QStringLiteral("Replay")}, files,
            QDate(2024, 6, 1));
    }

    SeasonRunOptions options(qint32 lastGameID, bool saveStats = true)
    {
        SeasonRunOptions run;
        run.lastGameID = lastGameID;
        run.runSeed = 11;
        run.finish.SaveStats = saveStats;
        run.today = QDate(2024, 6, 1);
        run.proveGame = FinishedGameFaults;
        return run;
    }

    std::vector<qint32> playedGames()
    {
        std::vector<qint32> played;
        for (Recordset rs = db().openRecordset("SELECT GameID FROM Schedule WHERE Played <> 0 ORDER BY GameID");
             !rs.eof(); rs.moveNext())
            played.push_back(rs["GameID"].toLong());
        return played;
    }

    GameReadyTeam third;
};

TEST_F(PlayToRun, PlaysEveryUnplayedGameInListOrderThroughTheChosenOneAndPutsTheRolesBack)
{
    const qint32 first = addGame("05/11/1985", visitors, home);
    const qint32 earlier = addGame("05/10/1985", third, home);
    const qint32 chosen = addGame("05/12/1985", home, third);
    addGame("05/12/1985", third, visitors);
    readLists();

    SeasonRunner runner(*program, options(chosen));
    std::vector<qint32> order;
    runner.run([&](const PlayedGame& played) {
        order.push_back(played.GameID);
        EXPECT_TRUE(played.posted);
        EXPECT_NE(played.visitorRuns, played.homeRuns);
        EXPECT_TRUE(played.faults.isEmpty()) << played.faults.join('\n').toStdString();
    });
    EXPECT_EQ(runner.endReason(), RunEnd::LastGamePlayed);
    EXPECT_EQ(order, (std::vector<qint32>{earlier, first, chosen}));
    EXPECT_EQ(playedGames(), (std::vector<qint32>{first, earlier, chosen}));
    EXPECT_EQ(game().Roles, ManagerRoles::all(false));
    EXPECT_FALSE(pregame().PlayToActive);
    EXPECT_EQ(pregame().ListedPlayedCount, 3);
}

TEST_F(PlayToRun, AGameNotPostedEndsTheRunAndIsNotPlayedAgain)
{
    addGame("05/10/1985", visitors, home);
    const qint32 last = addGame("05/11/1985", visitors, home);
    readLists();

    SeasonRunner runner(*program, options(last, /*saveStats=*/false));
    int games = 0;
    runner.run([&](const PlayedGame&) { ++games; });
    EXPECT_EQ(games, 1);
    EXPECT_EQ(runner.endReason(), RunEnd::NotPosted);
    ASSERT_TRUE(runner.endMessage());
    EXPECT_EQ(runner.endMessage()->id, QLatin1String(StatsNotSaved));
    EXPECT_TRUE(playedGames().empty());
}

TEST_F(PlayToRun, WithoutPostingAskedTheToolsRunGoesOnAndMarksItsOwnList)
{
    addGame("05/10/1985", visitors, home);
    const qint32 last = addGame("05/11/1985", visitors, home);
    readLists();

    SeasonRunOptions run = options(last, false);
    run.endWhenNotPosted = false;
    run.rereadLists = false;
    SeasonRunner runner(*program, run);
    runner.run();
    EXPECT_EQ(runner.gamesPlayed(), 2);
    EXPECT_EQ(runner.endReason(), RunEnd::LastGamePlayed);
    EXPECT_TRUE(playedGames().empty());
    EXPECT_TRUE(pregame().ScheduleList.back().Played);
}

TEST_F(PlayToRun, AnAlwaysHumanManagedTeamsGameIsPassedOverAndTheRunEndsWithItsDay)
{
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", third.teamId, {{"AlwaysHumanManaged", -1}});
    const qint32 passed = addGame("05/10/1985", third, home);
    const qint32 sameDay = addGame("05/10/1985", visitors, home);
    const qint32 nextDay = addGame("05/11/1985", visitors, home);
    readLists();

    SeasonRunner runner(*program, options(nextDay));
    runner.run();
    EXPECT_EQ(runner.endReason(), RunEnd::HumanManagedDay);
    EXPECT_EQ(playedGames(), (std::vector<qint32>{sameDay}));
    (void)passed;
}

TEST_F(PlayToRun, AStopRequestLetsTheGameUnderWayFinish)
{
    const qint32 first = addGame("05/10/1985", visitors, home);
    const qint32 last = addGame("05/11/1985", visitors, home);
    readLists();

    SeasonRunner runner(*program, options(last));
    ASSERT_TRUE(runner.playNext());
    runner.requestStop();
    EXPECT_FALSE(runner.ended());
    ASSERT_TRUE(runner.playNext());
    EXPECT_EQ(runner.endReason(), RunEnd::LastGamePlayed);
    EXPECT_EQ(playedGames(), (std::vector<qint32>{first, last}));

    const qint32 another = addGame("05/12/1985", visitors, home);
    const qint32 beyond = addGame("05/13/1985", visitors, home);
    readLists();
    SeasonRunner second(*program, options(beyond));
    second.requestStop();
    EXPECT_TRUE(second.playNext());
    EXPECT_EQ(second.endReason(), RunEnd::StopRequested);
    EXPECT_EQ(playedGames().back(), another);
}

TEST_F(PlayToRun, AHomeTeamWithoutABallparkEndsTheRunBeforeItsGame)
{
    addGame("05/10/1985", visitors, home);
    const qint32 last = addGame("05/11/1985", home, visitors); // the visitors have no ballpark
    readLists();

    SeasonRunner runner(*program, options(last));
    runner.run();
    EXPECT_EQ(runner.endReason(), RunEnd::NoBallpark);
    ASSERT_TRUE(runner.endMessage());
    EXPECT_TRUE(runner.endMessage()->text.startsWith(QStringLiteral("Home Team does not have a ballpark")));
    EXPECT_EQ(runner.gamesPlayed(), 1);
}

TEST_F(PlayToRun, AfterEachGameTheListIsWhatTheSeasonNowHolds)
{
    addGame("05/10/1985", visitors, home);
    addGame("05/10/1985", home, third);
    const qint32 last = addGame("05/11/1985", third, home);
    readLists();

    SeasonRunner runner(*program, options(last));
    runner.run([&](const PlayedGame&) {
        PreGame reread;
        DiskGameFiles files;
        GetSchedData(reread, db(), false, SeasonFolder{program->app.DataPath, QStringLiteral("Replay")}, files,
            QDate(2024, 6, 1));
        ASSERT_EQ(pregame().ScheduleList.size(), reread.ScheduleList.size());
        for (size_t i = 0; i < reread.ScheduleList.size(); ++i) {
            const ScheduleListEntry& kept = pregame().ScheduleList[i];
            const ScheduleListEntry& stored = reread.ScheduleList[i];
            EXPECT_EQ(kept.GameID, stored.GameID);
            EXPECT_EQ(kept.Played, stored.Played) << kept.GameID;
            EXPECT_EQ(kept.VisitorScore, stored.VisitorScore) << kept.GameID;
            EXPECT_EQ(kept.HomeScore, stored.HomeScore) << kept.GameID;
            EXPECT_EQ(kept.ResultsLink, stored.ResultsLink) << kept.GameID;
        }
        EXPECT_EQ(pregame().ListedPlayedCount, reread.ListedPlayedCount);
        EXPECT_EQ(pregame().UnplayedRegularCount, reread.UnplayedRegularCount);
        const auto teams = readAllTeams(db(), 0);
        ASSERT_EQ(program->roster.TeamList.size(), teams.size());
        for (size_t i = 0; i < teams.size(); ++i) {
            EXPECT_EQ(program->roster.TeamList[i].W, teams[i].W);
            EXPECT_EQ(program->roster.TeamList[i].L, teams[i].L);
        }
    });
    EXPECT_EQ(runner.gamesPlayed(), 3);
}

// What a run counts of its games' starting batters by the opposing starter's hand, from each
// finished game, is what the season's game logs hold afterwards.
TEST_F(PlayToRun, TheStartsByHandOfTheGamesPlayedAreWhatTheGameLogsHold)
{
    SeasonBuilder(db()).update("ZOLTPitchers", "playerID", third.starters[0], {{"Throws", 255}});
    const std::pair<const GameReadyTeam*, const GameReadyTeam*> pairs[]
        = {{&visitors, &home}, {&home, &third}, {&visitors, &third}, {&third, &home}};
    qint32 last = 0;
    for (int day = 0; day < 10; ++day)
        for (const auto& [visitor, homeTeam] : pairs)
            last = addGame(QStringLiteral("05/%1/1985").arg(10 + day), *visitor, *homeTeam);
    readLists();

    std::map<QString, StartsByHand> counted;
    SeasonRunOptions run = options(last);
    run.postingBatch = 7;
    run.proveGame = [&](const GameState& played) {
        for (Side side : BothSides)
            counted[played.side(side).Team.teamID].addGame(played.side(side), played.side(opposite(side)));
        return FinishedGameFaults(played);
    };
    SeasonRunner runner(*program, run);
    runner.run([](const PlayedGame&) {});
    ASSERT_EQ(runner.gamesPlayed(), 40) << runner.endMessage().value_or(Prompt{}).text.toStdString();
    for (const GameReadyTeam* team : {&visitors, &home, &third}) {
        const StartsByHand read = ReadStartsByHand(db(), team->teamId, team->teamIdx, program->rules);
        const StartsByHand& kept = counted[team->teamId];
        EXPECT_EQ(read.games, kept.games) << team->teamId.toStdString();
        EXPECT_EQ(read.batters, kept.batters) << team->teamId.toStdString();
        EXPECT_GT(read.games[0], 0) << team->teamId.toStdString();
    }
}

// The score sheet is written during play only where a result file will read it; either way the
// run leaves it kept for the next game shown in a window.
TEST_F(PlayToRun, TheScoreSheetIsWrittenOnlyWhenItsResultFileIsAskedFor)
{
    const qint32 first = addGame("05/10/1985", visitors, home);
    const qint32 second = addGame("05/11/1985", home, third);
    readLists();
    const ScoreSheet& sheet = game().scoreSheet;

    for (const auto& c : {std::pair{first, true}, std::pair{second, false}}) {
        const auto lastGame = c.first;
        const bool saveScoreSheet = c.second;
        SCOPED_TRACE(saveScoreSheet);
        SeasonRunOptions run = options(lastGame);
        run.finish.SaveScoreSheet = saveScoreSheet;
        SeasonRunner runner(*program, run);
        int games = 0;
        runner.run([&](const PlayedGame& played) {
            ++games;
            EXPECT_TRUE(played.faults.isEmpty()) << played.faults.join('\n').toStdString();
            const int runsColumn = sheet.Teams.cols() - 4;
            if (saveScoreSheet != 0) {
                EXPECT_EQ(sheet.Teams.text(1, 1), game().Visitor.Team.shortName);
                EXPECT_EQ(sheet.Teams.text(1, runsColumn), QString::number(played.visitorRuns));
                EXPECT_EQ(sheet.Teams.text(2, runsColumn), QString::number(played.homeRuns));
                EXPECT_FALSE(sheet.VisitorBatters.text(1, 5).isEmpty());
                EXPECT_FALSE(sheet.HomePitchers.text(1, 0).isEmpty());
                return;
            }
            for (const GridModel* grid :
                {&sheet.Teams, &sheet.VisitorBatters, &sheet.HomeBatters, &sheet.VisitorPitchers, &sheet.HomePitchers})
                for (int row = 0; row < grid->rows(); ++row)
                    for (int col = 0; col < grid->cols(); ++col)
                        EXPECT_EQ(grid->text(row, col), QString()) << row << "," << col;
        });
        EXPECT_EQ(games, 1);
        EXPECT_TRUE(sheet.kept);
    }
    EXPECT_EQ(playedGames(), (std::vector<qint32>{first, second}));
}

TEST_F(PlayToRun, ACrashLosesAtMostTheBatchUnderWayWhoseGamesArePlayedAgain)
{
    std::vector<qint32> games;
    for (const char* date : {"05/10/1985", "05/11/1985", "05/12/1985", "05/13/1985", "05/14/1985"})
        games.push_back(addGame(date, visitors, home));
    readLists();
    SeasonRunOptions run = options(0);
    run.postingBatch = 2;
    run.rereadLists = false;

    auto crashing = std::make_unique<SeasonRunner>(*program, run);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(crashing->playNext());
    // The crash: the run never ends, and the program goes with the third game posted but not
    // committed. The program starts again on the season.
    (void)crashing.release();
    program = folder.makeProgram();
    program->season.SeasonDb = Database::open(folder.seasonDbPath(QStringLiteral("Replay")));
    program->season.ActiveSeasonName = QStringLiteral("Replay");
    EXPECT_GT(db().scalar("SELECT COUNT(*) FROM PostedRowsJournal").toInteger(), 0);
    UpgradeSeasonDatabase(db()); // as every opening of a season does: the journal's rows are written
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM PostedRowsJournal").toInteger(), 0);
    LoadPitcherRestRows(db(), program->rules);
    EXPECT_EQ(playedGames(), (std::vector<qint32>{games[0], games[1]}));
    EXPECT_EQ(SeasonBookFaults(db(), 2).join('\n').toStdString(), "");

    readLists();
    SeasonRunner again(*program, run);
    again.run();
    ASSERT_EQ(again.endReason(), RunEnd::EndOfList)
        << (again.endMessage() ? again.endMessage()->text.toStdString() : "");
    EXPECT_EQ(again.gamesPlayed(), 3) << "the lost game and the two never played";
    EXPECT_EQ(playedGames(), games);
    EXPECT_EQ(SeasonBookFaults(db(), 5).join('\n').toStdString(), "");
}

} // namespace
} // namespace season_runner_tests
