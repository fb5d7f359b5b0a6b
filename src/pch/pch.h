// Headers compiled once for every library of windows: the logic libraries' headers and the
// widget headers nearly every window uses. Keep it small: every file of the build loads it.
#pragma once

#include "pch/core.h"

#include <QColor>
#include <QWidget>
