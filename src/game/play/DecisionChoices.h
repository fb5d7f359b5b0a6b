// The choice between two moves with runners on first and third: the bunt (sacrifice or suicide
// squeeze) and the steal (of second or of home). The requests the choice window shows, and the
// chart row each answer puts in force.
#pragma once

#include "game/seams/Prompter.h"

#include <QString>

#include <optional>

// "Choose Bunt Option": Sacrifice or Squeeze for a batter of bunt rating "A" or "B".
ChoiceRequest BuntChoiceRequest(const QString& buntRating);
// "Choose SB Option": Steal 2B or Steal Home, with both runners' run ratings.
ChoiceRequest StealChoiceRequest(int runRating1B, int runRating3B);

// The bunt chart's row for a choice: a sacrifice 1 for rating "A", 2 for "B"; a squeeze 3 and 4.
// None for Cancel, a steal, or another rating (the row then stays as it was).
std::optional<int> BuntChartColumnFor(Choice choice, const QString& buntRating);
// The stolen-base chart's row for a choice: second 1..6, home 13..18 for run rating 0..5. None for
// Cancel, a bunt, or a rating outside 0..5.
std::optional<int> StealChartColumnFor(Choice choice, int runRating);
