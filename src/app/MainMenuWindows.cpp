// The main menu's windows. Each subsystem's window is added here as it is built, for instance:
//     main.setWindowFactory("frmStandings", [](Program& program) { return new frmStandings(program); });
#include "app/MainMenuWindows.h"

#include "app/controls/aboutdialog.h"
#include "app/frmMain.h"
#include "data/RestInjuryReduction.h"
#include "data/ScheduleResultsReset.h"
#include "data/StatsReset.h"
#include "league/organiser/windows/frmLeagues.h"
#include "league/seasons/windows/frmSeasons.h"
#include "program/Program.h"
#include "settings/schedule/windows/frmScheduler.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/windows/LahmanWizard.h"

namespace {

// The windows the league organiser opens, each returning to the organiser when it closes, and
// the season statistics maintenance its restart and daily reduction run.
OrganiserLinks organiserLinks()
{
    OrganiserLinks links;
    links.windows[QStringLiteral("frmScheduler")] = [](Program& program, LeagueOrganiser& organiser) {
        return new frmScheduler(program,
            {.returnToLeagues =
                    [&organiser] {
                        organiser.BuildTeamAlignments();
                        organiser.returnToOrganiser();
                    },
                .ResetLeagueStats = ResetLeagueStats});
    };
    links.ResetLeagueStats = ResetLeagueStats;
    links.ResetScheduleResults = ResetScheduleResults;
    links.ReduceRestAndInjuries = ReduceRestAndInjuries;
    return links;
}

} // namespace

void registerMainMenuWindows(frmMain& main)
{
    main.setWindowFactory(
        QStringLiteral("frmAbout"), [&main](Program& program) { return new aboutdialog(program, &main); });
    main.setWindowFactory(QStringLiteral("frmSeasons"), [](Program& program) { return new frmSeasons(program); });
    main.setWindowFactory(
        QStringLiteral("frmLeagues"), [](Program& program) { return new frmLeagues(program, organiserLinks()); });
    main.setWindowFactory(QStringLiteral("frmLahmanImport2"),
        [](Program& program) { return startLahmanImport(program, standardSeasonGenerators); });
}
