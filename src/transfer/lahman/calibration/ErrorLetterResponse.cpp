// How the errors of a position follow the scale of its fielders' error indexes.
#include "transfer/lahman/calibration/ErrorLetterResponse.h"

#include "charts/ratings/ErrorRatingLetter.h"
#include "game/data/ChartLoaders.h"
#include "game/play/ErrorRatings.h"
#include "game/play/PlayDice.h"
#include "platform/db/Database.h"
#include "state/gamedata/CommonCharts.h"
#include "vocabulary/ChartColours.h"

#include <algorithm>
#include <utility>

namespace {

// Models how often a position's errors stand as its fielders' error index scale changes, and
// inverts that to find a scale. The error chart is first reduced to one share per row, and the
// season's fielding lines are grouped by position; each group then becomes a response holding its
// rated fielders and a table from error index to standing share. Evaluating a scale rates all the
// fielders again under it and averages their table entries by chances, and the search for a scale
// repeats that evaluation by bisection.
constexpr int ScaleSteps = 24;
// The error index from which every letter is "Z" (A for 1 or less).
constexpr int HighestLetterIndex = 36;
// Divides the throws counted per column in errorRowStanding, so that a row on which every column
// stands comes to 1.
constexpr int ErrorColumnThrows = 36;

// A fielder's weight in his position's response: his chances, putouts, assists and errors, as
// the game gives the fielders of a position chances by the balls they field, not by their games
// (a reliever of seventy games fields less than a starter of thirty).
double chancesOf(const FieldingRatingLine& line)
{
    return line.PO + line.A + line.E;
}

std::optional<std::size_t> positionOf(const QString& pos)
{
    // The outfield shares the last slot. The loop below stops before that slot, so only these
    // three names reach it, and a position found in neither place is left out of the responses.
    if (pos == QLatin1String("LF") || pos == QLatin1String("CF") || pos == QLatin1String("RF"))
        return ErrorPositionCount - 1;
    for (std::size_t k = 0; k + 1 < ErrorPositionCount; ++k)
        if (pos == QLatin1String(ErrorPositions[k]))
            return k;
    return std::nullopt;
}

} // namespace

ErrorLetterResponse::ErrorLetterResponse(
    std::vector<FieldingRatingLine> lines, const RatingEraRates& era, ErrorRowStanding rows, bool lettersRead)
    : followsScale_(lettersRead)
{
    for (FieldingRatingLine& line : lines) {
        const PlayerKind kind = line.POS == QLatin1String("P") ? PlayerKind::Pitcher : PlayerKind::Batter;
        const PositionRule* rule = positionRule(kind, line.POS);
        // A line without a rule or without games can't be rated; it is skipped here so that
        // standing() need not check again.
        if (!rule || line.G <= 0)
            continue;
        const PositionRates rates = positionRates(*rule, era);
        if (rates.errorsDivisor <= 0)
            continue;
        // Read before the line is moved into the list.
        const double chances = chancesOf(line);
        fielders_.push_back({std::move(line), rates, chances});
        chances_ += fielders_.back().chances;
    }
    for (int index = 0; index <= HighestLetterIndex; ++index) {
        // When the letters are not read, every index gets the empty letter and so the same row,
        // which makes standing() equal at all scales.
        const QString letter = followsScale_ ? QString(GetErrorRatingLetter(index)) : QString();
        const std::size_t row = std::size_t(errorRatingRow(letter));
        // Index 0 is in the table too, so it has 37 entries, and a row beyond the chart counts as
        // one where no error stands.
        standingOfIndex_.push_back(row < rows.size() ? rows[row] : 0);
    }
}

double ErrorLetterResponse::standing(double scale) const
{
    if (empty())
        return 0;
    double standing = 0;
    for (const Rated& fielder : fielders_) {
        PositionRates rates = fielder.rates;
        // Only the scale is replaced, on a copy; the other rates stay those of the era, and the
        // stored fielder is untouched.
        rates.errorIndexScale = scale;
        // The clamp keeps the index inside standingOfIndex_, however large the scale makes it.
        const int index = std::clamp(errorRatingIndex(fielder.line, rates), 0, HighestLetterIndex);
        standing += fielder.chances * standingOfIndex_[std::size_t(index)];
    }
    // A weighted mean: 300 chances at 0.3 and 100 at 0.7 give (90 + 70) / 400 = 0.4.
    return standing / chances_;
}

double ErrorLetterResponse::scaleFor(double wanted, double lowest, double highest) const
{
    // The two ends are tested first. This settles targets out of reach, and flat or empty
    // responses, for which one of the two ends is always the answer.
    if (standing(lowest) >= wanted)
        return lowest;
    if (standing(highest) < wanted)
        return highest;
    double below = lowest;
    double above = highest;
    // From here standing(below) < wanted <= standing(above) holds at each step. Between 0.05 and 3
    // the first middle is 1.525, and 24 halvings leave a gap of under 0.000001.
    for (int step = 0; step < ScaleSteps; ++step) {
        const double middle = (below + above) / 2;
        (standing(middle) >= wanted ? above : below) = middle;
    }
    // The upper end is returned because it is the one known to reach `wanted`; `below` would fall
    // just short.
    return above;
}

ErrorRowStanding errorRowStanding(Database& common)
{
    CommonCharts charts;
    LoadErrorRatingChart(common, charts);
    // Six entries, so that columns 1 to 5 index directly.
    std::array<int, 6> throwsOfColumn{};
    for (int thrown = 1; thrown <= ErrorColumnThrows; ++thrown)
        ++throwsOfColumn[errorColumnForThrow(thrown)];
    // Entry 0 stays 0, which lets the chart's rows be used as indexes from 1.
    ErrorRowStanding rows(charts.ErrorRatingChart.size() + 1, 0);
    for (int row = 1; row <= int(charts.ErrorRatingChart.size()); ++row) {
        const ErrorRatingChartRecord& record = charts.ErrorRatingChart[row];
        for (int column = 1; column <= 5; ++column)
            if (std::uint32_t(record.RollColor[column]) != ChartColour::Green)
                rows[std::size_t(row)] += throwsOfColumn[std::size_t(column)] / double(ErrorColumnThrows);
    }
    return rows;
}

std::array<ErrorLetterResponse, ErrorPositionCount> errorLetterResponses(
    Database& common, Database& season, qint32 eraId, const std::vector<int>& lgIdxs)
{
    std::array<ErrorLetterResponse, ErrorPositionCount> responses;
    const std::optional<RatingEraRates> era = loadRatingEraRates(common, qint16(eraId));
    if (!era)
        return responses;
    const ErrorRowStanding rows = errorRowStanding(common);
    std::array<std::vector<FieldingRatingLine>, ErrorPositionCount> lines;
    for (int lgIdx : lgIdxs) {
        // The fields are read below by their place in this list, so its order and the numbers must
        // change together.
        Recordset rs = season.openRecordset(
            QStringLiteral("SELECT f.POS, f.G, f.PO, f.A, f.DP, f.E FROM LahmanFielding f JOIN ZOLTTeams t ON t.teamID "
                           "= f.ZOLTTeamID WHERE t.lgIdx = ? AND f.G > 0 ORDER BY f._rowid_"),
            {lgIdx});
        for (; !rs.eof(); rs.moveNext()) {
            FieldingRatingLine line;
            line.POS = rs.field(0).orIfNull(QString()).toText().trimmed();
            line.G = int(rs.field(1).orIfNull(0).toInt64());
            line.PO = rs.field(2).orIfNull(0.0).toDouble();
            line.A = rs.field(3).orIfNull(0.0).toDouble();
            line.DP = rs.field(4).orIfNull(0.0).toDouble();
            line.E = rs.field(5).orIfNull(0.0).toDouble();
            if (const auto position = positionOf(line.POS))
                lines[*position].push_back(line);
        }
    }
    // The rates and rows are shared by all positions, while each list of lines is handed over and
    // is not used again.
    for (std::size_t k = 0; k < ErrorPositionCount; ++k)
        responses[k] = ErrorLetterResponse(
            std::move(lines[k]), *era, rows, QLatin1String(ErrorPositions[k]) != QLatin1String("P"));
    return responses;
}
