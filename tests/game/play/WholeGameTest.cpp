// Whole games between two ready teams with league-average charts, played by the computer through
// the real sheets on the stand-in base running and box score; and quick play within a game.
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/play/QuickPlay.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SeededGameFixture.h"
#include "support/GameFakes.h"

#include <numeric>

namespace {

class SheetLog : public GameView {
public:
    QStringList sheets;
    void sheetChanged(const QString& code) override
    {
        if (!sheets.contains(code))
            sheets << code;
    }
};

class WholeGame : public SeededGameFixture {
protected:
    // Sets the game up and makes its engine, throwing from `seed`.
    void prepare(std::uint64_t seed)
    {
        SeededGameRandom setupRandom(seed);
        const UnattendedSetup setup = SetupUnattendedLineups(*program, setupRandom, [] {});
        ASSERT_TRUE(setup.ready);
        BuildScoreSheetGrids(game().scoreSheet, game(), false, false);
        GameSeams seams = FakeGameSeams::make(fakes);
        seams.random = std::make_unique<SeededGameRandom>(gameSeed(seed, 1));
        auto log = std::make_unique<SheetLog>();
        sheets = log.get();
        seams.view = std::move(log);
        engine = std::make_unique<GameEngine>(*program, std::move(seams));
        registerPlayResolution(*engine);
    }
    // Plays a whole game in quick play; returns its line score, visitors then home.
    QString playQuickly(std::uint64_t seed)
    {
        for (Side side : BothSides) {
            GameSide& team = game().side(side);
            team.Runs = team.Hits = team.Errors = team.LOB = 0;
            team.RunsByInning.clear();
            team.LineupDetails.RunnerOnFirst = team.LineupDetails.RunnerOnSecond = team.LineupDetails.RunnerOnThird = 0;
        }
        game().GameIsOver = game().HomeNinthNotPlayed = 0;
        prepare(seed);
        game().Modes.QuickPlayActive = -1;
        engine->start();
        QStringList innings;
        for (Side side : BothSides) {
            QStringList runs;
            for (std::int16_t r : game().side(side).RunsByInning)
                runs << QString::number(r);
            innings << runs.join(' ');
        }
        return innings.join(" / ");
    }
    void expectAFinishedGame(std::uint64_t seed)
    {
        SCOPED_TRACE(seed);
        const GameSide& v = game().Visitor;
        const GameSide& h = game().Home;
        EXPECT_NE(game().GameIsOver, 0);
        EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::GameOver);
        EXPECT_NE(v.Runs, h.Runs) << "a winner";
        EXPECT_GE(game().Inning, 9);
        EXPECT_LT(engine->throwsMade(), 3000);
        for (const GameSide* side : {&v, &h})
            EXPECT_EQ(std::accumulate(side->RunsByInning.begin(), side->RunsByInning.end(), 0), side->Runs);
        if (game().HomeNinthNotPlayed != 0)
            EXPECT_GT(h.Runs, v.Runs);
        if (h.Runs > v.Runs && game().HomeNinthNotPlayed == 0)
            EXPECT_EQ(game().HalfInning, "H") << "the home team won batting";
        EXPECT_LE(game().Outs, 3);
    }

    SheetLog* sheets = nullptr;
};

} // namespace

TEST_F(WholeGame, SeededGamesPlayToTheEndUnderEachRuleSet)
{
    const struct {
        const char* name;
        void (*rules)(Program&);
    } ruleSets[] = {
        {"plain", [](Program&) {}},
        {"error ratings, the special rule, walk and strikeout values",
            [](Program& p) {
                p.rules.UseErrorRatings = p.rules.SpecialErrorRule = p.rules.BatterBBSORating = -1;
                p.rules.AutoOutsForOF = -1;
            }},
        {"park and year words",
            [](Program& p) {
                p.rules.UseParkEffects = p.rules.UseYearEffects = -1;
                p.gameData.ParkRoll.fill(QStringLiteral(" "));
                p.gameData.EraRoll.fill(QStringLiteral(" "));
                p.gameData.ParkRoll[24] = QStringLiteral("1+");
                p.gameData.ParkRoll[27] = QStringLiteral("F");
                p.gameData.ParkRoll[29] = QStringLiteral("HR");
                p.gameData.EraRoll[21] = QStringLiteral("K");
                p.gameData.EraRoll[3] = QStringLiteral("(2)");
                p.gameData.EraRoll[26] = QStringLiteral("G");
            }},
    };
    for (const auto& set : ruleSets)
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(set.name);
            program->rules = LeagueRules{};
            set.rules(*program);
            playQuickly(seed);
            expectAFinishedGame(seed);
            EXPECT_TRUE(sheets->sheets.contains("B")) << "the batter's chart was used";
            if (program->rules.BatterBBSORating != 0)
                EXPECT_TRUE(sheets->sheets.contains("BBSO"));
        }
}

TEST_F(WholeGame, ASeedPlaysTheSameGameEveryTime)
{
    const QString first = playQuickly(11);
    EXPECT_EQ(playQuickly(11), first);
    EXPECT_NE(playQuickly(12), first) << "another seed, another game";
}

TEST_F(WholeGame, QuickPlayStopsBeforeTheInningAfterItsStopAndGivesTheRolesBack)
{
    prepare(5);
    const ManagerRoles people = ManagerRoles::all(0);
    game().Roles = people;
    engine->start();
    ASSERT_EQ(engine->throwsMade(), 0) << "people play";
    EXPECT_TRUE(StartQuickPlay(*engine, std::nullopt, false).has_value()) << "no option chosen";
    EXPECT_EQ(game().Roles, people);
    EXPECT_FALSE(StartQuickPlay(*engine, 3, false).has_value());
    EXPECT_EQ(game().Inning, 4);
    EXPECT_EQ(game().HalfInning, "V");
    EXPECT_EQ(game().Outs, 0);
    EXPECT_EQ(game().Roles, people);
    EXPECT_EQ(game().SavedRoles, people);
    EXPECT_EQ(game().Modes.QuickPlayActive, 0);
    EXPECT_NE(game().Modes.QuickPlayStopReached, 0);
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::Throw);
    EXPECT_EQ(engine->nextInput().sheet, "P");

    const int leadoff = game().Visitor.LineupDetails.BatterUp;
    const long before = engine->throwsMade();
    engine->playControl(PlayControl::roll());
    EXPECT_EQ(game().Modes.QuickPlayStopReached, 0) << "a person plays on";
    EXPECT_GT(engine->throwsMade(), before);
    if (game().play.SheetCode == QLatin1String("P") && game().HalfInning == QLatin1String("V")
        && game().play.ResultCode != QLatin1String("WP") && game().play.ResultCode != QLatin1String("PB"))
        EXPECT_EQ(game().Visitor.LineupDetails.BatterUp, leadoff % 9 + 1) << "the batting order moves on again";
}

TEST(QuickPlayOptions, OnlyTheInningsAheadAreOffered)
{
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
