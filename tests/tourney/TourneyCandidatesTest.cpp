// The set-up's candidate teams and a stored tournament's round settings, read from the season.
#include "tourney/TourneyCandidates.h"
#include "tourney/TourneyRoundSettings.h"
#include "tourney/TourneyTeamList.h"

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

class TourneyCandidatesTest : public ::testing::Test {
protected:
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Cup", true));
    SeasonBuilder season{*db};
    TourneyTeamList placed;

    void SetUp() override
    {
        season.addLeague(1, "National", "NL");
        season.addLeague(2, "American", "AL");
        season.addDivision(1, "East", 1);
        season.addDivision(2, "Central", 1);
        season.addDivision(1, "East", 2);
        season.addTeam("AAA", "Alpha Owls  ",
            {{"lgIdx", 1}, {"divIdx", 2}, {"W", 80}, {"L", 82}, {"Pct", 0.494}, {"ActualWins", 81},
                {"ActualLosses", 81}});
        season.addTeam("BBB", "Beta Hawks",
            {{"lgIdx", 2}, {"divIdx", 1}, {"W", 95}, {"L", 67}, {"Pct", 0.586}, {"ActualWins", 90},
                {"ActualLosses", 72}});
        season.addTeam("CCC", "Gamma Jays",
            {{"lgIdx", 3}, {"divIdx", 1}, {"W", 70}, {"L", 92}, {"Pct", 0.432}, {"ActualWins", 99},
                {"ActualLosses", 63}});
    }

    QStringList texts(const CandidateChoices& choices)
    {
        QStringList lines;
        for (const CandidateTeam& team : LoadCandidateTeams(*db, placed, choices).teams)
            lines << team.text;
        return lines;
    }
};

TEST_F(TourneyCandidatesTest, EachKindOfSetUpListsAndOrdersTheTeamsItsWay)
{
    CandidateChoices postSeason;
    postSeason.postSeason = true;
    postSeason.leagues = {{"National", "NL", 1}, {"American", "AL", 2}};
    postSeason.divisions = {{"East", 1, 1}, {"Central", 2, 1}, {"East", 1, 2}};
    // By percentage, each with its league, division and record; a league of no entry adds nothing.
    EXPECT_EQ(texts(postSeason),
        QStringList({"Beta Hawks (BBB  AL-East  W95-L67)", "Alpha Owls (AAA  NL-Central  W80-L82)",
            "Gamma Jays (CCC  W70-L92)"}));

    CandidateChoices oneLeague = postSeason;
    oneLeague.leagues.resize(1);
    oneLeague.divisions.resize(1);
    EXPECT_EQ(texts(oneLeague).first(), "Beta Hawks (BBB  W95-L67)");

    CandidateChoices fromSeason;
    fromSeason.fromSeason = true;
    const CandidateList byWins = LoadCandidateTeams(*db, placed, fromSeason);
    EXPECT_TRUE(byWins.byActualWins);
    EXPECT_EQ(texts(fromSeason),
        QStringList({"Gamma Jays (CCC  W99-L63)", "Beta Hawks (BBB  W90-L72)", "Alpha Owls (AAA  W81-L81)"}));

    // One team without actual wins: the plain list in table order.
    db->execute("UPDATE ZOLTTeams SET ActualWins = 0 WHERE teamID = 'AAA'");
    EXPECT_FALSE(LoadCandidateTeams(*db, placed, fromSeason).byActualWins);
    EXPECT_EQ(texts(fromSeason), QStringList({"Alpha Owls (AAA)", "Beta Hawks (BBB)", "Gamma Jays (CCC)"}));

    // A team placed in any of the sixteen slots is not offered.
    placed.slot(16).TeamIdx = qint32(db->scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = 'BBB'").toLong());
    EXPECT_EQ(texts({}), QStringList({"Alpha Owls (AAA)", "Gamma Jays (CCC)"}));
}

TEST_F(TourneyCandidatesTest, RoundSettingsComeBackFromTheStoredSchedule)
{
    const auto game = [&](int round, int needed, const char* date, bool played = false) {
        db->execute("INSERT INTO TourneySchedule (SeriesNbr, TourneyRound, GamesNeededToWin, GameDate, Played, GameID) "
                    "VALUES (1, ?, ?, ?, ?, (SELECT COALESCE(MAX(GameID), 0) + 1 FROM TourneySchedule))",
            {round, needed, QString::fromLatin1(date), played ? 1 : 0});
    };
    // Round 1 across the year end: its first day is the earliest date, not the first text.
    game(1, 3, "01/02/2019");
    game(1, 3, "12/30/2018");
    game(2, 4, "01/06/2019", false);
    game(3, 9, "01/09/2019");
    game(4, 1, "01/12/2019");

    RoundSettings settings = LoadRoundSettings(*db, 4);
    EXPECT_EQ(settings.playedGames, 0);
    EXPECT_EQ(settings.firstRoundDate, QDate(2018, 12, 30));
    EXPECT_EQ(settings.roundGames[0], 5);
    EXPECT_EQ(settings.roundGames[1], 7);
    EXPECT_FALSE(settings.roundGames[2]); // a GamesNeededToWin out of range is passed over
    EXPECT_EQ(settings.roundGames[3], 1);

    // Two rounds stop before round 3; a round without rows stops the reading.
    EXPECT_FALSE(LoadRoundSettings(*db, 2).roundGames[3]);
    db->execute("DELETE FROM TourneySchedule WHERE TourneyRound = 2");
    game(1, 3, "01/03/2019", true);
    settings = LoadRoundSettings(*db, 4);
    EXPECT_EQ(settings.playedGames, 1);
    EXPECT_TRUE(settings.roundGames[0]);
    EXPECT_FALSE(settings.roundGames[2]);
    EXPECT_FALSE(settings.roundGames[3]);
}

} // namespace
