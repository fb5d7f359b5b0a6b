// A small season played to its end, its post season set up on the tournament window and played
// through the season runner to a champion: the bracket advances series by series and the books
// of the tournament balance.
#include "tourney/windows/frmTourneySetup.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"
#include "game/pregame/ScheduleList.h"
#include "game/record/BoxScoreProof.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "platform/forms/CommandButton.h"
#include "support/ChartRecipes.h"
#include "support/CheckedSeasonRun.h"
#include "support/GameReadyTeam.h"
#include "support/RecordingMainMenu.h"
#include "support/TestDataFolder.h"
#include "tourney/TourneyBracket.h"
#include "tourney/TourneyTeamList.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A four-club season played to its end, and its post season of two best-of-three rounds set up on
// the tournament window.
class PostSeasonRun : public ::testing::TestWithParam<bool> {
protected:
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu mainMenu;

    void setUpPostSeason()
    {
        program->mainMenu = &mainMenu;
        program->app.DataPath = folder.path();
        program->season.SeasonDb = Database::open(folder.addSeason("Replay", true));
        program->season.SeasonDbOpen = true;
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        Database& db = *program->season.SeasonDb;
        std::vector<GameReadyTeam> teams;
        for (const char* id : {"ONE", "TWO", "THR", "FOU"}) {
            teams.push_back(addGameReadyTeam(db, id, QStringLiteral("Club %1").arg(id), {{"ParkID", 3}}));
            giveLeagueAverageCharts(db, id);
        }
        LoadPitcherRestRows(db, program->rules);
        program->game.Roles = ManagerRoles::all(false);
        // Every club meets every other twice, home and away.
        int day = 0;
        for (std::size_t v = 0; v < teams.size(); ++v)
            for (std::size_t h = 0; h < teams.size(); ++h)
                if (v != h)
                    SeasonBuilder(db).addScheduledGame(QDate(1998, 9, 15).addDays(day++ / 2).toString("MM/dd/yyyy"),
                        teams[v].teamIdx, teams[h].teamIdx);
        RebuildTeamVsTeam(db);

        CheckedRunOptions regular;
        regular.runSeed = 5;
        const CheckedRunResult season = PlayCheckedSeason(*program, regular);
        ASSERT_EQ(season.posted, 12) << season.endMessage.toStdString();
        EXPECT_TRUE(season.violations.isEmpty()) << season.violations.join('\n').toStdString();
        EXPECT_TRUE(season.bookFaults.isEmpty()) << season.bookFaults.join('\n').toStdString();

        // The scheduled-games window's offer: a post season two days after the last day.
        program->flags.OpenedFromMainMenu = true;
        program->flags.PostSeasonSetup = true;
        TourneySetupLinks links;
        links.regularSeasonEnd = QDate(1998, 9, 20);
        links.postSeasonStart = QDate(1998, 9, 22);
        QPointer<frmTourneySetup> window = new frmTourneySetup(*program, links);
        window->show();
        window->cmbNbrTeams->setCurrentIndex(1);
        // The clubs by their record, best first, into the pairings 1 v 2 and 3 v 4.
        QStringList seeded;
        for (int slot = 0; slot < 4; ++slot) {
            seeded << window->lstTeams->item(0)->text();
            window->dragFromList(0);
            window->dropOnSlot(slot);
        }
        window->cmbNbrGames[0]->setCurrentIndex(1);
        window->cmbNbrGames[1]->setCurrentIndex(1);
        EXPECT_EQ(window->Calendar->selectedDate(), QDate(1998, 9, 22));
        QTest::mouseClick(window->chkFinish, Qt::LeftButton);
        ASSERT_EQ(folder.fakes.messages->last().text, "Post Season setup is completed.");
        ASSERT_EQ(program->rules.TourneyType, "P");
        EXPECT_EQ(db.scalar("SELECT MIN(GameID) FROM TourneySchedule").toInt64(), 13);

        // The lists a play-to run starts from.
        program->roster.TeamList = readAllTeams(db, -1);
        DiskGameFiles files;
        GetSchedData(program->pregame, db, true, SeasonFolder{folder.path(), QStringLiteral("Replay")}, files,
            QDate(1998, 9, 22));
    }

    Database& db() { return *program->season.SeasonDb; }

    static SeasonRunOptions runOptions()
    {
        SeasonRunOptions run;
        run.runSeed = 9;
        run.finish.SaveStats = true;
        run.today = QDate(1998, 9, 22);
        run.proveGame = FinishedGameFaults;
        return run;
    }
};

// Played as the window plays it (the lists read again after each game) and as the quick-play tool
// does (its own list, postings in batches): a decided series' last games are not played, and the
// final is played by the clubs its series sent on.
TEST_P(PostSeasonRun, AFinishedSeasonsPostSeasonIsPlayedToAChampion)
{
    const bool asTheToolRuns = GetParam();
    setUpPostSeason();
    if (HasFatalFailure())
        return;
    Database& db = this->db();
    SeasonRunOptions run = runOptions();
    if (asTheToolRuns) {
        run.rereadLists = false;
        run.postingBatch = 200;
    }
    SeasonRunner runner(*program, run);
    QStringList faults;
    int played = 0;
    runner.run([&](const PlayedGame& game) {
        ++played;
        EXPECT_TRUE(game.posted) << game.GameID;
        faults << game.faults;
    });
    EXPECT_EQ(runner.endReason(), RunEnd::EndOfList);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_GE(played, 4);
    EXPECT_LE(played, 6);

    // Every game played or not needed; one win and one loss a game; the champion won the final.
    EXPECT_EQ(
        db.scalar("SELECT COUNT(*) FROM TourneySchedule WHERE Played = 0 AND GameNotNeeded = false").toInt64(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TourneySchedule WHERE Played <> 0").toInt64(), played);
    EXPECT_EQ(db.scalar("SELECT SUM(W) FROM TourneyTeams").toInt64(), played);
    EXPECT_EQ(db.scalar("SELECT SUM(L) FROM TourneyTeams").toInt64(), played);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TourneyTeams WHERE Round1W = 2").toInt64(), 2);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TourneyTeams WHERE Round2W = 2").toInt64(), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TourneyTeams WHERE Round2W + Round2L > 0 AND Round1W < 2").toInt64(), 0);
    const QString champion = db.scalar("SELECT fullName FROM TourneyTeams WHERE Round2W = 2").toText();

    // The results screen: the final between the two round winners, the champion's series text.
    program->flags.OpenedFromMainMenu = true;
    QPointer<frmTourneySetup> window = new frmTourneySetup(*program, {});
    window->show();
    EXPECT_TRUE(window->resultsView());
    const BracketModel& bracket = window->shownBracket();
    QStringList finalists{bracket.round2[0], bracket.round2[1]};
    EXPECT_TRUE(finalists.contains(champion)) << champion.toStdString();
    for (const QString& finalist : finalists)
        EXPECT_EQ(db.scalar("SELECT Round1W FROM TourneyTeams WHERE fullName = ?", {finalist}).toInt64(), 2);
    EXPECT_TRUE(bracket.round2Series[0].contains("Win")) << bracket.round2Series[0].toStdString();
    EXPECT_EQ(window->lblRound2Series[0]->text(), bracket.round2Series[0]);
    delete window.data();
}

// A play-to run through a first-round game its series no longer needs ends there: the final is
// left to be played.
TEST_P(PostSeasonRun, ARunThroughAGameItsSeriesNoLongerNeedsEndsThere)
{
    setUpPostSeason();
    if (HasFatalFailure())
        return;
    SeasonRunOptions run = runOptions();
    if (GetParam()) {
        run.rereadLists = false;
        run.postingBatch = 200;
    }
    // The last game of series 1, which these throws decide in two.
    run.lastGameID = std::int32_t(db().scalar("SELECT MAX(GameID) FROM TourneySchedule WHERE SeriesNbr = 1").toInt64());
    SeasonRunner runner(*program, run);
    int played = 0;
    runner.run([&](const PlayedGame&) { ++played; });
    ASSERT_EQ(db().scalar("SELECT GameNotNeeded FROM TourneySchedule WHERE GameID = ?", {run.lastGameID}).toInt64(), 1);
    EXPECT_EQ(runner.endReason(), RunEnd::LastGamePlayed);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM TourneySchedule WHERE TourneyRound = 2 AND Played <> 0").toInt64(), 0);
    EXPECT_GE(played, 2);
}

INSTANTIATE_TEST_SUITE_P(, PostSeasonRun, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& run) { return run.param ? "AsTheToolRuns" : "AsTheWindowRuns"; });

// A double-elimination tournament of `teams` game-ready clubs and one-game series, set up on the
// window from 29 December 1998 and played through the season runner.
struct DoubleElimination {
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu mainMenu;
    int played = 0;
    QStringList faults;

    explicit DoubleElimination(int teams)
    {
        program->mainMenu = &mainMenu;
        program->app.DataPath = folder.path();
        program->season.SeasonDb = Database::open(folder.addSeason("Cup", true));
        program->season.SeasonDbOpen = true;
        program->season.ActiveSeasonName = QStringLiteral("Cup");
        program->rules.TourneyType = QStringLiteral(" ");
        for (int n = 1; n <= teams; ++n) {
            const QString id = QStringLiteral("C0%1").arg(n);
            addGameReadyTeam(db(), id, QStringLiteral("Club %1").arg(n), {{"ParkID", 3}});
            giveLeagueAverageCharts(db(), id);
        }
        LoadPitcherRestRows(db(), program->rules);
        program->game.Roles = ManagerRoles::all(false);

        QPointer<frmTourneySetup> window = new frmTourneySetup(*program, {.returnToOpener = [] {}});
        window->show();
        window->cmbNbrTeams->setCurrentIndex(window->cmbNbrTeams->findData(teams));
        window->chkDoubleElimination->setChecked(true);
        for (int slot = 0; slot < teams; ++slot) {
            window->dragFromList(0);
            window->dropOnSlot(slot);
        }
        for (QComboBox* games : window->cmbNbrGames)
            games->setCurrentIndex(0);
        window->Calendar->setSelectedDate(QDate(1998, 12, 29));
        QTest::mouseClick(window->chkFinish, Qt::LeftButton);
        EXPECT_EQ(folder.fakes.messages->last().text, "Tournament setup is completed.");
        EXPECT_EQ(program->rules.TourneyType, "D");
        delete window.data();
    }

    Database& db() { return *program->season.SeasonDb; }

    RunEnd play()
    {
        program->roster.TeamList = readAllTeams(db(), -1);
        DiskGameFiles files;
        GetSchedData(program->pregame, db(), true, SeasonFolder{folder.path(), QStringLiteral("Cup")}, files,
            QDate(1998, 12, 29));
        SeasonRunOptions run;
        run.runSeed = 3;
        run.finish.SaveStats = true;
        run.today = QDate(1998, 12, 29);
        run.proveGame = FinishedGameFaults;
        SeasonRunner runner(*program, run);
        runner.run([&](const PlayedGame& game) {
            ++played;
            faults << game.faults;
        });
        return runner.endReason();
    }

    qint64 winnerOf(int series)
    {
        return db()
            .scalar("SELECT CASE WHEN VisitorScore > HomeScore THEN VisitorTeamIndex ELSE HomeTeamIndex END "
                    "FROM TourneySchedule WHERE SeriesNbr = ?",
                {series})
            .toInt64();
    }
};

TEST(PostSeasonPlayed, AFourTeamDoubleEliminationTournamentIsPlayedAcrossTheYearEndToAChampion)
{
    DoubleElimination cup(4);
    EXPECT_EQ(cup.play(), RunEnd::EndOfList);
    EXPECT_TRUE(cup.faults.isEmpty()) << cup.faults.join('\n').toStdString();
    Database& db = cup.db();
    // Six one-game series, the final in the new year between the winners of 4 and 5.
    EXPECT_EQ(cup.played, 6);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TourneySchedule WHERE Played = 0").toInt64(), 0);
    EXPECT_EQ(db.scalar("SELECT SUM(W) FROM TourneyTeams").toInt64(), 6);
    EXPECT_EQ(db.scalar("SELECT SUM(L) FROM TourneyTeams").toInt64(), 6);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TourneyTeams WHERE Round3W = 1").toInt64(), 1);
    EXPECT_EQ(db.scalar("SELECT VisitorTeamIndex + HomeTeamIndex FROM TourneySchedule WHERE SeriesNbr = 6").toInt64(),
        cup.winnerOf(4) + cup.winnerOf(5));
    EXPECT_EQ(db.scalar("SELECT GameDate FROM TourneySchedule WHERE SeriesNbr = 6").toText().right(4), "1999");

    cup.program->flags.OpenedFromMainMenu = true;
    QPointer<frmTourneySetup> window = new frmTourneySetup(*cup.program, {});
    window->show();
    const BracketModel& bracket = window->shownBracket();
    const QString champion = db.scalar("SELECT fullName FROM TourneyTeams WHERE Round3W = 1").toText();
    EXPECT_TRUE(bracket.round3Series[0].contains("Win")) << bracket.round3Series[0].toStdString();
    EXPECT_TRUE(window->lblRound3[0]->text() == champion || window->lblRound3[1]->text() == champion)
        << champion.toStdString();
    delete window.data();
}

// Two series of the losers' bracket share its third round: a team that wins the first starts the
// second with none of its wins, so the second is decided and the final gets both its teams.
TEST(PostSeasonPlayed, AnEightTeamDoubleEliminationTournamentReachesItsFinal)
{
    DoubleElimination cup(8);
    EXPECT_EQ(cup.play(), RunEnd::EndOfList);
    EXPECT_TRUE(cup.faults.isEmpty()) << cup.faults.join('\n').toStdString();
    Database& db = cup.db();
    EXPECT_EQ(cup.played, 14);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TourneySchedule WHERE Played = 0").toInt64(), 0);
    EXPECT_EQ(db.scalar("SELECT SUM(W) FROM TourneyTeams").toInt64(), 14);
    EXPECT_EQ(db.scalar("SELECT SUM(L) FROM TourneyTeams").toInt64(), 14);
    const qint64 finalSeries = db.scalar("SELECT MAX(SeriesNbr) FROM TourneySchedule").toInt64();
    EXPECT_NE(
        db.scalar("SELECT VisitorTeamIndex FROM TourneySchedule WHERE SeriesNbr = ?", {finalSeries}).toInt64(), 0);
    EXPECT_NE(db.scalar("SELECT HomeTeamIndex FROM TourneySchedule WHERE SeriesNbr = ?", {finalSeries}).toInt64(), 0);

    // Every series shows as decided 1-0 and every slot holds a team: the series of the shared
    // round are read from their own games, and a team that wins both keeps both.
    TourneyTeamList list;
    LoadTourneyTeams(db, "D", list);
    BracketModel bracket = tourneyBracket(list, 8, true, true);
    ASSERT_EQ(showSeriesStatus(db, bracket), 0);
    QStringList labels;
    QStringList places;
    const auto add = [](QStringList& to, const auto& column) {
        for (const QString& text : column)
            if (!text.isEmpty())
                to << text;
    };
    add(labels, bracket.round1Series);
    add(labels, bracket.round2Series);
    add(labels, bracket.round3Series);
    add(labels, bracket.round4Series);
    EXPECT_EQ(labels.size(), 14) << labels.join(" | ").toStdString();
    for (const QString& label : labels)
        EXPECT_TRUE(label.contains("Win 1 Game") && label.endsWith("1-0")) << label.toStdString();
    add(places, bracket.teams);
    add(places, bracket.round2);
    add(places, bracket.round3);
    add(places, bracket.round4);
    for (const QString& text : places)
        EXPECT_FALSE(text.startsWith("Winner Series") || text.startsWith("Loser Series")) << text.toStdString();
}

} // namespace
