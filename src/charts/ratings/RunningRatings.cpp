// Running and bunting ratings of one player from his real-life batting line.
#include "charts/ratings/RunningRatings.h"

#include "platform/sys/Rounding.h"

#include <algorithm>
#include <cmath>

double runScore(const RunningLine& line, PlayerKind kind)
{
    const double success = (double(line.SB + 3) / double(line.SB + line.CS + 7) - 0.4) * 20;

    const int singles = line.H - (line.Doubles + line.Triples + line.HR);
    const int chances = singles + line.BB;
    const double attemptShare = chances != 0 ? double(line.SB + line.CS) / chances : 0;
    // A line with more extra-base hits than hits makes the share negative; it counts as none.
    const double attempts = attemptShare > 0 ? std::sqrt(attemptShare) / 0.07 : 0;

    const int ballsInPlay = line.AB - line.HR - line.SO;
    const double triples = ballsInPlay != 0 && line.Triples != 0 ? (double(line.Triples) / ballsInPlay) / 0.02 * 10 : 0;

    double score = (10 * attempts + 10 * success + 6 * triples) / 32;
    if (kind == PlayerKind::Batter)
        score /= 1.5;
    return std::min(score, 5.0);
}

int runRatingFromScore(double score)
{
    return int(std::clamp(roundHalfEven(score), 0.0, 5.0));
}

QString buntRating(const RunningLine& line, PlayerKind kind, double paFactor, double buntThreshold)
{
    double sacrificeRate = 0;
    if (line.SH > 0 && line.AB > 0) {
        sacrificeRate = double(line.SH) / line.AB;
        if (kind == PlayerKind::Batter)
            sacrificeRate *= paFactor;
    }
    return sacrificeRate > buntThreshold ? QStringLiteral("A") : QStringLiteral("B");
}
