// What the batter and pitcher runs share.
#include "charts/generation/ChartRunFrame.h"

#include "charts/generation/EraRates.h"
#include "charts/generation/GenerationThrows.h"
#include "charts/generation/StatisticValues.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBoxes.h"
#include "vocabulary/SeededDice.h"

#include <optional>

namespace {

// The seed of a player's own dice: the run's, mixed with his playerID and teamID (FNV-1a), the
// same in every run and on every machine.
std::uint64_t playerSeedOf(std::uint64_t runSeed, const Recordset& row)
{
    // Unsigned 64-bit arithmetic wraps on overflow, which the mixing relies on. Changing a
    // constant, the order of the fields or the width of a mixed unit would give players other
    // throws for the same run seed.
    std::uint64_t hash = 1469598103934665603ULL ^ runSeed;
    const auto mix = [&](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ULL;
    };
    // A Null playerID mixes in as 0, and a Null teamID adds nothing.
    mix(std::uint64_t(row.field(QStringLiteral("playerID")).orIfNull(0).toInt64()));
    for (const QChar c : row.field(QStringLiteral("teamID")).orIfNull(QString()).toText())
        mix(c.unicode());
    return hash;
}

QString playerLabel(const Recordset& row)
{
    // Both values go into one arg call, so a "%2" inside a name is not taken for a placeholder.
    return QStringLiteral("%1 (%2)").arg(row.field(QStringLiteral("playerName")).toText().trimmed(),
        row.field(QStringLiteral("teamID")).toText().trimmed());
}

void noteZeroAverages(const std::vector<EraRatesRecord>& eras, QStringList& notes)
{
    // An era lacking both averages gets one note instead of two.
    for (const auto& era : eras) {
        const bool walks = era.BBAvg == 0;
        const bool strikeouts = era.SOAvg == 0;
        if (walks && strikeouts)
            notes << QStringLiteral(
                "Year effect %1 has no walk or strikeout average: the walk and strikeout ratings are 40.")
                         .arg(era.EraID);
        else if (walks || strikeouts)
            notes << QStringLiteral("Year effect %1 has no %2 average: the %2 ratings are 40.")
                         .arg(era.EraID)
                         .arg(walks ? QStringLiteral("walk") : QStringLiteral("strikeout"));
    }
}

Recordset selectPlayers(Database& season, const ChartRunInputs& inputs, const ChartRunKind& kind)
{
    const QString table = QString::fromLatin1(kind.playerTable);
    if (!inputs.SinglePlayerMode)
        return season.openTable(table);
    // A single player's row is found by playerID and teamID together, the same pair that seeds his
    // own dice.
    return season.openTable(table,
        {.where = QStringLiteral("playerID = ? AND teamID = ?"),
            .params = {inputs.CurrentPlayerID, inputs.CurrentTeamID}});
}

// The eras of the run: the chosen one, or each league's. False, with the result's status and
// failure set (and the warning shown when there are message boxes), when the run cannot start.
bool loadRunEras(Database& season, Database& common, const ChartRunInputs& inputs, const ChartRunSeams& seams,
    const ChartRunKind& kind, LeagueEraRates& eras, ChartRunResult& result)
{
    if (inputs.SinglePlayerMode) {
        auto era = loadEraRates(common, inputs.SelectedEraID);
        if (!era) {
            result.status = ChartRunStatus::NoEra;
            result.failure = QStringLiteral("There is no year effect %1.").arg(inputs.SelectedEraID);
            return false;
        }
        // The chosen era becomes the sole entry, which runChartGeneration takes with front()
        // without looking at the player's league.
        eras.leagues.push_back(*era);
    } else {
        eras = loadLeagueEraRates(season, common);
        if (eras.leagueRows == 0) {
            result.status = ChartRunStatus::NoLeagues;
            result.failure = QLatin1String(kind.noLeaguesText) + QStringLiteral("Please Contact Tarquel.");
            // The failure text is set before this test, so a caller without message boxes can
            // still report it.
            if (seams.messages) {
                seams.messages->setDialogColors(DialogScheme::Warning);
                seams.messages->msgBox(
                    result.failure, MsgButtons::OKOnly, MsgIcon::Exclamation, QLatin1String(kind.title));
            }
            return false;
        }
        result.notes << eras.notes;
    }
    // The rate is computed once from the season and given to each era alike, in both modes.
    const double hitBatters = yellowXHitBatterRate(season, common);
    for (EraRatesRecord& era : eras.leagues)
        era.YellowXHitBatterRate = hitBatters;
    noteZeroAverages(eras.leagues, result.notes);
    return true;
}

} // namespace

// Loads the eras, then passes each selected row to generatePlayer inside one transaction. A player
// who cannot be charted is noted and the loop goes on; a database error leaves the loop and ends
// the run. In a completed run the selected rows divide into generated, withoutStatistics and the
// entries of withoutChart.
ChartRunResult runChartGeneration(Database& season, Database& common, const ChartRunInputs& inputs,
    const ChartRunSeams& seams, const ChartRunKind& kind, const GeneratePlayer& generatePlayer)
{
    ChartRunResult result;
    QString current;
    try {
        // The eras are loaded before the transaction opens, so a run that cannot start returns
        // with nothing to undo.
        LeagueEraRates eras;
        if (!loadRunEras(season, common, inputs, seams, kind, eras, result))
            return result;

        GenerationThrows throws(seams.dice);
        Transaction transaction(season);
        auto players = selectPlayers(season, inputs, kind);
        result.selected = players.recordCount();
        int done = 0;
        for (; !players.eof(); players.moveNext()) {
            current = playerLabel(players);
            const int lgIdx = int(players.field(QStringLiteral("lgIdx")).orIfNull(0).toInt64());
            // In season mode the slot may be null for a league without an era; the throw below
            // turns that into a note for this player alone.
            const EraRatesRecord* era = inputs.SinglePlayerMode ? &eras.leagues.front() : eras.slotFor(lgIdx);
            QStringList notes;
            // New dice for each row keep a player's throws independent of how many the players
            // before him used. The dice are declared before the throws that draw on them, so they
            // are destroyed after them.
            std::optional<SeededDice> playerDice;
            std::optional<GenerationThrows> playerThrows;
            if (inputs.PlayerSeed) {
                playerDice.emplace(playerSeedOf(*inputs.PlayerSeed, players));
                playerThrows.emplace(*playerDice);
            }
            try {
                if (!era)
                    throw UncomputableStatistics(QStringLiteral("his league (%1) has no year effect").arg(lgIdx));
                if (generatePlayer(players, *era, playerThrows ? *playerThrows : throws, notes)
                    == PlayerOutcome::Generated)
                    ++result.generated;
                else
                    ++result.withoutStatistics;
            } catch (const UncomputableStatistics& error) {
                // Replaces notes already gathered for him, since defaults no longer matter when
                // there is no chart.
                notes = {QStringLiteral("no chart (%1)").arg(QString::fromStdString(error.what()))};
                result.withoutChart << current + QStringLiteral(": ") + notes.front();
            }
            for (const auto& note : notes)
                result.notes << current + QStringLiteral(": ") + note;
            if (seams.progress)
                seams.progress(++done, result.selected);
        }
        // Reached only when the loop ends without a database error. On an error the transaction is
        // left uncommitted and no row is kept.
        transaction.commit();
    } catch (const DbError& error) {
        // The count of generated rows goes back to 0 because none was kept, while the notes
        // gathered so far stay. An empty label means the error came before the first player, so
        // the message stands without a name.
        result.status = ChartRunStatus::Failed;
        result.generated = 0;
        result.failure = current.isEmpty() ? error.message() : current + QStringLiteral(": ") + error.message();
    }
    return result;
}
