// What the host and join windows do with the session's start-up: its progress in their label, and
// at "Done," the chat window opened and the hand-over to the lineup screen.
#pragma once

#include "net/startup/InternetStartup.h"

class QLabel;
class QWidget;
struct InternetLinks;

// Safe after the window has gone: each hook then does nothing. `links` must live as long as the
// window (it is the window's own).
InternetStartup::Hooks startupWindowHooks(QWidget& window, QLabel& progress, const InternetLinks& links);
