// Letting a day pass: rest and injury days above 0 go down by one, in the mode's tables.
#include "MaintenanceFixture.h"

#include "data/RestInjuryReduction.h"

namespace maintenance_tests {
namespace {

// Gives players rest and injury days, runs the reduction and reads the stored days back, along
// with the message boxes that were shown. ReduceRestAndInjuries takes the mode and the play-to
// state from the Program, while reduceRestAndInjuryDays gets the database and mode directly and
// tells a callback about each table it has counted down. Batters come before pitchers. An empty
// pitchers' table leaves the batters counted down, but a database error takes their change back.
class RestInjuryReductionTest : public MaintenanceFixture { };

TEST_F(RestInjuryReductionTest, EachDayAboveZeroGoesDownByOne)
{
    SeasonBuilder builder(db());
    const struct {
        // 1 goes to 0, while 0, -1 and null stay as they are. The -9 in the last case stands for
        // null, as read gives it below.
        Value rest, injured;
        qint64 restAfter, injuredAfter;
    } cases[] = {{2, 3, 1, 2}, {1, 0, 0, 0}, {0, -1, 0, -1}, {Value(), Value(), -9, -9}};
    // The batter's and the pitcher's playerID, in the order of cases, so that the same index
    // serves both lists below.
    std::vector<std::pair<qint32, qint32>> players;
    for (const auto& c : cases)
        players.emplace_back(builder.addBatter("AAA", "B", {{"InjuredDaysRemaining", c.injured}}),
            builder.addPitcher("AAA", "P", {{"PitcherRestDays", c.rest}, {"InjuredDaysRemaining", c.injured}}));
    // Added before makeTournament, so that this batter is in TourneyBatters too, with 5 days.
    builder.addBatter("BBB", "Tourney", {{"InjuredDaysRemaining", 5}});
    builder.addPitcher("BBB", "Tourney");
    builder.makeTournament({"BBB"});

    ReduceRestAndInjuries(*program);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const auto read = [this](const char* sql, qint32 id) {
            const Value v = db().scalar(sql, {id});
            return v.isNull() ? -9 : v.toInt64();
        };
        EXPECT_EQ(
            read("SELECT InjuredDaysRemaining FROM ZOLTBatters WHERE playerID = ?", players[i].first), c.injuredAfter);
        EXPECT_EQ(read("SELECT PitcherRestDays FROM ZOLTPitchers WHERE playerID = ?", players[i].second), c.restAfter);
        EXPECT_EQ(read("SELECT InjuredDaysRemaining FROM ZOLTPitchers WHERE playerID = ?", players[i].second),
            c.injuredAfter);
    }
    EXPECT_EQ(number("SELECT InjuredDaysRemaining FROM TourneyBatters"), 5) << "the tournament's are not touched";
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().back().text, "Pitcher rest and injury days have been reduced by 1 day.");
    EXPECT_EQ(shown().back().title, "Organize Teams and Leagues");

    // In tournament mode the tournament's tables alone; in a play-to run without a word.
    program->rules.TourneyMode = -1;
    program->pregame.PlayToActive = true;
    ReduceRestAndInjuries(*program);
    EXPECT_EQ(number("SELECT InjuredDaysRemaining FROM TourneyBatters"), 4);
    // Still 2, from 3 before the first run: the second run left the season's table alone.
    EXPECT_EQ(number("SELECT InjuredDaysRemaining FROM ZOLTBatters WHERE playerID = ?", {players[0].first}), 2);
    // Still the one box from the first run, since a play-to run that succeeds shows none.
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(RestInjuryReductionTest, AnEmptyTableIsReportedEvenInAPlayToRun)
{
    program->pregame.PlayToActive = true;
    db().execute("UPDATE ZOLTBatters SET InjuredDaysRemaining = 2");
    db().execute("DELETE FROM ZOLTPitchers");
    ReduceRestAndInjuries(*program);
    ASSERT_EQ(shown().size(), 1u);
    // Play-to silences the message of success only; an empty table is still reported.
    EXPECT_EQ(shown().back().text, "Pitcher database error - contact Tarquel");
    EXPECT_EQ(shown().back().title, "Reduce Rest and Injuries");
    EXPECT_EQ(number("SELECT InjuredDaysRemaining FROM ZOLTBatters"), 1) << "the batters were counted down first";

    std::vector<ReducedTable> told;
    const auto tell = [&](ReducedTable table) { told.push_back(table); };
    // The day is counted once more here, so the batters go from 1 to 0 before the pitchers' table
    // is found empty.
    EXPECT_EQ(reduceRestAndInjuryDays(db(), false, tell), RestReduction::NoPitchers);
    EXPECT_EQ(told, std::vector<ReducedTable>{ReducedTable::Batters}) << "told of the table counted down alone";

    // Both tables are empty now. The result names the batters, so they are looked at first, and
    // the callback is not called.
    db().execute("DELETE FROM ZOLTBatters");
    told.clear();
    EXPECT_EQ(reduceRestAndInjuryDays(db(), false, tell), RestReduction::NoBatters);
    EXPECT_TRUE(told.empty());
}

// The pitchers' table refused after the batters' was counted down (a full disk, another program
// holding it): the day is not half let pass, so the next Reduce counts everyone down once.
TEST_F(RestInjuryReductionTest, APitcherTableRefusedLeavesTheBattersUncounted)
{
    SeasonBuilder builder(db());
    const qint32 batter = builder.addBatter("AAA", "B", {{"InjuredDaysRemaining", 3}});
    const qint32 pitcher = builder.addPitcher("AAA", "P", {{"PitcherRestDays", 2}});
    // Lets the batters' UPDATE through and makes the pitchers' one fail, which puts the error
    // between the two tables.
    db().execute("CREATE TRIGGER heldPitchers BEFORE UPDATE ON ZOLTPitchers "
                 "BEGIN SELECT RAISE(ABORT, 'the pitchers are held'); END");

    ReduceRestAndInjuries(*program);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().back().title, "Reduce Rest and Injuries");
    EXPECT_TRUE(shown().back().text.startsWith("Pitcher rest and injury days could not be reduced.\n"))
        << shown().back().text.toStdString();
    // The database's own words follow the fixed first line, so the user sees the cause.
    EXPECT_TRUE(shown().back().text.contains("the pitchers are held")) << shown().back().text.toStdString();
    // Still 3: both tables are changed together or not at all.
    EXPECT_EQ(number("SELECT InjuredDaysRemaining FROM ZOLTBatters WHERE playerID = ?", {batter}), 3);

    db().execute("DROP TRIGGER heldPitchers");
    ReduceRestAndInjuries(*program);
    // 3 to 2, one day for the two calls. Had the first call's count stayed, this would be 1, with
    // the pitcher a day behind.
    EXPECT_EQ(number("SELECT InjuredDaysRemaining FROM ZOLTBatters WHERE playerID = ?", {batter}), 2);
    EXPECT_EQ(number("SELECT PitcherRestDays FROM ZOLTPitchers WHERE playerID = ?", {pitcher}), 1);
}

} // namespace
} // namespace maintenance_tests
