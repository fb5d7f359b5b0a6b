// The era a game's home league must have chosen.
#include "game/setup/LeagueEraCheck.h"

#include "game/setup/SetupMessages.h"
#include "state/season/LeagueRules.h"

// Picks the refusal for a home league lacking the era its rules need, or nothing. A non-zero eraID
// passes without being looked up; with 0, year effects are tested first, so when both rules apply
// the year-effect message is the one shown.
std::optional<Prompt> missingLeagueEra(const LeagueRules& rules, std::int16_t eraID)
{
    if (eraID != 0)
        return std::nullopt;
    if (rules.UseYearEffects != 0)
        return refusalPrompt(QStringLiteral("NoYearEffect"),
            QStringLiteral("Must define Year Effect for league. Go to Work with Leagues and Team Screen, then "
                           "click Choose Year Effects."),
            ChoosePitchersTitle);
    // Shares its prompt with unknownDefensiveEra, so both cases read alike.
    if (rules.DefChartEraID == 1)
        return unknownDefensiveEra();
    return std::nullopt;
}

Prompt unknownDefensiveEra()
{
    return refusalPrompt(QStringLiteral("NoDefensiveEra"),
        QStringLiteral("Must define Defensive Era for league. Go to Work with Leagues and Team Screen, then "
                       "click Choose Defensive Era."),
        ChoosePitchersTitle);
}
