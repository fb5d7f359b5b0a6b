// Rating one position a player fielded against his era's rates per game at that position.
#include "charts/ratings/FieldingRatings.h"

#include "charts/ratings/ErrorRatingLetter.h"
#include "platform/sys/Rounding.h"

#include <algorithm>
#include <limits>

namespace {

constexpr PositionRule batterRules[] = {
    {"C", 4, -4, 12, true, 1},
    {"1B", 1.5, -3, 9, true, 1},
    {"2B", 4.75, -5, 18, true, 1},
    {"3B", 3, -4, 14, true, 1},
    {"SS", 4.75, -5, 18, true, 1},
    {"LF", 3.5, -4, 14, true, 1},
    {"CF", 3.5, -5, 18, true, 1.15},
    {"RF", 3.5, -4, 14, true, 1},
};

constexpr PositionRule pitcherRules[] = {
    {"P", 1.5, -3, 9, false, 1},
    {"1B", 1.5, -3, 9, true, 1},
    {"2B", 6, -5, 18, true, 1},
    {"3B", 3, -4, 14, true, 1},
    {"SS", 6, -5, 18, true, 1},
    {"LF", 2.5, -4, 14, true, 1},
    {"CF", 4, -5, 18, true, 1},
    {"RF", 2.5, -4, 14, true, 1},
};

// The error index of a fielder who errs at his league's rate at the position ("V").
constexpr double LeagueRateIndex = 27;

// Ratings and error indexes are 16-bit numbers; an absurd figure is held at their ends.
int toIndex(double value)
{
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    return int(std::clamp(
        roundHalfEven(value), double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

} // namespace

const PositionRule* positionRule(PlayerKind kind, const QString& pos)
{
    // Both tables must keep the same number of rows: with different array types the conditional
    // would yield plain pointers, and the loop below would not compile.
    const auto& rules = kind == PlayerKind::Batter ? batterRules : pitcherRules;
    for (const auto& rule : rules)
        if (pos == QLatin1String(rule.pos))
            return &rule;
    return nullptr;
}

PositionRates positionRates(const PositionRule& rule, const RatingEraRates& era)
{
    const QLatin1String pos(rule.pos);
    PositionRates rates;
    if (pos == QLatin1String("P"))
        rates = {era.PPORate, era.PARate, era.PDPRate, era.PErrorsRate, era.PErrorsRate, era.PErrorScale};
    else if (pos == QLatin1String("C"))
        rates = {era.CPORate, era.CARate, era.CDPRate, era.CErrorsRate, era.CErrorsRate, era.CErrorScale, era.CPctPOSO,
            true};
    else if (pos == QLatin1String("1B"))
        rates = {era.FirstBPORate, era.FirstBARate, era.FirstBDPRate, era.FirstBErrorsRate, era.FirstBErrorsRate,
            era.FirstBErrorScale};
    else if (pos == QLatin1String("2B"))
        rates = {era.SecondBPORate, era.SecondBARate, era.SecondBDPRate, era.SecondBErrorsRate, era.SecondBErrorsRate,
            era.SecondBErrorScale};
    else if (pos == QLatin1String("3B"))
        rates = {era.ThirdBPORate, era.ThirdBARate, era.ThirdBDPRate, era.ThirdBErrorsRate, era.ThirdBErrorsRate,
            era.ThirdBErrorScale};
    else if (pos == QLatin1String("SS"))
        rates = {era.SSPORate, era.SSARate, era.SSDPRate, era.SSErrorsRate, era.SSErrorsRate, era.SSErrorScale};
    else
        rates = {era.OFPORate, era.OFARate, era.OFDPRate, era.OFErrorsRate, era.OFErrorsRate, era.OFErrorScale};
    // Only the divisor takes the factor; rates.errors stays at the era's plain rate for the
    // defensive rating. A batter at "CF" who errs at the league's rate thus has a ratio of 1 /
    // 1.15 and, at scale 1, index 23 instead of 27.
    rates.errorsDivisor *= rule.errorsDivisorFactor;
    return rates;
}

int leagueRateErrorIndex(double errorIndexScale)
{
    return toIndex(LeagueRateIndex * errorIndexScale);
}

int errorRatingIndex(const FieldingRatingLine& line, const PositionRates& rates)
{
    // A ratio of 1 is the league's rate. E is a double, so dividing by G keeps the fraction: 12
    // errors in 150 games are 0.08, which over a divisor of 0.1 is 0.8, and 0.8 x 27 at scale 1
    // rounds to 22, letter "P".
    const double ratio = (line.E / line.G) / rates.errorsDivisor;
    // A short season without an error says little: such a fielder is taken at the league's rate.
    return line.G < 20 && ratio == 0 ? leagueRateErrorIndex(rates.errorIndexScale)
                                     : toIndex(ratio * LeagueRateIndex * rates.errorIndexScale);
}

int finishRating(int rating, int games, const PositionRule& rule)
{
    double finished = rating;
    // The games step runs before the step for low ratings, and each rounds its own result. A
    // shortstop at 16 after 10 games goes to 1.6, rounded to 2, then to 0.66, rounded to 1; one at
    // -10 after 50 games goes to -5, then to -1.65, rounded to -2.
    if (rule.scaledByGames && games < 100) {
        finished = roundHalfEven(double(games) * finished / 100);
        if (games <= 10 && finished > 0)
            finished = roundHalfEven(finished * 0.33);
    }
    if (finished < -3)
        finished = roundHalfEven(finished * 0.33);
    return int(std::clamp(finished, double(rule.floor), double(rule.cap)));
}

FieldingPositionEntry rateFieldingPosition(
    const FieldingRatingLine& line, const PositionRule& rule, const PositionRates& rates)
{
    const double games = line.G;
    double dPO = line.PO / games - rates.putouts;
    if (rates.catcher) {
        // Catchers are measured on their putouts other than strikeouts.
        const double perGame = line.PO / games;
        // This equals the difference in putouts per game times the share that are not strikeouts,
        // with the era's share used for the catcher too. At 6.5 putouts per game against 6 and a
        // share of 0.8, 1.3 - 1.2 leaves 0.1.
        dPO = (perGame - perGame * rates.putoutsStrikeoutShare)
            - (rates.putouts - rates.putoutsStrikeoutShare * rates.putouts);
    }
    const double dA = line.A / games - rates.assists;
    const double dDP = line.DP / games - rates.doublePlays;
    const double dE = line.E / games - rates.errors;

    // The rating is rounded once before errors count and once after. At "1B" (K 1.5), dA 0.1, dPO
    // 0.2 and dDP 0 give 2.025, rounded to 2; a dE of -0.1 then adds 0.675, and 2.675 rounds to 3.
    const double base = roundHalfEven((dA * 4.5 + dPO * 4.5 + dDP * 4.5) * rule.K);
    const double rating = roundHalfEven(base - dE * 4.5 * rule.K);

    FieldingPositionEntry entry;
    entry.Pos = QLatin1String(rule.pos);
    entry.Rating = finishRating(toIndex(rating), line.G, rule);
    entry.ErrorRatingIndex = errorRatingIndex(line, rates);
    entry.ErrorRating = GetErrorRatingLetter(entry.ErrorRatingIndex);
    return entry;
}

CatcherArm catcherArm(const FieldingRatingLine& line, double eraAssistRate)
{
    const double perGame = line.A / line.G;
    CatcherArm arm;
    // Against an era rate of 0.5 the flags need more than 0.625 or less than 0.375; a figure
    // exactly on a limit sets neither.
    if (perGame > eraAssistRate * 1.25)
        arm.CatcherIRating = true;
    else if (perGame < eraAssistRate * 0.75)
        arm.CatcherORating = true;
    return arm;
}
