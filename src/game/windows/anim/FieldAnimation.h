// The play animation drawn on the game screen's field: the markers read from the screen, each
// step drawn and paused on a timer (the window repaints, the user's input waits), and every label
// put back when the play has been shown.
#pragma once

#include "game/anim/FieldMarkers.h"

#include <QPixmap>

struct AnimationRequest;
class frmGame;

// The markers as the screen shows them, in twips of the window: the fourteen labels (place,
// shown, caption, run rating), the ball, and the park picture's bounds.
FieldMarkers shownField(const frmGame& screen);
// Puts the markers' places, visibility and captions on the screen.
void showField(frmGame& screen, const FieldMarkers& field);

// The ball: a white ball with its red seams, to fill `size` logical pixels at `density` device
// pixels to each.
QPixmap ballPicture(QSize size, qreal density);

// Shows the request's play on the screen's field and returns when it has played. The link the
// game screen's opener plugs into GameScreenLinks::animate.
void animateOnField(frmGame& screen, const AnimationRequest& request);
