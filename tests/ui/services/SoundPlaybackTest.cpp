// Which player each sound goes to, the pause before a WAV sound and the MP3 time limit.
#include "ui/services/SoundPlayback.h"

#include "support/FakeServices.h"

#include "program/Program.h"

#include <gtest/gtest.h>

namespace {

// Checks which player a sound file goes to, the pause before it, its time limit and what stopping
// does. The fakes record played sounds, cancelled limits, stops and waits instead of making any
// noise. Each test starts with new fakes, but within a test the records add up, so indexes and
// counts rise from call to call. Stopping depends on program.app.SoundFile: once that is cleared,
// StopSoundFile does nothing.
struct SoundPlayback : ::testing::Test {
    FakeServices fakes;
    Program program{FakeServices::make(fakes)};
    RecordingSound& sound() { return *fakes.sound; }
};

} // namespace

TEST_F(SoundPlayback, TheLastThreeLettersChooseThePlayer)
{
    const struct {
        const char* file;
        SoundPlayer player;
    } cases[] = {
        {"/s/Bat.wav", SoundPlayer::WaveAudio},
        {"/s/Bat.WAV", SoundPlayer::WaveAudio},
        {"/s/Bat.Wav", SoundPlayer::WaveAudio},
        {"/s/Anthem.mid", SoundPlayer::Sequencer},
        {"/s/Anthem.MID", SoundPlayer::Sequencer},
        {"/s/Anthem.midi", SoundPlayer::Mp3},
        {"/s/Crowd.mp3", SoundPlayer::Mp3},
        {"/s/Crowd.ogg", SoundPlayer::Mp3},
    };
    // The choice ignores case and looks at three letters only: "Anthem.midi" ends in "idi", so it
    // goes to the MP3 player like any other unmatched ending.
    for (const auto& c : cases) {
        EXPECT_EQ(soundPlayerFor(c.file), c.player) << c.file;
        PlaySoundFile(program, c.file, 0);
        EXPECT_EQ(sound().played.back().player, c.player) << c.file;
    }
}

TEST_F(SoundPlayback, AWavSoundWaitsATenthOfASecondWithoutWindowEvents)
{
    PlaySoundFile(program, "/s/Glove.wav", 5);
    ASSERT_EQ(sound().played.size(), 1u);
    EXPECT_EQ(sound().played[0].path, "/s/Glove.wav");
    // The limit is given in seconds and handed on in milliseconds: 5 becomes 5000.
    EXPECT_EQ(sound().played[0].limitMs, 5000);
    EXPECT_EQ(fakes.waits->waited, std::vector<double>{0.1});
    EXPECT_EQ(fakes.waits->yielded, std::vector<bool>{false});

    PlaySoundFile(program, "/s/Anthem.mid", 0);
    EXPECT_EQ(sound().played[1].limitMs, 0) << "0 plays the whole file";
    PlaySoundFile(program, "/s/Anthem.mp3", 10);
    EXPECT_EQ(sound().played[2].limitMs, 10000);
    EXPECT_EQ(fakes.waits->waited.size(), 1u) << "no pause before MIDI or MP3";
}

TEST_F(SoundPlayback, EverySoundTakesTheLimitOffAPlayingMp3)
{
    PlaySoundFile(program, "/s/Anthem.mp3", 10);
    // The cancel is counted for the first sound too, before anything was playing.
    EXPECT_EQ(sound().mp3LimitCancels, 1);
    PlaySoundFile(program, "/s/Bat.wav", 0);
    EXPECT_EQ(sound().mp3LimitCancels, 2) << "the anthem now plays to its end";
    EXPECT_EQ(sound().mp3Stops, 0) << "a WAV sound does not stop the MP3 player";
    EXPECT_EQ(sound().deviceCloses, 0);
}

TEST_F(SoundPlayback, AnEmptyNameDoesNothingAndStopsNothing)
{
    PlaySoundFile(program, "", 3);
    EXPECT_TRUE(sound().played.empty());
    EXPECT_EQ(sound().mp3LimitCancels, 0);
    EXPECT_TRUE(fakes.waits->waited.empty());
    StopSoundFile(program);
    // Neither count can be negative, so a sum of 0 means both are 0.
    EXPECT_EQ(sound().deviceCloses + sound().mp3Stops, 0);

    PlaySoundFile(program, "/s/Crowd.mp3", 0);
    StopSoundFile(program);
    // Stopping reaches both the device and the MP3 player, though only an MP3 was played.
    EXPECT_EQ(sound().deviceCloses, 1);
    EXPECT_EQ(sound().mp3Stops, 1);

    // A caller that clears the sound first stops nothing.
    program.app.SoundFile.clear();
    StopSoundFile(program);
    EXPECT_EQ(sound().deviceCloses, 1);
}
