// A tournament's games saved part-way go with it: Restart and Remove on the tournament window, and
// the leagues window's Restart Tourney, delete the saved games of the tournament's games, while a
// season game's saved file of the same number stays.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "data/roster/TeamVsTeam.h"
#include "game/seams/GameFiles.h"
#include "league/organiser/windows/frmLeagues.h"
#include "platform/forms/CommandButton.h"
#include "support/ClubsSavedGame.h"
#include "support/SeasonBuilder.h"
#include "tourney/TourneyService.h"
#include "tourney/windows/frmTourneySetup.h"

#include <QFile>

namespace tourney_saved_games_tests {
namespace {

// The two clubs of one game as TeamIdx values, the visitors first, which is the order `clubsOf`
// fills them in.
struct Clubs {
    qint32 visitors = 0, home = 0;
};

// Builds a 1985 season that holds a four-club tournament and one season game, then starts the
// program on it. The tests write saved files through `save` and ask for them again through `path`,
// which depends on the game's number alone.
class TourneySavedGames : public ::testing::Test {
protected:
    MainWindowRig rig;
    // Open only while SetUp fills the season. It is closed before the program starts, and `db()`
    // then turns to the program's own connection.
    std::unique_ptr<Database> season;
    qint32 firstGame = 0; // the tournament's first game, of series 1
    qint32 finalGame = 0; // the first game of the final, whose clubs a restart takes away
    qint32 seasonGame = 0; // a season game sharing its number with a tournament game

    void SetUp() override
    {
        season = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder builder(*season);
        builder.fillSeason(4, 3, 2);
        RebuildTeamVsTeam(*season);
        FinishChoices choices;
        choices.bracketTeams = 4;
        choices.roundGames = {3, 3, 0, 0};
        choices.firstRoundDate = QDate(1985, 10, 1);
        for (int i = 0; i < 4; ++i)
            choices.slotTeams[std::size_t(i)] = team(QStringLiteral("T0%1").arg(i + 1));
        LeagueRules rules;
        ASSERT_TRUE(TourneyService(*season, rules, rig.folder.path()).finish(choices).done);
        firstGame = gameOfSeries(1);
        // Series 1 and 2 are the first round of the four clubs and series 3 is the final.
        finalGame = gameOfSeries(3);
        // The final's clubs as the bracket would give them; series 2 begun.
        season->execute("UPDATE TourneySchedule SET VisitorTeamIndex = ?, HomeTeamIndex = ? WHERE SeriesNbr = 3",
            {team("T01"), team("T03")});
        // A season game of the number of the second game of series 1, between other clubs.
        seasonGame = season
                         ->scalar("SELECT GameID FROM TourneySchedule WHERE SeriesNbr = 1 ORDER BY GameID LIMIT 1 "
                                  "OFFSET 1")
                         .toLong();
        // Clearing the schedule first leaves the inserted row as the one season game and keeps its
        // number from meeting another.
        season->execute("DELETE FROM Schedule");
        season->execute("INSERT INTO Schedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, Played) VALUES "
                        "(?, '09/01/1985', ?, ?, 0)",
            {seasonGame, team("T04"), team("T02")});
        playFirstGameOfSeries2();
        // Every `team` and `gameOfSeries` call of SetUp must come before this line: from here
        // `db()` reads the program's SeasonDb, which is there to read once the program has
        // started.
        season.reset();
        registerMainMenuWindows(*rig.window);
        ASSERT_TRUE(rig.start());
    }
    void TearDown() override { rig.closeOtherWindows(); }

    Database& db() { return season ? *season : *rig.program->season.SeasonDb; }
    qint32 team(const QString& id)
    {
        return db().scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?", {id}).toLong();
    }
    qint32 gameOfSeries(int series)
    {
        return db().scalar("SELECT MIN(GameID) FROM TourneySchedule WHERE SeriesNbr = ?", {series}).toLong();
    }
    // The table's name is put into the text because SQL cannot bind a name; the game's number is
    // bound. No row for the number fails the test.
    Clubs clubsOf(const QString& table, qint32 gameId)
    {
        Recordset rs = db().openRecordset(
            QStringLiteral("SELECT VisitorTeamIndex, HomeTeamIndex FROM %1 WHERE GameID = ?").arg(table), {gameId});
        return {rs.field(0).toLong(), rs.field(1).toLong()};
    }
    void playFirstGameOfSeries2()
    {
        db().execute("UPDATE TourneySchedule SET Played = 1, VisitorScore = 3, HomeScore = 2 WHERE GameID = ?",
            {gameOfSeries(2)});
    }
    QString path(qint32 gameId) { return SavedGameFile(rig.folder.path(), QStringLiteral("1985"), gameId, false); }
    // A game saved part-way between the two clubs.
    void save(qint32 gameId, Clubs clubs)
    {
        // The saved file holds each club's teamID text beside its number, so the number is looked
        // up here.
        const auto id = [&](qint32 teamIdx) {
            return db().scalar("SELECT teamID FROM ZOLTTeams WHERE TeamIdx = ?", {teamIdx}).toText();
        };
        QFile file(path(gameId));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(clubsSavedGame(clubs.visitors, id(clubs.visitors), clubs.home, id(clubs.home), gameId));
    }
    // The window can come up showing the results, and one click on chkResults turns it to the
    // setup side. The result is null when the window did not open, so callers check it first.
    frmTourneySetup* openSetupFace()
    {
        rig.window->runCommand(MenuGrid::Reports, 10);
        auto* window = shownTopLevel<frmTourneySetup>(QStringLiteral("frmTourneySetup"));
        if (window && window->resultsView())
            window->chkResults->click();
        return window;
    }
};

TEST_F(TourneySavedGames, RestartAndRemoveOnTheTournamentWindowDeleteTheTournamentsSavedGamesOnly)
{
    save(firstGame, clubsOf("TourneySchedule", firstGame));
    save(finalGame, clubsOf("TourneySchedule", finalGame));
    save(seasonGame, clubsOf("Schedule", seasonGame));
    // Row 10 needs a played tournament game, which `playFirstGameOfSeries2` supplied.
    ASSERT_TRUE(rig.window->rowAvailable(MenuGrid::Reports, 10));

    frmTourneySetup* window = openSetupFace();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->chkRestart->isEnabled());
    // The answer is queued before the click because the question is asked and answered within it.
    rig.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkRestart->click();
    EXPECT_EQ(rig.fakes.messages->last().text, "League stats have been reset");
    EXPECT_FALSE(QFile::exists(path(firstGame))) << "a first-round game's";
    EXPECT_FALSE(QFile::exists(path(finalGame))) << "the final's, whose clubs the restart took away";
    EXPECT_TRUE(QFile::exists(path(seasonGame))) << "the season game's";

    // Restart deleted this file, so it is written again to give Remove something to delete. The
    // season game's file is still the one saved at the start.
    save(firstGame, clubsOf("TourneySchedule", firstGame));
    rig.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkRemoveAll->click();
    EXPECT_EQ(rig.fakes.messages->last().text, "League stats have been reset");
    EXPECT_EQ(rig.program->rules.TourneyMode, 0);
    EXPECT_FALSE(QFile::exists(path(firstGame)));
    EXPECT_TRUE(QFile::exists(path(seasonGame)));
}

TEST_F(TourneySavedGames, TheLeaguesWindowsRestartTourneyDeletesTheTournamentsSavedGames)
{
    save(firstGame, clubsOf("TourneySchedule", firstGame));
    save(seasonGame, clubsOf("Schedule", seasonGame));
    rig.window->runCommand(MenuGrid::Leagues, 1);
    auto* organiser = shownTopLevel<frmLeagues>(QStringLiteral("frmLeagues"));
    ASSERT_TRUE(organiser);
    // The caption shows that the button stands for the tournament here before the test clicks it.
    ASSERT_EQ(organiser->chkRestart->text(), "&Restart Tourney");
    ASSERT_TRUE(organiser->chkRestart->isEnabled());
    rig.fakes.messages->answerNext(MsgAnswer::Yes);
    organiser->chkRestart->click();
    // SetUp left one game played, so a count of 0 shows that the restart ran and the file did not
    // vanish for another reason.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM TourneySchedule WHERE Played <> 0").toInt64(), 0);
    EXPECT_FALSE(QFile::exists(path(firstGame)));
    EXPECT_TRUE(QFile::exists(path(seasonGame)));
}

} // namespace
} // namespace tourney_saved_games_tests
