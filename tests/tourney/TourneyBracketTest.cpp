// The window's bracket filled from a tournament being set up and from a stored one.
#include "tourney/TourneyBracket.h"

#include "game/posting/BracketAdvance.h"
#include "state/season/LeagueRules.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "tourney/TourneyService.h"
#include "tourney/TourneyTeamList.h"

#include <gtest/gtest.h>

namespace {

TEST(TourneyBracket, ASetUpShowsThePlacedTeamsAndNumbersTheEmptySlots)
{
    TourneyTeamList list;
    list.slot(1).fullName = "Aces";
    list.slot(3).fullName = "Cats";

    const BracketModel bracket = tourneyBracket(list, 4, true, false);

    EXPECT_TRUE(bracket.doubleElimination);
    EXPECT_EQ(bracket.teams[0], "Aces");
    EXPECT_EQ(bracket.teams[1], "Team 2");
    EXPECT_EQ(bracket.teams[2], "Cats");
    EXPECT_EQ(bracket.teams[3], "Team 4");
    EXPECT_EQ(bracket.teams[4], "Loser Series 1");
    EXPECT_EQ(bracket.round3Series[0], "Championship");
    EXPECT_EQ(tourneyBracket(list, 0, false, false).teamCount, 0);
    EXPECT_EQ(tourneyBracket(list, 16, true, false).doubleElimination, false); // only 4 and 8 have two kinds
}

class StoredBracket : public ::testing::Test {
protected:
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Cup", true));
    LeagueRules rules;
    TourneyTeamList list;

    // Eight teams, double elimination, three-game first-round series.
    void SetUp() override
    {
        SeasonBuilder(*db).fillSeason(8, 2, 1);
        finish(3);
    }

    void finish(int firstRoundGames)
    {
        FinishChoices choices;
        choices.bracketTeams = 8;
        choices.doubleElimination = true;
        choices.roundGames = {firstRoundGames, 3, 3, 1};
        choices.firstRoundDate = QDate(1985, 10, 1);
        for (int i = 0; i < 8; ++i)
            choices.slotTeams[std::size_t(i)]
                = db->scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?", {QStringLiteral("T0%1").arg(i + 1)})
                      .toLong();
        ASSERT_TRUE(TourneyService(*db, rules, folder.path()).finish(choices).done);
    }

    QString shortName(const char* teamId)
    {
        return db->scalar("SELECT shortName FROM TourneyTeams WHERE teamID = ?", {QString::fromLatin1(teamId)})
            .toText();
    }

    // Game `index` (from 0, in table order) of a series played and won 5-2 by the team `teamId`.
    void winGame(int series, int index, const char* teamId)
    {
        db->execute("UPDATE TourneySchedule SET Played = -1, "
                    "VisitorScore = CASE WHEN VisitorTeamIndex = (SELECT TeamIdx FROM TourneyTeams WHERE teamID = ?1) "
                    "THEN 5 ELSE 2 END, "
                    "HomeScore = CASE WHEN HomeTeamIndex = (SELECT TeamIdx FROM TourneyTeams WHERE teamID = ?1) "
                    "THEN 5 ELSE 2 END "
                    "WHERE rowid = (SELECT rowid FROM TourneySchedule WHERE SeriesNbr = ?2 ORDER BY rowid "
                    "LIMIT 1 OFFSET ?3)",
            {QString::fromLatin1(teamId), series, index});
    }

    QString name(const char* teamId)
    {
        return db->scalar("SELECT fullName FROM TourneyTeams WHERE teamID = ?", {QString::fromLatin1(teamId)}).toText();
    }

    std::int32_t teamIdx(const char* teamId)
    {
        return db->scalar("SELECT TeamIdx FROM TourneyTeams WHERE teamID = ?", {QString::fromLatin1(teamId)}).toLong();
    }
};

TEST_F(StoredBracket, ADecidedSeriesNamesItsTeamsWhereTheyGoAndAPlayedOneItsStanding)
{
    // Series 1 (T01 v T02) won 2-0 by T01; series 2 (T03 v T04) at 1-0 to T04 after one game.
    winGame(1, 0, "T01");
    winGame(1, 1, "T01");
    winGame(2, 0, "T04");
    LoadTourneyTeams(*db, "D", list);

    BracketModel bracket = tourneyBracket(list, 8, true, true);

    // A pairing's places go to its first team first, though T02 visits T01 to open a three-game
    // series.
    EXPECT_EQ(bracket.teams[0], name("T01"));
    EXPECT_EQ(bracket.teams[1], name("T02"));
    EXPECT_EQ(bracket.teams[6], name("T07"));
    EXPECT_EQ(bracket.round1Series[0], "T01 Wins Series 2-0");
    EXPECT_EQ(bracket.round2[0], name("T01")); // "Winner Series 1"
    EXPECT_EQ(bracket.teams[8], name("T02")); // "Loser Series 1"
    EXPECT_EQ(bracket.round2[1], "Winner Series 2");
    EXPECT_EQ(bracket.round1Series[1], "Series 2");
    EXPECT_EQ(bracket.round4Series[0], "Championship");

    EXPECT_EQ(showSeriesStatus(*db, bracket), 0);
    EXPECT_TRUE(bracket.round1Series[1].endsWith("lead Best of 3 Series 1-0")) << bracket.round1Series[1].toStdString();
    EXPECT_EQ(bracket.round1Series[0], shortName("T01") + " Win Best of 3 Series 2-0");
}

// The losers' series fed by series 1 and 2 while series 1 still plays: the loser of series 2 is
// known, in the visitors' or the home slot by the series' length, and takes the second place.
TEST_F(StoredBracket, ALosersPlaceFedBySeriesStillPlayingKeepsItsName)
{
    for (const int games : {1, 3}) {
        SCOPED_TRACE(games);
        ASSERT_TRUE(TourneyService(*db, rules, folder.path()).remove().done);
        finish(games);
        for (int game = 0; game < games / 2 + 1; ++game)
            winGame(2, game, "T04");
        BracketMove move;
        move.SeriesNbr = 2;
        move.AdvanceToSeriesNbr = 7;
        move.AdvanceToSeriesNbrL = 5;
        move.GamesNeededToWin = std::uint8_t(games / 2 + 1);
        move.HomeSeriesWins = move.GamesNeededToWin;
        move.VisitorTeamIdx = teamIdx("T03");
        move.HomeTeamIdx = teamIdx("T04");
        move.losersBracket = true;
        UpdateTourneyBracket(*db, move);
        ASSERT_EQ(db->scalar("SELECT COUNT(*) FROM TourneySchedule WHERE SeriesNbr = 5 AND (VisitorTeamIndex = ?1 "
                             "OR HomeTeamIndex = ?1)",
                        {teamIdx("T03")})
                      .toLong(),
            games);
        list = TourneyTeamList{};
        LoadTourneyTeams(*db, "D", list);

        const BracketModel bracket = tourneyBracket(list, 8, true, true);

        EXPECT_EQ(bracket.teams[8], "Loser Series 1");
        EXPECT_EQ(bracket.teams[9], name("T03"));
        EXPECT_EQ(bracket.teams[2], name("T03"));
    }
}

} // namespace
