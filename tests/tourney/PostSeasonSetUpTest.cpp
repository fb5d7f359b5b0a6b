// A post season set up headless from a fixture season: the tables and the bracket, as the
// pre-game schedule then lists them.
#include "game/pregame/ScheduleList.h"
#include "support/GameFakes.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "tourney/TourneyBuilders.h"
#include "tourney/TourneySchedule.h"

#include <gtest/gtest.h>

namespace {

// Builds the tournament tables straight from the builder calls, with no window, then reads the
// schedule back through the pre-game list to check that only the first round is offered.
TEST(PostSeasonSetUp, TheFirstRoundIsListedAfterTheRegularSeason)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("Replay", true));
    SeasonBuilder season(*db);
    season.fillSeason(8, 3, 2);
    // These three games are already played and take the first game numbers, so the tournament's
    // numbering has to carry on from 4.
    for (int day = 0; day < 3; ++day)
        season.addScheduledGame(QDate(1985, 9, 27 + day).toString("MM/dd/yyyy"), 1, 2, {{"Played", true}});

    BracketSettings settings{8, true, {3, 1, 1, 1}, QDate(1985, 10, 1), {}};
    // Slot order matters: neighbours meet in the first round, so 8 v 1, 5 v 4, 6 v 3 and 7 v 2.
    for (const int team : {8, 1, 5, 4, 6, 3, 7, 2})
        settings.pairings.TeamIdx.push_back(qint32(
            db->scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?", {QStringLiteral("T0%1").arg(team)}).toLong()));
    {
        // One transaction covers all the tables, so a failure before the commit leaves no
        // half-built tournament.
        Transaction finish(*db);
        CreateTourneyTeams(*db, settings.pairings);
        CreateTourneyBatters(*db, settings.pairings);
        CreateTourneyPitchers(*db, settings.pairings);
        CreateTourneyFieldingStats(*db);
        CreateTourneySchedule(*db, settings, true);
        finish.commit();
    }
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM TourneyTeams").toInt64(), 8);
    // Eight clubs with three batters and two pitchers each give 24 and 16 rows.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM TourneyBatters").toInt64(), 24);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM TourneyPitchers").toInt64(), 16);

    PreGame pregame;
    MemoryGameFiles files;
    const ScheduleStart start
        = GetSchedData(pregame, *db, true, {folder.path(), QStringLiteral("Replay")}, files, QDate(1985, 9, 1));
    // The four first-round series of three games; every later series waits for its teams.
    ASSERT_EQ(pregame.ListedGameCount(), 12);
    // The list was asked for from 1 September, yet the played September games are passed over.
    EXPECT_EQ(start.FirstUnplayedDateText, "10/01/1985");
    EXPECT_EQ(pregame.ScheduleList.front().GameID, 4);
    // Two wins decide a best of three.
    EXPECT_EQ(pregame.ScheduleList.front().GamesNeededToWin, 2);
    EXPECT_EQ(pregame.ScheduleList.front().AdvanceToSeriesNbrL, 5);
    EXPECT_EQ(pregame.ScheduleList[11].GameDate, QDate(1985, 10, 4));
}

} // namespace
