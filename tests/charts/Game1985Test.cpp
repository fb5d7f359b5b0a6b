// Whole games between teams of the imported 1985 season, on their generated charts: every chart
// cell (the Yellow X among them) is played, and after every closed play the box score proves.
#include "charts/Imported1985Season.h"
#include "game/data/ChartLoaders.h"
#include "game/data/GameRosters.h"
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/record/BoxScoreProof.h"
#include "game/setup/GameSetup.h"
#include "support/GameFakes.h"

#include <gtest/gtest.h>

namespace {

// Plays complete games on one imported season and checks the box score while they run. The view is
// the probe: the engine calls it when a chart sheet is shown and when the panels change, and it
// gathers sheet codes and box score faults instead of asserting, so a fault doesn't stop the game.
// The fixture builds the season once for the suite, and play() resets the shared game state, sets
// the lineups and runs the engine. The engine takes over the view, so the reference that play()
// returns holds only until the next game replaces that engine.
class ProvingView : public GameView {
public:
    explicit ProvingView(const GameState& game)
        : game_(game)
    {
    }
    QStringList faults;
    QStringList sheets;
    int plays = 0;
    void sheetChanged(ChartSheet sheet) override
    {
        const QString code = sheetCode(sheet);
        // A sheet is noted once a game, in the order of first showing, so the list stays short
        // however often the sheet returns.
        if (!sheets.contains(code))
            sheets << code;
    }
    void panelsChanged() override
    {
        ++plays;
        // Faults are added up over the plays, so one lasting error in the score appears again
        // after later plays. The inning and side in front show where it began.
        for (const QString& fault : BoxScoreFaults(game_))
            faults << QStringLiteral("inning %1 %2: %3").arg(game_.Inning).arg(sideLetter(game_.HalfInning), fault);
    }

private:
    const GameState& game_;
};

class Games1985 : public ::testing::Test {
protected:
    // Runs once before the suite's first test. The import is shared, so whatever a game writes
    // into the program or its databases is still there for the next one.
    static void SetUpTestSuite()
    {
        season_ = new Imported1985Season(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"));
        Program& program = season_->program();
        // This opens a connection of the program's own to the season file, beside the one
        // Imported1985Season holds. teams() reads through it, so it must be set before teams() is
        // called.
        program.season.SeasonDb = Database::open(season_->seasonPath());
        Database& common = *program.CommonDb;
        // The game charts go from the common database into gameData here, ahead of the first game,
        // because play() doesn't load them.
        LoadErrorRatingChart(common, program.gameData);
        LoadFieldingChart(common, program.gameData);
        LoadMgrDecChart(common, program.gameData);
        LoadStolenBaseChart(common, program.gameData);
        LoadYellowXChartBasic(common, program.gameData);
        LoadYellowXChartInjuries(common, program.gameData);
    }
    static void TearDownTestSuite()
    {
        delete season_;
        season_ = nullptr;
    }

    static Program& program() { return season_->program(); }
    static std::vector<qint32> teams()
    {
        std::vector<qint32> found;
        // The ORDER BY keeps the positions in the list stable, so a seed picks the same two teams
        // in every run.
        auto rs = program().season.SeasonDb->openRecordset(
            QStringLiteral("SELECT TeamIdx FROM ZOLTTeams ORDER BY TeamIdx"));
        for (; !rs.eof(); rs.moveNext())
            found.push_back(rs.field(0).toLong());
        return found;
    }

    // Plays a whole game of the two teams in quick play, every role the computer manager's.
    const ProvingView& play(qint32 visitors, qint32 home, std::uint64_t seed)
    {
        // All games use the same GameState, so what the last one left must be cleared first:
        // rosters, end-of-game flags, runs by inning and lineups. Old totals would otherwise count
        // towards the new game.
        GameState& game = program().game;
        ClearGameRosters(game);
        game.GameIsOver = game.HomeNinthNotPlayed = game.ErrorInHalfInning = false;
        game.Visitor.TeamIdx = visitors;
        game.Home.TeamIdx = home;
        for (Side side : BothSides) {
            GameSide& team = game.side(side);
            team.Runs = team.Hits = team.Errors = team.LOB = 0;
            team.RunsByInning.clear();
            team.LineupDetails = LineupDetails{};
        }
        game.Roles = ManagerRoles::all(true);
        program().pregame.GameDate = QDate(1985, 5, 10);
        program().pregame.GameDayNbr = std::int16_t(program().pregame.GameDate.dayOfYear());
        // Lineups draw from their own generator and the game from a second one seeded with
        // gameSeed(seed, 3). More or fewer draws during setup therefore don't shift the throws of
        // the game.
        SeededGameRandom setupRandom(seed);
        EXPECT_TRUE(SetupUnattendedLineups(program(), setupRandom, [] {}).ready);
        BuildScoreSheetGrids(game.scoreSheet, game, program().pregame.UseDH, false);
        // The seams start out as fakes; only the random source and the view are replaced, before
        // the set is moved into the engine.
        GameSeams seams = FakeGameSeams::make(fakes_);
        seams.random = std::make_unique<SeededGameRandom>(gameSeed(seed, 3));
        auto view = std::make_unique<ProvingView>(game);
        // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
        // object where it is, so the reference stays good.
        const ProvingView& proving = *view;
        seams.view = std::move(view);
        engine_ = std::make_unique<GameEngine>(program(), std::move(seams));
        // Play resolution is registered and quick play switched on before start(), because start()
        // is the only call that drives the game: the test expects it to be over on return.
        registerPlayResolution(*engine_);
        game.Modes.QuickPlayActive = true;
        engine_->start();
        return proving;
    }

    static Imported1985Season* season_;
    // Declared before engine_, so it is destroyed after it, and the engine doesn't outlive the
    // fakes its seams were made from.
    FakeGameSeams fakes_;
    std::unique_ptr<GameEngine> engine_;
};

Imported1985Season* Games1985::season_ = nullptr;

} // namespace

TEST_F(Games1985, PlayToTheEndWithTiringPitchersAndInjuries)
{
    const std::vector<qint32> all = teams();
    ASSERT_GE(all.size(), 4u);
    Program& p = program();
    // The assignment puts back the defaults of all rules, so it has to come before the three
    // options set below.
    p.rules = LeagueRules{};
    p.rules.PitcherStamina = -1;
    p.rules.UseYellowXInjuryChart = -1;
    p.rules.UseErrorRatings = -1;
    QStringList sheetsSeen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // With 26 teams, seed 1 takes index 1 and index (7 + 3) % 26 = 10, and seed 4 takes 4 and
        // 31 % 26 = 5. The two meet only if 6 x seed + 3 is a multiple of the team count, which an
        // even count rules out.
        const qint32 visitors = all[std::size_t(seed) % all.size()];
        const qint32 home = all[std::size_t(seed * 7 + 3) % all.size()];
        if (visitors == home)
            continue;
        SCOPED_TRACE(QStringLiteral("seed %1: %2 at %3").arg(seed).arg(visitors).arg(home).toStdString());
        const ProvingView& view = play(visitors, home, seed);
        const GameState& game = p.game;
        EXPECT_TRUE(game.GameIsOver);
        EXPECT_EQ(engine_->nextInput().kind, NextInput::Kind::GameOver);
        EXPECT_NE(game.Visitor.Runs, game.Home.Runs);
        // A floor and not an exact figure: 17 half-innings make 51 outs, and a double play gets
        // two of them in one play.
        EXPECT_GT(view.plays, 40);
        EXPECT_TRUE(view.faults.isEmpty()) << view.faults.join('\n').toStdString();
        for (const QString& sheet : view.sheets)
            if (!sheetsSeen.contains(sheet))
                sheetsSeen << sheet;
    }
    // Checked over all games together, since a single game need not reach the rarer sheets. On
    // failure the message lists the sheets that were seen.
    EXPECT_TRUE(sheetsSeen.contains("S")) << sheetsSeen.join(' ').toStdString();
    EXPECT_TRUE(sheetsSeen.contains("Bt")) << sheetsSeen.join(' ').toStdString();
    EXPECT_TRUE(sheetsSeen.contains("XI")) << sheetsSeen.join(' ').toStdString();
    EXPECT_TRUE(sheetsSeen.contains("PS")) << sheetsSeen.join(' ').toStdString();
}
