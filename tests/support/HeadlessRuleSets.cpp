// The rule sets whole-game runs cover.
#include "support/HeadlessRuleSets.h"

#include "platform/db/Database.h"
#include "program/Program.h"

#include <stdexcept>
#include <string>

namespace headless {

const std::vector<RuleSet>& CoverageRuleSets()
{
    // Built on the first call and kept until the program ends, so references to the list and to
    // its sets stay valid. Each function is meant for HeadlessLeague::setRules, which applies it
    // on top of fresh defaults; a set therefore names only what it changes.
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

const RuleSet& CoverageRuleSet(std::string_view name)
{
    // Compares the characters, not the pointers, and upper and lower case count as different.
    for (const RuleSet& set : CoverageRuleSets())
        if (name == set.name)
            return set;
    throw std::invalid_argument("no coverage rule set \"" + std::string(name) + "\"");
}

void writeEffectWords(
    Database& common, std::initializer_list<ChartWord> parkWords, std::initializer_list<ChartWord> yearWords)
{
    // Table and column names cannot be bound as SQL parameters, so they are put into the text,
    // while the word is bound. Chart number 12 writes column Roll12. Without a WHERE the word goes
    // into every row of the table, and an empty list leaves its table alone.
    for (const auto& [table, words] : {std::pair{"ZOLTBallparks", parkWords}, std::pair{"ZOLTYears", yearWords}})
        for (const ChartWord& word : words)
            common.execute(QStringLiteral("UPDATE %1 SET Roll%2 = ?").arg(QLatin1String(table)).arg(word.chartNumber),
                {QString::fromLatin1(word.word)});
}

} // namespace headless
