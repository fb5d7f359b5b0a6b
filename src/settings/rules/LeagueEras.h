// The era each league of a season plays under: a year effect, or a defensive era while the
// defensive-era charts are in use. Leagues.EraID holds either kind; 0 is none chosen.
#pragma once

#include "state/season/LeagueRules.h"

#include <QString>

#include <array>
#include <vector>

class Database;

enum class EraKind { YearEffects, DefensiveEras };

// Defensive eras while DefChartEraID is 1, year effects for any other value.
EraKind eraKindOf(const LeagueRules& rules);

// An era a league may choose: its name as listed and its key.
struct EraChoice {
    QString name;
    qint32 id = 0;
};

// The eras of the kind from the common database: every DefensiveEras row in stored order, or the
// ZOLTYears rows of yearID 9000 and below by yearID and then EraName. A common database without
// DefensiveEras offers none. Raises DbError.
std::vector<EraChoice> eraChoices(Database& common, EraKind kind);

// The item to select for a league's stored era: the last choice with that key, -1 for none.
int preselectedChoice(const std::vector<EraChoice>& choices, qint32 eraId);

inline constexpr int EraLeagueCount = 3;

// A league that can be given an era: lgIdx 1, 2 or 3.
struct LeagueEraRow {
    int lgIdx = 0;
    QString lgName;
    qint32 EraID = 0;
};

// The Leagues rows numbered 1 to 3, in stored order. Raises DbError.
std::vector<LeagueEraRow> leagueEraRows(Database& season);

// Sets EraID to 0 in every league numbered 1 to 3, in one transaction. Raises DbError.
void ClearLeagueEras(Database& season);

// Stores chosen[n - 1] as the era of every league numbered n (0 for none chosen), in one
// transaction; other rows stay. Raises DbError, nothing written.
void SaveLeagueChoices(Database& season, const std::array<qint32, EraLeagueCount>& chosen);
