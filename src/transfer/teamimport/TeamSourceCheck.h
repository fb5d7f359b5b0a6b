// What a team's rows in the source season hold that the team import cannot copy as they are: each
// value named by its player, or real-life line, and field, before anything is written.
#pragma once

#include <QStringList>

class Database;

// Checks every field the import copies from the team's batters, pitchers and real-life lines, by
// the field's type in the source season: in a player's row every field the table gives a default
// holds a value (his charts complete, so a game does not stop on a Null); a whole-number field
// holds a whole number within its type's range; a number field a number, and in a real-life
// line, whose numbers are counts and rates, none below 0; a text field no more characters than
// it takes. Each fault is
// one line: "Batter Ozzie Smith (playerID 4), vsL12 is empty.", "Real-life batting line of
// smithoz01, stint 1, AB: "abc" is not a whole number.".
QStringList checkSourceTeam(Database& source, const QString& teamID);
