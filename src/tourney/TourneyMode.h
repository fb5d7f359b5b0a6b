// Switching a season into and out of tournament mode.
#pragma once

#include <QString>

class Database;

// The kinds of tournament mode, as LeagueRules.TourneyType stores them.
namespace TourneyKind {
inline const QString PostSeason = QStringLiteral("P");
inline const QString Tournament = QStringLiteral("T");
inline const QString DoubleElimination = QStringLiteral("D");
inline const QString None = QStringLiteral(" ");
} // namespace TourneyKind

// The kind a set-up stores: a post season whatever the double-elimination box shows.
QString setupKind(bool postSeason, bool doubleElimination);

// LeagueRules: TourneyMode true and TourneyType the kind. Raises DbError.
void SaveTourneyMode(Database& db, const QString& kind);

// Empties the five tournament tables and sets LeagueRules back to TourneyMode false and
// TourneyType " "; nothing else. One transaction (nested in the caller's); raises DbError with
// nothing changed.
void RemoveTourney(Database& db);
