// One player's chart from his statistics panel, and a season's cells regenerated.
#include "charts/fromstats/GenerateFromPanel.h"

#include "charts/fromstats/PanelNumbers.h"
#include "charts/generation/ChartRun.h"
#include "charts/ratings/PlayerRatings.h"
#include "platform/db/Database.h"
#include "platform/sys/WriteFailure.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace {

constexpr double DefaultPAFactor = 0.915;
constexpr double DefaultPitcherOutFactor = 1;
const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");

// A run can stop without giving a reason, and the fixed sentence keeps the refusal from reaching
// the user with no words in it.
ActionResult runFailure(const ChartRunResult& run)
{
    return ActionResult::refusal(
        run.failure.isEmpty() ? QStringLiteral("The chart could not be generated.") : run.failure, EditorTitle);
}

} // namespace

// Blank text and text that is no number both come to 0.915. No range is applied here: "5" comes
// back as 5, so the range has to be checked before this is called.
double generationPAFactor(const QString& text)
{
    return text.trimmed().isEmpty() ? DefaultPAFactor : panelNumber(text).value_or(DefaultPAFactor);
}

// Falls back as the PA factor does, but to 1: "1.05" gives 1.05, while an empty box or "abc" gives
// 1.
double generationPitcherOutFactor(const QString& text)
{
    return text.trimmed().isEmpty() ? DefaultPitcherOutFactor : panelNumber(text).value_or(DefaultPitcherOutFactor);
}

// Works in three steps under one transaction: store the panel, rate the player, build his cells.
// Each early return leaves before the commit, so the transaction takes back whatever the earlier
// steps wrote. A new step that can refuse must therefore also come before the commit.
GenerationOutcome generatePlayerChart(Database& season, Database& common, Dice& dice, const PanelGeneration& generation)
{
    GenerationOutcome outcome;
    // The outcome starts with the ID from the request. The ID the store settled on replaces it
    // after the commit, because a rollback also undoes what the store wrote.
    outcome.LahmanPlayerID = generation.store.LahmanPlayerID;
    const StatsStoreRequest& store = generation.store;
    Transaction transaction(season);
    // The store comes first because the two generators are handed the player's and team's IDs, not
    // the panel's texts, so the typed statistics must already be in the season.
    const StatsStoreResult stored = storeStatsPanel(season, store);
    if (!stored.result.ok()) {
        outcome.result = stored.result;
        return outcome;
    }
    const bool batter = store.kind == PlayerKind::Batter;
    RatingsRun ratings{.SinglePlayerMode = true,
        .CurrentPlayerID = store.playerID,
        .CurrentTeamID = store.teamID,
        .CurrentPlayerType = batter ? QStringLiteral("B") : QStringLiteral("P"),
        .SelectedEraID = generation.SelectedEraID};
    // Problems in the ratings do not stop the chart; they travel on as notes.
    outcome.notes << GeneratePlayerRatings(season, common, ratings).problems;
    // Both factors are filled in whatever the player's kind; the kind decides below which
    // generator runs.
    ChartRunInputs inputs{.SinglePlayerMode = true,
        .CurrentPlayerID = store.playerID,
        .CurrentTeamID = store.teamID,
        .SelectedEraID = generation.SelectedEraID,
        .GenPAFactor = generationPAFactor(generation.paFactor),
        .GenPitcherOutFactor = generationPitcherOutFactor(generation.pitcherOut)};
    const ChartRunSeams seams{dice, nullptr};
    const ChartRunResult run = batter ? GenerateBatterCells(season, common, inputs, seams)
                                      : GeneratePitcherCells(season, common, inputs, seams);
    if (run.status != ChartRunStatus::Done) {
        outcome.result = runFailure(run);
        return outcome;
    }
    // The run passes over a player whose numbers it cannot compute, naming him in its notes: for
    // the one player asked for that is a refusal, and his panel is not stored either.
    if (run.generated == 0) {
        // The general sentence comes first, then each note of the run on a line of its own, so the
        // user sees why this player was passed over.
        outcome.result = ActionResult::refusal(
            (QStringList{QStringLiteral("The chart could not be generated.")} + run.notes).join(u'\n'), EditorTitle);
        return outcome;
    }
    outcome.notes << run.notes;
    // Nothing after this point can refuse, so an outcome holding a refusal always means an
    // uncommitted season.
    transaction.commit();
    outcome.LahmanPlayerID = stored.LahmanPlayerID;
    return outcome;
}

QString generateQuestion(const QString& playerName)
{
    return QStringLiteral("Please confirm.  Do you wish to generate a chart for ") + playerName
        + QStringLiteral("?\nThe existing chart for the player will be overlaid.\n"
                         "Click Yes to generate Player Chart. Otherwise Click No.");
}

QString generatedMessage(const QString& playerName)
{
    return QStringLiteral("Player Chart has been Generated.\n\nTo make additional changes to generated chart please "
                          "click on \n")
        + playerName + QStringLiteral(" from the Choose Player list.");
}

// The negated conditions refuse a missing number together with one out of range. For batters "0"
// and "1" are refused and "0.915" passes; for pitchers "1.05" passes. An empty box is refused too,
// unlike in generationPAFactor, which puts the default in its place.
ActionResult checkRegenerationFactor(PlayerKind kind, const QString& factor)
{
    const std::optional<double> value = panelNumber(factor);
    if (kind == PlayerKind::Batter) {
        if (!(value && *value > 0 && *value < 1))
            return ActionResult::refusal(QStringLiteral("Invalid PA Percentage to Generate Batter Cells."),
                regenerateTitle(kind), QStringLiteral("txtPAFactor"));
    } else if (!(value && *value > 0)) {
        return ActionResult::refusal(QStringLiteral("Invalid Percentage to Generate Pitcher Cells."),
            regenerateTitle(kind), QStringLiteral("txtPitcherOut"));
    }
    return ActionResult::success();
}

QString regenerateTitle(PlayerKind kind)
{
    return kind == PlayerKind::Batter ? QStringLiteral("Regenerate Batter Cells")
                                      : QStringLiteral("Regenerate Pitcher Cells");
}

QString regenerateQuestion(PlayerKind kind, const QString& seasonName)
{
    const QString cells = kind == PlayerKind::Batter ? QStringLiteral("batter") : QStringLiteral("pitcher");
    // The season's name is joined on rather than passed through arg, so a percent sign in it is
    // not taken for a place marker.
    return QStringLiteral("Please confirm. Do you want to regenerate %1 cells for Season: ").arg(cells) + seasonName
        + QStringLiteral("?\nClick Yes to regenerate %1 cells, otherwise Click No.").arg(cells);
}

QString regenerateProgressText(PlayerKind kind)
{
    return kind == PlayerKind::Batter ? QStringLiteral("Generating Batter Cells ... Please Wait")
                                      : QStringLiteral("Generating Pitcher Cells ... Please Wait");
}

QString withoutChartMessage(PlayerKind kind, const QStringList& withoutChart)
{
    const QString cells = kind == PlayerKind::Batter ? QStringLiteral("batter") : QStringLiteral("pitcher");
    return QStringLiteral("The %1 cells of these players could not be generated and were left as they were:\n")
               .arg(cells)
        + withoutChart.join(u'\n');
}

QString unwrittenLogMessage(const QString& logPath, const QString& why)
{
    // Both texts go into one arg call, which fills the markers in a single pass; a "%2" inside the
    // path would be replaced if the calls were chained.
    return QStringLiteral("The regeneration is done, but its line could not be written to the log file %1 (%2).")
        .arg(QDir::toNativeSeparators(logPath), why);
}

// Opening the log creates a missing file but not a missing folder, so without DATA08 the run ends
// with unwrittenLog set.
QString regenerationLogPath(const Regeneration& run)
{
    return run.dataPath + QStringLiteral("/DATA08/")
        + (run.kind == PlayerKind::Batter ? QStringLiteral("GenBatterCellsLog.txt")
                                          : QStringLiteral("GenPitcherCellsLog.txt"));
}

// The factor is logged as typed, not as the number read from it.
QString regenerationLogLine(const Regeneration& run)
{
    QString line = run.today.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(", ") + run.seasonName
        + QStringLiteral(", ") + run.factor;
    // The pitchers' ratings-only run makes no cells: its line says what it did.
    if (run.kind == PlayerKind::Pitcher && run.ratingsOnly)
        line += QStringLiteral(", ratings only");
    return line;
}

// Checks the factor, runs the cells and then the ratings in one transaction, commits, and writes
// the log line last. The result stays a success when just the log fails; callers must look at
// unwrittenLog as well.
GenerationOutcome regenerateSeason(Database& season, Database& common, Dice& dice, const Regeneration& run,
    const std::function<void(int, int)>& progress)
{
    GenerationOutcome outcome;
    // This check must precede the dereference of panelNumber below, which relies on the text being
    // a number.
    if (ActionResult checked = checkRegenerationFactor(run.kind, run.factor); !checked.ok()) {
        outcome.result = checked;
        return outcome;
    }
    Transaction transaction(season);
    const double factor = *panelNumber(run.factor);
    if (!run.ratingsOnly) {
        // The factor of the other kind keeps the default that ChartRunInputs gives it.
        ChartRunInputs inputs;
        if (run.kind == PlayerKind::Batter)
            inputs.GenPAFactor = factor;
        else
            inputs.GenPitcherOutFactor = factor;
        const ChartRunSeams seams{dice, nullptr, progress};
        const ChartRunResult cells = run.kind == PlayerKind::Batter
            ? GenerateBatterCells(season, common, inputs, seams)
            : GeneratePitcherCells(season, common, inputs, seams);
        if (cells.status != ChartRunStatus::Done) {
            outcome.result = runFailure(cells);
            return outcome;
        }
        outcome.notes << cells.notes;
        // Players without new cells do not fail a season's run, whereas generatePlayerChart
        // refuses when its one player gets none.
        outcome.withoutChart = cells.withoutChart;
    }
    // Batters' runs end with the ratings in either mode; a pitchers' run makes them just when it
    // was asked for ratings only.
    if (run.kind == PlayerKind::Batter || run.ratingsOnly) {
        const RatingsReport ratings = GeneratePlayerRatings(season, common);
        // Returning here also drops the batter cells made above, since they are not yet committed.
        if (ratings.noLeagues) {
            outcome.result = ActionResult::refusal(
                QStringLiteral("Player Ratings Not Generated - there are no Leagues. Please Contact Tarquel."),
                QStringLiteral("Generate Player Ratings"));
            return outcome;
        }
        outcome.notes << ratings.problems;
    }
    // The commit comes before the log is touched, so a log that cannot be written does not cost
    // the regenerated season.
    transaction.commit();
    QFile log(regenerationLogPath(run));
    const QByteArray line = (regenerationLogLine(run) + QStringLiteral("\r\n")).toLocal8Bit();
    // Cleared so that an error number left by some earlier call is not reported as the reason the
    // open failed.
    errno = 0;
    // Unbuffered, a full disk refuses the line at the write, with no copy kept to write at the close.
    bool written = log.open(QIODevice::Append | QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (written) {
        // A successful open may still leave errno set, so it is cleared again before the write.
        errno = 0;
        // A line written in part counts as unwritten, as does the -1 of a failed write.
        written = log.write(line) == line.size();
    }
    if (!written) {
        outcome.unwrittenLogWhy = writeFailureReason(log, errno);
        outcome.unwrittenLog = regenerationLogPath(run);
    }
    return outcome;
}
