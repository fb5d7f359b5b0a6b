// Whole games shown with the animation and the sounds on, against the same games with both off:
// the presentation never changes a play, and every kind of play the games make is animated.
#include "AnimationFixture.h"

#include "game/data/ChartLoaders.h"
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/record/BatterBox.h"
#include "game/record/BoxScore.h"
#include "game/seams/AnimationRequest.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SetupFixture.h"
#include "support/ChartRecipes.h"
#include "support/GameFakes.h"

#include <set>

namespace {

using namespace animtest;

// A view without a window that animates every play on the default field, keeping the field as
// the game screen does: labels redrawn from the game when it says so, the ball where it was left.
class AnimatingView : public GameView {
public:
    // Keeps a reference, not a copy, and reads it at each redraw, so the game state has to outlive
    // the view.
    explicit AnimatingView(const GameState& game)
        : game_(game)
    {
    }
    // The names of the animations asked for, each kept once; the test merges these sets over
    // several games.
    std::set<QString> names;
    int animations = 0;
    int frames = 0;

    // Takes the batter and the runners from the game afresh, while the fielders and the ball keep
    // the places they have in field_.
    void labelsChanged() override { redraw(); }
    // Runs the animation to its end at once: the recording sink stores each step's frame and does
    // not wait, so a whole game of animations costs no real time.
    void animate(const AnimationRequest& request) override
    {
        // An animation may be asked for before any labelsChanged(); the default field shows no
        // batter and no runner, so it has to be drawn from the game first.
        if (!drawn_)
            redraw();
        ++animations;
        names.insert(request.AnimationName);
        // A new sink for each request, so that the frames added below are those of this animation
        // alone.
        RecordingSteps steps;
        runPlayAnimation(field_, request, steps);
        frames += int(steps.frames.size());
    }

private:
    // Puts five markers back to their default place, hidden, then shows those the game state calls
    // for. The order matters: a runner who has left his base is cleared because nothing turns his
    // marker on again.
    void redraw()
    {
        drawn_ = true;
        const FieldMarkers fresh = defaultField();
        for (Marker m : {Marker::LeftBox, Marker::RightBox, Marker::Runner1, Marker::Runner2, Marker::Runner3})
            field_[m] = fresh[m];
        const LineupDetails& lineup = game_.batting().LineupDetails;
        // BatterUp is a lineup place from 1 to 9. With any other value the method stops here, and
        // both boxes and all three runners stay hidden.
        if (!OneBased<int, 9>::contains(lineup.BatterUp))
            return;
        const Marker box = BatterShownLeft(game_, game_.battingSide()) ? Marker::LeftBox : Marker::RightBox;
        field_[box].visible = true;
        // Both boxes get the rating although only one is visible, so it is the same whichever box
        // is read.
        field_[Marker::LeftBox].runRating = field_[Marker::RightBox].runRating = lineup.RunRating[lineup.BatterUp];
        // Each base holds the lineup place of its runner, or 0 when empty. With RunnerOnSecond at
        // 7, Runner2 is shown with RunRating[7].
        const std::uint8_t bases[] = {lineup.RunnerOnFirst, lineup.RunnerOnSecond, lineup.RunnerOnThird};
        for (int base = 1; base <= 3; ++base)
            if (OneBased<int, 9>::contains(bases[base - 1])) {
                // Relies on Runner1, Runner2 and Runner3 following one another in the Marker enum.
                MarkerState& runner = field_[Marker(int(Marker::Runner1) + base - 1)];
                runner.visible = true;
                runner.runRating = lineup.RunRating[bases[base - 1]];
            }
    }

    const GameState& game_;
    FieldMarkers field_ = defaultField();
    bool drawn_ = false;
};

// Plays several complete games on one program. Each play() builds a new engine and points view,
// sound and pacer at that game's objects, so read them before the next call.
class AnimatedGame : public SetupFixture {
protected:
    // The base class goes first because the charts are written to the database and the teams it
    // prepares. This is done once per test and serves every game played in it.
    void SetUp() override
    {
        SetupFixture::SetUp();
        giveLeagueAverageCharts(db(), visitors.teamId);
        giveLeagueAverageCharts(db(), home.teamId);
        LoadErrorRatingChart(*program->CommonDb, program->gameData);
        LoadFieldingChart(*program->CommonDb, program->gameData);
    }

    // Animated turns the sounds on as well; SoundsOnly leaves both animation settings off.
    enum class Shown { Nothing, Animated, SoundsOnly };

    // Plays a whole game from `seed` with the computer managing both sides and the screen in
    // spectator mode; returns what it came to.
    QString play(std::uint64_t seed, Shown shown)
    {
        GameSettings& settings = program->settings;
        // These settings are numbers used as flags: -1 is on and 0 is off.
        settings.GameAnimation = shown == Shown::Animated ? -1 : 0;
        settings.BaseRunnerAnimation = shown == Shown::Animated ? -1 : 0;
        settings.ChartMode = -1;
        settings.GameSounds = shown == Shown::Nothing ? 0 : -1;
        settings.BetweenInningsSounds = 0;
        settings.ComputerMgrAutoClick = -1;
        // The game state is used again from one call to the next, so the flags left by a finished
        // game have to be cleared before another can be played.
        game().GameIsOver = game().HomeNinthNotPlayed = false;
        // The lineups draw from their own generator and the plays from a second one, seeded
        // through gameSeed(). Both depend on nothing but `seed`, which is what makes two calls
        // comparable.
        SeededGameRandom setupRandom(seed);
        const UnattendedSetup setup = SetupUnattendedLineups(*program, setupRandom, [] {});
        EXPECT_TRUE(setup.ready);
        // Nothing of the last game: no runs, nobody on.
        for (Side side : BothSides) {
            GameSide& team = game().side(side);
            team.Runs = team.Hits = team.Errors = team.LOB = 0;
            team.RunsByInning.clear();
            LineupDetails& lineup = team.LineupDetails;
            lineup.RunnerOnFirst = lineup.RunnerOnSecond = lineup.RunnerOnThird = 0;
        }
        BuildScoreSheetGrids(game().scoreSheet, game(), false, false);
        SetupBoxScore(game(), false);
        FakeGameSeams fakes;
        GameSeams seams = FakeGameSeams::make(fakes);
        // Replaces the generator that came with the fakes, before the seams are moved into the
        // engine.
        seams.random = std::make_unique<SeededGameRandom>(gameSeed(seed, 1));
        auto animating = std::make_unique<AnimatingView>(game());
        // The plain pointer is taken before ownership moves into the seams and on to the engine;
        // the unique_ptr is empty afterwards.
        view = animating.get();
        seams.view = std::move(animating);
        sound = fakes.sound;
        pacer = fakes.pacer;
        // The assignment destroys the previous engine once the new one is built, and the view that
        // engine owned goes with it.
        engine = std::make_unique<GameEngine>(*program, std::move(seams));
        registerPlayResolution(*engine);
        game().Modes.SpectatorMode = true;
        // The outcome is read as soon as start() returns, so the whole game has to be played
        // inside this call.
        engine->start();
        return outcome();
    }
    // Puts the result in one string, so a single comparison covers both teams and a failure prints
    // both games in full.
    QString outcome() const
    {
        QStringList parts;
        for (Side side : BothSides) {
            const GameSide& team = program->game.side(side);
            QStringList innings;
            for (std::int16_t runs : team.RunsByInning)
                innings << QString::number(runs);
            int ab = 0, h = 0, rbi = 0, so = 0;
            // Adds up the batters' own lines. BH is therefore counted separately from the team's
            // H, and a difference in either one shows.
            for (const GameBatterEntry& line : team.GameBatters)
                ab += line.AB, h += line.H, rbi += line.RBI, so += line.SO;
            parts << QStringLiteral("%1 R%2 H%3 E%4 LOB%5 AB%6 BH%7 RBI%8 SO%9")
                         .arg(innings.join(' '))
                         .arg(team.Runs)
                         .arg(team.Hits)
                         .arg(team.Errors)
                         .arg(team.LOB)
                         .arg(ab)
                         .arg(h)
                         .arg(rbi)
                         .arg(so);
        }
        // The count of throws is included so that two games with equal scores but a different
        // number of throws do not pass as the same.
        parts << QStringLiteral("throws %1").arg(engine->throwsMade());
        return parts.join(" | ");
    }

    std::unique_ptr<GameEngine> engine;
    AnimatingView* view = nullptr;
    RecordingSoundSink* sound = nullptr;
    ZeroPacer* pacer = nullptr;
};

} // namespace

TEST_F(AnimatedGame, TheSameSeedGivesTheSameGameWithAnimationAndSoundOnOrOff)
{
    std::set<QString> animated;
    // Three games, because one game alone need not contain every kind of play looked for at the
    // end.
    for (std::uint64_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        // The game with nothing shown is the reference that the two other runs of this seed must
        // match.
        const QString plain = play(seed, Shown::Nothing);
        EXPECT_EQ(view->animations, 0);
        EXPECT_TRUE(sound->played.isEmpty());
        EXPECT_TRUE(game().GameIsOver);

        EXPECT_EQ(play(seed, Shown::Animated), plain);
        // A lower bound only: it shows that animations really ran, without tying the test to an
        // exact number of plays.
        EXPECT_GT(view->animations, 100);
        EXPECT_GT(view->frames, 1000);
        EXPECT_GT(sound->played.size(), 100);
        // Collected now, since the next play() replaces the view that holds the names.
        animated.insert(view->names.begin(), view->names.end());

        EXPECT_EQ(play(seed, Shown::SoundsOnly), plain);
        EXPECT_EQ(view->animations, 0);
        EXPECT_GT(sound->played.size(), 50) << "the results' sounds";
        // Each entry in `asked` is a pair whose second part is the kind of pause; only those made
        // for sounds are counted.
        const auto soundPauses = std::count_if(pacer->asked.begin(), pacer->asked.end(),
            [](const auto& pause) { return pause.second == PauseKind::Sound; });
        EXPECT_GT(soundPauses, 10) << "the pauses between a result's sounds";
    }
    // Looked for in the three games together, so a name missing from one seed is no failure.
    for (const char* name : {"PitcherThrow", "PitcherToCatcher", "GroundOut", "PlayAtSecond", "FlyOut", "Single",
             "ExtraBaseHit", "HomeRun"})
        EXPECT_TRUE(animated.count(QLatin1String(name))) << name;
}
