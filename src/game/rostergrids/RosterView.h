// One roster view as a builder leaves it: the filled grid, the captions and the companion
// controls of the window that shows it, and the row count of the build.
#pragma once

#include "platform/ui/GridModel.h"

#include <QString>

#include <memory>
#include <optional>

// The six roster views, in the order of the lineup window's roster tabs (tab index = value).
enum class RosterViewKind { BatterChart, BatterProb, BatterStats, PitcherChart, PitcherProb, PitcherStats };

inline constexpr RosterViewKind AllRosterViews[]
    = {RosterViewKind::BatterChart, RosterViewKind::BatterProb, RosterViewKind::BatterStats,
        RosterViewKind::PitcherChart, RosterViewKind::PitcherProb, RosterViewKind::PitcherStats};

// The three grids the views share: the charts (grdPlayers), the odds (grdProb), the statistics
// (grdResults).
enum class RosterGrid { Players, Prob, Results };

inline bool isBatterView(RosterViewKind kind)
{
    return kind == RosterViewKind::BatterChart || kind == RosterViewKind::BatterProb
        || kind == RosterViewKind::BatterStats;
}

inline RosterGrid rosterGridOf(RosterViewKind kind)
{
    switch (kind) {
    case RosterViewKind::BatterChart:
    case RosterViewKind::PitcherChart:
        return RosterGrid::Players;
    case RosterViewKind::BatterProb:
    case RosterViewKind::PitcherProb:
        return RosterGrid::Prob;
    default:
        return RosterGrid::Results;
    }
}

// The view a window opens without a tab click, by the game setting DefaultChartType: "P" the
// odds, "R" the statistics, anything else the chart.
RosterViewKind defaultRosterView(const QString& DefaultChartType, bool batters);

struct RosterProfile;

// The tab's caption: "Batter Chart" ... "Pitcher Computer Stats" ("Pitcher Stats" where the
// profile says so).
QString rosterTabCaption(RosterViewKind kind, const RosterProfile& profile);

// What the window shows beside the grid. A caption that is nothing hides its label (the label's
// old text may stay); a flag says whether the control is shown.
struct RosterCompanions {
    std::optional<QString> injuries; // lblInjuries: "Injured Players: Smith(3), Jones(5)"
    std::optional<QString> pitcherRest; // lblPitcherRest: "Pitcher Rest: A(2), C(app)"
    bool positionFilter = false; // cmbShowByPos and lblShowByPos
    bool pitcherBatting = false; // chkShowPitcherBat and lblShowPitcherBat
    bool toggleStats = false; // chkToggleStats (regular or post-season statistics)
    bool toggleActual = false; // chkToggleActual (computer or real-life statistics)
    std::optional<QString> activeCount; // lblActive: "Active Batters: 12" (profiles that count)
    bool chartExport = false; // chkExportExcel, chkExcludeInactive and lblExcludeInactive
    // The staff options (optStarters, optRelievers, optCloser): enabled in the pitcher views,
    // disabled and cleared in the batter chart and odds, left as they are by the batter statistics.
    std::optional<bool> staffOptions;
};

struct RosterView {
    RosterViewKind kind = RosterViewKind::BatterChart;
    // The grid as the window shows it: final columns and widths (twips), row heights, colours,
    // key columns and the tooltip rule. Row 0 is the header.
    std::unique_ptr<GridModel> grid;
    int gridWidth = 0; // twips: the columns and the vertical scroll bar
    RosterCompanions companions;
    int RosterRowCount = 0; // rows written below the header
};
