// Small whole numbers as text, made once: the ratings, counts and scores the game writes into
// its grids play after play.
#pragma once

#include <QString>

// The same text as QString::number(value); the texts of 0..999 are shared, not made again.
QString numberText(int value);
