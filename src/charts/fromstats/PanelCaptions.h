// The captions of the statistics panel's boxes and rows, for the kind of player shown.
#pragma once

#include "state/roster/PlayerKind.h"

#include <QString>

// The caption over box `box` (0 .. 62): "AB", "IP", "R", "PO" and the like.
QString statBoxCaption(PlayerKind kind, int box);

// The caption of the panel's row 0, 1 or 2: "Batting vsL" or "Pitching", "Batting vsR" or
// "Batting", and "Other Stats".
QString statRowCaption(PlayerKind kind, int row);
