// A play to animate on the field picture, as the engine hands it to the view.
#pragma once

#include "game/seams/AnimationPlay.h"

class AnimationHooks;
struct AnimationMemory;
struct FieldMarkers;
class StepSink;

struct AnimationRequest {
    QString AnimationName;
    AnimationPlay play;
    AnimationHooks* hooks = nullptr; // none: the request only names the play
    AnimationMemory* memory = nullptr;
};

// Runs the request's animation over `field` (the markers as the view shows them, which it
// changes), showing each step through `steps`. A request without hooks shows nothing.
void runPlayAnimation(FieldMarkers& field, const AnimationRequest& request, StepSink& steps);
