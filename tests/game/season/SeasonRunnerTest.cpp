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
#include "data/UnwrittenJournal.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"
#include "platform/db/DbError.h"
#include "platform/db/FlushToDisk.h"
#include "platform/db/FreeDiskSpace.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>

#include <cerrno>
#include <new>
#include <system_error>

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

    // What the end of a run tells when the disk fills at its second game's result file (the test's
    // trigger refusing the season's writes as a full disk would).
    QString toldWhenTheSecondGamesFileFills(SeasonRunner& runner)
    {
        if (!runner.playNext()) {
            ADD_FAILURE() << "the first game was not played";
            return {};
        }
        setFreeDiskSpaceForTests(100);
        try {
            runner.playNext();
        } catch (const DbError& error) {
            setFreeDiskSpaceForTests(std::nullopt);
            return error.message();
        }
        setFreeDiskSpaceForTests(std::nullopt);
        ADD_FAILURE() << "the run's end wrote everything";
        return {};
    }

    SeasonRunOptions batchOfThreeWithBoxScores()
    {
        SeasonRunOptions run = options(0);
        run.postingBatch = 3;
        run.rereadLists = false;
        run.finish.SaveBoxScore = true;
        run.finish.Format = QStringLiteral("T");
        return run;
    }

    // Batches of two games, each writing its box score and score sheet as text.
    SeasonRunOptions batchOfTwoWithResultFiles()
    {
        SeasonRunOptions run = options(0);
        run.postingBatch = 2;
        run.rereadLists = false;
        run.finish.SaveBoxScore = run.finish.SaveScoreSheet = true;
        run.finish.Format = QStringLiteral("T");
        return run;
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

// A computer manager's row that cannot be read leaves the side's tendencies as they were, and the
// game stops at the first choice a person would have to make: the stop tells the data error too.
TEST_F(PlayToRun, AGameStoppedAfterAManagersRowCouldNotBeReadTellsThatToo)
{
    const qint32 last = addGame("05/10/1985", visitors, home);
    readLists();
    db().execute("UPDATE ComputerManager SET BaseStealing = 'xyz' WHERE teamID = ?", {home.teamId});

    SeasonRunner runner(*program, options(last));
    runner.run();
    ASSERT_EQ(runner.endReason(), RunEnd::GameStopped);
    ASSERT_TRUE(runner.endMessage());
    const QString told = runner.endMessage()->text;
    EXPECT_TRUE(told.contains("stopped: unattended play asked:")) << told.toStdString();
    EXPECT_TRUE(told.contains("\nBefore it, its set-up told: Computer Manager data error - contact Tarquel"))
        << told.toStdString();
    EXPECT_EQ(told.count("Computer Manager data error"), 1) << "told once, as each of its readings told it";
}

// A game that runs out of memory (a low `ulimit -v`) stops the run, saying so in words: the
// allocation's own text, "std::bad_alloc", told the person nothing. Nothing of it is posted.
TEST_F(PlayToRun, AGameThatRunsOutOfMemoryStopsTheRunSayingSo)
{
    const qint32 last = addGame("05/10/1985", visitors, home);
    readLists();
    SeasonRunOptions run = options(last);
    run.seams = [](std::uint64_t) -> GameSeams { throw std::bad_alloc(); };

    SeasonRunner runner(*program, run);
    runner.run();
    ASSERT_EQ(runner.endReason(), RunEnd::GameStopped);
    ASSERT_TRUE(runner.endMessage());
    const QString told = runner.endMessage()->text;
    EXPECT_TRUE(told.contains(QStringLiteral("Game %1 (seed ").arg(last))) << told.toStdString();
    EXPECT_TRUE(told.contains(") stopped: the program ran out of memory")) << told.toStdString();
    EXPECT_FALSE(told.contains("bad_alloc")) << told.toStdString();
    EXPECT_TRUE(playedGames().empty());
}

TEST_F(PlayToRun, ALeagueWithoutTheEraItsRulesUseEndsTheRunBeforeItsGame)
{
    const struct {
        const char* name;
        qint16 yearEffects;
        qint32 defChartEra;
        const char* message;
    } cases[] = {
        {"year effects", -1, -1, "Must define Year Effect for league."},
        {"defensive eras", 0, 1, "Must define Defensive Era for league."},
    };
    const qint32 last = addGame("05/10/1985", visitors, home);
    readLists();
    db().execute("UPDATE Leagues SET EraID = 0");
    for (const auto& c : cases) {
        program->rules.UseYearEffects = c.yearEffects;
        program->rules.DefChartEraID = c.defChartEra;
        SeasonRunner runner(*program, options(last));
        runner.run();
        EXPECT_EQ(runner.endReason(), RunEnd::SetupRefused) << c.name;
        ASSERT_TRUE(runner.endMessage()) << c.name;
        EXPECT_TRUE(runner.endMessage()->text.startsWith(QLatin1String(c.message)))
            << c.name << ": " << runner.endMessage()->text.toStdString();
        EXPECT_EQ(runner.gamesPlayed(), 0) << c.name;
        EXPECT_TRUE(playedGames().empty()) << c.name;
    }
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

// A commit journals only the clubs whose rows changed since the last one; a club that does not
// play in a batch still has its pitchers' rest counted down when a club has no rested starter.
// The rows a crashed run's journal writes at the next opening are those a run ended at its last
// commit writes.
TEST_F(PlayToRun, ACrashedRunsJournalWritesTheRowsOfARunEndedAtItsLastCommit)
{
    std::vector<qint32> games{addGame("05/10/1985", visitors, home)};
    for (const char* date : {"05/11/1985", "05/12/1985", "05/13/1985", "05/14/1985"})
        games.push_back(addGame(date, third, home));
    // No home pitcher is rested: each home game's set-up counts every club's rest down.
    db().execute("UPDATE ZOLTPitchers SET PitcherRestDays = 30, PitchedOnDay = 129 WHERE teamID = ?", {home.teamId});
    readLists();
    SeasonRunOptions run = options(0);
    run.postingBatch = 2;
    run.rereadLists = false;
    const QString original = db().path();
    const auto rows = [this] {
        QStringList all;
        for (const char* table : {"ZOLTBatters", "ZOLTPitchers", "FieldingStats", "ZOLTTeams"})
            for (Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
                 !rs.eof(); rs.moveNext()) {
                QStringList row{QLatin1String(table)};
                for (int i = 0; i < rs.fieldCount(); ++i)
                    row << rs.field(i).toText();
                all << row.join('|');
            }
        return all.join('\n').toStdString();
    };
    const auto openCopy = [&](const char* name) {
        const QString copy = original + QLatin1String(name);
        Database::open(original)->execute("VACUUM INTO ?", {copy});
        program->season.SeasonDb = Database::open(copy);
        program->season.KeptRows.reset();
        readLists();
        return copy;
    };

    openCopy(".ended");
    SeasonRunOptions ended = run;
    ended.lastGameID = games[3];
    SeasonRunner endedRun(*program, ended);
    endedRun.run();
    ASSERT_EQ(endedRun.endReason(), RunEnd::LastGamePlayed);
    const std::string expected = rows();

    const QString crashed = openCopy(".crashed");
    auto crashing = std::make_unique<SeasonRunner>(*program, run);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(crashing->playNext());
    (void)crashing.release(); // the fifth game posted but not committed
    program = folder.makeProgram();
    program->season.SeasonDb = Database::open(crashed);
    UpgradeSeasonDatabase(db());
    EXPECT_EQ(playedGames(), (std::vector<qint32>{games[0], games[1], games[2], games[3]}));
    EXPECT_EQ(rows(), expected);
}

// A disk that fills during a run (the space it reports running out): the run stops at the first
// game whose result files it cannot write and names each with why. Its game is posted whole, its
// schedule row naming no file, whether the run posts each game at once or in batches; the games
// before keep their files, and no half-written file is left.
TEST_F(PlayToRun, AResultFileThatCannotBeWrittenStopsTheRunAfterItsGame)
{
    std::vector<qint32> games;
    for (const char* date : {"05/10/1985", "05/11/1985", "05/12/1985", "05/13/1985"})
        games.push_back(addGame(date, visitors, home));
    readLists();
    const QString original = db().path();
    const QString results = program->app.DataPath + "/DATA08/Replay/Game Results";
    for (int batch : {1, 3}) {
        SCOPED_TRACE(batch);
        const QString copy = original + QStringLiteral(".batch%1").arg(batch);
        Database::open(original)->execute("VACUUM INTO ?", {copy});
        program->season.SeasonDb = Database::open(copy);
        program->season.KeptRows.reset();
        program->gameOver = GameOver{};
        QDir(results).removeRecursively();
        readLists();
        SeasonRunOptions run = options(0);
        run.postingBatch = batch;
        run.finish.SaveBoxScore = run.finish.SaveScoreSheet = true;
        run.finish.Format = QStringLiteral("T");
        SeasonRunner runner(*program, run);
        ASSERT_TRUE(runner.playNext());
        setFreeDiskSpaceForTests(100);
        const std::optional<PlayedGame> second = runner.playNext();
        setFreeDiskSpaceForTests(std::nullopt);
        ASSERT_TRUE(second);
        EXPECT_TRUE(second->posted);
        EXPECT_TRUE(runner.ended());
        EXPECT_EQ(runner.endReason(), RunEnd::FilesNotWritten);
        EXPECT_EQ(runner.gamesPlayed(), 2);
        ASSERT_TRUE(runner.endMessage());
        const QString told = runner.endMessage()->text;
        EXPECT_TRUE(told.contains(QStringLiteral("game %1 (VIS at HOM, 05/11/1985)").arg(games[1])))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromStdString(std::generic_category().message(ENOSPC))))
            << told.toStdString();
        // Neither file fits: both are named, in one message.
        EXPECT_TRUE(told.contains(QStringLiteral("2 result files of game %1").arg(games[1]))) << told.toStdString();
        for (const char* file : {"ScoreSheetVIS@HOM", "BoxScoreVIS@HOM"})
            EXPECT_TRUE(told.contains(
                QDir::toNativeSeparators(results + QStringLiteral("/%1%2.txt: ").arg(file).arg(games[1]))))
                << told.toStdString();
        EXPECT_TRUE(told.contains("The game is posted")) << told.toStdString();
        EXPECT_FALSE(runner.playNext()) << "no game after it";

        EXPECT_EQ(playedGames(), (std::vector<qint32>{games[0], games[1]}));
        const auto named = [&](qint32 gameId) {
            return db()
                .scalar("SELECT IFNULL(ResultsFile1, '') || IFNULL(ResultsFile2, '') FROM Schedule "
                        "WHERE GameID = ?",
                    {gameId})
                .toText();
        };
        EXPECT_FALSE(named(games[0]).isEmpty());
        EXPECT_EQ(named(games[1]), QString());
        EXPECT_EQ(QDir(results).entryList(QDir::Files | QDir::Hidden).size(), 2) << "the first game's two files";
        EXPECT_EQ(SeasonBookFaults(db(), 2).join('\n').toStdString(), "");
    }
}

// A full disk stops the run at a result file, then refuses the players' rows at the run's end:
// both are told, the games stay posted, the game's roles are the person's again, and the rows are
// written when the season is next opened.
TEST_F(PlayToRun, RowsThatCannotBeWrittenAtTheRunsEndAreToldAfterTheFileAndWrittenAtTheNextOpening)
{
    std::vector<qint32> games;
    for (const char* date : {"05/10/1985", "05/11/1985"})
        games.push_back(addGame(date, visitors, home));
    readLists();
    const ManagerRoles before = ManagerRoles::all(false);
    program->game.Roles = before;
    db().execute("CREATE TRIGGER full BEFORE UPDATE ON ZOLTBatters BEGIN SELECT RAISE(ABORT, 'the disk is full'); "
                 "END");
    SeasonRunner runner(*program, batchOfThreeWithBoxScores());
    const QString told = toldWhenTheSecondGamesFileFills(runner);
    EXPECT_TRUE(told.contains(QStringLiteral("game %1 (VIS at HOM, 05/11/1985)").arg(games[1]))) << told.toStdString();
    EXPECT_TRUE(told.contains("The games played are posted, but their players' season rows could not be "
                              "written now; they are written when the season is next opened. the disk is full"))
        << told.toStdString();
    EXPECT_EQ(runner.endReason(), RunEnd::FilesNotWritten);
    EXPECT_EQ(program->game.Roles, before);
    EXPECT_FALSE(program->pregame.PlayToActive);
    EXPECT_EQ(playedGames(), games);

    db().execute("DROP TRIGGER full");
    EXPECT_FALSE(WriteLeftJournalRows(db()).blocksPlay());
    EXPECT_EQ(SeasonBookFaults(db(), 2).join('\n').toStdString(), "");
}

// A batch whose commit fails (here at the journal of its rows, as a full disk fails it): none of
// its games is posted, and the failure says so.
TEST_F(PlayToRun, ABatchThatCannotBeCommittedSaysItsGamesWereNotPosted)
{
    for (const char* date : {"05/10/1985", "05/11/1985", "05/12/1985"})
        addGame(date, visitors, home);
    readLists();
    db().execute("CREATE TRIGGER full BEFORE INSERT ON PostedRowsJournal BEGIN SELECT RAISE(ABORT, 'the disk is "
                 "full'); END");
    SeasonRunOptions run = options(0);
    run.postingBatch = 2;
    run.rereadLists = false;
    SeasonRunner runner(*program, run);
    ASSERT_TRUE(runner.playNext());
    try {
        runner.playNext();
        FAIL() << "the batch was committed";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.message().startsWith(
            "The last 2 games played were not posted; they are played again at the next run. No game of this run "
            "was posted before them. the disk is full"))
            << error.message().toStdString();
    }
    EXPECT_TRUE(playedGames().empty());
    EXPECT_EQ(SeasonBookFaults(db(), 0).join('\n').toStdString(), "");
}

// The disk fills at the second batch's commit: the first batch's games stay posted, and the
// failure says how many they are besides the games it lost. The lost games' result files go with
// them, so that no box score tells of a game the season does not hold; the posted games keep theirs.
TEST_F(PlayToRun, ABatchThatCannotBeCommittedSaysHowManyGamesTheEarlierBatchesPosted)
{
    std::vector<qint32> games;
    for (const char* date : {"05/10/1985", "05/11/1985", "05/12/1985", "05/13/1985"})
        games.push_back(addGame(date, visitors, home));
    readLists();
    db().execute("CREATE TRIGGER full BEFORE INSERT ON PostedRowsJournal WHEN (SELECT COUNT(*) FROM Schedule WHERE "
                 "Played) > 2 BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    SeasonRunner runner(*program, batchOfTwoWithResultFiles());
    ASSERT_TRUE(runner.playNext());
    ASSERT_TRUE(runner.playNext());
    ASSERT_TRUE(runner.playNext());
    try {
        runner.playNext();
        FAIL() << "the second batch was committed";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.message().startsWith(
            "The last 2 games played were not posted; they are played again at the next run. The 2 games posted "
            "before them in this run stay posted. the disk is full"))
            << error.message().toStdString();
    }
    EXPECT_EQ(playedGames(), (std::vector<qint32>{games[0], games[1]}));
    QStringList expected;
    for (qint32 game : {games[0], games[1]})
        expected << QStringLiteral("BoxScoreVIS@HOM%1.txt").arg(game)
                 << QStringLiteral("ScoreSheetVIS@HOM%1.txt").arg(game);
    expected.sort();
    EXPECT_EQ(QDir(program->app.DataPath + "/DATA08/Replay/Game Results")
                  .entryList({"*.txt"}, QDir::Files | QDir::Hidden, QDir::Name)
                  .join(' ')
                  .toStdString(),
        expected.join(' ').toStdString());
    db().execute("DROP TRIGGER full");
    EXPECT_EQ(SeasonBookFaults(db(), 2).join('\n').toStdString(), "");
}

// A lost batch's result file that cannot be removed (here a folder has taken its name) stays, and
// the failure names it as a stats reset names the files it leaves.
TEST_F(PlayToRun, ALostBatchsResultFileThatCannotBeRemovedIsNamed)
{
    std::vector<qint32> games;
    for (const char* date : {"05/10/1985", "05/11/1985", "05/12/1985"})
        games.push_back(addGame(date, visitors, home));
    readLists();
    db().execute("CREATE TRIGGER full BEFORE INSERT ON PostedRowsJournal BEGIN SELECT RAISE(ABORT, 'the disk is "
                 "full'); END");
    SeasonRunner runner(*program, batchOfTwoWithResultFiles());
    ASSERT_TRUE(runner.playNext());
    const QDir results(program->app.DataPath + "/DATA08/Replay/Game Results");
    const QString stuck = results.filePath(QStringLiteral("BoxScoreVIS@HOM%1.txt").arg(games[0]));
    ASSERT_TRUE(QFile::remove(stuck));
    ASSERT_TRUE(QDir().mkpath(stuck + "/inside"));
    try {
        runner.playNext();
        FAIL() << "the batch was committed";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.message().startsWith("The last 2 games played were not posted;"))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().endsWith(
            QStringLiteral("]\nThese game result files could not be removed:\n%1\nRemove them before playing the "
                           "games again.")
                .arg(QDir::toNativeSeparators(stuck))))
            << error.message().toStdString();
    }
    EXPECT_EQ(results.entryList({"*.txt"}, QDir::Files | QDir::Hidden).join(' ').toStdString(), "");
}

// A batch's commit names its games' result files in the season: they reach the disk before it,
// with the folder that names them, so that a power cut after the commit finds them whole.
TEST_F(PlayToRun, ABatchsResultFilesReachTheDiskBeforeItsCommit)
{
    std::vector<qint32> games;
    for (const char* date : {"05/10/1985", "05/11/1985", "05/12/1985"})
        games.push_back(addGame(date, visitors, home));
    readLists();
    const QString seasonPath = folder.seasonDbPath(QStringLiteral("Replay"));
    const QDir results(program->app.DataPath + "/DATA08/Replay/Game Results");
    QMap<QString, qint64> committedAtFlush; // the games the season held on the disk as each path was flushed
    watchFlushesForTests([&](const QString& path) {
        committedAtFlush[QFileInfo(path).fileName()]
            = Database::open(seasonPath)->scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toInteger();
    });
    const auto unwatched = qScopeGuard([] { watchFlushesForTests({}); });

    SeasonRunner runner(*program, batchOfTwoWithResultFiles());
    runner.run();
    ASSERT_EQ(runner.endReason(), RunEnd::EndOfList);

    const QStringList written = results.entryList({"*.txt"}, QDir::Files);
    ASSERT_EQ(written.size(), 6) << written.join(' ').toStdString();
    for (const QString& name : written) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(committedAtFlush.contains(name));
        // The first batch's two games before its commit, the last game before the run's end commits it.
        EXPECT_EQ(committedAtFlush[name], name.endsWith(QStringLiteral("@HOM%1.txt").arg(games[2])) ? 2 : 0);
    }
    EXPECT_TRUE(committedAtFlush.contains(QStringLiteral("Game Results")));
}

// The run's last batch, of one game, cannot be committed: the failure speaks of it in the singular.
TEST_F(PlayToRun, ABatchOfOneGameThatCannotBeCommittedSaysSoInTheSingular)
{
    for (const char* date : {"05/10/1985", "05/11/1985", "05/12/1985"})
        addGame(date, visitors, home);
    readLists();
    db().execute("CREATE TRIGGER full BEFORE INSERT ON PostedRowsJournal WHEN (SELECT COUNT(*) FROM Schedule WHERE "
                 "Played) > 2 BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    SeasonRunOptions run = options(0);
    run.postingBatch = 2;
    run.rereadLists = false;
    SeasonRunner runner(*program, run);
    try {
        while (runner.playNext()) { }
        FAIL() << "the last batch was committed";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.message().startsWith(
            "The last game played was not posted; it is played again at the next run. The 2 games posted before it "
            "in this run stay posted. the disk is full"))
            << error.message().toStdString();
    }
}

// A result file stops a batched run whose batch then cannot be committed: the game is not said to
// be posted, and the batch's failure says that none of its games is.
TEST_F(PlayToRun, AResultFileThatStopsABatchThatCannotBeCommittedDoesNotCallItsGamePosted)
{
    for (const char* date : {"05/10/1985", "05/11/1985", "05/12/1985"})
        addGame(date, visitors, home);
    readLists();
    db().execute("CREATE TRIGGER full BEFORE INSERT ON PostedRowsJournal BEGIN SELECT RAISE(ABORT, 'the disk is "
                 "full'); END");
    SeasonRunner runner(*program, batchOfThreeWithBoxScores());
    const QString told = toldWhenTheSecondGamesFileFills(runner);
    EXPECT_TRUE(told.contains("could not be written, and the run stopped there")) << told.toStdString();
    EXPECT_FALSE(told.contains("The game is posted")) << told.toStdString();
    EXPECT_TRUE(told.contains("The last 2 games played were not posted; they are played again at the next run."))
        << told.toStdString();
    EXPECT_EQ(runner.endReason(), RunEnd::FilesNotWritten);
    EXPECT_TRUE(playedGames().empty());
    EXPECT_EQ(SeasonBookFaults(db(), 0).join('\n').toStdString(), "");
}

} // namespace
} // namespace season_runner_tests
