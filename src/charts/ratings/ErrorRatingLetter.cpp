// The error-rating letter of a fielder's error index.
#include "charts/ratings/ErrorRatingLetter.h"

namespace {

struct Band {
    int highest; // the band holds the indexes up to this one
    char letter;
};

constexpr Band bands[] = {{1, 'A'}, {3, 'B'}, {7, 'C'}, {9, 'D'}, {10, 'E'}, {11, 'F'}, {12, 'G'}, {13, 'H'}, {14, 'J'},
    {15, 'K'}, {18, 'L'}, {20, 'M'}, {21, 'N'}, {22, 'P'}, {23, 'R'}, {24, 'S'}, {25, 'T'}, {26, 'U'}, {27, 'V'},
    {32, 'W'}, {33, 'X'}, {35, 'Y'}};

} // namespace

QChar GetErrorRatingLetter(int errorRatingIndex)
{
    for (const auto& band : bands)
        if (errorRatingIndex <= band.highest)
            return QLatin1Char(band.letter);
    return QLatin1Char('Z');
}
