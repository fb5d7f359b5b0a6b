// The real league totals the calibration by replay aims at, from the staging database of the
// 1985 files, and those of a part of the clubs.
#include "transfer/lahman/calibration/LeagueTotals.h"

#include "platform/db/Database.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/LahmanTeamList.h"

#include <gtest/gtest.h>

namespace {

std::vector<TotalsClub> clubsOf(const LahmanTeamList& teams, const QString& onlyLeague = {})
{
    std::vector<TotalsClub> clubs;
    for (const LahmanTeamEntry& entry : teams)
        if (entry.yearID == 1985 && (onlyLeague.isEmpty() || entry.lgID == onlyLeague))
            clubs.push_back({entry.yearID, entry.lgID, entry.teamID, entry.W, entry.L});
    return clubs;
}

} // namespace

TEST(LeagueTotals, TheRealTotalsOfEachLeagueOfTheClubs)
{
    auto opened = openLahmanSource(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    ASSERT_EQ(opened.status, LahmanOpenStatus::Loaded);
    const LahmanTeamList teams = LoadLahmanTeams(*opened.source);
    const std::vector<LeagueTotals> leagues = realLeagueTotals(opened.source->db(), clubsOf(teams));
    ASSERT_EQ(leagues.size(), 2u);
    const LeagueTotals al = totalsOf(leagues, {QStringLiteral("AL")});
    EXPECT_EQ(al.games, 2262);
    EXPECT_EQ(al.AB, 77257);
    EXPECT_EQ(al.HR, 2178);
    EXPECT_EQ(al.SF, 658);
    EXPECT_EQ(al.IBB, 557);
    const LeagueTotals both = totalsOf(leagues, {QStringLiteral("AL"), QStringLiteral("NL")});
    EXPECT_GT(both.HR, al.HR);
    EXPECT_EQ(totalsOf(leagues, {QStringLiteral("FL")}).games, 0) << "no such league";

    const std::vector<LeagueTotals> alone = realLeagueTotals(opened.source->db(), clubsOf(teams, "AL"));
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone.front().HR, al.HR);
    EXPECT_TRUE(al.caughtStealingKnown);

    // One club's lines without CS, as the early years' files have them: its league does not know
    // its caught stealing; the other league does.
    Database& staging = opened.source->db();
    staging.execute(QStringLiteral("UPDATE Batting SET CS = NULL WHERE teamID = 'BOS'"));
    const std::vector<LeagueTotals> early = realLeagueTotals(staging, clubsOf(teams));
    EXPECT_FALSE(totalsOf(early, {QStringLiteral("AL")}).caughtStealingKnown);
    EXPECT_TRUE(totalsOf(early, {QStringLiteral("NL")}).caughtStealingKnown);
    EXPECT_FALSE(totalsOf(early, {QStringLiteral("AL"), QStringLiteral("NL")}).caughtStealingKnown);

    // Without HBP and SF, its games are left out of its league's figures of them.
    staging.execute(QStringLiteral("UPDATE Batting SET HBP = NULL, SF = NULL WHERE teamID = 'BOS'"));
    const std::vector<LeagueTotals> older = realLeagueTotals(staging, clubsOf(teams));
    const LeagueTotals alOlder = totalsOf(older, {QStringLiteral("AL")});
    const double bostonGames = al.games - alOlder.gamesWithHBP();
    EXPECT_EQ(bostonGames, 162); // 81 won, 81 lost
    EXPECT_EQ(alOlder.gamesWithSF(), alOlder.gamesWithHBP());
    EXPECT_LT(alOlder.HBP, al.HBP);
    EXPECT_EQ(totalsOf(older, {QStringLiteral("NL")}).gamesWithHBP(), totalsOf(older, {QStringLiteral("NL")}).games);
    staging.execute(QStringLiteral("UPDATE Batting SET HBP = NULL"));
    EXPECT_EQ(totalsOf(realLeagueTotals(staging, clubsOf(teams)), {QStringLiteral("NL")}).gamesWithHBP(), 0)
        << "no club counts them";
}
