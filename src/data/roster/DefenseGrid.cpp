// The defence grid of a batter: the positions he holds, in the order of his real-life games.
#include "data/roster/DefenseGrid.h"

#include <algorithm>

namespace {

// The grid's numeric sort key: the cell's text when it is a whole number, else 0, so that
// position codes ("1B", "SS") all weigh the same and the games decide.
int sortKey(const QString& cell)
{
    bool ok = false;
    const int number = cell.trimmed().toInt(&ok);
    return ok ? number : 0;
}

bool isEmptyPosition(const QString& position)
{
    return position.trimmed().isEmpty();
}

} // namespace

DefenseGrid BuildDefenseGrid(
    const BatterRecord& batter, const std::vector<ActualFieldingEntry>& actual, qint16 useErrorRatings)
{
    DefenseGrid grid;
    // Only the first entry with his key counts. actualFieldingOf skips rows without a player, so a
    // batter with an empty LahmanPlayerID finds none of its entries.
    const auto match = std::find_if(actual.begin(), actual.end(),
        [&](const ActualFieldingEntry& entry) { return entry.playerID == batter.LahmanPlayerID; });
    if (match == actual.end())
        return grid;
    grid.DefenseGridActualIndex = qint16(match - actual.begin() + 1);
    grid.rows.resize(8);
    for (size_t k = 0; k < 8; ++k) {
        const QString& position = match->FieldingPos[k];
        if (position == QLatin1String("  "))
            continue;
        // Both sides hold codes cut or padded to two characters, so "C " meets "C ". The index
        // found also picks his rating and error letter, which lie in parallel arrays.
        const auto held = std::find(batter.Position.begin(), batter.Position.end(), position);
        if (held == batter.Position.end())
            continue;
        const size_t n = size_t(held - batter.Position.begin());
        DefenseGridRow& row = grid.rows[k];
        row.position = position;
        row.games = QString::number(match->FieldingGames[k]);
        row.rating = QString::number(batter.PositionRating[n]);
        if (position.trimmed() == QLatin1String("C")) {
            // At most one mark is shown, and (I) wins when both ratings are set.
            if (batter.CatcherIRating != 0)
                row.catcherMark = QStringLiteral("(I)");
            else if (batter.CatcherORating != 0)
                row.catcherMark = QStringLiteral("(O)");
        }
        if (useErrorRatings != 0)
            row.errorRating = batter.ErrorRating[n];
    }
    // Games are compared as numbers, so 100 comes before 12, which a comparison of texts would
    // reverse. Empty rows weigh 0 and sink below rows with games; the stable sort keeps ties in
    // stored order.
    std::stable_sort(grid.rows.begin(), grid.rows.end(), [](const DefenseGridRow& a, const DefenseGridRow& b) {
        const int a1 = sortKey(a.position), b1 = sortKey(b.position);
        if (a1 != b1)
            return a1 > b1;
        return sortKey(a.games) > sortKey(b.games);
    });
    return grid;
}

GridDefense gridDefenseText(const DefenseGrid& grid)
{
    GridDefense defense;
    for (const auto& row : grid.rows) {
        if (isEmptyPosition(row.position))
            continue;
        defense.text += row.position;
        // A rating of 2 adds "+2" and -1 adds "-1", its text carrying the sign already; 0 adds
        // nothing, leaving the bare position.
        if (!row.rating.isEmpty()) {
            const int rating = row.rating.toInt();
            if (rating > 0)
                defense.text += QLatin1Char('+');
            if (rating != 0)
                defense.text += row.rating;
        }
        defense.text += row.catcherMark + row.errorRating + QLatin1Char(',');
        ++defense.count;
    }
    // Drops the last comma. With no filled row the text stays empty, which readBatter takes as the
    // sign to keep the batter's own text.
    defense.text.chop(1);
    return defense;
}
