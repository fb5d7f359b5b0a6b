// Finish, Restart and Remove: each all or nothing, and Restart and Remove giving back the season
// as it stood.
#include "tourney/TourneyService.h"

#include "state/season/LeagueRules.h"
#include "support/DatabaseDump.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/Unwritable.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs finish, restart and remove on a filled season and compares dumps of the whole database, so
// a change in any table counts without being named. The usual path is to finish a bracket, imitate
// played games with direct updates and result files, then restart or remove and compare with the
// dump taken earlier. The service works on three things that must stay in step: the database, the
// league rules in memory and the folder of result files. Failures are forced with database
// triggers, which also show that nothing changes halfway. The checks that come before a finish are
// tested apart, without a database.
class TourneyServiceTest : public ::testing::Test {
protected:
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Cup", true));
    LeagueRules rules;
    QString results = folder.path() + QStringLiteral("/Game Results");
    // The service must be declared last, since it is built from the three members above it. The
    // tests read rules directly to see what it changed in memory.
    TourneyService service{*db, rules, results};

    void SetUp() override
    {
        // Eight teams with three batters and two pitchers each, which the counts of 24 and 16
        // below rely on.
        SeasonBuilder(*db).fillSeason(8, 3, 2);
        QDir().mkpath(results);
    }

    std::int32_t team(int n)
    {
        // The pattern puts a single digit after T0, so n must be 1 to 9: team(8) is T08.
        return db->scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?", {QStringLiteral("T0%1").arg(n)}).toLong();
    }

    FinishChoices eightDouble()
    {
        FinishChoices choices;
        choices.bracketTeams = 8;
        choices.doubleElimination = true;
        choices.roundGames = {3, 3, 1, 1};
        choices.firstRoundDate = QDate(1985, 10, 1);
        // The teams are placed out of numeric order, so slot number and team number differ for
        // most of them: slot 1 holds T08.
        const int order[] = {8, 1, 5, 4, 6, 3, 7, 2};
        for (int i = 0; i < 8; ++i)
            choices.slotTeams[std::size_t(i)] = team(order[i]);
        return choices;
    }

    // A new bracket leaves its games' result file names empty, a reset writes " ": both name no
    // file.
    QString dumpAfterReset()
    {
        // NULLIF turns only the single space into Null. A real file name that the reset left
        // behind stays and still makes the dumps differ.
        db->execute("UPDATE TourneySchedule SET ResultsFile1 = NULLIF(ResultsFile1, ' '), "
                    "ResultsFile2 = NULLIF(ResultsFile2, ' ')");
        return dumpDatabase(*db);
    }

    qint64 count(const QString& sql) { return db->scalar(sql).toInt64(); }

    // What a few played games leave behind: results, statistics, a decided series' winner moved
    // on, the files of the games.
    void playSomeGames()
    {
        db->execute("UPDATE TourneySchedule SET Played = 1, VisitorScore = 3, HomeScore = 2 WHERE SeriesNbr = 1");
        // Imitates the advance after series 1 by writing T08, which starts in slot 1, into series
        // 7.
        db->execute("UPDATE TourneySchedule SET VisitorTeamIndex = ? WHERE SeriesNbr = 7", {team(8)});
        db->execute("UPDATE TourneyTeams SET W = 2, Round1W = 2, LRound1L = 1");
        db->execute("UPDATE TourneyBatters SET AB = 4, H = 2");
        db->execute("UPDATE TourneyPitchers SET W = 1, IPOuts = 27");
        // Moves the file counter on as well, so a restart or remove must put back the league rules
        // besides the tournament's tables.
        db->execute("UPDATE LeagueRules SET NextResultsFile = 4");
        // The last name has no Tourney prefix and stands for a regular-season game. It must
        // outlive a restart and a remove.
        for (const char* name : {"TourneyBoxScore1.htm", "TourneyGameResults1.txt", "BoxScore1.htm"}) {
            QFile file(results + u'/' + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
};

TEST(FinishChecks, TheFirstFailingCheckIsReportedInOrder)
{
    // This base passes every check, so the result of a case comes from its own change alone.
    FinishChoices base;
    base.bracketTeams = 4;
    base.slotTeams = {1, 2, 3, 4};
    base.roundGames = {3, 3, 0, 0};
    base.firstRoundDate = QDate(1985, 10, 1);
    base.regularSeasonEndDate = QDate(1985, 9, 29);

    // A case with proceed false and an empty warning is a silent refusal: the finish stops, but
    // there is no text to show.
    struct Case {
        const char* name;
        std::function<void(FinishChoices&)> change;
        bool proceed;
        QString warning;
    };
    const QString teams = QStringLiteral("Please specify teams for all pairings.");
    const QString games = QStringLiteral("Please specify the number of games for each round of the tourney.");
    const QString date = QStringLiteral("First Round Start Date must be at least one day after end of regular season.");
    const QString pastTheLastDay = QStringLiteral(
        "The tourney's games would run past 12/31/9999. Please choose an earlier First Round Start Date.");
    const Case cases[] = {
        {"complete", [](FinishChoices&) {}, true, {}},
        {"no team count: silent", [](FinishChoices& c) { c.bracketTeams = 0; }, false, {}},
        {"empty slot", [](FinishChoices& c) { c.slotTeams[3] = 0; }, false, teams},
        {"empty slot before missing games", [](FinishChoices& c) { c.slotTeams[0] = 0, c.roundGames[1] = 0; }, false,
            teams},
        {"a slot beyond the count is not looked at", [](FinishChoices& c) { c.slotTeams[5] = 0; }, true, {}},
        {"round 2 without games", [](FinishChoices& c) { c.roundGames[1] = 0; }, false, games},
        {"double elimination needs a third round", [](FinishChoices& c) { c.doubleElimination = true; }, false, games},
        {"two teams look at round 1 only", [](FinishChoices& c) { c.bracketTeams = 2, c.roundGames[1] = 0; }, true, {}},
        {"post season on the last day",
            [](FinishChoices& c) {
                // The regular season ends on this very day. The first round must start later, so
                // equal dates are refused and the next day is accepted.
                c.postSeason = true, c.firstRoundDate = {1985, 9, 29};
            },
            false, date},
        {"post season the day after",
            [](FinishChoices& c) {
                c.postSeason = true, c.firstRoundDate = {1985, 9, 30};
            },
            true, {}},
        {"a tournament starts any day",
            [](FinishChoices& c) {
                // This lies well before the regular season's end, which only a post season is held
                // to.
                c.firstRoundDate = {1985, 4, 1};
            },
            true, {}},
        {"its last game on the last day a date holds",
            [](FinishChoices& c) {
                // Two best-of-three rounds with their days off take nine days, so a start on 12/23
                // ends on 12/31.
                c.firstRoundDate = {9999, 12, 23};
            },
            true, {}},
        {"its final a day past it",
            [](FinishChoices& c) {
                // One day later the final's last possible game would fall on the first day of year
                // 10000. Games count even if the series might end sooner.
                c.firstRoundDate = {9999, 12, 24};
            },
            false, pastTheLastDay},
        {"a two-team final on the last day",
            [](FinishChoices& c) {
                // A single best-of-three round takes four days, 12/28 to 12/31, so it may start
                // later than the two rounds above.
                c.bracketTeams = 2, c.firstRoundDate = {9999, 12, 28};
            },
            true, {}},
        {"a count no bracket has is left to the build to refuse",
            [](FinishChoices& c) { c.bracketTeams = 3, c.roundGames = {}; }, true, {}},
    };
    for (const Case& test : cases) {
        // Each case changes its own copy, so no change reaches the next case.
        FinishChoices choices = base;
        test.change(choices);
        const FinishVerdict verdict = checkFinish(choices);
        EXPECT_EQ(verdict.proceed, test.proceed) << test.name;
        EXPECT_EQ(verdict.warning, test.warning) << test.name;
    }
}

TEST_F(TourneyServiceTest, FinishBuildsTheTournamentAndSwitchesTheMode)
{
    const TourneyOutcome outcome = service.finish(eightDouble());
    ASSERT_TRUE(outcome.done) << outcome.cause.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneyTeams"), 8);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneyBatters"), 24);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneyPitchers"), 16);
    EXPECT_EQ(count("SELECT MAX(SeriesNbr) FROM TourneySchedule"), 14);
    // The flag is stored as 1 in the database but held as -1 in memory. Code that compares it must
    // test for nonzero or know which of the two it reads.
    EXPECT_EQ(count("SELECT TourneyMode FROM LeagueRules"), 1);
    EXPECT_EQ(db->scalar("SELECT TourneyType FROM LeagueRules").toText(), "D");
    EXPECT_EQ(rules.TourneyMode, -1);
    EXPECT_EQ(rules.TourneyType, "D");
}

TEST_F(TourneyServiceTest, APostSeasonIsStoredAsSuchWhateverTheBoxShows)
{
    FinishChoices choices = eightDouble();
    // Double elimination stays chosen in these choices. The post season must win over it: type P
    // instead of D, and 4 + 2 + 1 = 7 series instead of 14.
    choices.postSeason = true;
    choices.regularSeasonEndDate = QDate(1985, 9, 29);
    ASSERT_TRUE(service.finish(choices).done);
    EXPECT_EQ(rules.TourneyType, "P");
    EXPECT_EQ(count("SELECT MAX(SeriesNbr) FROM TourneySchedule"), 7); // single elimination
}

TEST_F(TourneyServiceTest, AFinishThatFailsLeavesNothingBehind)
{
    // The last step, the league rules, cannot be written.
    db->execute("CREATE TRIGGER no_rules BEFORE UPDATE ON LeagueRules BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Taken after the trigger is created, since the trigger is part of the database and may show
    // in the dump.
    const QString before = dumpDatabase(*db);

    const TourneyOutcome outcome = service.finish(eightDouble());

    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(outcome.cause.contains("disk full")) << outcome.cause.toStdString();
    EXPECT_EQ(dumpDatabase(*db), before);
    // The rules in memory must keep their old values too, or the program would run in tournament
    // mode without a tournament.
    EXPECT_EQ(rules.TourneyMode, 0);
    EXPECT_EQ(rules.TourneyType, " ");
}

TEST_F(TourneyServiceTest, RestartGivesBackTheTournamentAsItWasBuilt)
{
    ASSERT_TRUE(service.finish(eightDouble()).done);
    // This dump is the whole expectation: statistics, scores, the team moved to series 7 and the
    // file counter must all return to it.
    const QString built = dumpDatabase(*db);
    playSomeGames();

    ASSERT_TRUE(service.restart().done);

    EXPECT_EQ(dumpAfterReset(), built);
    EXPECT_FALSE(QFile::exists(results + "/TourneyBoxScore1.htm"));
    EXPECT_FALSE(QFile::exists(results + "/TourneyGameResults1.txt"));
    EXPECT_TRUE(QFile::exists(results + "/BoxScore1.htm"));
    EXPECT_EQ(rules.TourneyType, "D");
}

TEST_F(TourneyServiceTest, APostSeasonRestartCopiesTheSeasonsPitchersAgain)
{
    FinishChoices choices = eightDouble();
    choices.postSeason = true;
    ASSERT_TRUE(service.finish(choices).done);
    const QString built = dumpDatabase(*db);
    playSomeGames();
    // playSomeGames leaves the rest days alone, so they are changed here. Setting statistics to 0
    // would not bring them back; they have to come from the season's pitchers again.
    db->execute("UPDATE TourneyPitchers SET PitcherRestDays = 4");

    ASSERT_TRUE(service.restart().done);

    EXPECT_EQ(dumpAfterReset(), built);
}

// A post season's players start as the regular season left them; a restart starts them so again,
// the men it left hurt still hurt, batters as well as pitchers.
TEST_F(TourneyServiceTest, APostSeasonRestartGivesBackTheInjuriesTheSeasonLeft)
{
    // The smallest rowid picks one man of T08 from each table, so exactly one batter and one
    // pitcher are hurt.
    for (const char* table : {"ZOLTBatters", "ZOLTPitchers"})
        db->execute(QStringLiteral("UPDATE %1 SET InjuryDate = '09/27/1985', InjuryNbrDate = 270, InjuredDays = 12, "
                                   "InjuredDaysRemaining = 10 WHERE rowid = (SELECT MIN(rowid) FROM %1 WHERE teamID "
                                   "= 'T08')")
                        .arg(QLatin1String(table)));
    FinishChoices choices = eightDouble();
    choices.postSeason = true;
    ASSERT_TRUE(service.finish(choices).done);
    // Makes sure the injury reached the tournament at all. Otherwise the comparison after the
    // restart would prove nothing about it.
    ASSERT_EQ(count("SELECT COUNT(*) FROM TourneyBatters WHERE InjuredDaysRemaining = 10"), 1);
    const QString built = dumpDatabase(*db);
    playSomeGames();
    // Stands for days passed during the tournament: 10 remaining become 3, and the restart must
    // bring back 10 from the season.
    db->execute("UPDATE TourneyBatters SET InjuredDaysRemaining = 3 WHERE InjuredDaysRemaining = 10");

    ASSERT_TRUE(service.restart().done);

    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneyBatters WHERE InjuredDaysRemaining = 10"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneyPitchers WHERE InjuredDaysRemaining = 10"), 1);
    EXPECT_EQ(dumpAfterReset(), built);
}

TEST_F(TourneyServiceTest, RemoveGivesBackTheSeasonAsItWasBeforeTheSetUp)
{
    const QString season = dumpDatabase(*db);
    ASSERT_TRUE(service.finish(eightDouble()).done);
    playSomeGames();

    ASSERT_TRUE(service.remove().done);

    // The plain dump is compared here, without evening out the file names, because the
    // tournament's games have to be gone altogether.
    EXPECT_EQ(dumpDatabase(*db), season);
    EXPECT_EQ(rules.TourneyMode, 0);
    EXPECT_EQ(rules.TourneyType, " ");
    EXPECT_FALSE(QFile::exists(results + "/TourneyBoxScore1.htm"));
    EXPECT_TRUE(QFile::exists(results + "/BoxScore1.htm"));
}

// A result file that cannot be deleted is answered, so that the window can name it.
TEST_F(TourneyServiceTest, ARestartOrRemoveAnswersTheResultFilesItCouldNotDelete)
{
    const std::function<TourneyOutcome(TourneyService&)> steps[]
        = {[](TourneyService& s) { return s.restart(); }, [](TourneyService& s) { return s.remove(); }};
    for (const auto& step : steps) {
        ASSERT_TRUE(service.finish(eightDouble()).done);
        playSomeGames();
        const QString held = results + "/TourneyBoxScore1.htm";
        // Declared outside the block so that it outlives the lock. The file can be deleted again
        // only once the lock has ended with the block.
        TourneyOutcome outcome;
        {
            Unwritable locked(held);
            if (!locked.keepsFromRemoval())
                GTEST_SKIP() << "only root can keep one file of a writable folder from being removed";
            outcome = step(service);
        }
        // A file that stays behind does not undo the step: the database work counts as done, the
        // file is listed, and the other result files are still deleted.
        EXPECT_TRUE(outcome.done);
        EXPECT_EQ(outcome.keptResultFiles, QStringList{QDir::toNativeSeparators(held)});
        EXPECT_FALSE(QFile::exists(results + "/TourneyGameResults1.txt"));
        QFile::remove(held);
        // After a restart the tournament still stands, so it is removed before the next round
        // finishes a new one. After a remove the mode is already 0.
        if (rules.TourneyMode != 0)
            ASSERT_TRUE(service.remove().done);
    }
}

TEST_F(TourneyServiceTest, ARemoveThatFailsLeavesTheTournamentAndItsMode)
{
    ASSERT_TRUE(service.finish(eightDouble()).done);
    playSomeGames();
    // The abort comes when games are deleted from the schedule, so whatever the remove changed
    // before that must be taken back.
    db->execute("CREATE TRIGGER keep BEFORE DELETE ON TourneySchedule BEGIN SELECT RAISE(ABORT, 'locked'); END");
    const QString played = dumpDatabase(*db);

    EXPECT_FALSE(service.remove().done);

    EXPECT_EQ(dumpDatabase(*db), played);
    EXPECT_EQ(rules.TourneyMode, -1);
    // The result files may go only after the database work has succeeded. A deleted file could not
    // be brought back by undoing the database changes.
    EXPECT_TRUE(QFile::exists(results + "/TourneyBoxScore1.htm"));
}

} // namespace
