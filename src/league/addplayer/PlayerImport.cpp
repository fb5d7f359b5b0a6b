// The import command's checks, year effect and unit of work.
#include "league/addplayer/PlayerImport.h"

#include "charts/generation/ChartRun.h"
#include "charts/ratings/PlayerRatings.h"
#include "league/addplayer/ImportedStats.h"
#include "league/addplayer/NewPlayerRows.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <cmath>

namespace {

// "nan" and "inf" read as numbers, and a NaN passes every range check: neither is a factor.
bool isNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

// Blank or unreadable text gives the fallback. The range is not tested here; checkPlayerImport
// does that, and only for a field that is shown.
double factorOr(const QString& text, double fallback)
{
    double value = 0;
    return text.trimmed().isEmpty() || !isNumber(text, value) ? fallback : value;
}

// Expects the recordset to stand on a row. A null PAFactor is reported as 0.
std::optional<ImportYearEffect> eraOf(const Recordset& row)
{
    return ImportYearEffect{qint32(row.field("EraId").toInt64()), row.field("PAFactor").orIfNull(0.0).toDouble()};
}

// A generator's run that did not finish: why, for the result.
QString chartFailure(const ChartRunResult& run)
{
    // A missing era is named as the user's choice; any other unfinished run gives its own reason,
    // with a general sentence when that is empty.
    if (run.status == ChartRunStatus::NoEra)
        return QStringLiteral("The chosen Year Effect was not found.");
    return run.failure.isEmpty() ? QStringLiteral("The player's chart could not be generated.") : run.failure;
}

// Thrown by generateCells to leave runPlayerImport's try block before its commit. It is separate
// from DbError, so the reason reaches the message as it is.
struct GenerationFailed {
    QString why;
};

void generateCells(Database& season, Database& common, ImportKind kind, qint32 playerID,
    const PlayerImportRequest& request, Dice& dice, QStringList& notes)
{
    ChartRunInputs inputs;
    inputs.SinglePlayerMode = true;
    inputs.CurrentPlayerID = playerID;
    inputs.CurrentTeamID = request.teamID;
    // The 0 for a missing era is only a filler: checkPlayerImport refuses a generating import
    // without one.
    inputs.SelectedEraID = qint16(request.SelectedEraID.value_or(0));
    // The fallbacks apply to a field left blank while hidden, since a blank field that is shown
    // fails the check beforehand.
    inputs.GenPAFactor = factorOr(request.paFactorText, 0.915);
    inputs.GenPitcherOutFactor = factorOr(request.pitcherOutText, 1);
    const ChartRunSeams seams{dice, nullptr, {}};
    const ChartRunResult run = kind == ImportKind::Batter ? GenerateBatterCells(season, common, inputs, seams)
                                                          : GeneratePitcherCells(season, common, inputs, seams);
    if (run.status != ChartRunStatus::Done)
        throw GenerationFailed{chartFailure(run)};
    // The run passes over a player whose numbers it cannot compute, naming him in its notes: for
    // the one player imported that is a failure, as the Chart Editor's Generate has it.
    if (run.generated == 0)
        throw GenerationFailed{
            (QStringList{QStringLiteral("The player's chart could not be generated.")} + run.notes).join(u'\n')};
    notes += run.notes;
}

// Problems found while rating only become notes. Unlike a failed chart in generateCells, they do
// not stop the import.
void generateRatings(Database& season, Database& common, ImportKind kind, qint32 playerID,
    const PlayerImportRequest& request, QStringList& notes)
{
    const RatingsRun run{true, playerID, request.teamID,
        kind == ImportKind::Batter ? QStringLiteral("B") : QStringLiteral("P"),
        qint16(request.SelectedEraID.value_or(0))};
    notes += GeneratePlayerRatings(season, common, run).problems;
}

QString lf()
{
    return QStringLiteral("\n");
}

} // namespace

std::vector<ImportEra> LoadYearEffectList(Database& common)
{
    std::vector<ImportEra> eras;
    Recordset rows = common.openRecordset(QStringLiteral(
        "SELECT EraId, EraName, HitAvg, SinglesAvg, DoublesAvg, TriplesAvg, HRAvg FROM ZOLTYears ORDER BY yearID, "
        "EraName"));
    for (; !rows.eof(); rows.moveNext()) {
        // An era is left out only when all five averages are stored zeros. A null counts as not
        // zero, so an era with four zeros and one null is still listed.
        bool allZero = true;
        for (int column = 2; column <= 6; ++column)
            if (rows.field(column).isNull() || rows.field(column).toDouble() != 0)
                allZero = false;
        if (!allZero)
            eras.push_back({rows.field(1).toText(), qint32(rows.field(0).toInt64())});
    }
    return eras;
}

std::optional<ImportYearEffect> LoadImportYearEffect(Database& common, qint32 eraId)
{
    Recordset rows
        = common.openRecordset(QStringLiteral("SELECT EraId, PAFactor FROM ZOLTYears WHERE EraId = ?"), {eraId});
    if (rows.eof())
        return std::nullopt;
    return eraOf(rows);
}

// A year with a single era gives that era whatever the league. With several, the first whose name
// contains the league text, letter case included, is taken, and failing that the first row.
std::optional<ImportYearEffect> LoadImportYearEffect(Database& common, qint32 year, const QString& league)
{
    Recordset rows = common.openRecordset(
        QStringLiteral("SELECT EraId, PAFactor, EraName FROM ZOLTYears WHERE yearID = ?"), {year});
    if (rows.eof())
        return std::nullopt;
    if (rows.recordCount() > 1 && !league.isEmpty())
        for (; !rows.eof(); rows.moveNext())
            if (rows.field("EraName").toText().contains(league))
                return eraOf(rows);
    // The search above may have run past the last row, so the recordset has to be set back before
    // it is read.
    rows.moveFirst();
    return eraOf(rows);
}

// Reports the first problem found, with the control to focus. It only reads the request, so the
// caller has to run it before runPlayerImport, which does not repeat it.
std::optional<ImportProblem> checkPlayerImport(const PlayerImportRequest& request, ImportKind kind)
{
    if (request.selected.empty())
        return ImportProblem{QStringLiteral("There are no seasons selected for Player Import"), {}};
    // Era and factors matter to chart generation alone; an import of bare statistics needs only a
    // selection.
    if (!request.generate)
        return std::nullopt;
    double value = 0;
    // The pitcher's factor has no upper limit, so 1.2 passes. A hidden field is not tested, as the
    // user could not correct it.
    if (kind == ImportKind::Pitcher && request.pitcherOutShown
        && (!isNumber(request.pitcherOutText, value) || value <= 0))
        return ImportProblem{
            QStringLiteral("Invalid Percentage to Generate Pitcher Cells."), QStringLiteral("txtPitcherOut")};
    // Both ends are excluded: 0.915 passes, 0 and 1 do not.
    if (kind == ImportKind::Batter && request.paFactorShown
        && (!isNumber(request.paFactorText, value) || value <= 0 || value >= 1))
        return ImportProblem{
            QStringLiteral("Invalid PA Percentage to Generate Batter Cells."), QStringLiteral("txtPAFactor")};
    if (!request.SelectedEraID)
        return ImportProblem{
            QStringLiteral("Please select a Year Effect to Generate Player Chart"), QStringLiteral("cmbEra1")};
    return std::nullopt;
}

// Answers only whether to ask importDuplicateQuestion. runPlayerImport does not look for
// duplicates, so an import after a "Yes" adds another row.
bool importDuplicateExists(Database& season, const PlayerImportRequest& request, ImportKind kind)
{
    const QString table = kind == ImportKind::Batter ? QStringLiteral("ZOLTBatters") : QStringLiteral("ZOLTPitchers");
    // A Baseball Reference import is matched by name, any other by its outside ID; `value` below
    // must follow the same choice.
    const QString column
        = request.fromBaseballReference ? QStringLiteral("playerName") : QStringLiteral("LahmanPlayerID");
    const QString value = request.fromBaseballReference ? request.ImportPlayerName : request.ImportPlayerID;
    // Only the fixed table and column names are put into the SQL text; team and value are bound. A
    // null scalar means that no row matched.
    return !season
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE teamID = ? AND %2 = ? LIMIT 1").arg(table, column),
                    {request.teamID, value})
                .isNull();
}

QString importDuplicateQuestion(const QString& name)
{
    return name + QStringLiteral(" already exists on this team.") + lf() + QStringLiteral("Click Yes to import ") + name
        + QStringLiteral(" again, otherwise Click No.");
}

PlayerImportResult runPlayerImport(
    Database& season, Database& common, const PlayerSeasons& seasons, const PlayerImportRequest& request, Dice& dice)
{
    PlayerImportResult result;
    const ImportKind kind = seasons.kind;
    try {
        // Everything up to the commit belongs to one transaction on the season database: the new
        // rows, the statistics, the ratings and the charts.
        Transaction transaction(season);
        // The pitcher type is left at its default, so a pitcher starts as one "S" row.
        // ImportPitcherStats sets the real type on it and adds the reliever row when that is "B".
        NewPlayer player;
        player.kind = kind == ImportKind::Batter ? PlayerKind::Batter : PlayerKind::Pitcher;
        player.teamID = request.teamID;
        player.lgIdx = request.lgIdx;
        player.playerName = request.ImportPlayerName;
        player.LahmanPlayerID = request.ImportPlayerID;
        player.bats = request.ImportBatsColor;
        player.throws = request.ImportThrowsColor;
        result.playerID = AddNewPlayerRows(season, player).playerID;

        // Year and stint are those the season loader settled on, not values of the selected lines.
        const ImportedStatsTarget target{
            request.ImportPlayerID, request.teamID, seasons.ImportSeasonYear, seasons.ImportSeasonStint};
        // Both branches must fill this before ImportFieldingStats reads it: the batter's import
        // returns it, the pitcher's writes it through a reference.
        PositionTotals totals;
        if (kind == ImportKind::Batter) {
            totals = ImportBatterStats(season, target, seasons, request.selected, request.ImportBatsColor.value_or(0),
                request.randomExceptions, dice);
        } else {
            const SecondPitcherRow row{result.playerID, request.ImportPlayerName, request.lgIdx,
                request.ImportBatsColor, request.ImportThrowsColor};
            result.secondPitcherID
                = ImportPitcherStats(season, target, seasons, request.selected, row, totals).SecondPitcherID;
        }
        ImportFieldingStats(season, target, totals);

        // Statistics alone are a complete import: they are committed here and the chart is left to
        // the Chart Editor.
        if (!request.generate) {
            transaction.commit();
            result.imported = true;
            result.message = QStringLiteral("Player stats have been imported.") + lf() + lf()
                + QStringLiteral(
                    "Go to the Chart Editor screen and Click Generate Player Chart to generate a chart for ")
                + request.ImportPlayerName;
            return result;
        }
        generateRatings(season, common, kind, result.playerID, request, result.notes);
        generateCells(season, common, kind, result.playerID, request, dice, result.notes);
        // A "B" pitcher has two rows, and each needs a chart and ratings of its own. Notes of both
        // rows gather in one list in the order of these calls.
        if (result.secondPitcherID != 0) {
            generateCells(season, common, kind, result.secondPitcherID, request, dice, result.notes);
            generateRatings(season, common, kind, result.secondPitcherID, request, result.notes);
        }
        // Committing only now means that a failed chart for the reliever row also gives up the
        // first row and its statistics.
        transaction.commit();
        // Set after the commit, so an error raised by the commit itself cannot leave a result that
        // claims success.
        result.imported = true;
        result.message = QStringLiteral("Player Chart has been Generated.") + lf() + lf()
            + QStringLiteral("To make additional changes to generated chart please click on ") + lf()
            + request.ImportPlayerName + QStringLiteral(" from the Choose Player list on the Chart Editor screen.");
        if (!result.notes.isEmpty())
            result.message += lf() + lf() + result.notes.join(lf());
    } catch (const GenerationFailed& failed) {
        // The IDs and notes gathered so far belong to rows that were not committed, so the whole
        // result is reset before the message is set.
        result = {};
        result.message = QStringLiteral("The player was not imported: ") + failed.why;
    } catch (const DbError& error) {
        result = {};
        // An overflow gets its own wording, since choosing fewer seasons can cure it; other
        // database errors show their own text.
        result.message = error.code() == DbErrorCode::Overflow
            ? QStringLiteral("The player was not imported: the selected seasons' totals are too large to be stored.")
            : QStringLiteral("The player was not imported: ") + error.message();
    }
    return result;
}
