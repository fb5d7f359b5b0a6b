// The rating bands of an index in percent.
#include "charts/generation/PercentBandRating.h"

namespace {

// Rates an index by the first floor it reaches, so Bands must stay in falling order: 52.0 misses
// 52.1 and gets 30 from 50.1.
struct Band {
    double atLeast;
    quint8 rating;
};

constexpr Band Bands[] = {{99.6, 40}, {98.1, 39}, {94.1, 38}, {89.1, 37}, {82.1, 36}, {74.1, 35}, {66.1, 34},
    {60.1, 33}, {55.1, 32}, {52.1, 31}, {50.1, 30}, {49.1, 29}, {46.1, 28}, {43.1, 27}, {38.1, 26}, {33.1, 25},
    {28.1, 24}, {24.1, 23}, {20.1, 22}, {18.1, 21}, {17.1, 20}, {16.1, 19}, {15.1, 18}, {13.1, 17}, {11.1, 16},
    {8.1, 15}, {6.1, 14}, {4.1, 13}, {2.1, 12}, {1.1, 11}};

constexpr quint8 LowestRating = 10;

} // namespace

quint8 percentBandRating(double index)
{
    for (const auto& band : Bands)
        if (index >= band.atLeast)
            return band.rating;
    // Negative indexes end here too, as does NaN, for which each comparison is false.
    return LowestRating;
}
