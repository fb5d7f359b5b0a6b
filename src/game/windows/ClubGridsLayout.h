// How the score sheet and box score windows stand their clubs' batters and pitchers grids down the
// window: a club that used many batters or pitchers takes the room the other's grids spare.
#pragma once

#include <array>

class GridView;
class QWidget;

// The grids' design tops and heights (twips), the same in both windows: the visitors above the
// home club, each club's batters above its pitchers.
inline constexpr int ClubBattersTop[] = {1080, 6120};
inline constexpr int ClubPitchersTop[] = {4320, 9360};
inline constexpr int ClubBattersHeight = 3015;
inline constexpr int ClubPitchersHeight = 1575;
// The height both windows keep for their controls, in twips: their buttons' foot (10500) and a
// margin below; a window shorter than this scrolls to them.
inline constexpr int ClubWindowLeastHeight = 10620;

// The visitors' batters, their pitchers, the home batters and the home pitchers, in that order.
using ClubGrids = std::array<GridView*, 4>;

// The grids stand on `page`, which holds the window's controls. The first three grids share the
// room from the first one's top down to the third one's design foot: a grid whose rows need more than its design height
// takes what the others, showing every row, spare below theirs, in order; the home pitchers keep their top and may
// reach down to the page's foot less `bottomMargin` twips. A grid that still scrolls ends on a whole row and widens by
// its scroll bar, as far as the page allows, so that its columns need none across. The grids keep their design heights
// and tops while the room allows; their left edges stay.
void layOutClubGrids(QWidget& page, const ClubGrids& grids, int bottomMargin);
