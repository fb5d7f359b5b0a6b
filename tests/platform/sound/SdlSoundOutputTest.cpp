// The real sound output on SDL's dummy audio driver, with sound files made here.
#include "platform/sound/SdlSoundOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <memory>

namespace {

// Appends the lowest byte first, as WAV files store numbers. A rate of 22050 is 0x5622, so in four
// bytes it becomes 22 56 00 00.
void appendLe(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV file of a square tone lasting the given seconds.
QByteArray waveFile(double seconds)
{
    const int rate = 22050;
    const int samples = int(rate * seconds);
    QByteArray bytes("RIFF");
    // The length of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header, then two bytes a sample. One second gives 36 + 44100 = 44136.
    appendLe(bytes, 36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    appendLe(bytes, 16, 4);
    appendLe(bytes, 1, 2);
    appendLe(bytes, 1, 2);
    // The fields must agree with one another: a mono sample of 16 bits is 2 bytes, so a second
    // takes rate * 2 bytes.
    appendLe(bytes, rate, 4);
    appendLe(bytes, rate * 2, 4);
    appendLe(bytes, 2, 2);
    appendLe(bytes, 16, 2);
    bytes += "data";
    appendLe(bytes, samples * 2, 4);
    // 25 samples up and 25 down make a tone of 22050 / 50 = 441 Hz. The cast keeps the two's
    // complement bits of -3000, which is how a 16-bit sample is stored.
    for (int i = 0; i < samples; ++i)
        appendLe(bytes, quint16(i % 50 < 25 ? 3000 : -3000), 2);
    return bytes;
}

// An MP3 file of silent frames (MPEG-1 layer III, 128 kbit/s, 44.1 kHz), about 26 ms each.
QByteArray mp3File(int frames)
{
    QByteArray bytes;
    for (int i = 0; i < frames; ++i) {
        bytes += QByteArray::fromHex("FFFB9064");
        // Fills the frame up to its full length: 144 * 128000 / 44100 is 417 bytes, rounded down,
        // of which the header takes 4. With another length the next header would not stand where a
        // decoder looks for it.
        bytes += QByteArray(413, '\0');
    }
    return bytes;
}

// A MIDI file with one note of two beats (a second at the default tempo).
QByteArray midiFile()
{
    const QByteArray track = QByteArray::fromHex("00903C64"
                                                 "8300803C00"
                                                 "00FF2F00");
    QByteArray bytes = QByteArray::fromHex("4D546864000000060000000100604D54726B");
    // The track's length, in four bytes with the highest first, the reverse of WAV. The track has
    // 13 bytes, so the last byte alone is enough; a track of more than 255 would need the others
    // too.
    bytes += char(0);
    bytes += char(0);
    bytes += char(0);
    bytes += char(track.size());
    return bytes + track;
}

// The file is closed, and so written out, before the path is returned, and a player can open it at
// once. A file that could not be opened for writing still gives its path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Waits up to the given time for the condition; true when it came.
template <typename Condition> bool within(int ms, Condition condition)
{
    // qWait handles events between the looks, so timers can fire while the test waits. The last
    // look after the loop counts a condition that came true during the final pause.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (condition())
            return true;
        QTest::qWait(20);
    }
    return condition();
}

// The output is declared after the folder and so destroyed before it: the sound files are still
// there while the output shuts down.
struct SdlSound : ::testing::Test {
    QTemporaryDir dir;
    SdlSoundOutput output;
};

} // namespace

TEST_F(SdlSound, AWavFilePlaysOnTheDummyDeviceUntilItIsClosed)
{
    EXPECT_FALSE(output.deviceOpen()) << "the device opens at the first sound";
    output.playOnDevice(writeFile(dir, "Bat.wav", waveFile(3)), SoundPlayer::WaveAudio, 0);
    ASSERT_TRUE(output.deviceOpen());
    EXPECT_TRUE(output.devicePlaying());
    // With no new action given, sigaction just reads the current one. SDL can put its own handler
    // on this signal when it starts, which would turn Ctrl-C into an event.
    struct sigaction interrupt { };
    sigaction(SIGINT, nullptr, &interrupt);
    EXPECT_EQ(interrupt.sa_handler, SIG_DFL) << "Ctrl-C still ends the program";
    output.closeDevice();
    EXPECT_FALSE(output.devicePlaying());
}

TEST_F(SdlSound, ALimitStopsTheSoundAndAShortSoundEndsByItself)
{
    // The sound lasts 5 seconds and the wait at most 3, so it can end in time through its limit of
    // 200 ms alone.
    output.playOnDevice(writeFile(dir, "Long.wav", waveFile(5)), SoundPlayer::WaveAudio, 200);
    EXPECT_TRUE(output.devicePlaying());
    EXPECT_TRUE(within(3000, [&] { return !output.devicePlaying(); })) << "stopped long before its end";

    // A limit of 0 means none, so here the sound has to run out by itself.
    output.playOnDevice(writeFile(dir, "Short.wav", waveFile(0.2)), SoundPlayer::WaveAudio, 0);
    EXPECT_TRUE(within(3000, [&] { return !output.devicePlaying(); }));
}

TEST_F(SdlSound, TheMp3PlayerPlaysBesideTheDeviceAndLosesItsLimitWhenTold)
{
    // 120 frames of about 26 ms make some 3.1 seconds, longer than all the waits below, so the
    // file does not end by itself during a check.
    const QString mp3 = writeFile(dir, "Anthem.mp3", mp3File(120));
    output.playMp3(mp3, 300);
    ASSERT_TRUE(output.mp3Playing());
    output.cancelMp3Limit();
    output.playOnDevice(writeFile(dir, "Bat.wav", waveFile(2)), SoundPlayer::WaveAudio, 0);
    // Well past the 300 ms first given, and with events handled, so a limit still in force would
    // have stopped the player by now. The WAV sound of 2 seconds is still running too.
    QTest::qWait(700);
    EXPECT_TRUE(output.mp3Playing()) << "past its former limit, beside the WAV sound";
    EXPECT_TRUE(output.devicePlaying());
    output.closeDevice();
    EXPECT_TRUE(output.mp3Playing()) << "closing the device leaves the MP3 player alone";
    output.stopMp3();
    EXPECT_FALSE(output.mp3Playing());

    output.playMp3(mp3, 200);
    EXPECT_TRUE(within(2500, [&] { return !output.mp3Playing(); })) << "the limit stops it";
}

TEST_F(SdlSound, AMidiFilePlaysThroughTheSoundFontWithItsLimit)
{
    output.playOnDevice(writeFile(dir, "Anthem.mid", midiFile()), SoundPlayer::Sequencer, 300);
    // A MIDI file holds notes and no samples, so this also shows that the output found instruments
    // to play them with.
    ASSERT_TRUE(output.devicePlaying());
    EXPECT_TRUE(within(2500, [&] { return !output.devicePlaying(); }));
}

TEST_F(SdlSound, MissingAndUndecodableFilesPlayNothing)
{
    // One file starts like a WAV file but holds no chunks, the other has not even a header. Both
    // exist, so decoding has to fail and not just the opening of a file.
    const QString garbage = writeFile(dir, "Broken.wav", QByteArray("RIFF this is no sound at all"));
    const QString noise = writeFile(dir, "Noise.mp3", QByteArray(64, 'x'));
    output.playOnDevice(dir.filePath("Missing.wav"), SoundPlayer::WaveAudio, 0);
    EXPECT_FALSE(output.devicePlaying());
    output.playOnDevice(garbage, SoundPlayer::WaveAudio, 0);
    EXPECT_FALSE(output.devicePlaying());
    output.playOnDevice(dir.filePath("Missing.mid"), SoundPlayer::Sequencer, 0);
    EXPECT_FALSE(output.devicePlaying());
    output.playMp3(noise, 0);
    EXPECT_FALSE(output.mp3Playing());
    // Nothing was started, so these calls must also work with nothing to stop.
    output.stopMp3();
    output.closeDevice();
}

TEST(SdlSoundDevice, WithoutASoundDeviceNothingPlaysAndNothingFails)
{
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    // Set before the output exists, as the device is opened at the first sound and the driver is
    // looked up then.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    {
        QTemporaryDir dir;
        SdlSoundOutput output;
        output.playOnDevice(writeFile(dir, "Bat.wav", waveFile(1)), SoundPlayer::WaveAudio, 0);
        output.playMp3(writeFile(dir, "Anthem.mp3", mp3File(10)), 0);
        EXPECT_FALSE(output.deviceOpen());
        EXPECT_FALSE(output.devicePlaying());
        EXPECT_FALSE(output.mp3Playing());
        output.closeDevice();
        output.stopMp3();
    }
    // The inner block has ended, so the output is already destroyed and the tests that follow get
    // their driver back.
    qputenv("SDL_AUDIODRIVER", driver);
}

namespace {

// A sound server that does not answer until it is let go.
struct HungServer {
    std::shared_ptr<std::promise<void>> letGo = std::make_shared<std::promise<void>>();
    // Made from the promise above, so the order of the two members matters. A shared future can be
    // copied, which lets several calls wait for the one answer.
    std::shared_future<void> answer = letGo->get_future().share();

    std::function<bool()> opening(bool result) const
    {
        // The call holds its own copy of the future and no pointer to this struct, so it may still
        // be waiting on another thread after the server is gone.
        return [answer = answer, result] {
            answer.wait();
            return result;
        };
    }
    std::function<void()> closing() const
    {
        return [answer = answer] { answer.wait(); };
    }
    // Lets go of all calls still waiting, so no thread stays blocked after the test.
    ~HungServer() { letGo->set_value(); }
};

} // namespace

TEST(SdlSoundDevice, AServerThatDoesNotAnswerHoldsOpeningAndClosingOnlyForTheirWait)
{
    QTemporaryDir dir;
    const QString bat = writeFile(dir, "Bat.wav", waveFile(1));
    HungServer server;
    QElapsedTimer clock;
    {
        // Opening would answer true, but not within the 300 ms allowed. The 60000 keeps the
        // release of an idle device out of this test. The server outlives the output, so the
        // output's destructor has to manage while it still hangs.
        SdlSoundOutput output({server.opening(true), [] {}}, 300, 60000);
        clock.start();
        output.playOnDevice(bat, SoundPlayer::WaveAudio, 0);
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_FALSE(output.deviceOpen()) << "taken as no device";
        const QString anthem = writeFile(dir, "Anthem.mp3", mp3File(10));
        // Started after the MP3 file is written, so the time of writing does not count. A single
        // new attempt at opening would already take 300 ms, over the 250 allowed for both sounds.
        clock.start();
        output.playMp3(anthem, 0);
        output.playOnDevice(bat, SoundPlayer::WaveAudio, 0);
        EXPECT_LT(clock.elapsed(), 250) << "opening is not tried again at each sound (it would wait 300 ms)";
        EXPECT_FALSE(output.devicePlaying());
    }
    {
        // Opens at once and hangs on closing. It is held by a pointer so that reset() can run the
        // destructor at a chosen moment and time it.
        auto output
            = std::make_unique<SdlSoundOutput>(SoundDeviceCalls{[] { return true; }, server.closing()}, 300, 60000);
        output->playOnDevice(bat, SoundPlayer::WaveAudio, 0);
        ASSERT_TRUE(output->deviceOpen());
        clock.start();
        output.reset();
        EXPECT_LT(clock.elapsed(), 2000) << "the program's end is not held";
    }
}

namespace {

// Linux lists a process's threads under /proc/self/task with their names in comm. A thread that
// ends between the listing and the reading cannot be opened and is not counted.
int sdlAudioThreads()
{
    int threads = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("SDLAudio"))
            ++threads;
    }
    return threads;
}

// SDL's audio thread takes its name once it runs, a moment after the device opens. Waits without
// handling events, so that no timer of the output runs meanwhile.
bool sdlAudioThreadsCome(int count)
{
    QElapsedTimer clock;
    clock.start();
    // Waits for exactly this count, so a thread too many fails as well as one too few.
    while (sdlAudioThreads() != count) {
        if (clock.elapsed() > 5000)
            return false;
        QThread::msleep(2);
    }
    return true;
}

} // namespace

TEST(SdlSoundDevice, TheDeviceIsLetGoOnceNothingPlaysAndTheNextSoundOpensItAgain)
{
    QTemporaryDir dir;
    const QString bat = writeFile(dir, "Bat.wav", waveFile(1));
    // The real calls, with no delay before an idle device is let go, so the release is due as soon
    // as nothing plays.
    SdlSoundOutput output(sdlDeviceCalls(), 3000, 0);
    output.playOnDevice(bat, SoundPlayer::WaveAudio, 0);
    ASSERT_TRUE(output.deviceOpen());
    EXPECT_TRUE(sdlAudioThreadsCome(1)) << sdlAudioThreads();
    // With a delay of 0 a release timer is due at the first handling of events. Two rounds give it
    // its chance while the sound of one second still plays.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(output.devicePlaying()) << "a sound that plays is not cut";

    EXPECT_TRUE(QTest::qWaitFor([&] { return !output.deviceOpen(); }, 5000));
    EXPECT_EQ(sdlAudioThreads(), 0) << "nothing streams silence while nothing plays";

    output.playOnDevice(bat, SoundPlayer::WaveAudio, 0);
    EXPECT_TRUE(output.deviceOpen());
    EXPECT_TRUE(output.devicePlaying());
    output.playMp3(writeFile(dir, "Anthem.mp3", mp3File(10)), 0);
    EXPECT_TRUE(output.mp3Playing());

    // Both players are stopped, so that nothing keeps the device. The MIDI file then needs a
    // device opened afresh, with its instruments available again.
    output.closeDevice();
    output.stopMp3();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !output.deviceOpen(); }, 5000));
    output.playOnDevice(writeFile(dir, "Organ.mid", midiFile()), SoundPlayer::Sequencer, 0);
    EXPECT_TRUE(output.devicePlaying()) << "the soundfont is found again";
}

TEST(SdlSoundDevice, ADeviceThatDoesNotCloseInItsWaitIsNotOpenedAgain)
{
    QTemporaryDir dir;
    const QString bat = writeFile(dir, "Bat.wav", waveFile(1));
    // The mixer really opens, as the silence before its release asks it what plays, and really
    // closes once the server is let go, leaving the process's mixer as it found it.
    const SoundDeviceCalls sdl = sdlDeviceCalls();
    // Shared with the closing call, which may run after the output is gone. The future stays
    // outside the block, so the test can wait for that call at the end.
    auto closed = std::make_shared<std::promise<void>>();
    std::future<void> closedAtLast = closed->get_future();
    int opened = 0;
    {
        HungServer server;
        // Counts the attempt, then gives back what the real call answers.
        SdlSoundOutput output({[&opened, open = sdl.open] { return ++opened, open(); },
                                  [hang = server.closing(), close = sdl.close, closed] {
                                      hang();
                                      close();
                                      closed->set_value();
                                  }},
            300, 0);
        // The sound ends after a second and the release follows at once. Closing then hangs, and
        // after its 300 ms the output reports the device as not open although the call is still
        // under way.
        output.playOnDevice(bat, SoundPlayer::WaveAudio, 0);
        ASSERT_TRUE(output.deviceOpen());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !output.deviceOpen(); }, 5000));
        output.playOnDevice(bat, SoundPlayer::WaveAudio, 0);
        output.playMp3(bat, 0);
        // Still the first opening: neither sound may open the mixer again while the old closing is
        // pending, or that closing would later shut the new device.
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(output.deviceOpen());
    }
    // At the end of the block the output is destroyed first, then the server, which lets the hung
    // call go on to the real closing. Waiting for it here keeps it from running into a later test.
    EXPECT_EQ(closedAtLast.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}
