// The keyboard for a newly opened window.
#pragma once

#include <functional>

class QApplication;
class QObject;
class QWidget;

// From now on a window that opens while the program's active window is disabled (the menu or
// window that opened it, waiting for it to close), or while none of the program's windows is
// active and none on the screen stands in a window manager's frame (the first window of a run, or
// any where no window manager runs), takes the keyboard itself. A window manager gives a new window
// the focus; without one, the keys stayed with the window that opened it, disabled, and went
// nowhere. `activate` gives it the keyboard (by default its activateWindow()). Returns the
// application's watcher of shown windows; deleting it ends this.
QObject* giveOpenedWindowsTheKeyboard(QApplication& application, std::function<void(QWidget&)> activate = {});
