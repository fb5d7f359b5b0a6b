// The checks of what the chart editor's panel holds before it is saved or a chart is generated
// from it. Each stops at the first fault and names the control to put the focus on.
#pragma once

#include "charts/fromstats/StatsPanel.h"
#include "league/seasons/ActionResult.h"

#include <array>

// The inputs as the window shows them.
struct ChartInputs {
    PlayerKind kind = PlayerKind::Batter;
    bool paFactorShown = false;
    QString paFactor; // "Percent of PA to use as AB"
    bool pitcherOutShown = false;
    QString pitcherOut; // "Pitcher Out Normalization"
    StatsPanelBoxes boxes;
    // The chart's position slots: a position chosen, and a defensive rating chosen for it.
    std::array<bool, 8> chartPosition{};
    std::array<bool, 8> defensiveRating{};
    bool yearEffectChosen = false;
};

// What Save and Generate need: the factor and every statistic the stores read are numbers (an
// empty statistic box and an empty season count become "0" in `inputs`, and stay so even when a
// later check fails), a pitcher's ER is not negative, and every chart position has a defensive
// rating. Statistics are not negative (the message names the box) and fit the stored counts (up
// to 32767); the season count is at most six characters.
ActionResult ValidateChartInputs(ChartInputs& inputs);

// What Generate needs besides: the factor in its range, at-bats for a batter; games, innings
// (whole innings and 1 or 2 further outs) and batters faced for a pitcher; games at every fielding
// position; a year effect.
ActionResult ValidatePlayerStats(const ChartInputs& inputs);

// The control name of a statistics box ("txtStat<index>").
QString statBoxName(int box);
