// The game's sounds as play resolution makes them: the result's script when the animation is
// off, none in quick play, the music at the change of sides, and files kept in the sound folder.
#include "game/play/PlayFixture.h"

#include "game/sounds/EngineSounds.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace playtest;

namespace {

// Sets the game up so that a result is heard at once: game sounds on, animation off, chart mode
// on. The sound sink is a fake that records the paths it is given, and each test turns settings
// off or on from this starting point.
class EngineSounds : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        program.app.DataPath = QStringLiteral("/data");
        program.settings.GameSounds = -1;
        program.settings.GameAnimation = 0;
        program.settings.ChartMode = -1;
        // Every roll(21) in these tests lands on this cell and comes out as a strikeout, which
        // gives them a sure out. The cell and the settings are in place before the game starts.
        pitcherCell(21, " ", Blue);
        startGame();
    }
    // The names of the files the sink was asked to play.
    QStringList heard() const
    {
        // Keeps the part after the last slash, so "/data/Sound Files/Swing.wav" becomes
        // "Swing.wav".
        QStringList names;
        for (const QString& path : fakes.sound->played)
            names << path.section(QLatin1Char('/'), -1);
        return names;
    }
};

} // namespace

TEST(SoundFiles, AFileStaysInTheSoundFolderAndIsFoundWhateverItsCase)
{
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Sound Files")));
    // Written in capitals so that asking for CheerMed.wav shows the returned path taking its
    // spelling from the disk.
    QFile file(data.path() + QStringLiteral("/Sound Files/CHEERMED.WAV"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = data.path() + QStringLiteral("/Sound Files");
    EXPECT_EQ(soundFilePath(data.path(), QStringLiteral("CheerMed.wav")), folder + QStringLiteral("/CHEERMED.WAV"));
    // Whatever stands before the last slash of either kind is dropped. The file need not exist:
    // secret.wav was never created, yet its path in the sound folder is returned.
    EXPECT_EQ(soundFilePath(data.path(), QStringLiteral("..\\..\\secret.wav")), folder + QStringLiteral("/secret.wav"));
    EXPECT_EQ(soundFilePath(data.path(), QStringLiteral("../x/boo.wav")), folder + QStringLiteral("/boo.wav"));
    EXPECT_TRUE(soundFilePath(data.path(), QString()).isEmpty());
    // Two dots name a folder and not a file, so the result is empty, as it is for an empty name.
    EXPECT_TRUE(soundFilePath(data.path(), QStringLiteral("..")).isEmpty());
}

TEST_F(EngineSounds, AResultShownWithoutTheAnimationIsHeardOnce)
{
    roll(21);
    ASSERT_EQ(play().ResultCode, "K");
    ASSERT_FALSE(heard().isEmpty());
    // The strikeout may use one of several files, so the test accepts any of the three.
    EXPECT_TRUE(QStringList({"Swing.wav", "Catcher1.wav", "BuntOrTip.wav"}).contains(heard().front()));
    EXPECT_EQ(heard().size(), 2) << "the strikeout, then the home crowd's cheer for the visitor's out";
    EXPECT_TRUE(play().ResultSoundPlayed);
    EXPECT_TRUE(fakes.sound->played.front().startsWith("/data/Sound Files/"));
}

TEST_F(EngineSounds, NoResultSoundWithTheAnimationOnInQuickPlayOrWithSoundsOff)
{
    // The first two rows show that either GameSounds or UserGamePlaySounds is enough. The other
    // four start from the first row and change one thing each: animation on, chart mode off, quick
    // play on, and game sounds off with no user sounds.
    const struct {
        qint16 animation;
        qint16 chartMode;
        std::int16_t quickPlay;
        qint16 sounds;
        qint16 userSounds;
        bool heard;
    } cases[] = {{0, -1, 0, -1, 0, true}, {0, -1, 0, 0, -1, true}, {-1, -1, 0, -1, 0, false}, {0, 0, 0, -1, 0, false},
        {0, -1, -1, -1, 0, false}, {0, -1, 0, 0, 0, false}};
    // Set by hand, with no roll, so that PlayResultSound is tried on its own.
    play().ResultCode = QStringLiteral("K");
    for (const auto& c : cases) {
        program.settings.GameAnimation = c.animation;
        program.settings.ChartMode = c.chartMode;
        program.settings.GameSounds = c.sounds;
        program.settings.UserGamePlaySounds = c.userSounds;
        // Gives the user's sounds a file to play for a visitor's strikeout, which the second row
        // needs.
        program.gameData.SoundVisitorSO = QStringLiteral("mine.wav");
        game().Modes.QuickPlayActive = c.quickPlay != 0;
        fakes.sound->played.clear();
        // The flag is expected to match what was heard, so a true left by an earlier row would
        // fail the silent ones.
        play().ResultSoundPlayed = false;
        PlayResultSound(*engine);
        EXPECT_EQ(!fakes.sound->played.isEmpty(), c.heard)
            << c.animation << " " << c.chartMode << " " << c.quickPlay << " " << c.sounds << " " << c.userSounds;
        EXPECT_EQ(play().ResultSoundPlayed, c.heard);
    }
}

TEST_F(EngineSounds, TheChangeOfSidesPlaysTheBetweenInningsSound)
{
    // With the game sounds off, the strikeouts and the crowd stay silent and the list can be
    // compared whole. The music between innings has its own setting and still plays.
    program.settings.GameSounds = 0;
    program.settings.BetweenInningsSounds = -1;
    program.settings.SoundDuration = 15;
    program.settings.Sound[1] = QStringLiteral("/music/one.mp3");
    // Belongs to the end of the bottom half. It is set so that the spectator check below has
    // something that could have played.
    program.settings.Sound[2] = QStringLiteral("/music/two.mp3");
    for (int out = 1; out <= 3; ++out)
        roll(21);
    ASSERT_EQ(game().HalfInning, Side::Home);
    EXPECT_EQ(fakes.sound->played, QStringList{"/music/one.mp3"});

    game().Modes.SpectatorMode = true;
    for (int out = 1; out <= 3; ++out)
        roll(21);
    EXPECT_EQ(fakes.sound->played.size(), 1) << "not in spectator mode";
}

TEST_F(EngineSounds, EachThrowOfThisMachineIsHeardAsDiceWithTheirPause)
{
    // Turned off so that the first file heard is the dice and not a result.
    program.settings.GameSounds = 0;
    program.settings.DiceRollSounds = -1;
    roll(21);
    ASSERT_FALSE(heard().isEmpty());
    EXPECT_TRUE(heard().front() == "DiceA.wav" || heard().front() == "DiceB.wav") << heard().front().toStdString();
    // The first pause asked for is the dice's 1.5, so it comes ahead of any other pause in the
    // play.
    EXPECT_EQ(fakes.pacer->asked.front(), std::make_pair(1.5, PauseKind::Dice)) << "before the play is settled";

    const struct {
        qint16 diceSounds;
        bool quickPlay;
        bool heard;
    } cases[] = {{-1, false, true}, {0, false, false}, {-1, true, false}};
    for (const auto& c : cases) {
        program.settings.DiceRollSounds = c.diceSounds;
        game().Modes.QuickPlayActive = c.quickPlay;
        fakes.sound->played.clear();
        // Both lists are emptied for each row, because a throw that is not heard must not ask for
        // a pause either.
        fakes.pacer->asked.clear();
        PlayDiceSound(*engine);
        EXPECT_EQ(!heard().isEmpty(), c.heard) << c.diceSounds << " " << c.quickPlay;
        EXPECT_EQ(!fakes.pacer->asked.empty(), c.heard) << c.diceSounds << " " << c.quickPlay;
    }
}
