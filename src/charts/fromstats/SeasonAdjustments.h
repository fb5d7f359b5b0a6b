// Two season-wide rating adjustments of the chart editor: the pitchers' tired ratings lowered and
// the batters' strikeout ratings raised, every row of every team, one column each.
#pragma once

#include <QString>

#include <optional>

class Database;

// A tired rating of 24 or more × 0.85, 14 to 23 × 0.9, others as they are.
std::optional<double> adjustedTiredRating(double rating);
// A strikeout rating of 20 or less × 1.25, above 20 and below 30 × 1.2, 30 to 35 × 1.125, 36 or
// more as it is.
std::optional<double> adjustedSORating(double rating);

// Each adjusts every row of its table in one transaction; a rating holding no value is passed
// over. The product is stored as the column stores it (a whole number, a half to the even one).
// Returns the rows changed. Database faults raise DbError after the rollback.
int AdjustPitcherTired(Database& season);
int AdjustSORatings(Database& season);

// The questions and closing messages, for the chosen season.
QString adjustTiredQuestion(const QString& seasonName);
QString adjustTiredDone(const QString& seasonName);
QString adjustSOQuestion(const QString& seasonName);
QString adjustSODone(const QString& seasonName);
