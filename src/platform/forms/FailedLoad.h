// A window whose load failed, and has told why, is not left open half-built.
#pragma once

#include <functional>

class QWidget;

// Takes the window off the screen and out of the person's reach at once, and runs `leave` (the
// way its Cancel goes back) as soon as control is back in the event loop, after its opener has
// shown it. Call it from the window's constructor, once its load has failed.
void leaveAfterFailedLoad(QWidget& window, std::function<void()> leave);

// Whether leaveAfterFailedLoad was called for the window.
bool loadFailed(const QWidget& window);
