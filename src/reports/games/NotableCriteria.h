// The 34 criteria of the notable-game search: eleven on a pitcher's line in one game, eleven on
// a batter's, twelve on a whole game.
#pragma once

#include <QString>

#include <vector>

enum class NotableKind { Pitching, Batting, Games };

struct NotableCriterion {
    int itemData; // 1..34, the criterion's place in the list
    QString text; // "Pitching: No Hitter"
    NotableKind kind;
    // The query's condition on the table's own columns: the pitchers' or batters' results log,
    // or the schedule (the season's or the tournament's).
    QString condition;
};

// The criteria in list order.
const std::vector<NotableCriterion>& notableCriteria();

// The criterion of an item data, or nullptr.
const NotableCriterion* notableCriterion(int itemData);
