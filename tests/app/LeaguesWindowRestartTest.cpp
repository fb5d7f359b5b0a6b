// The leagues window's Restart Tourney over a post season starts its players as the season left
// them, as the tournament window's Restart does: the men it left hurt hurt again, the pitchers'
// rest the season's. A restart killed at any instant leaves the season as it was or restarted.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "data/roster/TeamVsTeam.h"
#include "league/organiser/windows/frmLeagues.h"
#include "platform/forms/CommandButton.h"
#include "support/SeasonBuilder.h"
#include "tourney/TourneyService.h"

#include <QFile>
#include <QTemporaryDir>

namespace leagues_window_restart_tests {
namespace {

// Restarts a season through the leagues window and compares the database with what it should hold
// afterwards. One test takes a text snapshot of the post season's players when it is set up,
// changes them as a played game would, and expects the restart to bring the snapshot back. The
// other copies the season file while the closing message is shown and opens the copy as a later
// start would. In this query batters get 0, 0 for the two pitcher columns, as both halves of a
// UNION need the same number of columns, and the fixed order makes two snapshots comparable as
// text.
constexpr const char* PlayersAsTheyStand
    = "SELECT 'B', playerID, teamID, InjuryDate, InjuryNbrDate, InjuredDays, InjuredDaysRemaining, 0, 0 FROM "
      "TourneyBatters UNION ALL SELECT 'P', playerID, teamID, InjuryDate, InjuryNbrDate, InjuredDays, "
      "InjuredDaysRemaining, PitcherRestDays, PitchedOnDay FROM TourneyPitchers ORDER BY 1, 2, 3";

// Writes each field followed by a bar and each row followed by a newline, so a whole value can be
// searched for with its bars: "|10|" does not match 100 or 210.
QString rowsOf(Database& db)
{
    QString rows;
    Recordset rs = db.openRecordset(QLatin1String(PlayersAsTheyStand));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        for (int k = 0; k < rs.fieldCount(); ++k)
            rows += rs.field(k).toText() + QLatin1Char('|');
        rows += QLatin1Char('\n');
    }
    return rows;
}

// Sets up a post season with hurt and tired players, keeps its rows in asSetUp, then disturbs them
// and starts the program. A fatal failure in SetUp keeps the test body from running.
class LeaguesWindowRestart : public ::testing::Test {
protected:
    MainWindowRig rig;
    std::unique_ptr<Database> season;
    QString asSetUp;

    void SetUp() override
    {
        season = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder(*season).fillSeason(4, 3, 2);
        RebuildTeamVsTeam(*season);
        // Hurts one batter and one pitcher of team T01, the first row of each table, with 10 of 12
        // days still to run. The pitchers of T02 get their rest days below, so both kinds of state
        // have something to carry over.
        for (const char* table : {"ZOLTBatters", "ZOLTPitchers"})
            season->execute(QStringLiteral("UPDATE %1 SET InjuryDate = '09/27/1985', InjuryNbrDate = 270, "
                                           "InjuredDays = 12, InjuredDaysRemaining = 10 WHERE rowid = (SELECT "
                                           "MIN(rowid) FROM %1 WHERE teamID = 'T01')")
                                .arg(QLatin1String(table)));
        season->execute("UPDATE ZOLTPitchers SET PitcherRestDays = 2, PitchedOnDay = 272 WHERE teamID = 'T02'");
        FinishChoices choices;
        choices.postSeason = true;
        choices.bracketTeams = 4;
        // The first two rounds have 3 games each; the zeros leave the other two without games, as
        // four teams need two rounds.
        choices.roundGames = {3, 3, 0, 0};
        choices.firstRoundDate = QDate(1985, 10, 1);
        for (int i = 0; i < 4; ++i)
            choices.slotTeams[std::size_t(i)]
                = season->scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?", {QStringLiteral("T0%1").arg(i + 1)})
                      .toLong();
        LeagueRules rules;
        // Creates the tournament from the season's players, so the injuries and rest days above
        // must be stored before this call.
        ASSERT_TRUE(TourneyService(*season, rules, rig.folder.path()).finish(choices).done);
        // The snapshot has to be taken before the changes below. The check after it makes sure an
        // injury with 10 days left reached the tournament tables; without one the later comparison
        // would prove little.
        asSetUp = rowsOf(*season);
        ASSERT_TRUE(asSetUp.contains(QLatin1String("|10|"))) << asSetUp.toStdString();
        // A game of the first round played: the hurt men's days run on, the starters rest anew.
        season->execute("UPDATE TourneySchedule SET Played = 1, VisitorScore = 3, HomeScore = 2 WHERE GameID = "
                        "(SELECT MIN(GameID) FROM TourneySchedule)");
        // These two updates move the rows away from the snapshot, 10 days to 9 and 2 rest days to
        // 4, so a restart that left the players alone would fail the comparison.
        season->execute("UPDATE TourneyBatters SET InjuredDaysRemaining = 9 WHERE InjuredDaysRemaining = 10");
        season->execute("UPDATE TourneyPitchers SET PitcherRestDays = 4, PitchedOnDay = 275 WHERE teamID = 'T02'");
        // Closes this connection before the program starts and opens the season itself.
        season.reset();
        registerMainMenuWindows(*rig.window);
        ASSERT_TRUE(rig.start());
    }
    void TearDown() override { rig.closeOtherWindows(); }
};

TEST_F(LeaguesWindowRestart, APostSeasonsPlayersStartAgainAsTheSeasonLeftThem)
{
    rig.window->runCommand(MenuGrid::Leagues, 1);
    auto* organiser = shownTopLevel<frmLeagues>(QStringLiteral("frmLeagues"));
    ASSERT_TRUE(organiser);
    ASSERT_EQ(organiser->chkRestart->text(), "&Restart Tourney");
    ASSERT_TRUE(organiser->chkRestart->isEnabled());
    // The answer is queued before the click, because click runs its handler at once and the
    // question is asked inside it.
    rig.fakes.messages->answerNext(MsgAnswer::Yes);
    organiser->chkRestart->click();

    Database& db = *rig.program->season.SeasonDb;
    // The played game must be gone as well as the players' changes, so the schedule is checked
    // apart from the snapshot, which does not cover it.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TourneySchedule WHERE Played <> 0").toInt64(), 0);
    EXPECT_EQ(rowsOf(db).toStdString(), asSetUp.toStdString());
}

// The season file as the program killed while the person reads "League stats have been reset"
// leaves it: its log copied with it, as a power cut leaves both on the disk.
TEST(LeaguesWindowRestartKilled, LeavesTheSeasonWhollyRestartedOnceThePersonIsToldSo)
{
    MainWindowRig rig;
    const QString seasonFile = rig.folder.addSeason("1985", true);
    {
        auto season = Database::open(seasonFile);
        SeasonBuilder builder(*season);
        builder.fillSeason(2, 3, 2);
        const qint32 first = season->scalar("SELECT MIN(TeamIdx) FROM ZOLTTeams").toLong();
        const qint32 second = season->scalar("SELECT MAX(TeamIdx) FROM ZOLTTeams").toLong();
        builder.addScheduledGame("04/08/1985", first, second, {{"Played", 1}, {"VisitorScore", 3}});
        builder.addScheduledGame("04/09/1985", second, first, {{"Played", 1}, {"HomeScore", 2}});
        // Gives the standings something to lose: without these wins the sum of 0 expected at the
        // end would hold even if nothing had been reset.
        season->execute("UPDATE ZOLTTeams SET W = 1, L = 1");
    }
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());
    rig.window->runCommand(MenuGrid::Leagues, 1);
    auto* organiser = shownTopLevel<frmLeagues>(QStringLiteral("frmLeagues"));
    ASSERT_TRUE(organiser);
    ASSERT_TRUE(organiser->chkRestart->isEnabled());

    QTemporaryDir killed;
    const QString left = killed.filePath(QStringLiteral("season.mdb"));
    // Runs while a message is on show, in the middle of the restart's own call, so the copy
    // catches the files as they are at that moment. Other messages, such as the question answered
    // with Yes, are passed over.
    rig.fakes.messages->whileShown = [&](const MessageBoxRequest& box) {
        if (box.text != QLatin1String("League stats have been reset"))
            return;
        // SQLite may still hold committed changes in the -wal file. The log is copied under the
        // copy's own name with the same suffix, or opening the copy would not find it.
        for (const QString& suffix : {QString(), QStringLiteral("-wal")})
            if (QFile::exists(seasonFile + suffix))
                ASSERT_TRUE(QFile::copy(seasonFile + suffix, left + suffix));
    };
    rig.fakes.messages->answerNext(MsgAnswer::Yes);
    organiser->chkRestart->click();
    // The callback holds references to locals of this test, so it is taken away once the click has
    // returned.
    rig.fakes.messages->whileShown = nullptr;
    // Shows that the message did appear and the copy was made; otherwise the checks below would
    // have no file to judge.
    ASSERT_TRUE(QFile::exists(left));

    // Opening the copy applies what was committed to its log, so the checks see just what would
    // survive a kill at that message. Standings and schedule must both be reset by then.
    auto kept = Database::open(left);
    EXPECT_EQ(kept->scalar("SELECT SUM(W) FROM ZOLTTeams").toLong(), 0);
    EXPECT_EQ(kept->scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toLong(), 0)
        << "the statistics are reset and the games still marked played";
    // The running program's own season must end up in the same state as the copy.
    EXPECT_EQ(rig.program->season.SeasonDb->scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toLong(), 0);
    rig.closeOtherWindows();
}

} // namespace
} // namespace leagues_window_restart_tests
