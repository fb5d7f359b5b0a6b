// The sounds the program ships: after a first start every sound the game plays is in the data
// folder's "Sound Files" and decodes through SDL2_mixer, and the build makes the same bytes each
// time.
#include "app/DataFolderSetup.h"
#include "game/sounds/BuiltInSounds.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

namespace {

const QString BuiltSounds = QStringLiteral(TARQUEL_BUILT_ASSETS "/datafolder/Sound Files");

// A file that cannot be opened gives an empty array, which checkWave() turns down as too short.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A size of 2 reads two bytes and any other size reads four. Nothing is checked against the
// array's length, so the caller must do that first.
quint32 le(const QByteArray& bytes, int at, int size)
{
    return size == 2 ? qFromLittleEndian<quint16>(bytes.constData() + at)
                     : qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The canonical 44-byte header of a mono 16-bit PCM file at 22.05 kHz, and its loudest sample.
struct WaveCheck {
    // Both fields keep these values when the header is refused, so such a file also fails the
    // test's lower limit on the peak.
    bool monoPcm16At22k = false;
    int peak = 0;
};

WaveCheck checkWave(const QByteArray& bytes)
{
    WaveCheck check;
    // The length is tested first because the reads below go up to byte 43. Finding "data" at 36
    // means that no other chunk stands between the format and the samples.
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt " || bytes.mid(36, 4) != "data")
        return check;
    // The fields are the format tag (1 is PCM), channels, sample rate, bits per sample and data
    // length. The length must cover the rest of the file: one second is 22050 samples of 2 bytes,
    // so 44100 bytes of data in a file of 44144.
    check.monoPcm16At22k = le(bytes, 20, 2) == 1 && le(bytes, 22, 2) == 1 && le(bytes, 24, 4) == 22050
        && le(bytes, 34, 2) == 16 && le(bytes, 40, 4) == quint32(bytes.size() - 44);
    // Samples are widened to int before abs(), so -32768 counts as 32768. The `at + 1` bound keeps
    // a stray last byte from being read as half a sample.
    for (int at = 44; at + 1 < bytes.size(); at += 2)
        check.peak = std::max(check.peak, std::abs(int(qFromLittleEndian<qint16>(bytes.constData() + at))));
    return check;
}

// SDL2_mixer on the dummy driver, as the program opens it.
struct Mixer {
    Mixer()
    {
        open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
        Mix_Init(MIX_INIT_MP3);
        // The device may be opened with other settings than those asked for, so the real ones are
        // fetched for decodedSeconds() to divide by.
        Mix_QuerySpec(&rate, &format, &channels);
    }
    ~Mixer()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The seconds of sound the file decodes to; 0 when it does not decode.
    double decodedSeconds(const QString& path) const
    {
        Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
        if (!chunk)
            return 0;
        // The chunk has been converted to the device's format, so its length is divided by the
        // device's bytes per second. At 44100 Hz, 2 channels and 16 bits that is 176400, and a
        // chunk of 88200 bytes lasts 0.5 seconds.
        const double seconds = double(chunk->alen) / (rate * channels * (SDL_AUDIO_BITSIZE(format) / 8));
        Mix_FreeChunk(chunk);
        return seconds;
    }
    bool open = false;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
};

} // namespace

TEST(ShippedSounds, AFirstStartHoldsEverySoundTheProgramPlaysAndEachDecodes)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("Tarquel Baseball Files");
    const auto setup = createDataFolderIfMissing(data, QStringLiteral(TARQUEL_BUILT_ASSETS));
    ASSERT_TRUE(setup.created) << setup.error.toStdString();
    const QString intro
        = Database::open(data + "/DATA08/ZOLT Common.mdb")->scalar("SELECT IntroSound FROM GameSettings").toText();
    EXPECT_EQ(intro, "Intro.wav");
    QStringList played{intro};
    for (const char* name : BuiltInSound::All)
        played << QString::fromLatin1(name);

    const Mixer mixer;
    ASSERT_TRUE(mixer.open) << SDL_GetError();
    qint64 bytes = 0;
    for (const QString& name : played) {
        const QString path = data + "/Sound Files/" + name;
        ASSERT_TRUE(QFile::exists(path)) << name.toStdString();
        const double seconds = mixer.decodedSeconds(path);
        EXPECT_GT(seconds, 0.1) << name.toStdString() << ": " << Mix_GetError();
        EXPECT_LT(seconds, 4.0) << name.toStdString();
        const QByteArray file = readAll(path);
        bytes += file.size();
        // Sounds in other formats count towards the duration and size limits, but have no wave
        // header to check.
        if (!name.endsWith(".wav"))
            continue;
        const WaveCheck wave = checkWave(file);
        EXPECT_TRUE(wave.monoPcm16At22k) << name.toStdString();
        EXPECT_GT(wave.peak, 3000) << name.toStdString() << " is all but silent";
        EXPECT_LT(wave.peak, 31000) << name.toStdString() << " reaches full scale";
    }
    EXPECT_LT(bytes, 2 * 1024 * 1024) << "the sounds are meant to stay small";
    // The one extra file is the note. The count also relies on `played` naming no sound twice,
    // since a repeated name would raise it without adding a file.
    EXPECT_EQ(QDir(data + "/Sound Files").entryList(QDir::Files).size(), played.size() + 1)
        << "the sounds and their note, nothing else";
}

TEST(ShippedSounds, TheBuildMakesTheSameBytesEveryTime)
{
    QTemporaryDir dir;
    QProcess tool;
    tool.start(QStringLiteral(TARQUEL_SOUND_TOOL), {dir.path()});
    // This also fails when the tool could not be started, not only when it runs past its two
    // minutes.
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QStringList made = QDir(dir.path()).entryList(QDir::Files);
    // entryList() sorts by name, so the lists can be compared directly. Only the built folder is
    // filtered, to leave out its note, so a file of another kind made by the tool fails here.
    EXPECT_EQ(made, QDir(BuiltSounds).entryList({"*.wav", "*.mp3"}, QDir::Files));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole contents of both
    // files.
    for (const QString& name : made)
        EXPECT_TRUE(readAll(dir.filePath(name)) == readAll(BuiltSounds + "/" + name)) << name.toStdString();
}
