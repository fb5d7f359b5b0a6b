// Time to build the 1985 season from its Lahman files: all 26 clubs read, imported with the
// default filters and finished (leagues, divisions and the program's generators), then put in
// place. Built with the tests, not run by ctest: ./build/lahman_import_benchmark [--instructions]
// --instructions also prints the instructions of a build, counted by callgrind (valgrind must be
// installed), the calibration's replays on their threads with the rest.
#include "support/TestDataFolder.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/FinishSeason.h"
#include "transfer/lahman/import/LahmanImport.h"
#include "transfer/lahman/import/SeasonGenerators.h"

#include <QElapsedTimer>

#include "CountedRun.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 5;

struct Timing {
    double read = 0;
    double import = 0;
    double finish = 0;
    double total() const { return read + import + finish; }
};

bool buildOnce(Timing& timing)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    QElapsedTimer clock;
    clock.start();
    auto opened = openLahmanSource(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    if (opened.status != LahmanOpenStatus::Loaded)
        return false;
    LahmanTeamList list = LoadLahmanTeams(*opened.source);
    std::vector<int> all;
    for (int n = 1; n <= int(list.size()); ++n)
        all.push_back(n);
    MarkSelectedTeams(list, all);
    timing.read = clock.nsecsElapsed() / 1e9;

    clock.restart();
    LahmanImportOptions options;
    options.SeasonNameTemp = QStringLiteral("1985 Season");
    options.ImportMinIPOuts = 90;
    options.ImportMinAB = 50;
    auto imported = importLahmanSeason(*program, opened.source->db(), list, options);
    if (!imported.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(imported.error));
        return false;
    }
    timing.import = clock.nsecsElapsed() / 1e9;

    clock.restart();
    FinishOptions finish;
    finish.chkAlign = true;
    finish.eraListVisible = {true, true, false};
    finish.LeagueEraID[0] = program->CommonDb->scalar("SELECT EraId FROM ZOLTYears WHERE EraName = '1985 AL'").toLong();
    finish.LeagueEraID[1] = program->CommonDb->scalar("SELECT EraId FROM ZOLTYears WHERE EraName = '1985 NL'").toLong();
    finish.txtPAFactor = QStringLiteral("0.892");
    finish.chkAssignImages = false;
    finish.chkDHAndNoDH = true;
    GenerationInputs inputs;
    if (validateFinishOptions(finish, inputs))
        return false;
    auto generators = standardSeasonGenerators();
    const FinishOutcome finished = finishLahmanSeason(*program, *imported.build, finish, inputs, *generators);
    timing.finish = clock.nsecsElapsed() / 1e9;
    if (!finished.ok())
        std::fprintf(stderr, "%s\n", qPrintable(finished.error));
    return finished.ok();
}

} // namespace

int main(int argc, char** argv)
{
    CountedRun counted(argc, argv);
    std::vector<Timing> timings;
    for (int run = 0; run < Runs; ++run) {
        Timing timing;
        if (!buildOnce(timing))
            return 1;
        timings.push_back(timing);
    }
    std::sort(timings.begin(), timings.end(), [](const Timing& a, const Timing& b) { return a.total() < b.total(); });
    const Timing& median = timings[timings.size() / 2];
    std::printf("1985 season, 26 clubs, median of %d runs: read %.3f s, import %.3f s, finish %.3f s, total %.3f s\n",
        Runs, median.read, median.import, median.finish, median.total());
    std::printf("fastest %.3f s, slowest %.3f s\n", timings.front().total(), timings.back().total());
    try {
        // buildOnce itself is inlined into main: its steps are counted, and the calibration's
        // replays, which play on threads of their own.
        const QString replays = QStringLiteral("(anonymous namespace)::playCopy");
        counted.report({{QStringLiteral("a build"),
                            {QStringLiteral("openLahmanSource"), QStringLiteral("LoadLahmanTeams"),
                                QStringLiteral("importLahmanSeason"), QStringLiteral("finishLahmanSeason"), replays},
                            Runs},
            {QStringLiteral("of which the calibration's replays"), {replays}, Runs}});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
