// How the errors of a position follow the scale of its fielders' error indexes: the share of the
// error chart's throws on which their letters let an error stand, each fielder weighted by his
// chances there (putouts, assists and errors), with the letters the ratings run gives them under
// the scale. The calibration by
// replay reads it to find the scale that lets a position's errors stand as often as it asks.
// The game reads a fielder's letter from his batting slot, and a pitcher's slot holds none (he
// has no slot under the designated hitter): the pitchers' errors stand by the row of no letter
// whatever their scale, so their response is flat.
#pragma once

#include "charts/ratings/FieldingRatings.h"
#include "charts/ratings/RatingEraRates.h"
#include "transfer/lahman/calibration/LeagueTotals.h"

#include <array>
#include <vector>

class Database;

// The rows of the error chart (ZOLTErrorRating) from 1, each row's share of the error column's
// throws on which an error stands.
using ErrorRowStanding = std::vector<double>;

class ErrorLetterResponse {
public:
    ErrorLetterResponse() = default;
    // `lines`: the position's fielding lines (a "P" line rated by the pitchers' rule, the others by
    // the batters'); `era`: the rates of their leagues' era; `lettersRead`: whether the game reads
    // the position's letters (not the pitchers').
    ErrorLetterResponse(std::vector<FieldingRatingLine> lines, const RatingEraRates& era, ErrorRowStanding rows,
        bool lettersRead = true);

    bool empty() const { return chances_ <= 0; }
    // Whether the scale moves the position's errors at all (not the pitchers').
    bool followsScale() const { return followsScale_; }
    // The share of the position's error chances that stand at the scale; 0 when empty.
    double standing(double scale) const;
    // The smallest scale from `lowest` to `highest` whose standing reaches `wanted` (`highest`
    // when none does).
    double scaleFor(double wanted, double lowest, double highest) const;

private:
    // A fielder as the ratings run rates him at the position.
    struct Rated {
        FieldingRatingLine line;
        PositionRates rates;
        double chances;
    };
    std::vector<Rated> fielders_;
    std::vector<double> standingOfIndex_; // by error index, from 0; the last for every larger one
    double chances_ = 0;
    bool followsScale_ = true;
};

// Each row's share of the throws of the error column (1..36, columns of 12, 11, 9, 3 and 1
// throws) on which an error stands: a column that is not green. Raises DbError.
ErrorRowStanding errorRowStanding(Database& common);

// The response of each position of ErrorPositions for the season's leagues `lgIdxs` against the
// era `eraId`: every LahmanFielding row of their clubs, the outfield's three positions together.
// Empty responses when the era has no rates. Raises DbError.
std::array<ErrorLetterResponse, ErrorPositionCount> errorLetterResponses(
    Database& common, Database& season, qint32 eraId, const std::vector<int>& lgIdxs);
