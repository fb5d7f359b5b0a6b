// A side's team data: the team record, games played by the game's kind, the logo, the home
// team's DH rule, park and league, tournament records, real-life usage and the resting lists.
#include "game/setup/TeamData.h"
#include "SetupFixture.h"
#include "game/lineup/LineupWindowStart.h"

#include "platform/sys/Paths.h"

#include <QDir>
#include <QFile>

namespace {

// The tests change database rows or program settings and then call build() again on the same game,
// so what one build leaves in the game is still there when the next one starts.
class TeamDataTest : public SetupFixture {
protected:
    // The visitors are built before the home club, so a game-wide value that both builds write
    // ends up as the home club's. BuildTeamData's result tests true on failure. A failed assertion
    // here ends this helper, not the test that called it.
    void build()
    {
        for (Side side : BothSides)
            ASSERT_FALSE(BuildTeamData(*program, side));
    }
};

} // namespace

TEST_F(TeamDataTest, AScheduledGameReadsTheRecordPlayersAndRestingPitchers)
{
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "VIS",
        {{"W", 30}, {"L", 12}, {"RdBackClr", 255}, {"HmBackClr", 7}, {"ImageFile", "owls.JPG"}});
    // A pitcher who threw yesterday and needs 3 days still has 3 left, since the day he pitched is
    // not counted as rest: 3 + 1 - 1 = 3.
    updatePitcher(visitors.starters[1], {{"PitcherRestDays", 3}, {"PitchedOnDay", pregame().GameDayNbr - 1}});
    QDir().mkpath(folder.path() + "/Team Images");
    // The file on disk is spelled differently from the record's owls.JPG, and the path expected
    // below uses the spelling on disk. Opening the file for writing is enough to create it. The
    // home club names no picture, so it gets the program's own logo.
    QFile logo(folder.path() + "/Team Images/Owls.jpg");
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    build();

    const GameSide& side = game().Visitor;
    EXPECT_EQ(side.Team.teamID, "VIS");
    EXPECT_EQ(side.Team.shortName, "Club");
    EXPECT_EQ(side.Team.RdBackClr, 255);
    EXPECT_EQ(side.Team.HmBackClr, 0) << "the visitors read their road colours only";
    EXPECT_EQ(side.GamesPlayed, 42);
    EXPECT_EQ(side.SeasonGamesPlayed, 42);
    EXPECT_EQ(side.Batters.size(), 13u);
    EXPECT_EQ(side.Pitchers.size(), 9u);
    EXPECT_EQ(side.Lineups.size(), 63u);
    EXPECT_EQ(side.Team.LogoPath, folder.path() + "/Team Images/Owls.jpg") << "found without regard to case";
    EXPECT_EQ(game().Home.Team.LogoPath, joinPath(programFolder(), "TarquelBaseballLogo15b.jpg"));
    ASSERT_EQ(side.RestingPitchers.size(), 1u);
    EXPECT_EQ(side.RestingPitchers[0].playerID, visitors.starters[1]);
    EXPECT_EQ(side.RestingPitchers[0].RestDaysLeft, 3);
    EXPECT_TRUE(side.ActualStats.empty());

    pregame().ExhibitionGame = true;
    // Emptied by hand so that the last check sees just what the second build adds, not the pitcher
    // listed by the first.
    game().Visitor.RestingPitchers.clear();
    build();
    EXPECT_EQ(game().Visitor.GamesPlayed, 0) << "an exhibition counts no games";
    EXPECT_EQ(game().Visitor.SeasonGamesPlayed, 42);
    EXPECT_TRUE(game().Visitor.RestingPitchers.empty()) << "nobody rests in an exhibition";
}

// A club without a logo or an anthem of its own takes none from the club that played its side
// in the last game: the next game's screen, and an internet guest it is sent to, show its own.
TEST_F(TeamDataTest, AClubWithoutALogoOrAnthemTakesNoneFromTheLastGamesClub)
{
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "VIS", {{"ImageFile", "owls.JPG"}, {"AnthemType", "C"}});
    // Swapping the indexes changes which club plays on which side but leaves the data already
    // loaded, so the builds below have to replace it.
    std::swap(game().Visitor.TeamIdx, game().Home.TeamIdx); // VIS at home, HOM visiting
    build();
    // These two checks make sure the home side really holds a picture and an anthem before the
    // clubs trade places. Without them the blanks expected at the end would prove nothing.
    ASSERT_EQ(game().Home.Team.ImageFile, "owls.JPG");
    ASSERT_EQ(game().Home.Team.AnthemType, "C");

    std::swap(game().Visitor.TeamIdx, game().Home.TeamIdx);
    build();
    EXPECT_EQ(game().Home.Team.teamID, "HOM");
    EXPECT_EQ(game().Home.Team.AnthemType, "") << "no anthem is played for the home club";
    EXPECT_EQ(game().Visitor.Team.teamID, "VIS");
    EXPECT_EQ(game().Visitor.Team.ImageFile, "owls.JPG");
    EXPECT_EQ(game().Home.Team.ImageFile, "") << "the home club has no picture";
}

TEST_F(TeamDataTest, TheHomeTeamDecidesTheDHRuleTheParkAndTheEra)
{
    // A league DH of -1 turns the DH on even if the home club plays without one. With that at 0, a
    // HometeamDH of -1 leaves the choice to the club's own HomeDH. With both at 0 there is no DH,
    // even for a club whose HomeDH is set.
    const struct {
        qint16 leagueDH, hometeamDH;
        bool homeDH;
        qint16 useDH;
    } dhCases[] = {{-1, 0, false, -1}, {0, -1, true, -1}, {0, -1, false, 0}, {0, 0, true, 0}};
    for (const auto& c : dhCases) {
        program->rules.LeagueDH = c.leagueDH;
        program->rules.HometeamDH = c.hometeamDH;
        SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"HomeDH", c.homeDH}});
        build();
        EXPECT_EQ(pregame().UseDH, c.useDH != 0) << c.leagueDH << c.hometeamDH << c.homeDH;
    }

    EXPECT_EQ(pregame().GameParkID, 3) << "a scheduled game plays in the home team's park";
    // A park number other than 0 is kept by the build, so 8 is not replaced by the home club's 3.
    pregame().GameParkID = 8;
    build();
    EXPECT_EQ(pregame().GameParkID, 8) << "a park chosen for an exhibition stays";
    // Back to 0 so that the build looks up the home club's park again. Otherwise the 8 would
    // survive as it just did, and the club's ParkID of 0 would not be tried.
    pregame().GameParkID = 0;
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"ParkID", 0}});
    build();
    EXPECT_EQ(pregame().GameParkID, 0);

    EXPECT_EQ(pregame().LeagueCount, 0);
    EXPECT_EQ(pregame().SelectedEraID, 0);
    // Until now the count and the era were both 0 with no league row added by this test. This row
    // raises the count to 1 and hands its EraID of 12 to the game.
    db().execute("INSERT INTO Leagues (lgIdx, lgName, EraID) VALUES (1, 'Replay League', 12)");
    build();
    EXPECT_EQ(pregame().LeagueCount, 1);
    EXPECT_EQ(pregame().SelectedEraID, 12);
}

TEST_F(TeamDataTest, ATournamentPlaysWithItsOwnRecordsAndRest)
{
    SeasonBuilder builder(db());
    // The two records have different sums, 90 + 72 = 162 for the season and 2 + 1 = 3 for the
    // tournament, so the counts below show which table each was read from.
    builder.update("ZOLTTeams", "teamID", "VIS", {{"W", 90}, {"L", 72}});
    builder.makeTournament({"VIS", "HOM"});
    builder.update("TourneyTeams", "teamID", "VIS", {{"W", 2}, {"L", 1}});
    // Having pitched today, he has all of his 2 days ahead of him and today as well: 2 + 1 - 0 =
    // 3.
    builder.update("TourneyPitchers", "playerID", visitors.starters[0],
        {{"PitcherRestDays", 2}, {"PitchedOnDay", pregame().GameDayNbr}});
    program->rules.TourneyMode = -1;
    build();
    const GameSide& side = game().Visitor;
    EXPECT_TRUE(program->flags.ShowPostSeasonStats);
    EXPECT_EQ(side.Team.W, 2);
    EXPECT_EQ(side.Team.L, 1);
    EXPECT_EQ(side.GamesPlayed, 3);
    EXPECT_EQ(side.TourneyGamesPlayed, 3);
    EXPECT_EQ(side.SeasonGamesPlayed, 162);
    ASSERT_EQ(side.RestingPitchers.size(), 1u);
    EXPECT_EQ(side.RestingPitchers[0].RestDaysLeft, 3);

    // The club keeps its row in ZOLTTeams, so this shows that a missing tournament row stops the
    // build with a message instead of falling back on the season record.
    db().execute("DELETE FROM TourneyTeams WHERE teamID = 'HOM'");
    const auto failed = BuildTeamData(*program, Side::Home);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text, "Team data error - contact Tarquel");
}

// An internet guest plays the host's clubs from the host's records; its own season, here in a post
// season of its own, is not the one played and must not be read into the game.
TEST_F(TeamDataTest, APostSeasonReloadReadsTheSeasonAgainOnlyWhereTheGameIsPlayed)
{
    SeasonBuilder(db()).makeTournament({"VIS", "HOM"});
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = "P";
    build();
    // The host goes first. Its reload restores the names and pitchers, so the guest's turn starts
    // from full lists again.
    for (const bool guest : {false, true}) {
        SCOPED_TRACE(guest ? "guest" : "host");
        program->app.InternetGuest = guest;
        for (Side side : BothSides) {
            // The changed name and the dropped pitcher mark the data in memory. A reload from the
            // database undoes both, so finding them afterwards means nothing was read.
            game().side(side).Batters[0].playerName = "Sent Batter";
            game().side(side).Pitchers.pop_back();
        }
        // Counted after the pitcher is dropped, so an equal size later means the list was left
        // alone, and a different one means it was read again.
        const std::size_t pitchers = game().Home.Pitchers.size();
        PostSeasonReload(*program, PostSeasonMoment::GameStart);
        EXPECT_EQ(game().Visitor.Batters[0].playerName == "Sent Batter", guest);
        EXPECT_EQ(game().Home.Pitchers.size() == pitchers, guest);
    }
}

TEST_F(TeamDataTest, RealLifeUsageNeedsBothBattingAndPitching)
{
    // The batting line is divided by the '2' in HitRunRating: 100 games become 50 and 20 walks 10.
    // Halves go to the even number, so 301 at bats give 150 and the 201 against right-handers give
    // 100.
    db().execute("INSERT INTO LahmanBatting (playerID, ZOLTTeamID, G, AB, BB, vsLeftAB, vsRightAB, HitRunRating) "
                 "VALUES ('one', 'VIS', 100, 301, 20, 100, 201, '2')");
    build();
    EXPECT_TRUE(game().Visitor.ActualStats.empty()) << "no pitching lines";

    // The pitching line is divided by the '3' in EPC, apart from the batting line's 2: 1500 outs
    // become 500 and 9 starts 3.
    db().execute("INSERT INTO LahmanPitching (playerID, ZOLTteamID, G, GS, IPOuts, BFP, EPC) "
                 "VALUES ('two', 'VIS', 60, 9, 1500, 2100, '3')");
    build();
    const GameSide& side = game().Visitor;
    ASSERT_EQ(side.ActualStats.size(), 1u);
    EXPECT_EQ(side.ActualStats[0].G, 50) << "two seasons";
    EXPECT_EQ(side.ActualStats[0].AB, 150) << "150.5 goes to the even 150";
    EXPECT_EQ(side.ActualStats[0].BB, 10) << "the roster views' figures come along";
    EXPECT_EQ(side.ActualStats[0].vsRight.AB, 100);
    ASSERT_EQ(side.ActualPitchingStats.size(), 1u);
    EXPECT_EQ(side.ActualPitchingStats[0].IPOuts, 500) << "three seasons";
    EXPECT_EQ(side.ActualPitchingStats[0].GS, 3);
    EXPECT_EQ(game().ActualTeamAB, 0) << "the totals are the last team's, the home team's";
    // Building the visitors alone leaves their totals in the game, because no home build follows
    // to replace them with its zeros.
    ASSERT_FALSE(BuildTeamData(*program, Side::Visitor));
    EXPECT_EQ(game().ActualTeamAB, 301) << "undivided";
    EXPECT_EQ(game().ActualTeamIPOuts, 1500);
}
