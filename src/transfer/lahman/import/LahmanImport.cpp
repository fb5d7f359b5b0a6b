// The import driver.
#include "transfer/lahman/import/LahmanImport.h"

#include "data/roster/Lineups.h"
#include "data/roster/TeamVsTeam.h"
#include "league/seasons/SeasonNames.h"
#include "platform/db/Database.h"
#include "platform/sys/FailureText.h"
#include "program/Program.h"
#include "transfer/lahman/calibration/LeagueTotals.h"
#include "transfer/lahman/import/ClubDataCheck.h"
#include "transfer/lahman/import/ImportRun.h"
#include "transfer/lahman/import/PlayableClubs.h"
#include "transfer/lahman/import/YearEffectRows.h"

#include <exception>
#include <stdexcept>

// The databases, options, summary and progress are held by reference, so they must outlive the
// run. Inside the parentheses the names mean the parameters, which hide the members of the same
// name.
ImportRun::ImportRun(Database& lahman, Database& season, const LahmanImportOptions& options,
    LahmanImportSummary& summary, const LahmanProgress& progress, QString dataPath)
    : lahman(lahman)
    , season(season)
    , options(options)
    , summary(summary)
    , progress(progress)
    , dataPath(std::move(dataPath))
    , zoltTeams(season, QStringLiteral("ZOLTTeams"),
          {"lgID", "teamID", "divID", "yearID", "fullName", "shortName", "ActualWins", "ActualLosses", "HmBackClr",
              "HmForeClr", "RdBackClr", "RdForeClr", "ImageFile"})
    , computerManager(season, QStringLiteral("ComputerManager"), {"teamID"})
    , lahmanBatting(season, QStringLiteral("LahmanBatting"),
          {"playerID", "yearID", "lgID", "stint", "teamID", "ZOLTTeamID", "G", "AB", "R", "H", "2B", "3B", "HR", "RBI",
              "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"})
    , zoltBatters(season, QStringLiteral("ZOLTBatters"), {"teamID", "playerName", "bats", "LahmanPlayerID"})
    , lahmanPitching(season, QStringLiteral("LahmanPitching"),
          {"playerID", "yearID", "stint", "lgID", "teamID", "ZOLTTeamID", "W", "L", "G", "GS", "CG", "SHO", "SV",
              "IPOuts", "H", "ER", "HR", "BB", "SO", "BFP", "R", "ERA", "IBB", "WP", "HBP", "BK", "GF", "OppAB"})
    , zoltPitchers(season, QStringLiteral("ZOLTPitchers"),
          {"teamID", "playerName", "bats", "Throws", "LahmanPlayerID", "pitcherType"})
    , lahmanFielding(season, QStringLiteral("LahmanFielding"),
          {"playerID", "yearID", "lgID", "stint", "teamID", "ZOLTTeamID", "POS", "G", "PO", "A", "E", "DP", "PB"})
{
}

// Without the free-agent option the club is dereferenced, so importClub must have set it before
// any player row is written. With the option, players of every club share the code "999".
QString ImportRun::playersTeamId() const
{
    return options.MakeFreeAgents ? QString::fromLatin1(FreeAgentTeamId) : club->SeasonTeamID;
}

// Runs one count per selected club and year; with no club selected the total is 0.
qint64 CountBattingRecords(Database& lahman, const LahmanTeamList& list)
{
    qint64 total = 0;
    for (const auto& entry : list)
        if (entry.Selected)
            total += lahman
                         .scalar(QStringLiteral("SELECT count(*) FROM Batting WHERE yearID = ? AND teamID = ?"),
                             {entry.yearID, entry.teamID})
                         .toInt64();
    return total;
}

namespace {

void noteLeagueAndYear(LahmanImportResults& results, const LahmanTeamEntry& club, bool first)
{
    if (club.lgID == QLatin1String("AL"))
        results.ImportHasAL = true;
    else if (club.lgID == QLatin1String("FL"))
        results.ImportHasFL = true;
    else if (club.lgID == QLatin1String("NL"))
        results.ImportHasNL = true;
    // The first club sets the year the others are compared with, and the flag is only ever cleared
    // here: 1927, 1927, 1998 clears it at the third club, and a later 1927 does not set it again.
    if (first)
        results.ImportFirstYear = club.yearID;
    else if (club.yearID != results.ImportFirstYear)
        results.ImportSameYear = false;
}

QString shortOfPlayersText(const QStringList& clubs, const LahmanImportOptions& options)
{
    QStringList lines{QStringLiteral("No game can be played by these clubs:")};
    lines << clubs;
    // One active filter is enough for this text, and the other then shows as 0: "more at-bats than
    // 0" still says at least one.
    if (options.ImportMinAB > 0 || options.ImportMinIPOuts > 0)
        lines << QStringLiteral("Batters need more at-bats than the Min AB filter (%1) and pitchers more innings "
                                "than the Min IP filter (%2).")
                     .arg(options.ImportMinAB)
                     .arg(options.ImportMinIPOuts / 3);
    else
        lines << QStringLiteral("Batters need at least one at-bat and pitchers at least one out.");
    return lines.join(QLatin1Char('\n'));
}

// One transaction spans the club's team row, players and lineups, and the commit is reached only
// when every step has returned without throwing.
void importClub(ImportRun& run, const LahmanTeamEntry& club)
{
    Transaction transaction(run.season);
    // The run keeps a pointer, not a copy, so the team list must not be changed or moved while a
    // club is in hand.
    run.club = &club;
    // The set holds player IDs only. Left uncleared, a player who appeared for two clubs would
    // count as already written at the second.
    run.fieldingWrittenForClub.clear();
    ImportTeam(run, club);
    ImportBatters(run);
    // Must follow ImportBatters, since it takes only the pitchers that pass left out.
    ImportPitchers(run);
    CreateTeamLineups(run.season, club.SeasonTeamID);
    transaction.commit();
}

} // namespace

// Refusals return early with `error` set, and exceptions are turned into `error` at the end.
// `build` is filled by the last step, so a caller that finds it set has a complete import.
LahmanImportOutcome importLahmanSeason(Program& program, Database& lahman, const LahmanTeamList& list,
    const LahmanImportOptions& options, const LahmanProgress& progress)
{
    progress.report({QStringLiteral("Import starting - please wait ... "), 0, 0});
    LahmanImportOutcome outcome;
    QString clubInHand; // for the message: the build and its list are gone when it is written
    try {
        const qint64 battingRows = CountBattingRecords(lahman, list);
        if (checkSeasonName(options.SeasonNameTemp, true) != SeasonNameProblem::None)
            throw std::runtime_error(
                QStringLiteral("%1 cannot be a season's folder name.").arg(options.SeasonNameTemp).toStdString());
        // Checked before the build is begun, so refused data leaves no season half made.
        const ClubDataCheck data = checkClubData(lahman, list);
        if (!data.passed()) {
            outcome.error = clubDataRefusalText(data.refusals);
            return outcome;
        }
        // A season of the name in another case is the one replaced: its spelling is kept.
        const QString seasonName = CheckSeasonExists(program, options.SeasonNameTemp).seasonName;
        auto build = SeasonBuild::begin(program.app.DataPath, seasonName);
        build->teams = list;
        build->options = options;
        // The run refers to this copy of the options, not the caller's, so it sees the settled
        // spelling too.
        build->options.SeasonNameTemp = seasonName;
        ImportRun run(lahman, build->db(), build->options, build->summary, progress, program.app.DataPath);
        run.ImportBattingRowTotal = battingRows;
        bool first = true;
        for (const auto& entry : build->teams) {
            if (!entry.Selected)
                continue;
            clubInHand = QStringLiteral("%1 %2").arg(entry.yearID).arg(entry.name);
            noteLeagueAndYear(build->results, entry, first);
            first = false;
            importClub(run, entry);
        }
        // A failure from here on concerns the whole season and must not be blamed on the last
        // club.
        clubInHand.clear();
        RebuildTeamVsTeam(build->db());
        if (const QStringList shortClubs = clubsShortOfPlayers(build->db(), list, options.MakeFreeAgents);
            !shortClubs.isEmpty()) {
            outcome.error = shortOfPlayersText(shortClubs, options);
            return outcome;
        }
        build->summary.valueNotes = data.notes;
        // These are sets of player IDs, so a player met with several clubs counts once.
        build->summary.playersWithoutMaster = int(run.playersWithoutMaster.size());
        build->summary.playersWithUnknownHands = int(run.playersWithUnknownHands.size());
        build->sources.seasonName = seasonName;
        // Each year is listed once, in the order the selected clubs first show it.
        for (const auto& entry : list)
            if (entry.Selected && !build->sources.years.contains(entry.yearID))
                build->sources.years << entry.yearID;
        // The finish offers the year effects of the clubs' years: those the common database lacks
        // are computed from the same data.
        for (int year : build->sources.years)
            build->noteAddedYearEffects(*program.CommonDb, addMissingYearEffects(*program.CommonDb, lahman, year));
        std::vector<TotalsClub> clubs;
        for (const auto& entry : build->teams)
            if (entry.Selected)
                clubs.push_back({entry.yearID, entry.lgID, entry.teamID, entry.W, entry.L});
        // Taken from the Lahman source rather than the season just built, and without the options,
        // so the Min AB and Min IP filters do not enter these totals.
        build->realTotals = realLeagueTotals(lahman, clubs);
        outcome.build = std::move(build);
    } catch (const std::exception& error) {
        QString cause = failureText(error);
        // The club's year and name lead the cause only when the failure came while a club was
        // being imported.
        if (!clubInHand.isEmpty())
            cause = clubInHand + QStringLiteral(": ") + cause;
        outcome.error = QLatin1String(BuildFailedMessage) + QLatin1Char('\n') + cause;
    }
    return outcome;
}
