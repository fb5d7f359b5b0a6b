// The top-level window of a name that a test has opened from a menu or a button.
#pragma once

class QString;
class QWidget;

// A top-level window of that name that is open, or nullptr.
QWidget* shownWindow(const QString& name);
