// Imports a game archive (export_season_benchmark's) into a copy of the season taken before its
// games were played, then compares the copy with the season that played and posted them: prints
// the games, the time of the plan and of the run, and every row of the teams, head-to-head, player
// and schedule tables that differs. The copy is changed for good: give it a copy of its own.
//     ./build/import_season_benchmark PLAYED_SEASON_DB ARCHIVE TWIN_SEASON_DB
#include "league/organiser/GameArchiveCheck.h"
#include "platform/db/Database.h"
#include "state/season/LeagueRules.h"
#include "transfer/games/ImportPlan.h"
#include "transfer/games/ImportRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Runs the query and turns each record into one line of text such as "TeamIdx=1 W=3 L=2", in the
// order the query returns them. Two databases can then be compared line by line, so the query
// needs an ORDER BY that puts both in the same order. Values are compared as text, with no
// tolerance for rounding in averages or percentages.
QStringList rowsOf(Database& db, const QString& sql)
{
    QStringList rows;
    for (Recordset rs = db.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.fieldCount(); ++i)
            fields << rs.fieldName(i) + QLatin1Char('=') + rs.field(i).toText();
        rows << fields.join(u' ');
    }
    return rows;
}

// The columns the posting writes, by table; the rest (rest, injuries, charts) differ by design.
const char* const Compared[][2] = {
    {"teams",
        "SELECT TeamIdx, W, L, Pct, RF, RA, H, oppH, AB, \"2B\", \"3B\", HR, RBI, SB, CS, BB, SO, HBP, SH, SF, GIDP, "
        "IPOuts, OppBB, OppSO, ER, OppHR, OppHBP, GS, Games, CG, SV, SHO, PitcherAutoOuts, DivWins, DivLosses, "
        "HomeWins, HomeLosses, PutOuts, Assists, Errors, DoublePlays, OpponentSB, OpponentCS, PassBalls, "
        "GreatDefensivePlays, ERA, WHIP, Avg, OBP, SLG, OPS, RC, FieldingPct, Game1WL, Game10WL, WinLossStreak, "
        "StreakNumberGames FROM ZOLTTeams ORDER BY TeamIdx"},
    {"head to head",
        "SELECT TeamIndex, vsTeamIndex, vsTeamWins FROM TeamVsTeam WHERE vsTeamWins <> 0 ORDER BY TeamIndex, "
        "vsTeamIndex"},
    {"batters",
        "SELECT playerID, teamID, G, AB, R, H, Doubles, Triples, HR, RBI, SB, CS, BB, SO, HBP, SH, SF, GIDP, vsLeftAB, "
        "vsLeftH, vsLeftHR, vsRightAB, vsRightH, vsRightHR, Avg, OBP, SLG, OPS, RC, vsLeftAvg, vsRightOPS "
        "FROM ZOLTBatters ORDER BY playerID, teamID"},
    {"pitchers",
        "SELECT playerID, teamID, W, L, Games, GS, CG, SHO, SV, IPOuts, OppHits, OppHR, ER, OppBB, OppSO, OppHBP, "
        "OppRuns, BF, PitcherAutoOuts, AB, H, BB, SO, Pct, ERA, WHIP, Avg, OPS FROM ZOLTPitchers "
        "ORDER BY playerID, teamID"},
    {"fielding",
        "SELECT playerID, TeamID, Position, playerType, GamesAtPos, PutOuts, Assists, Errors, DoublePlays, "
        "FieldingPct FROM FieldingStats ORDER BY playerID, TeamID, Position, playerType"},
    {"schedule",
        "SELECT GameID, Played, VisitorScore, HomeScore, Innings, DivGame, VisitorAB, VisitorH, VisitorIPOuts, "
        "HomeAB, HomeH, HomeIPOuts FROM Schedule ORDER BY GameID"},
};

} // namespace

// Unpacks the archive, reads it, plans the import against the twin, imports, then compares both
// databases table by table. Exits 2 when arguments are missing, 1 when a step fails or a counted
// table differs, and 0 otherwise.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name is args[0], so three operands make a size of 4.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: import_season_benchmark PLAYED_SEASON_DB ARCHIVE TWIN_SEASON_DB\n");
        return 2;
    }
    try {
        auto played = Database::open(args[1]);
        auto twin = Database::open(args[3]);
        // Holds the unpacked archive and the imported result files. It is deleted when it goes out
        // of scope, so it has to outlive the import, which is given both paths.
        QTemporaryDir work;
        const QString temp = work.filePath(QStringLiteral("Temp"));
        QElapsedTimer timer;
        timer.start();
        const GameArchiveCheck check = CheckImportFile(args[2], temp);
        if (!check.valid) {
            std::printf("the archive is not valid: %s\n", qPrintable(check.unzipMessage.value_or(QString())));
            return 1;
        }
        // The false selects regular games rather than tourney ones, in keeping with the
        // comparison, which looks at Schedule and not at TourneySchedule.
        const ImportedGameFiles files = ReadGameExportFiles(temp, false);
        if (files.fault) {
            std::printf("the archive does not read: %s\n", qPrintable(files.fault->describe()));
            return 1;
        }
        // Planned before anything is imported, while the twin is still in its earlier state. Games
        // left out do not fail the run by themselves; they count only through the rows that then
        // differ.
        const ImportPlan plan = BuildImportPlan(*twin, false, files);
        const qint64 planMs = timer.elapsed();
        std::printf("planned               %zu games, %zu left out, in %lld ms (unpacking and reading included)\n",
            plan.games.size(), plan.leftOut.size(), planMs);
        for (std::size_t i = 0; i < plan.leftOut.size() && i < 5; ++i)
            std::printf("  left out %d: %s\n", plan.leftOut[i].GameID, qPrintable(plan.leftOut[i].reason));

        ImportRequest request;
        request.games = plan.games;
        request.tempFolder = temp;
        // A scratch folder, so the result files do not land beside the twin database.
        request.gameResultsFolder = work.filePath(QStringLiteral("Game Results"));
        timer.restart();
        // Uses default league rules, not rules read from either season. A failure here does not
        // stop the run: the tables are still compared, and the exit code reports it at the end.
        const ImportOutcome outcome = ImportSelectedGames(*twin, LeagueRules{}, files, request);
        const qint64 importMs = timer.elapsed();
        std::printf("imported              %d games in %lld ms%s\n", outcome.imported, importMs,
            outcome.failure.isEmpty() ? "" : qPrintable(QStringLiteral(": ") + outcome.failure));

        int differing = 0;
        for (const auto& [what, sql] : Compared) {
            const QStringList expected = rowsOf(*played, QLatin1String(sql));
            const QStringList actual = rowsOf(*twin, QLatin1String(sql));
            // Unequal row counts start the tally at 1, so rows missing at the end still count.
            // Rows are paired by position, not by key: with A, B, C expected and A, C found, the
            // tally is 1 for the sizes plus 1 for B against C, making 2.
            int rows = int(expected.size() != actual.size());
            for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
                if (expected[i] != actual[i]) {
                    // Prints at most three differing pairs per table, or two when the row counts
                    // differ, since the tally then starts at 1.
                    if (rows < 3)
                        std::printf("  %s differs:\n    posted   %s\n    imported %s\n", what, qPrintable(expected[i]),
                            qPrintable(actual[i]));
                    ++rows;
                }
            std::printf("%-22s%lld rows, %d differ\n", what, qlonglong(expected.size()), rows);
            // One line per player carries one position: a player moved in a game parts the fielding.
            if (QLatin1String(what) != QLatin1String("fielding"))
                differing += rows;
        }
        return outcome.failure.isEmpty() && differing == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::printf("error: %s\n", error.what());
        return 1;
    }
}
