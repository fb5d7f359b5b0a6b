// Finding the user's sound file of an event.
#include "game/sounds/SoundEvents.h"

// Picks the user's file by event and side: the event list macro writes one case per event,
// returning the SoundVisitor or SoundHome member of that name, so a new list entry needs both
// members in GameSounds.
const QString& userSound(const GameSounds& sounds, Side side, SoundEvent event)
{
    const bool visitor = side == Side::Visitor;
    switch (event) {
#define TARQUEL_SOUND_CASE(event)                                                                                      \
    case SoundEvent::event:                                                                                            \
        return visitor ? sounds.SoundVisitor##event : sounds.SoundHome##event;
        TARQUEL_GAME_SOUND_EVENTS(TARQUEL_SOUND_CASE)
#undef TARQUEL_SOUND_CASE
    }
    return sounds.SoundVisitorBadPlay;
}
