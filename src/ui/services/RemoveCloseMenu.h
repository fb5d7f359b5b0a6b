// Windows that can be left only through their own buttons.
#pragma once

class QWidget;

// Makes the window refuse the close that the window system asks for (its title bar's close box,
// the window manager's close key), so that it is left through its own buttons; a close from the
// program itself still closes it. Before the window is first shown its close box is taken off
// as well. Calling it again on the same window changes nothing.
void RemoveCloseMenu(QWidget* window);

// Whether RemoveCloseMenu has been called on the window.
bool closeMenuRemoved(const QWidget* window);
