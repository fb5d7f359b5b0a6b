// Time to load every team of a 30-team season: batters, pitchers (both charts each) and lineups.
// Built with the tests, not run by ctest: ./build/roster_benchmark --benchmark_min_time=0.5
#include "data/roster/BatterLoading.h"
#include "data/roster/Lineups.h"
#include "data/roster/PitcherLoading.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int Teams = 30;
constexpr int BattersPerTeam = 25;
constexpr int PitchersPerTeam = 15;

// Holds the season that the benchmarks below share, so that building it stays out of their timed
// loops.
struct FullSeason {
    FullSeason()
        : db(Database::open(folder.addSeason(QStringLiteral("Bench"), true)))
    {
        SeasonBuilder(*db).fillSeason(Teams, BattersPerTeam, PitchersPerTeam);
        rules.DataPath = folder.path();
        rules.UseErrorRatings = -1;
        rules.UseYellowXInjuryChart = -1;
        // The number is padded with zeros to two digits: t = 1 gives "T01" and t = 30 gives "T30".
        // These ids must match the teamID values in the filled season, or the loads would find no
        // players.
        for (int t = 1; t <= Teams; ++t)
            teams << QStringLiteral("T%1").arg(t, 2, 10, QLatin1Char('0'));
        for (const auto& team : teams)
            readTeamLineups(*db, team); // the first load creates the rows
    }

    // Declared before db because members are built in this order and the constructor opens the
    // database inside this folder. Destruction runs in reverse, so the database closes before the
    // folder goes.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    RosterLoadRules rules;
    QStringList teams;
};

// The season is built on the first call and reused afterwards. Each benchmark calls this ahead of
// its loop, so whichever runs first pays for the setup untimed.
FullSeason& season()
{
    static FullSeason full;
    return full;
}

// One iteration loads all 30 teams, so the reported time is for the whole season, not for one
// team.
void LoadAllTeamsOfASeason(benchmark::State& state)
{
    FullSeason& s = season();
    for (auto _ : state) {
        size_t players = 0;
        for (const auto& team : s.teams) {
            // The fielding is read inside the call's arguments, so its time counts as part of
            // loading the batters.
            const auto batters = readTeamBatters(*s.db, team, s.rules, loadActualFielding(*s.db, team));
            const auto pitchers = readTeamPitchers(*s.db, team, s.rules);
            const auto lineups = readTeamLineups(*s.db, team);
            players += batters.size() + pitchers.size() + lineups.size();
        }
        // Using the total keeps the compiler from discarding the loads as unused work.
        benchmark::DoNotOptimize(players);
    }
    state.counters["teams"] = Teams;
}
BENCHMARK(LoadAllTeamsOfASeason)->Unit(benchmark::kMillisecond);

// Leaves out the lineups, which the next benchmark times alone.
void LoadOneTeam(benchmark::State& state)
{
    FullSeason& s = season();
    for (auto _ : state) {
        const auto batters = readTeamBatters(*s.db, QStringLiteral("T15"), s.rules, loadActualFielding(*s.db, "T15"));
        const auto pitchers = readTeamPitchers(*s.db, QStringLiteral("T15"), s.rules);
        benchmark::DoNotOptimize(batters.size() + pitchers.size());
    }
}
BENCHMARK(LoadOneTeam)->Unit(benchmark::kMillisecond);

void LoadOneTeamsLineups(benchmark::State& state)
{
    FullSeason& s = season();
    for (auto _ : state)
        benchmark::DoNotOptimize(readTeamLineups(*s.db, QStringLiteral("T15")).size());
}
BENCHMARK(LoadOneTeamsLineups)->Unit(benchmark::kMillisecond);

// The database layer's share: the two player queries alone.
void OpenPlayerQueries(benchmark::State& state)
{
    FullSeason& s = season();
    for (auto _ : state) {
        auto b = s.db->openRecordset("SELECT * FROM ZOLTBatters WHERE teamID = ? ORDER BY playerID", {"T15"});
        auto p = s.db->openRecordset("SELECT * FROM ZOLTPitchers WHERE teamID = ? ORDER BY playerID", {"T15"});
        benchmark::DoNotOptimize(b.recordCount() + p.recordCount());
    }
}
BENCHMARK(OpenPlayerQueries)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Takes the --benchmark_ flags out of argc and argv, and must come before the run for them to
    // have effect.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
