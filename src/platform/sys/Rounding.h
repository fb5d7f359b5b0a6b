// Rounding to whole numbers as the original platform did it: a half goes to the even neighbour.
#pragma once

#include <cmath>

// x rounded to the nearest whole number, a half to the even one (2.5 gives 2, 3.5 gives 4,
// -0.5 gives 0). Relies on the default floating-point rounding mode, which the program never
// changes.
inline double roundHalfEven(double x)
{
    return std::nearbyint(x);
}
