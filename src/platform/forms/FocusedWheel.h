// The mouse wheel over a control that holds a choice.
#pragma once

class QApplication;

// From now on a combo box, spin box or slider takes the wheel only while it has the
// focus, and the wheel no longer gives it the focus. Over one that has not, the wheel goes on to
// what holds the control, so that a scrolling page or list scrolls on under the mouse instead of
// changing a choice the person never looked at.
void keepWheelForFocusedControls(QApplication& application);
