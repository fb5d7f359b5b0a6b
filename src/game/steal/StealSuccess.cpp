// The steals' success under the era's scale of it.
#include "game/steal/StealSuccess.h"

#include <algorithm>

namespace {

// Finds how far a steal must lean on a neighbouring rating's row to reach the scaled success, then
// blends the two rows by that share.
constexpr int HighestRating = 5;

} // namespace

StealRowShift stealRowShift(const StealRowSuccesses& successes, int rating, double scale)
{
    StealRowShift shift;
    shift.rating = rating;
    if (rating < 0 || rating > HighestRating || scale == 1)
        return shift;
    const int other = scale < 1 ? rating - 1 : rating + 1;
    if (other < 0 || other > HighestRating)
        return shift;
    const double own = successes[size_t(rating)];
    const double step = successes[size_t(other)] - own;
    // The next row must differ in the direction the scale asks for. A step of 0 would also divide
    // by zero below.
    if (step == 0 || (step < 0) != (scale < 1))
        return shift;
    shift.rating = other;
    // Solves own + share * step = own * scale. With own 0.6, the row below 0.5 and scale 0.9 the
    // share is -0.06 / -0.1 = 0.6, which gives 0.54.
    shift.share = std::clamp((own * scale - own) / step, 0.0, 1.0);
    return shift;
}

double expectedStealSuccess(const StealRowSuccesses& successes, int rating, double scale)
{
    if (rating < 0 || rating > HighestRating)
        return 0;
    const StealRowShift shift = stealRowShift(successes, rating, scale);
    const double own = successes[size_t(rating)];
    return own + shift.share * (successes[size_t(shift.rating)] - own);
}
