// The reset of league or tournament statistics.
#include "data/StatsReset.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TableDef.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageBoxes.h"
#include "program/Program.h"

#include <QDir>
#include <QFile>

namespace {

// Zeroes the accumulated statistics of a season or a tournament in one transaction, then removes
// the result files its games left. The name lists here become the SET clause of one UPDATE per
// table, run by resetLeagueStatistics. ResetLeagueStats goes on to the files only after the
// commit, so a failed reset deletes none. Files that cannot be removed do not undo the reset; they
// are collected and named to the user.
const char* const BothModesTeamZeros[] = {"RF", "RA", "H", "oppH", "AB", "2B", "3B", "HR", "RBI", "SB", "CS", "BB",
    "SO", "HBP", "SH", "SF", "GIDP", "GS", "IPOuts", "OppBB", "OppSO", "ER", "OppHR", "OppHBP", "CG", "SHO", "SV", "W",
    "L", "Pct", "ERA", "Avg", "OBP", "SLG", "OPS", "RC", "WHIP", "FieldingPct", "PutOuts", "Assists", "Errors",
    "DoublePlays", "PassBalls", "OpponentSB", "OpponentCS", "GreatDefensivePlays", "PitcherAutoOuts",
    // A tournament's posting counts these as well; kept, a replayed tournament would add to them.
    "Games", "HomeWins", "HomeLosses"};
const char* const SeasonTeamZeros[] = {"DivWins", "DivLosses", "StreakNumberGames"};

// The same list serves ZOLTBatters and TourneyBatters, so a name added here must be a field of
// both, or the UPDATE fails and the reset with it.
const char* const BatterZeros[]
    = {"AB", "BB", "G", "R", "H", "Doubles", "Triples", "HR", "RBI", "SB", "CS", "SO", "HBP", "SH", "SF", "GIDP", "IBB",
        "Avg", "OBP", "SLG", "OPS", "RC", "InjuredDays", "InjuredDaysRemaining", "InjuryNbrDate"};
// Endings only: resetPlayers puts vsLeft and vsRight before each, so "2B" becomes vsLeft2B and
// vsRight2B.
const char* const SplitZeros[]
    = {"AB", "BB", "H", "2B", "3B", "HR", "RBI", "SO", "HBP", "SH", "SF", "GIDP", "Avg", "OBP", "SLG", "OPS", "RC"};

// Holds pitching and batting fields together. PitcherRestDays and PitchedOnDay are absent because
// resetPlayers adds them only for some tournament types.
const char* const PitcherZeros[] = {"Games", "GS", "CG", "SHO", "SV", "IPOuts", "OppHits", "OppHR", "ER", "OppBB",
    "OppSO", "OppIBB", "OppHBP", "WP", "OppRuns", "OppAB", "BF", "W", "L", "Pct", "ERA", "WHIP", "IPOutsToday",
    "InjuredDays", "InjuredDaysRemaining", "InjuryNbrDate", "PitcherAutoOuts", "AB", "BB", "R", "H", "2B", "3B", "HR",
    "RBI", "SB", "CS", "SO", "HBP", "SH", "SF", "GIDP", "IBB", "Avg", "OBP", "SLG", "OPS", "RC"};

// "field = 0, ..." for the names, and "field = ' '" for the blanks.
QString assignments(const QStringList& zeros, const QStringList& blanks = {})
{
    QStringList parts;
    // The quoting is needed for names such as 2B, which start with a digit and are no plain SQL
    // identifiers.
    for (const QString& name : zeros)
        parts << quoteIdentifier(name) + QStringLiteral(" = 0");
    // A blank is one space, neither Null nor an empty text.
    for (const QString& name : blanks)
        parts << quoteIdentifier(name) + QStringLiteral(" = ' '");
    return parts.join(QStringLiteral(", "));
}

template <size_t N> QStringList names(const char* const (&list)[N])
{
    QStringList result;
    for (const char* name : list)
        result << QLatin1String(name);
    return result;
}

void resetTeams(Database& season, bool tourneyMode)
{
    QStringList zeros = names(BothModesTeamZeros);
    QStringList blanks;
    if (tourneyMode) {
        // Two brackets, four rounds, and a W and an L for each give sixteen fields, from Round1W
        // to LRound4L.
        for (const char* bracket : {"", "L"})
            for (int round = 1; round <= 4; ++round)
                zeros << QStringLiteral("%1Round%2W").arg(QLatin1String(bracket)).arg(round)
                      << QStringLiteral("%1Round%2L").arg(QLatin1String(bracket)).arg(round);
    } else {
        zeros << names(SeasonTeamZeros);
        for (int game = 1; game <= 10; ++game)
            blanks << QStringLiteral("Game%1WL").arg(game);
        blanks << QStringLiteral("WinLossStreak");
    }
    season.execute(QStringLiteral("UPDATE %1 SET %2")
                       .arg(tourneyMode ? QStringLiteral("TourneyTeams") : QStringLiteral("ZOLTTeams"),
                           assignments(zeros, blanks)));
}

void resetPlayers(Database& season, bool tourneyMode, const QString& tourneyType)
{
    QStringList batterZeros = names(BatterZeros);
    for (const char* split : {"vsLeft", "vsRight"})
        for (const char* name : SplitZeros)
            batterZeros << QLatin1String(split) + QLatin1String(name);
    season.execute(QStringLiteral("UPDATE %1 SET %2")
                       .arg(tourneyMode ? QStringLiteral("TourneyBatters") : QStringLiteral("ZOLTBatters"),
                           assignments(batterZeros, {QStringLiteral("InjuryDate")})));
    QStringList pitcherZeros = names(PitcherZeros);
    // Type "P" keeps both fields as they stand; any other type, an empty one included, zeroes
    // them.
    if (tourneyType != QLatin1String("P"))
        pitcherZeros << QStringLiteral("PitcherRestDays") << QStringLiteral("PitchedOnDay");
    season.execute(QStringLiteral("UPDATE %1 SET %2")
                       .arg(tourneyMode ? QStringLiteral("TourneyPitchers") : QStringLiteral("ZOLTPitchers"),
                           assignments(pitcherZeros, {QStringLiteral("InjuryDate")})));
}

void deleteLogRows(Database& season, const QString& log, bool tourneyMode)
{
    // Season and tournament games share the log and are told apart by TourneyGame, where Null
    // counts as a season game. In a log without that field, a season reset deletes every row and a
    // tournament reset deletes none.
    if (season.tableDef(log).hasField(QStringLiteral("TourneyGame")))
        season.execute(
            QStringLiteral("DELETE FROM %1 WHERE IFNULL(TourneyGame, 0) %2 0").arg(log, tourneyMode ? "<>" : "="));
    else if (!tourneyMode)
        season.execute(QStringLiteral("DELETE FROM %1").arg(log));
}

} // namespace

void resetLeagueStatistics(Database& season, bool tourneyMode, const QString& tourneyType)
{
    // Everything up to the commit belongs together: the failure message promises that nothing was
    // changed, so a new statement must go before the commit.
    Transaction transaction(season);
    resetTeams(season, tourneyMode);
    if (!tourneyMode)
        season.execute(QStringLiteral("UPDATE TeamVsTeam SET vsTeamWins = 0"));
    resetPlayers(season, tourneyMode, tourneyType);
    deleteLogRows(season, QStringLiteral("ZOLTBatterResultsLog"), tourneyMode);
    deleteLogRows(season, QStringLiteral("ZOLTPitcherResultsLog"), tourneyMode);
    // Fielding rows are deleted, not zeroed as the team and player rows are.
    season.execute(QStringLiteral("DELETE FROM %1")
                       .arg(tourneyMode ? QStringLiteral("TourneyFieldingStats") : QStringLiteral("FieldingStats")));
    season.execute(QStringLiteral("UPDATE LeagueRules SET NextResultsFile = 1"));
    transaction.commit();
}

QStringList resultFilePrefixes(bool tourneyMode, const QString& tourneyType)
{
    // Stays empty for a season and for a tournament of any other type. Type "T" gives
    // TourneyGameResults, TourneyScoreSheet and TourneyBoxScore.
    QString mode;
    if (tourneyMode && (tourneyType == QLatin1String("T") || tourneyType == QLatin1String("D")))
        mode = QStringLiteral("Tourney");
    else if (tourneyMode && tourneyType == QLatin1String("P"))
        mode = QStringLiteral("PostSeason");
    return {
        mode + QStringLiteral("GameResults"), mode + QStringLiteral("ScoreSheet"), mode + QStringLiteral("BoxScore")};
}

QStringList deleteResultFiles(const QString& folder, const QStringList& prefixes)
{
    QStringList kept;
    const QDir dir(folder);
    // An empty path makes QDir stand for the current directory, so without this test matching
    // files there would be deleted.
    if (folder.isEmpty() || !dir.exists())
        return kept;
    // Hidden and system files must be asked for by name, or entryList leaves them out. Subfolders
    // are not searched.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        bool matches = false;
        // The match is at the start of the name, so the season's "GameResults" does not take
        // "TourneyGameResults1" with it.
        for (const QString& prefix : prefixes)
            matches = matches || name.startsWith(prefix, Qt::CaseInsensitive);
        if (!matches)
            continue;
        QFile file(dir.filePath(name));
        // A read-only file cannot be removed on Windows, so write permission is added first. Its
        // result is not looked at, as remove() shows whether the file went.
        file.setPermissions(file.permissions() | QFile::WriteOwner);
        if (!file.remove())
            kept << QDir::toNativeSeparators(file.fileName());
    }
    return kept;
}

QString fileLines(const QStringList& files)
{
    // A folder that cannot be written may hold a whole season's files: the first few say where.
    constexpr qsizetype Named = 5;
    // Seven files give five lines and "and 2 more"; exactly five give no extra line.
    QString list = files.mid(0, Named).join(QLatin1Char('\n'));
    if (files.size() > Named)
        list += QStringLiteral("\nand %1 more").arg(files.size() - Named);
    return list;
}

QString resultFilesKeptText(const QStringList& kept)
{
    return QStringLiteral("These game result files could not be removed:\n%1\nRemove them before playing the games "
                          "again.")
        .arg(fileLines(kept));
}

void warnResultFilesKept(Program& program, const QStringList& kept, const QString& title)
{
    if (kept.isEmpty())
        return;
    MessageBoxes& boxes = program.messages();
    boxes.setDialogColors(DialogScheme::Warning);
    boxes.msgBox(resultFilesKeptText(kept), MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

void warnLeagueStatsResetFailed(Program& program, const DbError& error)
{
    MessageBoxes& boxes = program.messages();
    boxes.setDialogColors(DialogScheme::Warning);
    boxes.msgBox(QStringLiteral("League stats could not be reset; nothing was changed.\n%1").arg(error.message()),
        MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Organize Teams and Leagues"));
}

void finishLeagueStatsReset(Program& program)
{
    const bool tourneyMode = program.rules.TourneyMode != 0;
    // The season's name is a folder of DATA08: one that would climb out of it names no folder.
    const QString season = program.season.ActiveSeasonName;
    QStringList kept;
    if (!season.isEmpty() && !season.contains(u'/') && !season.contains(u'\\') && season != QLatin1String(".")
        && season != QLatin1String(".."))
        kept = deleteResultFiles(
            joinPath(program.app.DataPath, QStringLiteral("\\DATA08\\%1\\Game Results").arg(season)),
            resultFilePrefixes(tourneyMode, program.rules.TourneyType));
    // The statistics are already committed here, so success is told first even when files were
    // kept; the warning about those follows in its own box.
    MessageBoxes& boxes = program.messages();
    boxes.setDialogColors(DialogScheme::Success);
    boxes.msgBox(QStringLiteral("League stats have been reset"), MsgButtons::OKOnly, MsgIcon::None,
        QStringLiteral("Organize Teams and Leagues"));
    warnResultFilesKept(program, kept, QStringLiteral("Reset League Stats"));
}

bool ResetLeagueStats(Program& program)
{
    try {
        // Only the database work is inside the try, since the failure text holds only while
        // nothing is committed.
        resetLeagueStatistics(seasonDatabase(program), program.rules.TourneyMode != 0, program.rules.TourneyType);
    } catch (const DbError& error) {
        warnLeagueStatsResetFailed(program, error);
        return false;
    }
    finishLeagueStatsReset(program);
    // True means the statistics were reset; files that were kept do not change the answer.
    return true;
}
