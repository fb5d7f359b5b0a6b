// The pitcher chart run: for each selected pitcher with a real-life pitching line, his counts and
// chances, the pitching chart, his stamina, his own batting chart and the store into his row.
#include "charts/generation/ChartRunFrame.h"
#include "charts/generation/EraRates.h"
#include "charts/generation/FirstLahmanLines.h"
#include "charts/generation/PitcherBattingChances.h"
#include "charts/generation/PitcherBattingChart.h"
#include "charts/generation/PitcherChances.h"
#include "charts/generation/PitcherChartStore.h"
#include "charts/generation/PitchingChartPlacement.h"
#include "platform/db/Database.h"
#include "state/roster/PitcherRecord.h"

namespace {

// Builds one pitcher's record in a lambda that runChartGeneration is given to run. His pitching
// line yields the counts, the pitching chart and the tired and second-wind ratings; his batting
// line, if he has one, yields his own batting chart. Both charts draw from the same throws, the
// pitching chart first, and the row is written only by storePitcherChart at the end.
constexpr ChartRunKind PitcherRun{
    "ZOLTPitchers", "Pitcher Cells Not Generated - there are no Leagues. ", "Generate Pitcher Cells"};

} // namespace

ChartRunResult GeneratePitcherCells(
    Database& season, Database& common, const ChartRunInputs& inputs, const ChartRunSeams& seams)
{
    // Kept outside the lambda, so its value carries over from one pitcher to the next;
    // placePitcherBattingChart writes its symbol throws into it.
    int cellSymbolThrow = 0;
    FirstLahmanLines pitchingLines(season, QStringLiteral("LahmanPitching"));
    FirstLahmanLines battingLines(season, QStringLiteral("LahmanBatting"));
    const auto generatePitcher
        = [&](Recordset& row, const EraRatesRecord& era, GenerationThrows& throws, QStringList& notes) {
              const QString playerId = row.field(QStringLiteral("LahmanPlayerID")).toText();
              const QString teamId = row.field(QStringLiteral("teamID")).toText();
              auto pitching = pitchingLines.of(playerId, teamId);
              // The pitching line decides: a player who has only a batting line is skipped.
              if (pitching.eof())
                  return PlayerOutcome::NoStatistics;
              auto batting = battingLines.of(playerId, teamId);
              QStringList pitcherNotes;
              const PitchingCounts counts
                  = computePitchingCounts(readPitchingLine(pitching), era, inputs.GenPitcherOutFactor, pitcherNotes);
              std::optional<PitcherBattingLine> battingLine;
              if (!batting.eof())
                  battingLine = readPitcherBattingLine(batting);

              PitcherRecord work;
              setPitchingChances(work, counts);
              placePitchingChart(work, counts, throws, cellSymbolThrow);
              // Strikeouts and other outs go in as one sum of 216ths: 40 and 110 are passed as
              // 150.
              work.tiredRating = tiredRatingFor(staminaInnings(counts.InningsPerGame, counts.SO216 + counts.Out216));
              work.secondWindRating = secondWindRatingFor(counts.CompleteGamePercent);
              // Stays empty both without a batting line and with a line that has no at-bats;
              // either way the default batting chart is used.
              std::optional<PitcherBattingCounts> battingCounts;
              if (battingLine)
                  battingCounts = computePitcherBattingCounts(*battingLine, era, throws);
              placePitcherBattingChart(work, battingCounts, era.RBIAvg, throws, cellSymbolThrow);
              storePitcherChart(row, work);
              // Handed over only after the store, so a pitcher whose batting line raises
              // UncomputableStatistics adds no notes of his own.
              notes << pitcherNotes;
              return PlayerOutcome::Generated;
          };
    return runChartGeneration(season, common, inputs, seams, PitcherRun, generatePitcher);
}
