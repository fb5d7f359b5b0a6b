// Generating a team's computer manager.
#include "charts/manager/ComputerManagerGeneration.h"

#include "charts/manager/DepthCharts.h"
#include "charts/manager/GeneratedLineupsSave.h"
#include "charts/manager/ManagerWork.h"
#include "charts/manager/PitcherGrid.h"
#include "charts/manager/PitchingStaff.h"
#include "charts/manager/StandardLineups.h"
#include "charts/manager/Tendencies.h"

#include "data/DataErrors.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBoxes.h"

#include <optional>

ManagerReport GenerateComputerManager(
    Database& season, ComputerManagerTeam& team, ManagerOptions& options, const ActualStatsSet* actual)
{
    ManagerReport report;
    if (options.MakeFreeAgents) {
        report.outcome = ManagerOutcome::NothingDone;
        return report;
    }
    ManagerWork work(season, team, options);
    std::optional<ActualTeamTotals> usage;
    if (options.GenBasedOnUsage) {
        work.actual = actual ? *actual : LoadActualStats(season, team.teamID);
        usage = ActualTeamTotals{work.actual.ActualTeamSB, work.actual.ActualTeamSH};
    }
    report.tendencies = rosterTendencies(team.TeamBatters, usage, report.tendencies);

    if (options.GenLineups || options.GenDepthCharts || options.GenStarters || options.GenClosers
        || options.GenRelievers) {
        fillPitcherGrid(work);
        if (options.GenLineups)
            ChooseStandardLineups(work);
        if (options.GenDepthCharts)
            BuildDepthCharts(work);
        if (options.GenStarters)
            ChooseStarters(work);
        if (options.GenClosers)
            ChooseClosers(work);
        if (options.GenRelievers)
            ChooseRelievers(work);
        report.problems = work.problems;
        report.error = SaveGeneratedLineups(season, team.teamID, team.TeamLineups, options.GenLineupNbr);
        if (!report.error.isEmpty()) {
            report.outcome = ManagerOutcome::LineupRowMissing;
            return report;
        }
    }

    report.tendencies.CompMgrRelieverUsage = relieverUsageTendency(team.TeamLineups, team.TeamPitchers);
    if (!saveComputerManagerRow(season, team.teamID, report.tendencies)) {
        report.outcome = ManagerOutcome::ManagerRowMissing;
        report.error = QString::fromLatin1(ComputerManagerDataErrorText);
    }
    return report;
}

ManagerReport generateComputerManagerPasses(
    Database& season, ComputerManagerTeam& team, DHLineupChoice choice, ManagerOptions options)
{
    // Both passes and the manager row are one unit of work: a pass that cannot be written, or a
    // failure of the database, leaves the team's lineups and tendencies as they were.
    Transaction transaction(season);
    options.GenDHLineups = choice != DHLineupChoice::NoDHLineups;
    options.GenLineupNbr = 1;
    // Both passes read the same actual statistics.
    std::optional<ActualStatsSet> actual;
    if (options.GenBasedOnUsage && !options.MakeFreeAgents)
        actual = LoadActualStats(season, team.teamID);
    ManagerReport report = GenerateComputerManager(season, team, options, actual ? &*actual : nullptr);
    if (choice == DHLineupChoice::DHAndNoDHLineups && report.outcome == ManagerOutcome::Generated) {
        options.GenLineupNbr = 3;
        options.GenDHLineups = false;
        const QStringList firstProblems = report.problems;
        report = GenerateComputerManager(season, team, options, actual ? &*actual : nullptr);
        report.problems = firstProblems + report.problems;
    }
    if (report.outcome == ManagerOutcome::Generated)
        transaction.commit();
    return report;
}

void showManagerDataError(MessageBoxes& boxes)
{
    boxes.setDialogColors(DialogScheme::Warning);
    boxes.msgBox(QString::fromLatin1(ComputerManagerDataErrorText), MsgButtons::OKOnly, MsgIcon::Exclamation,
        QString::fromLatin1(ManagerDataErrorTitle));
}
