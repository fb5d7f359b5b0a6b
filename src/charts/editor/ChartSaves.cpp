// Storing what the chart editor shows for one player into his row of the season.
#include "charts/editor/ChartSaves.h"

#include "charts/editor/ChartRecount.h"
#include "charts/generation/BatterChartStore.h"
#include "charts/generation/PitcherChartStore.h"
#include "data/ExactlyOne.h"
#include "league/seasons/PlayerRef.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/PitcherRecord.h"
#include "vocabulary/ChartColours.h"
#include "vocabulary/ChartNumbers.h"

namespace {

// Writes one player's edited charts and ratings to his database row in a single transaction. Both
// saves first check the player number and position slots, then fill a work record with the
// ratings, the copied cells and the chances recounted from them. Inside inTransaction they fetch
// the row, pass the work record to the chart store and then set the remaining fields on the same
// row. The pitcher's save also reads stored values before it writes, to carry over what the edit
// leaves out.
const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");
// The pitching chart's chances are shares of the 210 throws its own cells can take.
constexpr double PitchingChartThrows = 210.0;
constexpr int FixedPitchingCells = 6; // chart numbers 10 to 15
constexpr int YellowXNumber = 38;

// The divisor is a double, so the division keeps its fraction: 54 of 216 gives 0.25.
double share(int count, double of = ChartWeightTotal)
{
    return count / of;
}

std::optional<Recordset> playerRow(Database& db, PlayerKind kind, qint32 playerID, const QString& teamID)
{
    // Player number and team must both match. Anything but one matching row gives an empty result,
    // which the saves turn into a refusal.
    return exactlyOneRow(
        db, playerTable(kind), {.where = QStringLiteral("playerID = ? AND teamID = ?"), .params = {playerID, teamID}});
}

// The number of slots comes from the array type. Field names count from 1, so element 0 fills
// Pos1, Pos1Rating and Pos1ErrorRating.
template <size_t Slots> void setSlots(Recordset& row, const std::array<PositionSlot, Slots>& entries)
{
    for (size_t at = 0; at < Slots; ++at) {
        const StoredSlot stored = storedSlot(entries[at]);
        const QString name = QStringLiteral("Pos%1").arg(at + 1);
        row.setField(name, stored.position);
        row.setField(name + QStringLiteral("Rating"), stored.rating);
        row.setField(name + QStringLiteral("ErrorRating"), stored.errorLetter);
    }
}

// The left counts fill the vsL fields and the right counts the vsR fields. Walks and hit batters
// are counted apart but share one chance, so they are added first.
void setBatterChances(BatterRecord& work, const BattingChartCounts& left, const BattingChartCounts& right)
{
    work.vsLSinglesChance = share(left.singles);
    work.vsLDoublesChance = share(left.doubles);
    work.vsLTriplesChance = share(left.triples);
    work.vsLHRChance = share(left.homeRuns);
    work.vsLSOChance = share(left.strikeouts);
    work.vsLBBorHBPChance = share(left.walks + left.hitByPitch);
    work.vsRSinglesChance = share(right.singles);
    work.vsRDoublesChance = share(right.doubles);
    work.vsRTriplesChance = share(right.triples);
    work.vsRHRChance = share(right.homeRuns);
    work.vsRSOChance = share(right.strikeouts);
    work.vsRBBorHBPChance = share(right.walks + right.hitByPitch);
}

// The two charts have different divisors: a weight of 21 is 21 / 210 = 0.1 on the pitching chart,
// while the batting chart divides by the full chart weight. Mixing them up would shift every
// chance of that chart.
void setPitcherChances(PitcherRecord& work, const PitchingChartCounts& pitching, const BattingChartCounts& batting)
{
    work.SOChance = share(pitching.strikeouts, PitchingChartThrows);
    work.OutChance = share(pitching.outs, PitchingChartThrows);
    work.BBorHBPChance = share(pitching.walksAndHitBatters, PitchingChartThrows);
    work.HRReduceChance = share(pitching.homeRunsMinus, PitchingChartThrows);
    work.HRIncreaseChance = share(pitching.homeRunsPlus, PitchingChartThrows);
    work.AllowHitChance = share(pitching.singles, PitchingChartThrows);
    work.BatSinglesChance = share(batting.singles);
    work.BatDoublesChance = share(batting.doubles);
    work.BatTriplesChance = share(batting.triples);
    work.BatHRChance = share(batting.homeRuns);
    work.BatBBorHBPChance = share(batting.walks + batting.hitByPitch);
    work.BatSOChance = share(batting.strikeouts);
}

// Runs the writes of one save in a transaction: rolled back when the row is not there exactly
// once or a write raises DbError, which goes on to the caller.
template <typename Writes> ActionResult inTransaction(Database& db, PlayerKind kind, Writes writes)
{
    Transaction transaction(db);
    // A false result leaves before the commit, so the caller gets a refusal and the row keeps its
    // old content.
    if (!writes())
        return ActionResult::refusal(playerDatabaseError(kind), EditorTitle);
    transaction.commit();
    return ActionResult::success();
}

} // namespace

QString noPlayerSaveMessage(const QString& playerName)
{
    return QStringLiteral("An error occured saving the chart. Please click on ") + playerName
        + QStringLiteral(" from the Choose Player list and then retry saving your changes.");
}

ActionResult SaveBatterChart(Database& db, const BatterChartEdit& edit)
{
    // Number 0 stands for no player and is turned away before the database is touched.
    if (edit.playerID == 0)
        return ActionResult::refusal(noPlayerSaveMessage(edit.playerName), EditorTitle);
    // Checked before the transaction starts, and the check's own refusal goes back to the caller
    // unchanged.
    if (ActionResult checked = checkPositionSlots(edit.positions); !checked.ok())
        return checked;
    BatterRecord work;
    // Ratings pass through 8 bits here, so a value outside 0 to 255 would not arrive unchanged.
    work.BBRating = quint8(edit.BBRating);
    work.SORating = quint8(edit.SORating);
    copyChartRow(edit.vsLeft, work.vsLCell.edit(), work.vsLColor);
    copyChartRow(edit.vsRight, work.vsRCell.edit(), work.vsRColor);
    // The chances are counted from the same rows that were just copied, so stored cells and stored
    // chances agree after a save.
    setBatterChances(work, countBatterChart(edit.vsLeft), countBatterChart(edit.vsRight));
    return inTransaction(db, PlayerKind::Batter, [&] {
        auto row = playerRow(db, PlayerKind::Batter, edit.playerID, edit.teamID);
        if (!row)
            return false;
        // The store writes the chart part; the fields below come straight from the edit. Both
        // steps lie in one transaction, so an error in the second also takes back the first.
        storeBatterChart(*row, work);
        row->edit();
        setSlots(*row, edit.positions);
        // A missing bunt rating leaves the stored one in place, whereas a missing run rating is
        // written as 0.
        if (edit.buntRating)
            row->setField(QStringLiteral("BuntRating"), *edit.buntRating);
        row->setField(QStringLiteral("runRating"), edit.runRating.value_or(0));
        row->setField(QStringLiteral("CatcherIRating"), edit.catcherIRating);
        row->setField(QStringLiteral("CatcherORating"), edit.catcherORating);
        row->update();
        return true;
    });
}

ActionResult SavePitcherChart(Database& db, const PitcherChartEdit& edit)
{
    if (edit.playerID == 0)
        return ActionResult::refusal(noPlayerSaveMessage(edit.playerName), EditorTitle);
    if (ActionResult checked = checkPositionSlots(edit.positions); !checked.ok())
        return checked;
    PitcherRecord work;
    work.BBRating = quint8(edit.BBRating);
    work.SORating = quint8(edit.SORating);
    work.tiredRating = quint8(edit.tiredRating);
    work.secondWindRating = quint8(edit.secondWindRating);
    copyChartRow(edit.pitching, work.PitchCell.edit(), work.PitchColor);
    copyChartRow(edit.batting, work.BatCell.edit(), work.BatColor);
    setPitcherChances(work, countPitchingChart(edit.pitching), countPitcherBattingChart(edit.batting));
    return inTransaction(db, PlayerKind::Pitcher, [&] {
        auto row = playerRow(db, PlayerKind::Pitcher, edit.playerID, edit.teamID);
        if (!row)
            return false;
        // What the editor does not change is written back as stored.
        work.RunnerAdvanceChance = row->field(QStringLiteral("RunnerAdvanceChance")).toDouble();
        // The rest of the work record comes from the edit, so without these two reads the store
        // would be handed default values for them.
        work.GreenKChance = row->field(QStringLiteral("GreenKChance")).toDouble();
        // A pitching cell shown without a colour keeps what is stored; the fixed cells (10 to
        // 15 and 38) are the store's.
        std::vector<std::pair<QString, Value>> keptCells;
        // Starts at 6 + 10 = 16, the first number after the fixed cells, which is element 6 of the
        // row. Code and colour are remembered as a pair, so a kept cell does not end up with a new
        // code in an old colour.
        for (int number = FixedPitchingCells + FirstChartNumber; number <= LastChartNumber; ++number) {
            if (number == YellowXNumber || edit.pitching[size_t(number - FirstChartNumber)].colour != 0)
                continue;
            const QString cell = QStringLiteral("pitch%1").arg(number);
            const QString colour = cell + QStringLiteral("Color");
            keptCells.emplace_back(cell, row->field(cell));
            keptCells.emplace_back(colour, row->field(colour));
        }
        // Has to follow the reads above: they need the row as it was before the new chart goes in.
        storePitcherChart(*row, work);
        row->edit();
        // Put back after the store has run, so that for cells without a colour the earlier content
        // wins over what the editor showed.
        for (const auto& [name, value] : keptCells)
            row->setField(name, value);
        setSlots(*row, edit.positions);
        row->setField(QStringLiteral("pitcherType"), edit.reliever ? QStringLiteral("R") : QStringLiteral("S"));
        // Unlike a batter's, a pitcher's bunt rating is written on every save, as one of two
        // letters.
        row->setField(QStringLiteral("BuntRating"), edit.buntRatingA ? QStringLiteral("A") : QStringLiteral("B"));
        row->setField(QStringLiteral("runRating"), edit.runRating.value_or(0));
        row->update();
        return true;
    });
}
