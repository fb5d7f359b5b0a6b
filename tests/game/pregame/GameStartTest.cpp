// Starting a scheduled or an exhibition game: the refusals in their order, the roles each team
// presets, the DH rule, and the set-up a start leaves.
#include "game/pregame/GameStart.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "state/game/GameState.h"
#include "state/season/LeagueRules.h"

#include <gtest/gtest.h>

namespace {

// The tests call StartScheduledGame, StartExhibitionGame and ReadTeam directly, without windows,
// on a season with three clubs, one of them without a ballpark. A start reports either a refusal
// with its text and title or an outcome that names what opens next, and it leaves its results in
// the game and pregame objects. The fixture holds those objects and hands them to the context, so
// a test can put old values in before a start and look at the same objects afterwards. The day is
// fixed, and earlier or equal days in the schedule list are measured against it.
const QDate GameDay(1985, 5, 10);

class GameStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Database::open(folder.addSeason("Replay", true));
        SeasonBuilder builder(*db);
        visitors = builder.addTeam("VIS", "Visiting Club", {{"ParkID", 3}});
        home = builder.addTeam("HOM", "Home Club", {{"ParkID", 7}});
        parkless = builder.addTeam("NOP", "No Park Club");
        // The context works on the fixture's own game, pregame and rules, so a test may change
        // them after this point and the next call sees the change.
        context = std::make_unique<PreGameContext>(PreGameContext{game, pregame, *db, rules, ManagerRoles{}});
    }
    // A picked game with recognisable values: lineup 4, game 321 and series 9 show later whether a
    // start took them over or left them alone.
    SelectedGame selected(qint32 visitorIdx, qint32 homeIdx) const
    {
        SelectedGame choice;
        choice.SelVisitorTeamIdx = visitorIdx;
        choice.SelHomeTeamIdx = homeIdx;
        choice.SelVisitorLineupNbr = 4;
        choice.SelGameID = 321;
        choice.SelGameDate = GameDay;
        choice.SelSeries.SeriesNbr = 9;
        return choice;
    }
    // Only the teams and the date are filled in; the rest keeps its defaults, with which the entry
    // counts as not yet played.
    ScheduleListEntry unplayed(qint32 visitorIdx, qint32 homeIdx, QDate date) const
    {
        ScheduleListEntry entry;
        entry.VisitorTeamIndex = visitorIdx;
        entry.HomeTeamIndex = homeIdx;
        entry.GameDate = date;
        return entry;
    }

    // Members are destroyed in reverse order, so the context goes before the database it uses, and
    // the database before the folder its file is in.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    GameState game;
    PreGame pregame;
    LeagueRules rules;
    std::unique_ptr<PreGameContext> context;
    qint32 visitors = 0, home = 0, parkless = 0;
};

} // namespace

// Each case has the conditions for its own message. Team numbers of 0 mean that no playable game
// is picked, 77 is a number without a row, and the last case has a good game whose depth charts
// are still empty.
TEST_F(GameStartTest, AScheduledStartIsRefusedForTheFirstProblem)
{
    const QString title = "Play Scheduled Game";
    const struct {
        const char* name;
        qint32 visitor, home;
        bool earlierGameUnplayed;
        ManagerRoles roles;
        QString text;
        QString title;
    } cases[] = {
        {"a played game chosen", 0, 0, false, {}, "Please select un-played game", title},
        {"an earlier game first", visitors, home, true, {}, "Scheduled games must be played sequentially", title},
        {"a team without its row", visitors, 77, false, {}, "Team data error - contact Tarquel", title},
        {"a team against itself", home, home, false, {},
            "This game has the same team as Visitors and Home, and a team cannot play itself.\n"
            "Remove the game in the Schedule Editor.",
            title},
        {"no ballpark", visitors, parkless, false, {},
            "Home Team does not have a ballpark defined.\nGo to Organize Teams and choose ballpark for Home Team.",
            title},
        {"a computer side without depth charts", visitors, home, false, ManagerRoles::all(true),
            "Visitor Lineups - Computer Manager requires at least one player for each Depth Chart position.\n(C)\n"
            "Go to Team Management screen to set Depth or use Generate Computer Manager.",
            "Computer Manager Substitution"},
    };
    for (const auto& c : cases) {
        // The cases share one pregame, so an earlier unplayed game must not stay behind and block
        // the cases after it.
        pregame.ScheduleList.clear();
        if (c.earlierGameUnplayed)
            pregame.ScheduleList.push_back(unplayed(home, parkless, GameDay.addDays(-1)));
        const GameStart start = StartScheduledGame(*context, selected(c.visitor, c.home), c.roles);
        EXPECT_EQ(start.outcome, GameStartOutcome::Refused) << c.name;
        // Has to be fatal, because the next lines read the refusal's text and title.
        ASSERT_TRUE(start.refusal) << c.name;
        EXPECT_EQ(start.refusal->text, c.text) << c.name;
        EXPECT_EQ(start.refusal->title, c.title) << c.name;
    }
}

TEST_F(GameStartTest, ASavedGameResumesWithoutTheBallparkOrTheChecks)
{
    game.Visitor.GameBatters.resize(9);
    // A club without a ballpark and computer managers without depth charts would each refuse a new
    // game, so the resume shows that neither is checked.
    SelectedGame choice = selected(visitors, parkless);
    choice.SelSavedGame = true;
    const GameStart start = StartScheduledGame(*context, choice, ManagerRoles::all(true));
    EXPECT_EQ(start.outcome, GameStartOutcome::ResumeSavedGame);
    EXPECT_TRUE(pregame.ResumingSavedGame);
    EXPECT_EQ(pregame.CurrentGameID, 321);
    EXPECT_TRUE(game.Visitor.GameBatters.empty()) << "the last game's lines are cleared";
}

TEST_F(GameStartTest, AScheduledStartWritesTheSetUpAndClearsTheLastGame)
{
    // These are leftovers of a game played before: batting lines, a lineup entry, the mark for
    // unrested pitchers and a series number. The checks at the end show which a start clears and
    // which it keeps.
    game.Home.GameBatters.resize(10);
    game.Visitor.LineupDetails.PlayerID[3] = 55;
    game.Home.UnrestedPitchersUsed = true;
    pregame.PlayToActive = true;
    pregame.Series.SeriesNbr = 2;
    pregame.ScheduleList.push_back(unplayed(visitors, home, GameDay)); // the same day blocks nothing
    const ManagerRoles chosen{{false, true, false}, {false, false, false}};
    // With the visitors' substitutions handed to the computer their depth charts must be filled.
    const GameStart refused = StartScheduledGame(*context, selected(visitors, home), chosen);
    ASSERT_EQ(refused.outcome, GameStartOutcome::Refused);
    // Puts a player into the first place of the charts, which is enough for the check that refused
    // the start above.
    db->execute("UPDATE Lineups SET playerID1 = 1 WHERE LineupType = 'D' OR LineupType = 'S'");

    const GameStart start = StartScheduledGame(*context, selected(visitors, home), chosen);
    ASSERT_EQ(start.outcome, GameStartOutcome::OpenLineups) << (start.refusal ? start.refusal->text.toStdString() : "");
    EXPECT_EQ(game.Visitor.TeamIdx, visitors);
    EXPECT_EQ(game.Home.TeamIdx, home);
    EXPECT_EQ(game.Visitor.LineupNbr, 4);
    EXPECT_EQ(game.Visitor.Team.teamID, "VIS");
    EXPECT_EQ(game.Home.Lineups.size(), 63u);
    // The park is that of the home team, 7, and not the visitors' 3.
    EXPECT_EQ(pregame.GameParkID, 7);
    EXPECT_EQ(pregame.CurrentGameID, 321);
    EXPECT_EQ(pregame.GameDate, GameDay);
    EXPECT_EQ(pregame.GameDayNbr, GameDay.dayOfYear());
    // The picked game carries series 9, but the old 2 stays.
    EXPECT_EQ(pregame.Series.SeriesNbr, 2) << "series values only in tournament mode";
    EXPECT_EQ(game.Roles, chosen) << "the window's buttons decide";
    EXPECT_FALSE(pregame.ExhibitionGame);
    EXPECT_FALSE(pregame.PlayToActive);
    EXPECT_TRUE(game.Home.GameBatters.empty());
    EXPECT_EQ(game.Visitor.LineupDetails.PlayerID[3], 0);
    EXPECT_FALSE(game.Home.UnrestedPitchersUsed) << "a new game is checked for pitchers again";
}

TEST_F(GameStartTest, ATeamPresetsItsRolesAndTheHomeTeamTheDHRule)
{
    // The saved roles count only for a team that presets none. The two sides differ, so a mix-up
    // of the sides would show.
    context->savedRoles = {{true, false, true}, {false, true, false}};
    // A team marked both ways is managed by the computer, one marked as human by people, and one
    // without a mark takes the saved roles of its side.
    const struct {
        const char* code;
        Fields team;
        SideRoles roles;
    } presets[] = {
        {"CMP", {{"ComputerManaged", true}, {"AlwaysHumanManaged", true}}, {true, true, true}},
        {"HUM", {{"AlwaysHumanManaged", true}}, {false, false, false}},
        {"ANY", {}, {false, true, false}},
    };
    SeasonBuilder builder(*db);
    for (const auto& p : presets) {
        game.Home.TeamIdx = builder.addTeam(p.code, QStringLiteral("Club %1").arg(p.code), p.team);
        // ReadTeam returns a refusal or nothing, so a false result means that the team was read.
        ASSERT_FALSE(ReadTeam(*context, Side::Home, PreGameWindow::Scheduled)) << p.code;
        EXPECT_EQ(game.Roles.Home, p.roles) << p.code;
    }
    EXPECT_EQ(game.Roles.Visitor, SideRoles{}) << "the other side's roles stay";

    // The league's rule gives the DH whatever the team says. Without it the team's own setting
    // counts, but only when the home team rule is on: with both rules at 0 a team that wants the
    // DH does not get it.
    const struct {
        qint16 leagueDH, hometeamDH;
        bool teamDH;
        qint16 useDH;
    } rulesCases[] = {{-1, 0, false, -1}, {0, -1, true, -1}, {0, -1, false, 0}, {0, 0, true, 0}};
    for (const auto& r : rulesCases) {
        rules.LeagueDH = r.leagueDH;
        rules.HometeamDH = r.hometeamDH;
        // Removes what the case before left in the game, so that the value can come only from the
        // row read now.
        game.Home.Team.HomeDH = false;
        game.Home.TeamIdx = builder.addTeam("DHT", "DH Team", {{"HomeDH", r.teamDH}, {"ParkID", 4}});
        ASSERT_FALSE(ReadTeam(*context, Side::Home, PreGameWindow::Exhibition));
        EXPECT_EQ(pregame.UseDH, r.useDH != 0) << r.leagueDH << r.hometeamDH << r.teamDH;
        EXPECT_EQ(pregame.GameParkID, 4);
        // The next case adds the same club code with another setting, so the row has to go first.
        db->execute("DELETE FROM ZOLTTeams WHERE teamID = 'DHT'");
    }
}

TEST_F(GameStartTest, AnExhibitionNeedsBothTeamsAndAParkThenChecksLineupsFirst)
{
    const QString title = "Play Exhibition Game";
    // Gives the refusal's text, or an empty one when the start was accepted.
    const auto refusal = [&](const ManagerRoles& roles) {
        const GameStart start = StartExhibitionGame(*context, roles);
        return start.refusal ? start.refusal->text : QString();
    };
    EXPECT_EQ(refusal({}), "Please select Visitor team");
    game.Visitor.TeamIdx = visitors;
    EXPECT_EQ(refusal({}), "Please select Home team");
    game.Home.TeamIdx = home;
    // Setting the team's number does not bring its ballpark; that comes with ReadTeam, after which
    // the same call gets past this message.
    EXPECT_EQ(refusal({}), "Please select ball park");
    ASSERT_FALSE(ReadTeam(*context, Side::Visitor, PreGameWindow::Exhibition));
    ASSERT_FALSE(ReadTeam(*context, Side::Home, PreGameWindow::Exhibition));
    // Neither the saved lineups nor the depth charts are filled, and the lineups are reported
    // first.
    EXPECT_TRUE(refusal(ManagerRoles::all(true))
                    .startsWith("Visitor Lineups - Computer Manager requires at least one vs "
                                "Left and vs Right Saved Lineup."));
    pregame.CurrentGameID = 12;
    game.Visitor.LineupNbr = 3;
    // With people in all roles no lineups are required, so the same teams can start.
    const GameStart start = StartExhibitionGame(*context, {});
    EXPECT_EQ(start.outcome, GameStartOutcome::OpenLineups);
    EXPECT_TRUE(pregame.ExhibitionGame);
    EXPECT_EQ(game.Visitor.LineupNbr, 0);
    EXPECT_EQ(pregame.CurrentGameID, 12) << "an exhibition writes no game number";
}
