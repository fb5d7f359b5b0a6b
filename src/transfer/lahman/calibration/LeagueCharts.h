// A league's generated charts with the real usage that weights them: what the plate-appearance
// model reads from a season database.
#pragma once

#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

class Database;

// What a cell of a batter's chart gives, and what a plate appearance ends in.
enum class PaResult { Single, Double, Triple, HomeRun, Walk, HitByPitch, Strikeout, Out, Error };
inline constexpr std::size_t PaResultCount = 9;
using PaShares = std::array<double, PaResultCount>;

inline double& share(PaShares& shares, PaResult result)
{
    return shares[std::size_t(result)];
}
inline double share(const PaShares& shares, PaResult result)
{
    return shares[std::size_t(result)];
}

inline constexpr int ChartNumbers = ChartCells;

// The 30 cells of one chart row, chart numbers 10 to 39.
struct ChartCellSet {
    std::array<QString, ChartNumbers> text; // trimmed
    std::array<qint64, ChartNumbers> colour{};
};

struct ModelBatter {
    PaShares vsLeft{}; // shares of the 216 throws of the chart he uses against left-handers
    PaShares vsRight{};
    int BBRating = 40; // the walk and strikeout sub-chart values (40 and above: none)
    int SORating = 40;
    double plateAppearances = 0; // real: AB + BB + HBP + SH + SF
};

struct ModelPitcher {
    ChartCellSet cells;
    bool throwsLeft = false;
    double battersFaced = 0; // real
    std::vector<int> autoOutNumbers; // the chart numbers his fielders turn into automatic outs
};

struct LeagueCharts {
    std::vector<ModelBatter> batters; // pitchers who batted are among them, with their own chart
    std::vector<ModelPitcher> pitchers;
};

// The shares of each result of a batter's chart: green "HR", "3", the doubles ("2", "2*", "(2)")
// and the rest of the green cells as singles; yellow "H" hit by pitch and other yellow walks;
// blue strikeouts; white "E" errors; every other cell an out.
PaShares batterChartShares(const ChartCellSet& cells);

// The charts of the teams of the leagues `lgIdxs` of a season database, each player weighted by
// his real plate appearances or batters faced in the season's Lahman rows for his team. A
// team's automatic outs come from the defensive ratings of its "#1" lineups and its pitchers.
// Raises DbError.
LeagueCharts loadLeagueCharts(Database& season, const std::vector<int>& lgIdxs);
