// What the Lahman database holds for the chosen clubs that the import cannot take as it is: each
// value named by its file, line and field before anything is built.
#pragma once

#include "transfer/lahman/import/LahmanTeamList.h"

#include <QStringList>

class Database;

struct [[nodiscard]] ClubDataCheck {
    // Rows of the clubs the import would misread: a count or key that is no number, below 0 or
    // too large, an empty key, a row repeated, more hits than at-bats. The import refuses them.
    QStringList refusals;
    // Rates (ERA, BAOpp) that are no number: read as empty, which the import estimates or
    // passes over. Listed among the data problems.
    QStringList notes;

    bool passed() const { return refusals.isEmpty(); }
};

// Checks the Batting, Pitching and Fielding rows of the selected clubs (rows whose year or team
// cannot be read count as the club's when the rest fits) and the outfield games of their
// players in FieldingOF and FieldingOFSplit, each message led by the row's place.
ClubDataCheck checkClubData(Database& lahman, const LahmanTeamList& list);

// The lines of a refusal as the import tells it: at most `shown` of them, then how many more.
QString clubDataRefusalText(const QStringList& refusals, int shown = 20);
