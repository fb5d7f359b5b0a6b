// What a season of real clubs gets of the home settings that the team settings save: the
// neutral park and the designated hitter by each team's year.
#pragma once

#include "transfer/lahman/import/LahmanTeamList.h"

#include <QString>

#include <optional>

class Database;

// The parkID of the shipped neutral park in the common database; nothing when it is missing.
std::optional<qint32> neutralParkId(Database& common);

// The designated-hitter rules of a real season: the American League's home teams used it from
// 1973 on (interleague games too, by the home team's league), and both leagues used it in 2020
// and from 2022 on.
struct DesignatedHitterYear {
    bool leagueDH = false; // every game
    bool americanLeagueHomeDH = false;
};
DesignatedHitterYear designatedHitterRules(int year);

// What a season of real clubs needs before its first game, as the team settings and league
// rules windows would save it: every team plays in the neutral park, and the designated hitter
// bats as in each team's year (the American League's home teams from 1973; every game when
// every team's year had it). A team's league is its entry's in `teams` (found by its season ID),
// since a season of one league has put "**" in every team's row; a team without an entry is
// taken by its row. False, with nothing saved, when the neutral park is missing.
// Raises DbError, or std::runtime_error with the league rules' data error, nothing saved.
[[nodiscard]] bool saveRealHomeSettings(Database& season, Database& common, const LahmanTeamList& teams = {});
