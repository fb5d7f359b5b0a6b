// The batter chart run: for each selected batter with a real-life line, his counts, the driver's
// placements, the rest of both charts and the store into his row.
#include "charts/generation/BatterChances.h"
#include "charts/generation/BatterChartStore.h"
#include "charts/generation/BatterDriverPlacements.h"
#include "charts/generation/ChartRunFrame.h"
#include "charts/generation/EraRates.h"
#include "charts/generation/FillBatterChart.h"
#include "charts/generation/FirstLahmanLines.h"
#include "platform/db/Database.h"
#include "state/roster/BatterRecord.h"

namespace {

// Builds the charts of one batter in a lambda that runChartGeneration is given to run. The lambda
// looks up his batting line, computes his counts, places the driver's symbols, fills the rest and
// stores the result. Everything is built in a fresh BatterRecord, and his row is written only by
// the store at the end.
constexpr ChartRunKind BatterRun{
    "ZOLTBatters", "Batter Cells Not Generated - there are no Leagues. ", "Generate Batter Cells"};

// A Null stays apart from 0: without a rating outCounts gives no double plays, while rating 0
// gives the largest share, 0.25 of the outs.
std::optional<int> runRatingOf(const Recordset& row)
{
    const Value& rating = row.field(QStringLiteral("runRating"));
    if (rating.isNull())
        return std::nullopt;
    return int(rating.toInt64());
}

} // namespace

ChartRunResult GenerateBatterCells(
    Database& season, Database& common, const ChartRunInputs& inputs, const ChartRunSeams& seams)
{
    // Created outside the lambda so that one read of the table's keys serves the whole run.
    FirstLahmanLines battingLines(season, QStringLiteral("LahmanBatting"));
    const auto generateBatter
        = [&](Recordset& row, const EraRatesRecord& era, GenerationThrows& throws, QStringList& notes) {
              auto lines = battingLines.of(
                  row.field(QStringLiteral("LahmanPlayerID")).toText(), row.field(QStringLiteral("teamID")).toText());
              // Leaves before a throw is drawn or the row is touched.
              if (lines.eof())
                  return PlayerOutcome::NoStatistics;
              BatterChances chances = computeBatterChances(readBatterLine(lines), inputs.GenPAFactor, era, throws);
              BatterRecord work;
              work.BBRating = chances.BBRating;
              work.SORating = chances.SORating;
              // Has to precede FillBatterChart, which leaves no cell free.
              placeDriverSymbols(work, chances.vsL, chances.vsR, throws);
              FillBatterChart(work, chances.vsL, chances.vsR, era.RBIAvg, runRatingOf(row), throws, era.SFScale);
              storeBatterChart(row, work);
              notes << chances.notes;
              return PlayerOutcome::Generated;
          };
    return runChartGeneration(season, common, inputs, seams, BatterRun, generateBatter);
}
