// Seeded runs of the headless league: one league plays the run's games under each of its rule
// sets in turn, with its checkers watching every play, and the reports say what each game came to.
#pragma once

#include "support/HeadlessGame.h"
#include "support/HeadlessRuleSets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace headless {

struct SeededRun {
    std::vector<RuleSet> ruleSets;
    int gamesPerRuleSet = 1;
    // Game k under rule set s is played from seed firstSeed + 1000 s + k.
    std::uint64_t firstSeed = 0;
    int teams = 2;
    // Whether finished games are posted into the season (rest and records carry on).
    bool post = false;
    RunnerChoices choices = RunnerChoices::Plain;
    // Changes the league before its games (its parks' and years' charts, say).
    std::function<void(HeadlessLeague&)> prepare;
    std::vector<PlayChecker*> checkers;
};

// Plays the run; the report of every game, in order.
std::vector<GameReport> playSeededRun(const SeededRun& run);

// The first `most` violations of the reports, one a line (a game that did not finish or was not
// posted is one); empty when there are none.
std::string firstFaults(const std::vector<GameReport>& reports, int most = 5);

} // namespace headless
