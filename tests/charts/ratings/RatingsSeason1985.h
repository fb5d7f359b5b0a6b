// The 1985 season imported from the shipped Lahman files by the Lahman import and finished with
// the splits and ratings runs as its generators (the chart and manager steps left off).
#pragma once

#include "charts/ratings/GenerateSplits.h"
#include "charts/ratings/PlayerRatings.h"
#include "support/TestDataFolder.h"

#include <memory>

class Dice;

struct RatingsSeason1985 {
    // Imports and finishes "1985 Season" with the default filters (30 innings, 50 at-bats),
    // aligned, the AL and NL on their shipped 1985 year effects; splits throw `dice`.
    explicit RatingsSeason1985(Dice& dice);

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    std::unique_ptr<Database> season; // the finished season, opened after it took its place
    QStringList problems; // the finish's
    SplitsReport splits;
    RatingsReport ratings;
};
