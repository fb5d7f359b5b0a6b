// The standard batting lineups against left- and right-handed pitching, with or without a
// designated hitter, built greedily slot by slot from the batters' charts or actual usage.
#pragma once

struct ManagerWork;

// Reloads the team's lineup set and fills records GenLineupNbr (against left-handers) and
// GenLineupNbr + 1 (against right-handers), leaving GenLineupNbr raised by one. A first pass
// (GenLineupNbr 1) clears records 1 to 4 first. A lineup that runs out of eligible batters
// keeps its open slots empty and is named in work.problems; so is a set without the two records.
void ChooseStandardLineups(ManagerWork& work);
