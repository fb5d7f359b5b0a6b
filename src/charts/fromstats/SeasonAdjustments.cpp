// Season-wide rating adjustments: pitchers' tired ratings and batters' strikeout ratings.
#include "charts/fromstats/SeasonAdjustments.h"

#include "platform/db/Database.h"

#include <functional>

namespace {

// Runs one column of a table through `adjusted`, which returns the new rating or nothing to leave
// the row alone. The commit follows the last row, so a fault halfway undoes the rows already
// updated.
int adjustColumn(Database& season, const QString& table, const QString& column,
    const std::function<std::optional<double>(double)>& adjusted)
{
    Transaction transaction(season);
    Recordset rows = season.openTable(table);
    int changed = 0;
    for (; !rows.eof(); rows.moveNext()) {
        const Value rating = rows.field(column);
        // A missing rating is skipped rather than read as 0, which the strikeout rule would take
        // as a rating to change and count.
        if (rating.isNullOrEmpty())
            continue;
        const std::optional<double> product = adjusted(rating.toDouble());
        if (!product)
            continue;
        rows.edit();
        rows.setField(column, *product);
        rows.update();
        ++changed;
    }
    transaction.commit();
    return changed;
}

} // namespace

// The bands are tested from the top, so the second test sees ratings below 24: 24 becomes 20.4, 23
// becomes 20.7 and 13 is left alone.
std::optional<double> adjustedTiredRating(double rating)
{
    if (rating >= 24)
        return rating * 0.85;
    if (rating >= 14)
        return rating * 0.9;
    return std::nullopt;
}

// The bands are tested from the bottom: 20 becomes 25, 21 becomes 25.2, 30 becomes 33.75 and 36 is
// left alone. A rating of 0 stays 0 but still counts as a changed row.
std::optional<double> adjustedSORating(double rating)
{
    if (rating <= 20)
        return rating * 1.25;
    if (rating < 30)
        return rating * 1.2;
    if (rating < 36)
        return rating * 1.125;
    return std::nullopt;
}

// Works on the ratings as they stand and leaves no mark of having run, so a second run lowers the
// first one's results: 30 is stored as 26, then as 22.
int AdjustPitcherTired(Database& season)
{
    return adjustColumn(season, QStringLiteral("ZOLTPitchers"), QStringLiteral("tiredRating"), adjustedTiredRating);
}

int AdjustSORatings(Database& season)
{
    return adjustColumn(season, QStringLiteral("ZOLTBatters"), QStringLiteral("SORating"), adjustedSORating);
}

QString adjustTiredQuestion(const QString& seasonName)
{
    // The limits and percentages repeat those in adjustedTiredRating; change them together.
    return QStringLiteral("Please confirm. Do you want to lower Pitcher Tired Ratings for the ") + seasonName
        + QStringLiteral(" season?\nThis will decrease Tired Ratings of 24 or more by 15% and 14 to 23 by 10%. \n"
                         "Click Yes to adjust Pitcher Tired Ratings, otherwise Click No.");
}

QString adjustTiredDone(const QString& seasonName)
{
    return QStringLiteral("Pitcher Tired Ratings have been adjusted for the ") + seasonName
        + QStringLiteral(" season.");
}

QString adjustSOQuestion(const QString& seasonName)
{
    return QStringLiteral("Please confirm. Do you want to increase batter SO Ratings for the ") + seasonName
        + QStringLiteral(" season?\nThis will increase Batter SO Ratings of 30 to 35 by 12.5%, 21 to 29 by 20%, and "
                         "less than 20 by 20%. \nClick Yes to adjust Batter SO Ratings, otherwise Click No.");
}

QString adjustSODone(const QString& seasonName)
{
    return QStringLiteral("Batter SO Ratings have been adjusted for the ") + seasonName + QStringLiteral(" season.");
}
