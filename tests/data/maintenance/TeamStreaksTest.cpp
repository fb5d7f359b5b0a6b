// The last ten results and the streak, replayed from the played games in GameID order.
#include "MaintenanceFixture.h"

#include "data/TeamStreaks.h"

#include <functional>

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
