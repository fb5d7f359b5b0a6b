// The rating bands of an index in percent: walk and strikeout ratings (index against the era's
// average) and the second-wind rating (share of complete games).
#pragma once

#include <QtGlobal>

// 40 for an index of 99.6 or more down to 11 for one of 1.1 or more; 10 below that.
quint8 percentBandRating(double index);
