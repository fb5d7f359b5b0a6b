// Placing windows on the screen.
#pragma once

#include <QRect>

class QWidget;

// The screen the window is on (else the primary one); empty when there is none.
QRect screenArea(const QWidget& window);

// Moves the window to the middle of its screen: left = (screen width - window width) / 2 and
// top = (screen height - window height) / 2, each dropping the remainder.
void centreOnScreen(QWidget& window);
