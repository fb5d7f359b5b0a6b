// Seeded runs of the headless league.
#include "support/HeadlessRun.h"

#include "program/Program.h"

namespace headless {

std::vector<GameReport> playSeededRun(const SeededRun& run)
{
    std::vector<GameReport> reports;
    // One league serves all rule sets, so the schedule runs on from one set to the next.
    HeadlessLeague league(run.teams);
    league.setRunnerChoices(run.choices);
    for (PlayChecker* checker : run.checkers)
        league.addChecker(*checker);
    // Rules changed in here do not last, because setRules starts afresh for each set.
    if (run.prepare)
        run.prepare(league);
    for (std::size_t set = 0; set < run.ruleSets.size(); ++set) {
        league.setRules(run.ruleSets[set].apply);
        // With firstSeed 5, game 3 of set 2 is played from seed 2008.
        for (int k = 0; k < run.gamesPerRuleSet; ++k)
            reports.push_back(league.playNext(run.firstSeed + 1000 * set + std::uint64_t(k), run.post));
    }
    return reports;
}

std::string firstFaults(const std::vector<GameReport>& reports, int most)
{
    QStringList faults;
    for (const GameReport& report : reports)
        faults << report.violations;
    // A shorter list is returned whole, and so is any list when `most` is negative.
    return faults.mid(0, most).join('\n').toStdString();
}

} // namespace headless
