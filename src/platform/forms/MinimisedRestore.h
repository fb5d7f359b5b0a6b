// Windows the program minimised, brought back by the program.
#pragma once

#include <Qt>

#include <optional>

class QWidget;

// Whether asking a minimised window for another state brings it back. Not on Wayland: there only
// the person can take a window out of the minimised state (from a dock or an overview), a window
// asked for its normal state stays out of sight, and the window system never says a window is
// minimised (Qt forgets it at the next word from the compositor). By default, whether the program
// runs elsewhere than on Wayland; `forced` decides instead (tests), std::nullopt gives the default
// back.
bool windowSystemRestoresMinimisedWindows();
void forceWindowSystemRestoresMinimisedWindows(std::optional<bool> forced);

// Minimises the window and remembers that the program did, for `staysMinimised`.
void minimiseWindow(QWidget& window);

// Whether the window is minimised: as the window system says, or where it says nothing, as
// `minimiseWindow` left it until `showRestored` brings it back.
bool staysMinimised(const QWidget& window);

// Shows the window in `state`, a minimised window brought back: where asking for the state does not
// bring it back, a window that stays minimised is hidden and shown again, as a window newly opened.
void showRestored(QWidget& window, Qt::WindowStates state = Qt::WindowNoState);
