// The steals' success under the era's scale of it: a steal is thrown on its runner's row of the
// stolen-base chart, or on the row of the next rating down (the scale below 1) or up (above 1)
// with the share that makes its expected success the scaled success of his own row.
#pragma once

#include <array>

// The success of each rating's row (0 to 5) of one base.
using StealRowSuccesses = std::array<double, 6>;

struct StealRowShift {
    int rating = 0; // the rating whose row the share is thrown on
    double share = 0; // 0: every steal on the runner's own row
};

// The other row and its share for a runner of `rating` (0 to 5) under `scale`. The share is held
// to 0..1: a rating at the end of the chart, or a scale beyond the next row, gets what the next
// row gives.
StealRowShift stealRowShift(const StealRowSuccesses& successes, int rating, double scale);

// The expected success of a steal by a runner of `rating` under `scale`.
double expectedStealSuccess(const StealRowSuccesses& successes, int rating, double scale);
