// The rule sets whole-game runs cover: each changes the league's default rules one way.
#pragma once

#include <functional>
#include <vector>

struct LeagueRules;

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

} // namespace headless
