// A window on the second of a test's screens (TARQUEL_TEST_SCREEN "1920x1080,1024x768", say),
// shown and active, for the windows a test opens from it.
#pragma once

#include <QWidget>

#include <memory>

// The window, shown on the second screen and active; nullptr when the test has one screen.
std::unique_ptr<QWidget> openerOnSecondScreen();
