// Placing windows on the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// A window not shown yet goes to the screen of the window it is opened from (its parent, else the
// active window, else the one last active), there to be centred or maximised.
void takeOpenersScreen(QWidget& window);

// The screen the window is on, for one not shown yet the screen it will take (else the primary
// one); empty when there is none.
QRect screenArea(const QWidget& window);

// The part of that screen the desktop leaves to windows: the screen less its panels and docks.
// Empty when there is no screen.
QRect workArea(const QWidget& window);

// The margins the window system's frame (title bar and borders) adds around the window: its own
// once it is framed, else those of another framed window of the program in its normal state, else
// the last such margins seen, else none.
QMargins frameMargins(const QWidget& window);

// Where the frame's top left corner goes for a window of `size` in `frame` margins to be centred
// in `area`: left = (area width - frame width) / 2 and top = (area height - frame height) / 2,
// each dropping the remainder. A frame wider than the area centres the window itself (its side
// borders may lie off it); one taller than the area has its title bar at the area's top.
QPoint centredFramePosition(QSize size, QMargins frame, QRect area);

// The height of a window laid out for `design` pixels that takes no more room than the work area
// leaves inside the window's frame, but never less than the `least` its controls need.
int heightWithin(int design, int least, QRect area, QMargins frame);

// Moves the window to the middle of its screen's work area, its frame and title bar inside it.
void centreOnScreen(QWidget& window);
