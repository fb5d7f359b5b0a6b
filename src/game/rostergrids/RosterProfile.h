// What tells one window's roster views from another's: the key columns every view starts with,
// whether players who cannot be picked are marked, and the lineup window's twin quirks.
#pragma once

#include <optional>

// Where a view's shared columns are: the key columns (player number, then the kind code where
// the profile has one), the rating, the name, and the view's own columns after them.
struct RosterColumns {
    int id = 0;
    std::optional<int> kind;
    int rating = 0;
    int name = 0;
    int first = 0; // the first of the view's own columns

    // The view's own column k (k = 0 is the first after the name).
    int data(int k) const { return first + k; }
};

struct RosterProfile {
    int keyColumns = 2; // the player number, and the kind code "B" or "P" when 2
    // Players who cannot be picked have their number emptied (in the game already, injured,
    // resting, overused), and the captions name the injured and resting players.
    bool marksUnavailable = true;
    // The visitors' and the home views differ in a few headers and alignments.
    bool twinQuirks = true;
    int probGridLeft = 2880; // twips
    // Inactive players are listed, their names marked " *I*", unless the window hides them
    // (RosterOptions::HideInactive); otherwise they are never listed.
    bool listsInactive = false;
    // The views name the count of active players ("Active Batters: 12").
    bool countsActive = false;
    // A pitcher in a batter view has his number in the key column (so he can be picked there).
    bool pitcherKeysInBatterViews = true;
    // The statistics tabs read "Batter Computer Stats" rather than "Batter Stats".
    bool computerStatsCaptions = true;
    // The statistics views' "vsL" and "vsR" are right-aligned (the visitors' views, with the twin
    // quirks); otherwise they keep the grid's alignment.
    bool alignedStatsLabels = true;
    // The odds views show a batter's defence as the tooltip of his second row.
    bool probToolTips = false;
    // The chart views offer the team chart workbook (export and "Exclude Inactive Players").
    bool chartExport = false;
    // The team screen builds the batter odds without a spare column when only one real-life
    // total is there, and the pitcher statistics without the spare columns after the stamina
    // pair (the build's columns decide how far the stripes reach); its statistics grid has one
    // column of figures less before the narrow ones.
    bool compactColumns = false;
    int playersGridMargin = 300; // twips added to the columns' widths for the scroll bar
    int resultsGridMargin = 350;

    RosterColumns columns() const
    {
        RosterColumns at;
        at.id = 0;
        if (keyColumns > 1)
            at.kind = 1;
        at.rating = keyColumns;
        at.name = keyColumns + 1;
        at.first = keyColumns + 2;
        return at;
    }
};

// The lineup window's roster views.
inline RosterProfile lineupRosterProfile()
{
    return RosterProfile{};
}

// Where the odds and statistics grids sit on the lineup window (twips).
inline constexpr int RosterGridTop = 1080;
inline constexpr int RosterGridHeight = 4695;
