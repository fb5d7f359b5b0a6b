// The mouse wheel turned as a person turns it: over whatever control lies under the mouse, which
// need not have the focus, delivered as the window system delivers it.
#pragma once

class QWidget;

// Turns the wheel `notches` notches (positive away from the person, which scrolls up) over the
// middle of `control`, to the widget of its window under that point.
void turnWheelOver(QWidget& control, int notches);
