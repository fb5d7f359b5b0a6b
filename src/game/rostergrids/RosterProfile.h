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
