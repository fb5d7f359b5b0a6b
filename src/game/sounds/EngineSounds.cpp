// Playing the game's sounds for the engine.
#include "game/sounds/EngineSounds.h"

#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/sounds/BuiltInSounds.h"
#include "game/sounds/CrowdSound.h"
#include "game/sounds/ResultSound.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"

namespace {

const QString SoundFolder = QStringLiteral("\\Sound Files");
constexpr double DiceSoundSeconds = 1.5;
constexpr int DiceAThrows = 25; // of 50: the first cup of dice, the rest the second

} // namespace

// Reduces a name such as "Old\Boo.wav" to "Boo.wav" before looking for it.
QString soundFilePath(const QString& dataPath, const QString& name)
{
    // Both kinds of slash count on any platform. With neither, the result is -1 and the whole name
    // is kept.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    const QString bare = name.mid(slash + 1).trimmed();
    // The two dot names stand for folders, not files, and the second would lead out of the sound
    // folder.
    if (bare.isEmpty() || bare == TextCode(".") || bare == TextCode(".."))
        return QString();
    const QString folder = joinPath(dataPath, SoundFolder);
    // A file that is not found still gets a path in the folder, so a path returned here does not
    // prove that the file exists.
    return findFileIgnoringCase(folder, bare).value_or(folder + QLatin1Char('/') + bare);
}

bool gameSoundsOn(const GameSettings& settings)
{
    return settings.GameSounds != 0 || settings.UserGamePlaySounds != 0;
}

bool OutRecorded(const GameState& game)
{
    // One out at the throw and two now means an out was made; equal counts mean none.
    return game.Outs > game.play.OutsAtThrow;
}

int EngineSoundPlayer::roll50()
{
    const int roll = engine_.seams().presentation->roll(50);
    engine_.game().animationMemory.WorkRoll = roll;
    return roll;
}

void EngineSoundPlayer::playFile(const QString& name)
{
    // An empty name gives an empty path and is silent.
    const QString path = soundFilePath(engine_.program().app.DataPath, name);
    if (!path.isEmpty())
        engine_.seams().sound->play(path, 0);
}

void EngineSoundPlayer::playPath(const QString& path, int seconds)
{
    if (!path.isEmpty())
        engine_.seams().sound->play(path, seconds);
}

void EngineSoundPlayer::wait(double seconds)
{
    engine_.seams().pacer->pause(seconds, PauseKind::Sound);
}

void PlayDiceSound(GameEngine& engine)
{
    if (engine.program().settings.DiceRollSounds == 0 || engine.game().Modes.QuickPlayActive)
        return;
    // Asks the presentation directly instead of using roll50, so WorkRoll keeps the last throw
    // made for another sound. Throws 1 to 25 play the first file, 26 to 50 the second.
    const int roll = engine.seams().presentation->roll(50);
    EngineSoundPlayer(engine).playFile(QLatin1String(roll <= DiceAThrows ? BuiltInSound::DiceA : BuiltInSound::DiceB));
    engine.seams().pacer->pause(DiceSoundSeconds, PauseKind::Dice);
}

void PlayResultSound(GameEngine& engine)
{
    const GameSettings& settings = engine.program().settings;
    GameState& game = engine.game();
    if (!gameSoundsOn(settings) || game.Modes.QuickPlayActive || settings.GameAnimation != 0 || settings.ChartMode == 0)
        return;
    Play& play = game.play;
    // Set before the script runs, so the result counts as played even when its sounds turn out to
    // be silent.
    play.ResultSoundPlayed = true;
    // The script keeps a reference to these values, so they are held in a local that lasts until
    // it has finished. The runs are those after the play.
    const ResultSoundPlay result{play.ResultCode, play.MgrDecisionOutcome, play.StealError, game.battingSide(),
        game.Visitor.Runs, game.Home.Runs, play.RunsOnPlay, OutRecorded(game), settings.UserGamePlaySounds != 0};
    EngineSoundPlayer player(engine);
    playResultSounds(result, engine.program().gameData, player);
}

void PlayCrowdSound(GameEngine& engine, bool crowdCheered)
{
    const GameState& game = engine.game();
    if (game.Modes.QuickPlayActive)
        return;
    // Only quick play is tested here; the settings merely choose between the user's files and the
    // built-in ones.
    EngineSoundPlayer player(engine);
    playCrowdReaction(game.battingSide(), crowdCheered, engine.program().settings.UserGamePlaySounds != 0,
        engine.program().gameData, player);
}

void PlayBetweenInningsSound(GameEngine& engine)
{
    const GameSettings& settings = engine.program().settings;
    GameState& game = engine.game();
    if (game.Modes.QuickPlayActive || settings.BetweenInningsSounds == 0 || game.Modes.SpectatorMode)
        return;
    EngineSoundPlayer player(engine);
    // The flags are kept in the game, so sounds chosen at random are remembered from one
    // half-inning to the next.
    playBetweenInningsMusic(game.battingSide(), game.Inning, settings, game.BetweenInningsSoundPlayed, player);
}
