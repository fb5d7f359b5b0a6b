// The grid of one leader board in the leaders windows.
#pragma once

#include "platform/ui/GridModel.h"
#include "reports/kit/ReportColors.h"
#include "reports/leaders/LeaderLists.h"

#include <memory>

// Three columns (the name left, the team and the value centred; 1800, 510 and 750 twips), no
// heading row, `rows` rows: the board's entries from the top, empty rows after them.
std::unique_ptr<GridModel> leaderBoardGrid(const LeaderList& board, int rows, const ReportColours& colours);
