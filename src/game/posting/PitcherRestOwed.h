// The rest a pitcher owes after a posted game, by the league's rest table.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

struct LeagueRules;
struct PitcherPostingFields;

// The days of the first rule row of that type ("S" or "R") whose range holds `outs`; 0 when no
// row holds them.
int restDaysFor(const LeagueRules& rules, const QString& pitcherType, int outs);

// The rest one appearance gives the pitcher's record: a starter's slot (the first, or a pitcher
// entered on a starter's record) by its own outs; a reliever by the outs of his day, counting an
// earlier game of the same day (PitchedOnDay and IPOutsToday of the season copy, which a new
// day sets to this game's). Rest still owed and run out by the game day is cleared first; rest
// earned is added to what is still owed, from the game day, in the tournament copy in
// tournament mode; neither the days earned nor the rest owed go past 255. Returns the days earned.
int giveRest(PitcherPostingFields& pitcher, bool startersSlot, int slotOuts, const LeagueRules& rules, bool tourneyMode,
    std::int16_t gameDayNbr, const QDate& gameDate);
