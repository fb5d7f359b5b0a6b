// The rule sets whole-game runs cover.
#include "support/HeadlessRuleSets.h"

#include "program/Program.h"

namespace headless {

const std::vector<RuleSet>& CoverageRuleSets()
{
    static const std::vector<RuleSet> sets{
        {"plain", [](LeagueRules&) {}},
        {"park and year effects", [](LeagueRules& r) { r.UseParkEffects = r.UseYearEffects = -1; }},
        {"stamina", [](LeagueRules& r) { r.PitcherStamina = -1; }},
        {"stamina with the secondary rule", [](LeagueRules& r) { r.PitcherStamina = r.PitcherStaminaSecondary = -1; }},
        {"walk and strikeout ratings", [](LeagueRules& r) { r.BatterBBSORating = -1; }},
        {"Yellow X injury chart", [](LeagueRules& r) { r.UseYellowXInjuryChart = -1; }},
        {"error ratings", [](LeagueRules& r) { r.UseErrorRatings = -1; }},
        {"error ratings with the special rule", [](LeagueRules& r) { r.UseErrorRatings = r.SpecialErrorRule = -1; }},
        {"designated hitter everywhere", [](LeagueRules& r) { r.LeagueDH = -1; }},
        {"defensive eras", [](LeagueRules& r) { r.DefChartEraID = 1; }},
        {"automatic outs for outfielders and the catcher's rating",
            [](LeagueRules& r) { r.AutoOutsForOF = r.CatcherORating = -1; }},
        {"real-life usage", [](LeagueRules& r) { r.FactorActualUsage = -1; }},
    };
    return sets;
}

} // namespace headless
