// Checks of a window whose controls stand on a scrolling page, on a screen shorter than they reach.
#pragma once

#include <QStringList>

#include <initializer_list>

class QWidget;

// Whether the test's screen leaves less height than `pixels`: the tests of windows that scroll on
// a short screen run on one (ctest gives it) and are skipped on a taller one.
bool screenShorterThan(int pixels);

// Scrolls the window's page to each control in turn, as a person would, and tells what is wrong:
// a window that does not fit its screen's work area with its frame, or a page that does not scroll,
// or a control that is not then whole inside the page's view or not the one under the mouse at its
// middle. Empty when every control can be reached.
QStringList unreachableControls(QWidget& window, std::initializer_list<QWidget*> controls);
