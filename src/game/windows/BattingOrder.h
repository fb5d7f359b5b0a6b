// The batting-order grid of the game screen (grdPlayers): one side's nine slots with the batter
// up marked, names coloured by batting hand, positions and ratings; and its tooltip text.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <cstdint>

class GridModel;
struct GameSide;
struct LineupDetails;

inline constexpr int BattingOrderRows = 10;
inline constexpr int BattingOrderCols = 8;
// The columns' widths in twips: the rating column holds a catcher's "-10 I O".
inline constexpr int BattingOrderColWidths[BattingOrderCols] = {1, 1, 375, 1680, 400, 615, 375, 375};
inline constexpr int BattingOrderNameCol = 3;

// Rewrites the grid from the side's lineup: columns 0 and 1 (kept, never shown) the player's
// number and type, 2 the slot with ">" at the batter up, 3 the name on his hand's colour, 4 the
// position, 5 the DR with the catcher's " I" and (under the league's arm rule) " O", 6 the run
// rating and 7 the bunt rating. The visitors' headers of columns 4 to 7 sit right, the home
// team's centred.
void fillBattingOrder(GridModel& grid, const LineupDetails& lineup, Side side, bool catcherORatingRule);

// "Avg .300 HR 12 RBI 40 SB 3" for the player of that number and type ("B" or "P"): his season
// line, with this game's line added unless the game is an exhibition. Without a game line or a
// record the four figures are empty.
QString playerTipText(const GameSide& side, std::int32_t playerID, const QString& playerType, bool exhibition);
