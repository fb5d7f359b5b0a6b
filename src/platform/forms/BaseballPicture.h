// A small baseball drawn in code, for a window's picture that ships no file of its own.
#pragma once

#include <QPixmap>

// A white ball with its two red seams on a transparent square of `side` pixels.
QPixmap baseballPicture(int side);
