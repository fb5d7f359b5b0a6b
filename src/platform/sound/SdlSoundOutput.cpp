// The device and the MP3 player on SDL2_mixer.
#include "platform/sound/SdlSoundOutput.h"

#include "platform/sound/BoundedCall.h"

#include <QFile>
#include <QTimer>

#include <atomic>
#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int DeviceChannel = 0;
constexpr int Mp3Channel = 1;
// Opening takes a few milliseconds on a sound server and a tenth of a second trying every driver.
constexpr int DeviceWaitMs = 3000;
// An open output streams silence to the sound server (and wakes this process about twenty times a
// second) for as long as it stays open, so it is let go after this long without a sound.
constexpr int ReleaseAfterMs = 15000;

// The General MIDI soundfonts scripts/setup installs, in the order they are tried.
constexpr const char* SoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

void useInstalledSoundFont()
{
    if (qEnvironmentVariableIsSet("SDL_SOUNDFONTS"))
        return;
    for (const char* path : SoundFonts)
        if (QFile::exists(QString::fromLatin1(path))) {
            Mix_SetSoundFonts(path);
            return;
        }
}

bool openSdlMixer()
{
    // Ctrl-C and SIGTERM stay the program's: SDL would turn them into events nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
    Mix_AllocateChannels(2);
    useInstalledSoundFont();
    return true;
}

void closeSdlMixer()
{
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

struct SdlSoundOutput::Mixer {
    enum class State { NotTried, Open, Failed };
    SoundDeviceCalls calls;
    int waitMs = 0;
    State state = State::NotTried;
    Mix_Chunk* deviceChunk = nullptr;
    Mix_Music* deviceMusic = nullptr;
    Mix_Chunk* mp3Chunk = nullptr;
    QTimer musicLimit;
    QTimer release;

    bool open()
    {
        if (state == State::NotTried) {
            // An opening that outlasts the wait may still open the device later; the mixer is
            // then never used, and the process's end closes it.
            auto opened = std::make_shared<std::atomic_bool>(false);
            const bool answered = callWithin([open = calls.open, opened] { *opened = open(); }, waitMs);
            state = answered && *opened ? State::Open : State::Failed;
        }
        return state == State::Open;
    }

    void closeDevice()
    {
        musicLimit.stop();
        if (deviceMusic) {
            Mix_HaltMusic();
            Mix_FreeMusic(deviceMusic);
            deviceMusic = nullptr;
        }
        if (deviceChunk) {
            Mix_HaltChannel(DeviceChannel);
            Mix_FreeChunk(deviceChunk);
            deviceChunk = nullptr;
        }
    }

    void stopMp3()
    {
        if (mp3Chunk) {
            Mix_HaltChannel(Mp3Channel);
            Mix_FreeChunk(mp3Chunk);
            mp3Chunk = nullptr;
        }
    }

    bool playing() const { return Mix_Playing(-1) > 0 || Mix_PlayingMusic() != 0; }

    // Closes the output once nothing plays; the next sound opens it again. An output that does
    // not close in its wait is not opened again: the program plays on silently.
    void releaseWhenSilent()
    {
        if (state != State::Open)
            return;
        if (playing()) {
            release.start();
            return;
        }
        closeDevice();
        stopMp3();
        state = callWithin(calls.close, waitMs) ? State::NotTried : State::Failed;
    }

    ~Mixer()
    {
        if (state != State::Open)
            return;
        closeDevice();
        stopMp3();
        callWithin(calls.close, waitMs);
    }
};

SoundDeviceCalls sdlDeviceCalls()
{
    return {openSdlMixer, closeSdlMixer};
}

SdlSoundOutput::SdlSoundOutput()
    : SdlSoundOutput(sdlDeviceCalls(), DeviceWaitMs, ReleaseAfterMs)
{
}

SdlSoundOutput::SdlSoundOutput(SoundDeviceCalls calls, int waitMs, int releaseAfterMs)
    : mixer_(std::make_unique<Mixer>())
{
    mixer_->calls = std::move(calls);
    mixer_->waitMs = waitMs;
    mixer_->musicLimit.setSingleShot(true);
    QObject::connect(&mixer_->musicLimit, &QTimer::timeout, [mixer = mixer_.get()] { mixer->closeDevice(); });
    mixer_->release.setSingleShot(true);
    mixer_->release.setInterval(releaseAfterMs);
    QObject::connect(&mixer_->release, &QTimer::timeout, [mixer = mixer_.get()] { mixer->releaseWhenSilent(); });
}

SdlSoundOutput::~SdlSoundOutput() = default;

void SdlSoundOutput::playOnDevice(const QString& path, SoundPlayer device, int limitMs)
{
    if (!mixer_->open())
        return;
    mixer_->release.start();
    mixer_->closeDevice();
    const QByteArray file = QFile::encodeName(path);
    if (device == SoundPlayer::Sequencer) {
        mixer_->deviceMusic = Mix_LoadMUS(file.constData());
        if (!mixer_->deviceMusic || Mix_PlayMusic(mixer_->deviceMusic, 1) != 0)
            return;
        if (limitMs > 0)
            mixer_->musicLimit.start(limitMs);
        return;
    }
    mixer_->deviceChunk = Mix_LoadWAV(file.constData());
    if (mixer_->deviceChunk)
        Mix_PlayChannelTimed(DeviceChannel, mixer_->deviceChunk, 0, limitMs > 0 ? limitMs : -1);
}

void SdlSoundOutput::closeDevice()
{
    mixer_->closeDevice();
}

void SdlSoundOutput::playMp3(const QString& path, int limitMs)
{
    if (!mixer_->open())
        return;
    mixer_->release.start();
    mixer_->stopMp3();
    mixer_->mp3Chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (mixer_->mp3Chunk)
        Mix_PlayChannelTimed(Mp3Channel, mixer_->mp3Chunk, 0, limitMs > 0 ? limitMs : -1);
}

void SdlSoundOutput::cancelMp3Limit()
{
    if (mixer_->mp3Chunk)
        Mix_ExpireChannel(Mp3Channel, -1);
}

void SdlSoundOutput::stopMp3()
{
    mixer_->stopMp3();
}

bool SdlSoundOutput::devicePlaying() const
{
    if (mixer_->deviceMusic)
        return Mix_PlayingMusic() != 0;
    return mixer_->deviceChunk && Mix_Playing(DeviceChannel) != 0;
}

bool SdlSoundOutput::mp3Playing() const
{
    return mixer_->mp3Chunk && Mix_Playing(Mp3Channel) != 0;
}

bool SdlSoundOutput::deviceOpen() const
{
    return mixer_->state == Mixer::State::Open;
}
