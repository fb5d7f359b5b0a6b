// The user's game sounds: the sound file of each game event for each side, and their load.
#pragma once

#include <QString>

class Database;

// The 27 events in the order they are read.
// clang-format off
#define TARQUEL_GAME_SOUND_EVENTS(X) \
    X(MDSafe) \
    X(MDOut) \
    X(RunsScored) \
    X(Single) \
    X(Double) \
    X(Triple) \
    X(HR) \
    X(Error) \
    X(FOSF) \
    X(FOSFGlove) \
    X(GOFC) \
    X(GOFCGlove1) \
    X(GOFCGlove2) \
    X(DP) \
    X(DPGlove1) \
    X(DPGlove2) \
    X(DPGlove3) \
    X(SO) \
    X(BB) \
    X(Bunt) \
    X(SB) \
    X(CS) \
    X(PK) \
    X(WPOrPB) \
    X(HBP) \
    X(GoodPlay) \
    X(BadPlay)
// clang-format on

// A file name in "Sound Files", or empty: Sound, then Visitor or Home, then the event.
struct GameSounds {
#define TARQUEL_DECLARE_SOUND(event) QString SoundVisitor##event, SoundHome##event;
    TARQUEL_GAME_SOUND_EVENTS(TARQUEL_DECLARE_SOUND)
#undef TARQUEL_DECLARE_SOUND
};

// Copies the first row of GamePlaySounds, visitors' fields first: a field holding a value (an
// empty text too) sets its variable, a Null field leaves it as it was; an empty table changes
// nothing. Raises DbError when the table or a field is missing.
void LoadGamePlaySounds(Database& common, GameSounds& sounds);
