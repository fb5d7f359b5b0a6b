// Placing windows on the screen.
#pragma once

class QWidget;

// Moves the window to the middle of its screen: left = (screen width - window width) / 2 and
// top = (screen height - window height) / 2, each dropping the remainder.
void centreOnScreen(QWidget& window);
