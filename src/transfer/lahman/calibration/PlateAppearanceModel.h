// The expected results of a plate appearance over a league's generated charts, as the game
// settles it: the pitcher's chart first (automatic outs, walks and strikeouts with their
// sub-charts, the pitcher's own hits and home runs, the Yellow X), else the batter's chart, with
// the year-effect cell of the thrown chart number changing the result.
#pragma once

#include "transfer/lahman/calibration/LeagueCharts.h"

#include <array>

// The year-effect codes the calibration places. "1+" makes a swing on the pitcher's chart a single;
// "G" makes any of his cells but a red or blue one a ground out.
enum class YearCode {
    Blank,
    HomeRun,
    FewerHomeRuns,
    Double,
    FewerDoubles,
    Triple,
    FewerTriples,
    Strikeout,
    Single,
    Ground
};
inline constexpr std::size_t YearCodeCount = 10;
using YearRow = std::array<YearCode, ChartNumbers>; // chart numbers 10 to 39

// The cell text of a code: "HR", "(HR)", "2", "(2)", "3", "(3)", "K", "1+", "G"; a blank " ".
QString yearCodeText(YearCode code);

class PlateAppearanceModel {
public:
    // `yellowXHitBatter` is the share of Yellow X throws that hit the batter; `tiredShare` the
    // share of plate appearances thrown by a tired pitcher (the stamina rule's, which no chart
    // holds). Batters are weighted by plate appearances, pitchers by batters faced; a pitcher's
    // hand picks the batters' chart.
    PlateAppearanceModel(const LeagueCharts& league, double yellowXHitBatter, double tiredShare);

    // The shares of the results of a plate appearance with the year row `row` (walks include
    // the pitcher's; Yellow X throws that end nothing are thrown again).
    PaShares expected(const YearRow& row) const;

    // What the code at one chart number adds to the results of a plate appearance.
    PaShares change(int chartNumber, YearCode code) const;

    bool empty() const { return endingShare_ <= 0; }

    // The share of plate appearances settled on the batter's chart, without year-effect cells.
    double batterChartShare() const { return batterChartShare_; }
    // The share of the batters faced whose pitcher's cell at the chart number is a plain swing
    // (blank green): where the year's cell acts alike on every pitcher.
    double plainSwingShare(int chartNumber) const;

private:
    std::array<std::array<PaShares, YearCodeCount>, ChartNumbers> byNumber_{};
    double endingShare_ = 0; // the share of pitcher's-chart throws that end the plate appearance
    double batterChartShare_ = 0;
    std::array<double, ChartNumbers> plainSwing_{};
};

// The chart numbers that may hold a year-effect cell: not the defence's 10 to 15, nor the
// Yellow X's 38.
bool holdsYearEffect(int chartNumber);
