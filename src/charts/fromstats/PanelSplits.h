// "Generate Splits": a batter's season totals, typed into the panel's vs-left row, split into a
// vs-left and a vs-right row: 30 per cent to the vs-left row, its hitting fields then adjusted
// for the batter's hand.
#pragma once

#include "charts/fromstats/StatsPanel.h"
#include "league/seasons/ActionResult.h"

#include <functional>

// The hand factor on the hitting fields against left-handers, by the batter's hand colour (255
// left, 65280 right, anything else none) and the 1..216 throw (0 when the option is off): throws
// 40 to 50 reverse it, 150 to 170 cancel it.
std::optional<double> splitHandFactor(qint32 batsColour, int throwResult);

// Splits boxes 0..9 into boxes 0..9 and 10..19 (R, SB and CS stay). Empty boxes 0..22 become "0"
// first; a box that is no number, or a count beyond -32768..32767, stops the split with a warning
// on it (the "0" fills stay), as does a vs-left AB of "0" for a batter. `roll` throws 1..216 once
// the checks have passed, when "Randomly Don't Use Converntional Splits" is ticked; none: 0.
ActionResult splitPanelTotals(
    StatsPanelBoxes& boxes, PlayerKind kind, qint32 batsColour, const std::function<int()>& roll = {});

// The question asked first.
QString splitQuestion();
