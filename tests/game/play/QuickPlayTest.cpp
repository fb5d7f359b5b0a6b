// Quick play within a game between two ready teams with league-average charts, played through the
// real sheets: the options offered, and the stop before the inning after the one chosen.
#include "game/play/QuickPlay.h"
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SetupFixture.h"
#include "support/GameFakes.h"

namespace {

// Readies two teams, builds an engine with seeded throws, and checks how quick play starts, where
// it halts and what it leaves behind. prepare must run before the engine is used, since it sets
// the lineups and the score sheet the engine plays on. StartQuickPlay hands back a value when it
// refuses and none when it has played. The innings offered are checked apart, from an inning
// number alone, with no game set up.
class QuickPlayInAGame : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        readyForWholeGames();
    }
    // Sets the game up and makes its engine, throwing from `seed`.
    void prepare(std::uint64_t seed)
    {
        SeededGameRandom setupRandom(seed);
        const UnattendedSetup setup = SetupUnattendedLineups(*program, setupRandom, [] {});
        ASSERT_TRUE(setup.ready);
        BuildScoreSheetGrids(game().scoreSheet, game(), false, false);
        GameSeams seams = FakeGameSeams::make(fakes);
        // The throws come from a generator of their own, so the count of numbers the setup drew
        // does not shift them.
        seams.random = std::make_unique<SeededGameRandom>(gameSeed(seed, 1));
        engine = std::make_unique<GameEngine>(*program, std::move(seams));
        registerPlayResolution(*engine);
    }

    FakeGameSeams fakes;
    std::unique_ptr<GameEngine> engine;
};

} // namespace

TEST_F(QuickPlayInAGame, QuickPlayStopsBeforeTheInningAfterItsStopAndGivesTheRolesBack)
{
    prepare(5);
    const ManagerRoles people = ManagerRoles::all(false);
    game().Roles = people;
    engine->start();
    ASSERT_EQ(engine->throwsMade(), 0) << "people play";
    EXPECT_TRUE(StartQuickPlay(*engine, std::nullopt, false).has_value()) << "no option chosen";
    EXPECT_EQ(game().Roles, people);
    // A stop of 3 halts at the top of the 4th with nobody out, and the people's roles are back in
    // place.
    EXPECT_FALSE(StartQuickPlay(*engine, 3, false).has_value());
    EXPECT_EQ(game().Inning, 4);
    EXPECT_EQ(game().HalfInning, Side::Visitor);
    EXPECT_EQ(game().Outs, 0);
    EXPECT_EQ(game().Roles, people);
    EXPECT_EQ(game().SavedRoles, people);
    EXPECT_FALSE(game().Modes.QuickPlayActive);
    EXPECT_TRUE(game().Modes.QuickPlayStopReached);
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::Throw);
    EXPECT_EQ(engine->nextInput().sheet, ChartSheet::Pitcher);

    const int leadoff = game().Visitor.LineupDetails.BatterUp;
    const long before = engine->throwsMade();
    engine->playControl(PlayControl::roll());
    EXPECT_FALSE(game().Modes.QuickPlayStopReached) << "a person plays on";
    EXPECT_GT(engine->throwsMade(), before);
    // The order is checked only when the play came from the pitcher's sheet and the half-inning
    // goes on; a wild pitch or passed ball leaves the same man at bat. After the ninth man, 9 % 9
    // + 1 gives 1.
    if (game().play.SheetCode == ChartSheet::Pitcher && game().HalfInning == Side::Visitor
        && game().play.ResultCode != QLatin1String("WP") && game().play.ResultCode != QLatin1String("PB"))
        EXPECT_EQ(game().Visitor.LineupDetails.BatterUp, leadoff % 9 + 1) << "the batting order moves on again";
}

TEST(QuickPlayOptions, OnlyTheInningsAheadAreOffered)
{
    // A stop of 0 is the rest of the game. The inning being played is still offered from the 3rd
    // to the 8th, as 6 gives 6, 7, 8, 0.
    const struct {
        int inning;
        std::vector<int> stops;
    } cases[] = {{1, {3, 4, 5, 6, 7, 8, 0}}, {2, {3, 4, 5, 6, 7, 8, 0}}, {6, {6, 7, 8, 0}}, {9, {0}}, {14, {0}}};
    for (const auto& c : cases) {
        std::vector<int> stops;
        for (const QuickPlayOption& option : QuickPlayOptions(c.inning))
            stops.push_back(option.stopInning);
        EXPECT_EQ(stops, c.stops) << c.inning;
    }
    EXPECT_EQ(QuickPlayOptions(1).front().text, "Quick Play thru 3rd Inning");
    EXPECT_EQ(QuickPlayOptions(6).front().text, "Quick Play thru 6th Inning");
    EXPECT_EQ(QuickPlayOptions(9).back().text, "Quick Play remainder of game");
}
