// The two charts of a batter: against left-handed (vsL) and right-handed (vsR) pitching.
#pragma once

enum class ChartSide { VsL, VsR };
