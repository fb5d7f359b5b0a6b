// Many games of an eight-team league played by the computer with nobody watching, cycling through
// the coverage rule sets, each game checked after every settled play and posted. Prints the games,
// the seconds, the invariant violations (the first ten in full) and the warnings by kind. Built
// with the tests, not run by ctest:
//     ./build/headless_games_benchmark [games, default 10000] [run seed, default 1]
// Exits 1 when an invariant broke.
#include "support/HeadlessGame.h"
#include "support/HeadlessRuleSets.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <map>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The shipped charts and defensive eras of the source tree, as the tests read them.
    if (qEnvironmentVariableIsEmpty("TARQUEL_ASSETS"))
        qputenv("TARQUEL_ASSETS", TARQUEL_SOURCE_ASSETS);
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    const std::uint64_t runSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const auto& ruleSets = headless::CoverageRuleSets();
    // A new league for each block of games, so that rest and records stay those of a season.
    constexpr int GamesPerLeague = 500;

    QElapsedTimer timer;
    timer.start();
    long violations = 0, throws = 0, runs = 0, pitchers = 0, unfinished = 0;
    std::map<QString, long> warnings;
    QStringList shown;
    std::unique_ptr<headless::HeadlessLeague> league;
    for (int n = 0; n < games; ++n) {
        if (n % GamesPerLeague == 0)
            league = std::make_unique<headless::HeadlessLeague>(8);
        const headless::RuleSet& rules = ruleSets[size_t(n % int(ruleSets.size()))];
        league->setRules(rules.apply);
        const headless::GameReport report = league->playNext(runSeed * 1000003 + std::uint64_t(n));
        violations += report.violations.size();
        for (const QString& violation : report.violations)
            if (shown.size() < 10)
                shown << QStringLiteral("[%1] %2").arg(QLatin1String(rules.name), violation);
        for (const auto& [kind, count] : report.warnings)
            warnings[kind] += count;
        throws += report.throws;
        runs += report.runs[0] + report.runs[1];
        pitchers += report.pitchersUsed;
        unfinished += report.finished ? 0 : 1;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("games %d in %.2f s (%.1f games/s, set-up and posting included)\n", games, seconds, games / seconds);
    std::printf("throws per game %.1f, runs per game %.2f, pitchers per game %.2f, unfinished %ld\n",
        double(throws) / games, double(runs) / games, double(pitchers) / games, unfinished);
    std::printf("invariant violations %ld\n", violations);
    for (const QString& line : shown)
        std::printf("  %s\n", qPrintable(line));
    std::printf("warnings by kind:%s\n", warnings.empty() ? " none" : "");
    for (const auto& [kind, count] : warnings)
        std::printf("  %ld  %s\n", count, qPrintable(kind));
    return violations == 0 ? 0 : 1;
}
