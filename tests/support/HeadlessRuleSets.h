// The rule sets whole-game runs cover: each changes the league's default rules one way.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

struct LeagueRules;
class Database;

namespace headless {

struct RuleSet {
    const char* name;
    std::function<void(LeagueRules&)> apply;
};

// Plain rules; park and year effects; stamina with and without the secondary rule; walk and
// strikeout ratings; the Yellow X injury chart; error ratings with and without the special rule;
// the designated hitter in every park; defensive eras; automatic outs for outfielders; the
// catcher's throwing rating; real-life usage.
const std::vector<RuleSet>& CoverageRuleSets();

// The rule set of the coverage list with that name; throws when there is none.
const RuleSet& CoverageRuleSet(std::string_view name);

// A word written on an effect chart at a chart number (10 to 39).
struct ChartWord {
    int chartNumber;
    const char* word;
};

// Writes the words on the effect chart of every park and every year effect of `common`, for the
// games played with park and year effects on.
void writeEffectWords(
    Database& common, std::initializer_list<ChartWord> parkWords, std::initializer_list<ChartWord> yearWords);

} // namespace headless
