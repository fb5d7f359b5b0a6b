// Size limits set aside while a window system sizes a maximised window itself.
#pragma once

#include <optional>

class QApplication;

// Whether the window system gives a maximised window its size and cannot be refused
// another (a Wayland compositor ends the program whose window commits a size other than the one
// it configured). By default, whether the program runs on Wayland; `forced` decides instead
// (tests), std::nullopt gives the default back.
bool windowSystemSizesMaximisedWindows();
void forceWindowSystemSizesMaximisedWindows(std::optional<bool> forced);

// From now on, on such a window system, each of the application's windows sets its minimum and
// maximum sizes aside while it is maximised, and takes them back when it is restored.
// Elsewhere windows keep their limits, as the window system keeps a window within them.
void releaseSizeLimitsWhileMaximised(QApplication& application);
