// The reset of schedule results.
#include "data/ScheduleResultsReset.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TableDef.h"
#include "platform/ui/MessageBoxes.h"
#include "program/Program.h"

#include <QStringList>

namespace {

// The statistics a posted game stores for each side, "Visitor" or "Home" first.
const char* const SideStatistics[]
    = {"H", "OppH", "AB", "2B", "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "HBP", "SH", "SF", "GIDP", "IPOuts", "OppBB",
        "OppSO", "ER", "OppHR", "OppHBP", "CG", "GS", "Games", "SHO", "SV", "PutOuts", "Assists", "DoublePlays",
        "Errors", "PassBalls", "OpponentSB", "OpponentCS", "GreatDefensivePlays", "PitcherAutoOuts"};

} // namespace

// Builds one UPDATE from a list of assignments and runs it over the whole schedule of the mode.
// Returns false, with nothing changed, when that table has no rows.
bool resetScheduleResults(Database& season, bool tourneyMode)
{
    const QString table = tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule");
    if (season.scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table)).isNull())
        return false;
    QStringList parts;
    // Tournament games in the losers bracket or after round 1 lose their teams, while first-round
    // games outside it keep them. A Null LosersBracket counts as 0.
    if (tourneyMode)
        for (const char* team : {"VisitorTeamIndex", "HomeTeamIndex"})
            parts << QStringLiteral(
                "%1 = CASE WHEN IFNULL(LosersBracket, 0) <> 0 OR TourneyRound > 1 THEN 0 ELSE %1 END")
                         .arg(QLatin1String(team));
    parts << QStringLiteral("Played = 0") << QStringLiteral("Imported = 0") << QStringLiteral("Exported = 0")
          << QStringLiteral("VisitorScore = 0") << QStringLiteral("HomeScore = 0") << QStringLiteral("Innings = 0")
          << QStringLiteral("ResultsFile1 = ' '") << QStringLiteral("ResultsFile2 = ' '");
    parts << (tourneyMode ? QStringLiteral("GameNotNeeded = false") : QStringLiteral("DivGame = 0"));
    // Column names are put together from side and statistic, so "Visitor" and "2B" give Visitor2B
    // = 0. A name added to the list must exist as a column for both sides, or the whole update
    // fails.
    for (const char* side : {"Visitor", "Home"})
        for (const char* statistic : SideStatistics)
            parts << quoteIdentifier(QLatin1String(side) + QLatin1String(statistic)) + QStringLiteral(" = 0");
    // There is no WHERE, so unplayed games are written too. Being a single statement, it changes
    // all rows or none, which the failure message below relies on.
    season.execute(QStringLiteral("UPDATE %1 SET %2").arg(table, parts.join(QStringLiteral(", "))));
    return true;
}

// Runs the reset on the active season. Success returns at once without a message; an empty
// schedule and a database error each set a text and share the warning box at the end, then return
// false.
bool ResetScheduleResults(Program& program)
{
    QString problem;
    try {
        if (resetScheduleResults(seasonDatabase(program), program.rules.TourneyMode != 0))
            return true;
        problem = QStringLiteral("Schedule data error - contact Tarquel");
    } catch (const DbError& error) {
        problem = QStringLiteral("The schedule's results could not be reset; nothing was changed.\n%1")
                      .arg(error.message());
    }
    MessageBoxes& boxes = program.messages();
    boxes.setDialogColors(DialogScheme::Warning);
    boxes.msgBox(problem, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Reset League Stats"));
    return false;
}
