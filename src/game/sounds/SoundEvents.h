// The game events the user may give a sound file of his own, for either side.
#pragma once

#include "state/game/Side.h"
#include "state/gamedata/GameSounds.h"

enum class SoundEvent {
#define TARQUEL_SOUND_EVENT(event) event,
    TARQUEL_GAME_SOUND_EVENTS(TARQUEL_SOUND_EVENT)
#undef TARQUEL_SOUND_EVENT
};

// The user's file of the event for the side (Sound, the side, the event); empty when he set none.
const QString& userSound(const GameSounds& sounds, Side side, SoundEvent event);
