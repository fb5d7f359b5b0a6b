// The five kinds of single on a batter's chart: "(1+)", "(1)", "1", "1*" and "1+".
#pragma once

#include "charts/generation/ChartSide.h"

#include <array>

class GenerationThrows;
class WorkChart;

// A side's singles shared out among the five kinds in their order (0.125, 0.25, 0.125, 0.25 and
// 0.25), each rounded on its own.
std::array<int, 5> splitSingles(int singles);

// Places the five kinds on one chart, in their order.
void placeSingles(WorkChart& chart, ChartSide side, int singles, GenerationThrows& throws);
