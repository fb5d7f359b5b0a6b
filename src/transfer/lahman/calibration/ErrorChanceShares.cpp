// Where the chances of an error fall.
#include "transfer/lahman/calibration/ErrorChanceShares.h"

#include "charts/generation/ChartRollWeight.h"
#include "game/data/ChartLoaders.h"
#include "platform/db/Database.h"
#include "state/gamedata/CommonCharts.h"
#include "vocabulary/ChartColours.h"
#include "vocabulary/ChartNumbers.h"

#include <QStringList>

namespace {

// Splits the chances of an error between the positions, once for errors on outs and once for
// errors from the batters' "E" cells. The red cells of the batters' charts are first weighed into
// three kinds of out; those kinds then set how much each of three fielding chart rows counts
// towards the outs' shares, while the errors row alone makes the cells' shares. For one position,
// the two distributions are joined at the end by the outs' part of the league's errors.
constexpr int GroundBallRow = 1;
constexpr int FlyBallRow = 2;
constexpr int OutfieldFlyRow = 6;
constexpr int ErrorsRow = 7;

// Adds a row's codes by weight into `shares`, times `factor`.
void addRow(const FieldingChartRecord& row, double factor, std::array<double, ErrorPositionCount>& shares)
{
    // A name that matches no entry of ErrorPositions adds nothing, so its weight drops out and the
    // later normalising spreads the whole over the positions that did match.
    const auto add = [&](const char* position, double weight) {
        for (std::size_t k = 0; k < ErrorPositionCount; ++k)
            if (QLatin1String(position) == QLatin1String(ErrorPositions[k]))
                shares[k] += weight * factor;
    };
    for (int number = FirstChartNumber; number <= LastChartNumber; ++number) {
        // Roll is indexed from 1, so the first chart number reads Roll[1].
        const QString code = row.Roll[number - FirstChartNumber + 1].trimmed();
        const double weight = GetChartRollWeight(number, 0) / 216.0;
        if (code == QLatin1String("IC")) {
            add("1B", weight / 2);
            add("3B", weight / 2);
        } else if (code == QLatin1String("IM")) {
            add("2B", weight / 2);
            add("SS", weight / 2);
        } else if (code == QLatin1String("LF") || code == QLatin1String("CF") || code == QLatin1String("RF")) {
            add("OF", weight);
        } else {
            // Any other code is taken as a position's own name, "OF" included, with its full
            // weight.
            add(code.toLatin1().constData(), weight);
        }
    }
}

void normalise(std::array<double, ErrorPositionCount>& shares)
{
    double total = 0;
    for (double share : shares)
        total += share;
    // A row without a single known position leaves all shares at 0 rather than dividing by zero.
    if (total > 0)
        for (double& share : shares)
            share /= total;
}

} // namespace

ErrorChanceShares errorChanceShares(Database& common, const OutKinds& kinds)
{
    CommonCharts charts;
    LoadFieldingChart(common, charts);
    ErrorChanceShares shares;
    // The three rows add into the same array before it is normalised, so the kinds act as mixing
    // weights: with 0.5, 0.3 and 0.2 the ground-ball row counts for half.
    addRow(charts.FieldingChart[GroundBallRow], kinds.ground, shares.outs);
    addRow(charts.FieldingChart[FlyBallRow], kinds.fly, shares.outs);
    addRow(charts.FieldingChart[OutfieldFlyRow], kinds.outfield, shares.outs);
    addRow(charts.FieldingChart[ErrorsRow], 1, shares.cells);
    normalise(shares.outs);
    normalise(shares.cells);
    return shares;
}

OutKinds outKinds(Database& season, const std::vector<int>& lgIdxs)
{
    double ground = 0;
    double fly = 0;
    double outfield = 0;
    for (int lgIdx : lgIdxs) {
        Recordset rs = season.openRecordset(QStringLiteral("SELECT * FROM ZOLTBatters WHERE lgIdx = ?"), {lgIdx});
        for (; !rs.eof(); rs.moveNext())
            for (const char* side : {"vsL", "vsR"})
                for (int number = FirstChartNumber; number <= LastChartNumber; ++number) {
                    const QString field = QLatin1String(side) + QString::number(number);
                    if (rs[field + QStringLiteral("Color")].orIfNull(0).toInt64() != ChartColour::Red)
                        continue;
                    const QString text = rs[field].orIfNull(QString()).toText().trimmed();
                    // Left undivided, unlike in addRow, because only the ratios of the three sums
                    // are returned.
                    const double weight = GetChartRollWeight(number, 0);
                    if (text.startsWith(QLatin1Char('G')) || text == QLatin1String("DP"))
                        ground += weight;
                    else if (text == QLatin1String("F"))
                        fly += weight;
                    else
                        outfield += weight;
                }
    }
    const double outs = ground + fly + outfield;
    if (outs <= 0)
        return {};
    return {ground / outs, fly / outs, outfield / outs};
}

double positionOutErrorShare(const ErrorChanceShares& shares, std::size_t position, double outErrorShare)
{
    // With an outs' share of 0.2, a cells' share of 0.1 and outErrorShare 0.6, the outs give 0.12
    // and the cells 0.04, so 0.75 of the position's chances come from outs.
    const double outs = outErrorShare * shares.outs[position];
    const double cells = (1 - outErrorShare) * shares.cells[position];
    return outs + cells > 0 ? outs / (outs + cells) : 0;
}
