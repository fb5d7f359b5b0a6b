// The defence grid of a batter: the positions he holds, in the order of his real-life games.
#pragma once

#include "data/roster/ActualFielding.h"
#include "state/roster/BatterRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

struct DefenseGridRow {
    QString position; // column 1: the position code as the actual statistics hold it
    QString games; // column 2: games there
    QString rating; // column 3: the batter's rating there
    QString catcherMark; // column 4: "(I)", "(O)" or empty
    QString errorRating; // column 5: his error letter there, when error ratings are in use
};

struct DefenseGrid {
    qint16 DefenseGridActualIndex = 0; // 1-based index of the matched actual entry, 0 when none
    std::vector<DefenseGridRow> rows; // eight rows when an entry matched (some empty), else none
};

// Builds the grid of one batter from the first actual entry whose key equals his
// LahmanPlayerID; rows of positions he does not hold stay empty. The rows are sorted by games,
// most first; equal rows keep their order.
DefenseGrid BuildDefenseGrid(
    const BatterRecord& batter, const std::vector<ActualFieldingEntry>& actual, qint16 useErrorRatings);

// The defence text of a grid's filled rows ("C +2(I)A,1B") and the number of positions in it.
struct GridDefense {
    QString text;
    quint8 count = 0;
};
GridDefense gridDefenseText(const DefenseGrid& grid);
