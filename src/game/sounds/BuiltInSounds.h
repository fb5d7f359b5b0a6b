// The program's own sound files in the data folder's "Sound Files", and the bands of a 1..50
// throw by which a sound is picked among several. The files ship with the program
// (tools/sounds synthesizes them at build time).
#pragma once

#include <initializer_list>

namespace BuiltInSound {
inline constexpr char BallHit2[] = "BallHit2.wav";
inline constexpr char BallHitSolid1[] = "BallHitSolid1.wav";
inline constexpr char BallHitSolid2[] = "BallHitSolid2.wav";
inline constexpr char BallHitSolid3[] = "BallHitSolid3.wav";
inline constexpr char BaseHit[] = "BaseHit.wav";
inline constexpr char BaseSlide[] = "BaseSlide.wav";
inline constexpr char BuntOrTip[] = "BuntOrTip.wav";
inline constexpr char CatchBall1[] = "CatchBall1.wav";
inline constexpr char CatchBall2[] = "CatchBall2.wav";
inline constexpr char CatchBall3[] = "CatchBall3.wav";
inline constexpr char Catcher1[] = "Catcher1.wav";
inline constexpr char Catcher2[] = "Catcher2.wav";
inline constexpr char CheerMed[] = "CheerMed.wav";
inline constexpr char CheerWithHorn[] = "CheerWithHorn.wav";
inline constexpr char CheeringLarge[] = "CheeringLarge.wav";
inline constexpr char CrowdCheering[] = "Crowd cheering.wav";
inline constexpr char Swing[] = "Swing.wav";
inline constexpr char Boos[] = "boos1.wav";
inline constexpr char CrowdDown[] = "crowd down.wav";
inline constexpr char HitCrowdCheer[] = "hitcrowdcheer2.wav";
inline constexpr char Thunk[] = "thunk.wav";
inline constexpr char DiceA[] = "DiceA.wav";
inline constexpr char DiceB[] = "DiceB.wav";
inline constexpr char ChatBeep[] = "chatbeep.mp3";
inline constexpr char GameBeep[] = "Gamebeep.wav";

// Every file above: what the program ships in "Sound Files".
inline constexpr const char* All[] = {BallHit2, BallHitSolid1, BallHitSolid2, BallHitSolid3, BaseHit, BaseSlide,
    BuntOrTip, CatchBall1, CatchBall2, CatchBall3, Catcher1, Catcher2, CheerMed, CheerWithHorn, CheeringLarge,
    CrowdCheering, Swing, Boos, CrowdDown, HitCrowdCheer, Thunk, DiceA, DiceB, ChatBeep, GameBeep};
} // namespace BuiltInSound

// The throws up to `upTo` (from the band before) play `file`; a null file plays nothing.
struct SoundBand {
    int upTo;
    const char* file;
};
using SoundBands = std::initializer_list<SoundBand>;

// The file of the band that holds the throw; null when none does or the band plays nothing.
inline const char* bandFile(SoundBands bands, int roll)
{
    for (const SoundBand& band : bands)
        if (roll <= band.upTo)
            return band.file;
    return nullptr;
}

// The catch of a ball in a glove.
inline constexpr SoundBands CatchBands
    = {{15, BuiltInSound::CatchBall1}, {33, BuiltInSound::CatchBall2}, {50, BuiltInSound::CatchBall3}};
