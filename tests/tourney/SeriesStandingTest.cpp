// A tournament series as its games tell it: the game screen's caption going into a game and the
// box score written after it carry the series' standing and its round.
#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamList.h"
#include "game/pregame/ScheduleList.h"
#include "game/seams/GameFiles.h"
#include "game/seams/GameRandom.h"
#include "game/season/SeasonRunner.h"
#include "game/windows/frmGame.h"
#include "platform/sys/TextFiles.h"
#include "program/Program.h"
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "tourney/TourneyService.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Two game-ready clubs in a best-of-3 final from 1 October 1985.
class SeriesStanding : public ::testing::Test {
protected:
    void SetUp() override
    {
        program().season.ActiveSeasonName = QStringLiteral("Replay");
        program().season.SeasonDbOpen = true;
        LoadPitcherRestRows(db(), program().rules);
        db().execute("UPDATE ZOLTTeams SET ParkID = 3"); // either club may be at home
        FinishChoices choices;
        choices.bracketTeams = 2;
        choices.roundGames = {3, 0, 0, 0};
        choices.firstRoundDate = QDate(1985, 10, 1);
        choices.slotTeams[0] = fixture.visitors.teamIdx;
        choices.slotTeams[1] = fixture.home.teamIdx;
        TourneyService service(db(), program().rules, resultsFolder());
        ASSERT_TRUE(service.finish(choices).done);
        program().roster.TeamList = readAllTeams(db(), -1);
    }

    Program& program() { return fixture.program(); }
    Database& db() { return *program().season.SeasonDb; }
    QString resultsFolder() { return fixture.folder().path() + QStringLiteral("/DATA08/Replay/Game Results"); }

    void listGames()
    {
        DiskGameFiles files;
        GetSchedData(program().pregame, db(), true, SeasonFolder{fixture.folder().path(), QStringLiteral("Replay")},
            files, QDate(1985, 10, 1));
    }

    // Plays the series' games up to `lastGameID` (0: all) with an HTML box score each; `played`
    // hears each game after its posting.
    void play(std::int32_t lastGameID, const std::function<void(const PlayedGame&)>& played)
    {
        listGames();
        program().game.Roles = ManagerRoles::all(false);
        SeasonRunOptions run;
        run.lastGameID = lastGameID;
        run.runSeed = 4;
        run.finish.SaveStats = true;
        run.finish.SaveBoxScore = true;
        run.finish.Format = QStringLiteral("H");
        run.today = QDate(1985, 10, 1);
        SeasonRunner runner(program(), run);
        runner.run(played);
    }

    // The standing after the games played so far, counted here from the schedule's scores.
    QString standingAfter(std::int32_t gameID)
    {
        std::map<qint64, int> wins;
        Recordset games
            = db().openRecordset("SELECT VisitorTeamIndex, HomeTeamIndex, VisitorScore, HomeScore FROM TourneySchedule "
                                 "WHERE Played <> 0 AND GameID <= ?",
                {gameID});
        for (; !games.eof(); games.moveNext())
            ++wins[games.field(2).toInteger() > games.field(3).toInteger() ? games.field(0).toInt64()
                                                                           : games.field(1).toInt64()];
        const int vis = wins[fixture.visitors.teamIdx];
        const int hom = wins[fixture.home.teamIdx];
        const QString leader = vis > hom ? fixture.visitors.teamId : fixture.home.teamId;
        const QString score = QStringLiteral("%1-%2").arg(std::max(vis, hom)).arg(std::min(vis, hom));
        if (vis == hom)
            return QStringLiteral("Best of 3 Series tied ") + score + QStringLiteral(" (Finals)");
        const QString verb = std::max(vis, hom) == 2 ? QStringLiteral(" Win") : QStringLiteral(" lead");
        return shortName(leader) + verb + QStringLiteral(" Best of 3 Series ") + score + QStringLiteral(" (Finals)");
    }
    QString shortName(const QString& teamId)
    {
        return db().scalar("SELECT shortName FROM TourneyTeams WHERE teamID = ?", {teamId}).toText();
    }

    // Opens the game screen on `game` as the pre-game windows set it up and gives what its caption
    // says after the teams and their records.
    QString captionGoingInto(const ScheduleListEntry& game)
    {
        PreGame& pregame = program().pregame;
        pregame.CurrentGameID = game.GameID;
        pregame.GameDate = game.GameDate;
        pregame.Series = {game.TourneyRound, game.NbrOfRounds, game.GamesNeededToWin, game.SeriesNbr,
            game.AdvanceToSeriesNbr, game.AdvanceToSeriesNbrL, game.LosersBracket};
        program().game.Modes = {}; // as a game chosen on the pre-game window after a Play Thru
        const bool visitorsAway = game.VisitorTeamIndex == fixture.visitors.teamIdx;
        program().game.Visitor.TeamIdx = visitorsAway ? fixture.visitors.teamIdx : fixture.home.teamIdx;
        program().game.Home.TeamIdx = visitorsAway ? fixture.home.teamIdx : fixture.visitors.teamIdx;
        FakeGameSeams fakes;
        GameSeams seams = FakeGameSeams::make(fakes);
        seams.random = std::make_unique<SeededGameRandom>(game.GameID);
        QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), std::move(seams));
        if (!screen)
            return QStringLiteral("no game screen");
        const QString caption = screen->windowTitle();
        delete screen.data();
        const int series = caption.indexOf(QStringLiteral(")   "));
        return series < 0 ? caption : caption.mid(series + 4);
    }

    FixtureGame fixture;
};

TEST_F(SeriesStanding, TheCaptionGoingIntoAGameAndEachBoxScoreAfterItTellTheStanding)
{
    listGames();
    ASSERT_GE(program().pregame.ListedGameCount(), 2);
    const ScheduleListEntry first = program().pregame.ScheduleList[0];
    const ScheduleListEntry second = program().pregame.ScheduleList[1];
    EXPECT_EQ(captionGoingInto(first), "Game 1 of a Best of 3 Series  (Finals)");

    // Each box score's title ends with the standing that its game made.
    int played = 0;
    const auto checkBoxScore = [&](const PlayedGame& game) {
        ++played;
        ASSERT_TRUE(game.posted);
        const QString expected = standingAfter(game.GameID);
        EXPECT_EQ(program().pregame.SeriesStatusText, expected);
        const QString file
            = db().scalar("SELECT ResultsFile1 FROM TourneySchedule WHERE GameID = ?", {game.GameID}).toText();
        const std::optional<QString> page = readTextFile(QDir(resultsFolder()).filePath(file));
        ASSERT_TRUE(page) << file.toStdString();
        const QString date
            = db().scalar("SELECT GameDate FROM TourneySchedule WHERE GameID = ?", {game.GameID}).toText();
        EXPECT_TRUE(page->contains(
            QStringLiteral(" Box Score ") + date + QStringLiteral("  ") + expected + QStringLiteral("</CENTER></H3>")))
            << expected.toStdString() << "\n"
            << page->left(400).toStdString();
    };
    play(first.GameID, checkBoxScore);
    ASSERT_EQ(played, 1);
    EXPECT_EQ(captionGoingInto(second), standingAfter(first.GameID));
    play(0, checkBoxScore);
    EXPECT_GE(played, 2);
    EXPECT_TRUE(program().pregame.SeriesStatusText.contains(QStringLiteral(" Win Best of 3 Series 2-")));
}

} // namespace
