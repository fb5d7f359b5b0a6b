// The crowd's reaction to runs and the music between half-innings.
#include "game/sounds/CrowdSound.h"

#include "game/codes/TextCode.h"
#include "game/sounds/BuiltInSounds.h"
#include "game/sounds/GameSoundPlayer.h"
#include "game/sounds/SoundEvents.h"
#include "program/GameSettings.h"

#include <algorithm>

namespace {

using namespace BuiltInSound;

// Limits must rise, since bandFile takes the first band that reaches the throw: 1 to 13 boos, 14
// to 26 the groan, 27 to 50 silence.
constexpr SoundBands VisitorRunsBands = {{13, Boos}, {26, CrowdDown}, {50, nullptr}};
constexpr SoundBands HomeRunsBands = {{15, CheerMed}, {40, CrowdCheering}, {50, CheerWithHorn}};

// Sounds chosen at random do not repeat up to and including this inning.
constexpr int LastInningWithoutRepeats = 11;
constexpr int StretchInning = 7;

// Sound b of the 25 for a half-inning in inning order: two per inning, round again and again.
int soundInOrder(Side batted, int inning)
{
    // The top of an inning takes the odd number, the bottom the even one: 1 and 2 in the 1st, 39
    // for the top of the 20th, which wraps to sound 14.
    const int b = 2 * inning - (batted == Side::Visitor ? 1 : 0);
    return (b - 1) % BetweenInningsSoundCount + 1;
}

// Looks at the last three characters, so trailing blanks must be gone already.
bool playsWhole(const QString& path)
{
    const QString ending = path.right(3).toUpper();
    return ending == TextCode("MID") || ending == TextCode("WAV");
}

} // namespace

void playCrowdReaction(
    Side batting, bool crowdCheered, bool userSounds, const GameSounds& userSoundFiles, GameSoundPlayer& player)
{
    // Thrown before any return, so the presentation's stream moves on by one throw whichever way
    // this ends.
    const int roll = player.roll50();
    if (userSounds) {
        player.playFile(userSound(userSoundFiles, batting, SoundEvent::RunsScored));
        return;
    }
    if (batting == Side::Home && crowdCheered)
        return;
    if (const char* file = bandFile(batting == Side::Visitor ? VisitorRunsBands : HomeRunsBands, roll))
        player.playFile(QLatin1String(file));
}

void playBetweenInningsMusic(
    Side batted, int inning, const GameSettings& settings, std::vector<bool>& used, GameSoundPlayer& player)
{
    // The stretch sound uses no throw and marks no sound as used.
    if (batted == Side::Visitor && inning == StretchInning && !settings.SeventhInnStretchSound.isEmpty()) {
        player.playPath(settings.SeventhInnStretchSound, settings.SoundDuration);
        return;
    }
    // Gives a new game's empty list its flags; those already set stay.
    used.resize(BetweenInningsSoundCount, false);
    int b = 0;
    if (settings.BetweeInnRandom != 0) {
        const bool noRepeats = inning <= LastInningWithoutRepeats;
        const bool allUsed = std::all_of(used.begin(), used.end(), [](bool flag) { return flag; });
        // Two throws share each sound: 1 and 2 give sound 1, 49 and 50 give sound 25. Without the
        // allUsed test the loop would never end once each flag is set.
        do
            b = (player.roll50() + 1) / 2;
        while (noRepeats && !allUsed && used[std::size_t(b - 1)]);
        used[std::size_t(b - 1)] = true;
    } else {
        b = soundInOrder(batted, inning);
    }
    // Sound is indexed by the sound's number itself, while the flags start at 0.
    QString path = settings.Sound[std::size_t(b)];
    while (path.endsWith(QLatin1Char(' ')))
        path.chop(1);
    if (path.isEmpty())
        return;
    player.playPath(path, playsWhole(path) ? 0 : settings.SoundDuration);
}
