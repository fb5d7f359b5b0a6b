// The last ten results and the streak, replayed from the played games in the order of their dates.
#include "MaintenanceFixture.h"

#include "data/TeamStreaks.h"

#include <functional>
#include <numeric>
#include <tuple>

namespace maintenance_tests {
namespace {

class TeamStreaksTest : public MaintenanceFixture {
protected:
    // A played game of the first team against the second, at home or away; `score` is the first
    // team's, `against` the other's.
    void played(int score, int against, bool firstAtHome = false)
    {
        SeasonBuilder(db()).addScheduledGame("05/01/1985", firstAtHome ? second : first, firstAtHome ? first : second,
            {{"Played", true}, {"VisitorScore", firstAtHome ? against : score},
                {"HomeScore", firstAtHome ? score : against}});
    }
    QString lastTen(qint32 team)
    {
        return text("SELECT Game1WL || Game2WL || Game3WL || Game4WL || Game5WL || Game6WL || Game7WL || Game8WL || "
                    "Game9WL || Game10WL || '/' || WinLossStreak || StreakNumberGames FROM ZOLTTeams WHERE TeamIdx = ?",
            {team});
    }
};

TEST_F(TeamStreaksTest, GamesAreReplayedInOrderAndTiesAreLosses)
{
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> games; // the first team's score and the other's
        const char* first;
        const char* second;
    } cases[] = {
        {"no game", {}, "          / 0", "          / 0"},
        {"W L L", {{3, 1}, {1, 2}, {0, 4}}, "WLL       /L2", "LWW       /W2"},
        {"a tie", {{2, 2}}, "L         /L1", "L         /L1"},
        {"twelve games keep the last ten",
            {{1, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 3}},
            "LWWWWWWWWL/L1", "WLLLLLLLLW/W1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute("DELETE FROM Schedule");
        bool home = false;
        for (const auto& [score, against] : c.games)
            played(score, against, home = !home);
        UpdateTeamStreaks(db(), std::nullopt);
        EXPECT_EQ(lastTen(first), c.first);
        EXPECT_EQ(lastTen(second), c.second);
    }
}

// Games are played day by day, so a game added to the schedule after another but dated before it
// comes before it in the last ten and the streak, across a year end too.
TEST_F(TeamStreaksTest, GamesCountInTheOrderOfTheirDatesWhateverTheOrderTheyWereAdded)
{
    const struct {
        const char* what;
        std::vector<std::tuple<const char*, int, int>> games; // in the order added: date, first's score, other's
        const char* first;
    } cases[] = {
        {"an earlier series added later",
            {{"05/10/1985", 1, 0}, {"05/11/1985", 1, 0}, {"05/01/1985", 0, 1}, {"05/02/1985", 0, 1}}, "LLWW      /W2"},
        {"a winter league added from its January games",
            {{"01/02/1988", 0, 3}, {"12/30/1987", 2, 1}, {"01/01/1988", 4, 2}, {"12/31/1987", 5, 0}}, "WWWL      /L1"},
        {"a doubleheader on a leap day keeps the order it was added in",
            {{"02/29/1988", 1, 0}, {"02/29/1988", 0, 1}, {"02/28/1988", 0, 2}, {"03/01/1988", 0, 2}}, "LWLL      /L2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute("DELETE FROM Schedule");
        for (const auto& [date, score, against] : c.games)
            SeasonBuilder(db()).addScheduledGame(
                date, first, second, {{"Played", true}, {"VisitorScore", score}, {"HomeScore", against}});
        UpdateTeamStreaks(db(), std::nullopt);
        EXPECT_EQ(lastTen(first), c.first);
    }
}

// Long seasons: streaks of any length, and the last ten of games far back in the schedule.
TEST_F(TeamStreaksTest, ALongSeasonGivesTheSameAsAReplayOfAllItsGames)
{
    const struct {
        const char* what;
        int games;
        std::function<bool(int)> firstWins; // game number 0.. -> the first team won
        const char* first;
        const char* second;
    } cases[] = {
        {"a loss, then twenty wins", 21, [](int g) { return g > 0; }, "WWWWWWWWWW/W20", "LLLLLLLLLL/L20"},
        {"won and lost in turn", 41, [](int g) { return g % 2 == 0; }, "LWLWLWLWLW/W1", "WLWLWLWLWL/L1"},
        {"a streak ended long ago", 40, [](int g) { return g != 15; }, "WWWWWWWWWW/W24", "LLLLLLLLLL/L24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute("DELETE FROM Schedule");
        for (int g = 0; g < c.games; ++g)
            c.firstWins(g) ? played(3, 2, g % 3 == 0) : played(2, 3, g % 3 == 0);
        UpdateTeamStreaks(db(), first);
        UpdateTeamStreaks(db(), second);
        EXPECT_EQ(lastTen(first), c.first);
        EXPECT_EQ(lastTen(second), c.second);
    }
}

// A posting keeps the latest games it read and puts in the games played since: they tell the
// streaks a replay tells, and a game older than the games read is refused, to be read again.
TEST_F(TeamStreaksTest, LatestGamesKeptUpWithGamesPlayedSinceTellWhatAReplayTells)
{
    std::vector<qint32> ids;
    for (int g = 0; g < 60; ++g)
        ids.push_back(
            SeasonBuilder(db()).addScheduledGame("05/01/1985", g % 2 ? first : second, g % 2 ? second : first));
    const auto play = [&](int g) {
        const bool firstWins = g % 7 != 0;
        const bool firstAtHome = g % 2 == 0;
        db().execute("UPDATE Schedule SET Played = 1, VisitorScore = ?, HomeScore = ? WHERE GameID = ?",
            {firstWins == firstAtHome ? 2 : 5, firstWins == firstAtHome ? 5 : 2, ids[size_t(g)]});
        return TeamGameResult{ids[size_t(g)], firstWins, 19850501};
    };
    // Forty games played before the first read, which then reads only the latest of them.
    for (int g = 10; g < 50; ++g)
        play(g);
    TeamResults held = ReadTeamResults(db(), first);
    EXPECT_GT(held.completeFrom, 0);
    int refused = 0;
    std::vector<int> later(10);
    std::iota(later.begin(), later.end(), 50);
    std::vector<int> earlier(10);
    std::iota(earlier.begin(), earlier.end(), 0);
    for (const std::vector<int>* games : {&later, &earlier})
        for (int g : *games) {
            SCOPED_TRACE(g);
            if (!held.add(play(g))) {
                ++refused;
                held = ReadTeamResults(db(), first);
            }
            if (!held.tellsStreaks())
                held = ReadTeamResults(db(), first);
            WriteTeamStreaks(db(), first, held);
            const QString kept = lastTen(first);
            UpdateTeamStreaks(db(), first);
            EXPECT_EQ(kept, lastTen(first));
        }
    EXPECT_EQ(refused, 10) << "the earlier games are older than the games read";
}

TEST_F(TeamStreaksTest, OneTeamModeChangesThatTeamOnly)
{
    played(5, 1);
    SeasonBuilder(db()).addScheduledGame("05/02/1985", first, second, {{"VisitorScore", 9}}); // not played
    UpdateTeamStreaks(db(), first);
    EXPECT_EQ(lastTen(first), "W         /W1");
    EXPECT_EQ(lastTen(second), "          / 0") << "left as stored";
    UpdateTeamStreaks(db(), 999);
    EXPECT_EQ(lastTen(first), "W         /W1");
}

} // namespace
} // namespace maintenance_tests
