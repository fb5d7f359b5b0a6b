// Storing the statistics panel into the player's Lahman rows.
#include "charts/fromstats/StatsStores.h"

#include "charts/fromstats/PanelNumbers.h"
#include "platform/db/Database.h"

#include <QSet>

#include <optional>
#include <utility>

namespace {

// Writes the boxes of a statistics panel into a player's batting, pitching and fielding rows, and
// links his player row to the Lahman ID they end up under. storeStatsPanel first settles that ID
// by looking at which rows exist, then edits or adds the batting and pitching rows, and hands the
// same ID to storeFielding. The helpers that set a batting or pitching line expect a row already
// in edit or add mode and leave update() to the caller. saveStatsAndChart puts the store and a
// chart save inside one outer transaction, so that neither is kept without the other.
const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");
// The order is that of the boxes: entry i names the column of box i and of box i + 10. Reordering
// the names would store counts in the wrong columns.
const char* const BattingColumns[] = {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "HBP", "SH"};
const char* const OtherColumns[] = {"R", "SB", "CS"};
constexpr int OutsPerInning = 3;
constexpr double InningsPerGame = 9;

QString column(const char* name)
{
    return QString::fromLatin1(name);
}

// Rows are matched on ZOLTTeamID, not teamID, so this is the column that decides whether a row
// belongs to the team.
Recordset statisticsRows(Database& season, const char* table, const QString& lahmanID, const QString& teamID)
{
    return season.openTable(QString::fromLatin1(table),
        {.where = QStringLiteral("playerID = ? AND ZOLTTeamID = ?"), .params = {lahmanID, teamID}});
}

// Adds a row under the ID with the five identifying columns.
void addIdentifiedRow(Recordset& rows, const QString& lahmanID, const StatsStoreRequest& request)
{
    rows.addNew();
    rows.setField(QStringLiteral("playerID"), lahmanID);
    rows.setField(QStringLiteral("yearID"), request.yearID);
    rows.setField(QStringLiteral("stint"), request.stint);
    rows.setField(QStringLiteral("teamID"), request.teamID);
    // statisticsRows finds rows by this column, so without it a later store would miss the row and
    // add another.
    rows.setField(QStringLiteral("ZOLTTeamID"), request.teamID);
}

// Edits the first row, or adds one under the ID.
void editOrAdd(Recordset& rows, const QString& lahmanID, const StatsStoreRequest& request)
{
    // An existing row keeps its own year and stint; the request's are used just for an added one.
    // Either way the row is left open, and nothing is stored until the caller's update().
    if (!rows.empty()) {
        rows.moveFirst();
        rows.edit();
        return;
    }
    addIdentifiedRow(rows, lahmanID, request);
}

// The totals are derived here and not read from a box: with "30" in box 1 and "50" in box 11,
// vsLeftH becomes 30, vsRightH 50 and H 80.
void setBatterLine(Recordset& row, const StatsPanelBoxes& boxes)
{
    for (int box = 0; box < 10; ++box) {
        const int left = panelWholeNumber(boxes.stat[size_t(box)]);
        const int right = panelWholeNumber(boxes.stat[size_t(box + 10)]);
        row.setField(QStringLiteral("vsLeft") + column(BattingColumns[box]), left);
        row.setField(QStringLiteral("vsRight") + column(BattingColumns[box]), right);
        row.setField(column(BattingColumns[box]), left + right);
    }
    for (int box = 0; box < 3; ++box)
        row.setField(column(OtherColumns[box]), panelWholeNumber(boxes.stat[size_t(box + 20)]));
    row.setField(QStringLiteral("HitRunRating"), boxes.NbrSeasons.trimmed());
}

void setPitcherBatting(Recordset& row, const StatsPanelBoxes& boxes)
{
    // A pitcher's batting sits in boxes 10..19, because 0..9 hold his pitching; it goes into the
    // total columns without a left and right split.
    for (int box = 0; box < 10; ++box)
        row.setField(column(BattingColumns[box]), panelWholeNumber(boxes.stat[size_t(box + 10)]));
    for (int box = 0; box < 3; ++box)
        row.setField(column(OtherColumns[box]), panelWholeNumber(boxes.stat[size_t(box + 20)]));
}

void setPitchingLine(Recordset& row, const StatsPanelBoxes& boxes)
{
    const auto whole = [&](int box) { return panelWholeNumber(boxes.stat[size_t(box)]); };
    // Converted once, because the outs serve both as IPOuts and as the divisor of the ERA.
    const int outs = inningsOuts(boxes.stat[1]);
    row.setField(QStringLiteral("G"), whole(0));
    row.setField(QStringLiteral("IPOuts"), outs);
    row.setField(QStringLiteral("BFP"), panelNumber(boxes.stat[2]).value_or(0));
    row.setField(QStringLiteral("BB"), whole(3));
    row.setField(QStringLiteral("SO"), whole(4));
    row.setField(QStringLiteral("H"), whole(5));
    row.setField(QStringLiteral("HR"), whole(6));
    row.setField(QStringLiteral("CG"), whole(7));
    // An empty W or L box leaves the column untouched, whereas an entered 0 is stored as 0.
    if (!boxes.stat[8].isEmpty())
        row.setField(QStringLiteral("W"), whole(8));
    if (!boxes.stat[9].isEmpty())
        row.setField(QStringLiteral("L"), whole(9));
    // Without an ER the stored ER and ERA stay.
    if (const std::optional<double> earnedRuns = panelNumber(boxes.ER)) {
        row.setField(QStringLiteral("ER"), panelWholeNumber(boxes.ER));
        // 20 earned runs in 136 outs give 20 * 3 / 136 * 9, about 3.97. The earned runs are a
        // double, so no step is cut to an integer; zero outs give an ERA of 0 instead of a
        // division by zero.
        row.setField(QStringLiteral("ERA"), outs == 0 ? 0.0 : *earnedRuns * OutsPerInning / outs * InningsPerGame);
    }
    row.setField(QStringLiteral("EPC"), boxes.NbrSeasons.trimmed());
}

// Replaces the fielding rows the panel showed by its used slots, under the player's Lahman ID.
// What the panel does not show of a replaced row (its league, passed balls, starts against left-
// and right-handed starters) is kept when a slot holds the same position.
std::vector<qint64> storeFielding(Database& season, const StatsStoreRequest& request, const QString& lahmanID)
{
    std::vector<qint64> added;
    struct Kept {
        Value lgID;
        Value PB;
        std::optional<std::pair<Value, Value>> starts;
    };
    // Keyed by position, as the replacement rows get new rowids and the position is what ties an
    // old row to a slot. Must be filled before the slots are written.
    QHash<QString, Kept> kept;
    for (const qint64 shown : request.shownFieldingRows) {
        // The team is checked along with the rowid, so a rowid that now belongs to another team's
        // row is neither read nor deleted.
        const Recordset old
            = season.openRecordset(QStringLiteral("SELECT * FROM LahmanFielding WHERE _rowid_ = ? AND ZOLTTeamID = ?"),
                {shown, request.teamID});
        if (old.eof())
            continue;
        const QString position = old.field("POS").toText().trimmed();
        // When two replaced rows share a position, the first one's values are kept; the second row
        // is still deleted.
        if (!kept.contains(position)) {
            Kept keep{old.field("lgID"), old.field("PB"), std::nullopt};
            // The two columns are carried over only where the table has both of them.
            if (old.hasField("GSvsL") && old.hasField("GSvsR"))
                keep.starts = std::pair{old.field("GSvsL"), old.field("GSvsR")};
            kept.insert(position, keep);
        }
        season.execute(
            QStringLiteral("DELETE FROM LahmanFielding WHERE _rowid_ = ? AND ZOLTTeamID = ?"), {shown, request.teamID});
    }
    const QStringList entries = fieldingPositionEntries();
    // The condition matches no row: this recordset serves just for adding.
    Recordset rows = season.openTable(QStringLiteral("LahmanFielding"), {.where = QStringLiteral("0 = 1")});
    for (int slot = 0; slot < FieldingSlotCount; ++slot) {
        const int position = request.boxes.position[size_t(slot)];
        // Entry 0 is the "Pos" placeholder, so such a slot adds no row, and its old row is already
        // gone. The upper bound guards the index into entries.
        if (position <= 0 || position >= entries.size())
            continue;
        addIdentifiedRow(rows, lahmanID, request);
        int value = 0;
        for (const char* name : {"G", "PO", "A", "DP", "E"}) {
            // value counts 0 to 4 in step with the names, which must therefore stay in the order
            // G, PO, A, DP, E that fieldingBox expects.
            const QString& text = request.boxes.stat[size_t(fieldingBox(slot, value++))];
            if (std::string_view(name) == "G")
                rows.setField(column(name), panelWholeNumber(text));
            else
                rows.setField(column(name), panelNumber(text).value_or(0));
        }
        rows.setField(QStringLiteral("POS"), entries[position]);
        if (const auto found = kept.constFind(entries[position]); found != kept.constEnd()) {
            rows.setField(QStringLiteral("lgID"), found->lgID);
            rows.setField(QStringLiteral("PB"), found->PB);
            if (found->starts) {
                rows.setField(QStringLiteral("GSvsL"), found->starts->first);
                rows.setField(QStringLiteral("GSvsR"), found->starts->second);
            }
        }
        rows.update();
        // Must be read straight after update(), before another insert changes it. These rowids are
        // what the next store has to replace.
        added.push_back(season.lastInsertRowId());
    }
    return added;
}

} // namespace

// The prefix keeps a batter and a pitcher with the same number apart: playerID 17 gives "B17" or
// "P17".
QString madeUpLahmanID(PlayerKind kind, qint32 playerID)
{
    return (kind == PlayerKind::Batter ? QStringLiteral("B") : QStringLiteral("P")) + QString::number(playerID);
}

int inningsOuts(const QString& innings)
{
    const QString text = innings.trimmed();
    const qsizetype point = text.indexOf(u'.');
    // Only the text before the point counts as whole innings. The digit after it is a number of
    // outs and not a decimal fraction, so "45.2" is 45 * 3 + 2 = 137.
    const int whole = panelWholeNumber(point < 0 ? text : text.left(point));
    int further = 0;
    if (point >= 0 && text.endsWith(u'1'))
        further = 1;
    else if (point >= 0 && text.endsWith(u'2'))
        further = 2;
    return whole * OutsPerInning + further;
}

StatsStoreResult storeStatsPanel(Database& season, const StatsStoreRequest& request)
{
    StatsStoreResult stored;
    stored.LahmanPlayerID = request.LahmanPlayerID;
    Transaction transaction(season);
    Recordset player = season.openTable(playerTable(request.kind),
        {.where = QStringLiteral("playerID = ? AND teamID = ?"), .params = {request.playerID, request.teamID}});
    // The check comes before the first write, so a refusal leaves the statistics rows as they
    // were.
    if (player.recordCount() != 1) {
        stored.result = ActionResult::refusal(playerDatabaseError(request.kind), EditorTitle);
        return stored;
    }
    // Blank IDs cannot tell one player's lines from another's: a player without one has no rows.
    const QString ownID = request.LahmanPlayerID.trimmed().isEmpty() ? QString() : request.LahmanPlayerID;
    const QString madeUp = madeUpLahmanID(request.kind, request.playerID);
    Recordset batting = statisticsRows(season, "LahmanBatting", ownID.isEmpty() ? madeUp : ownID, request.teamID);
    QString lahmanID;
    if (request.kind == PlayerKind::Batter) {
        // His own ID is used only if it already has a batting row for the team; otherwise the
        // made-up one takes over.
        lahmanID = !ownID.isEmpty() && !batting.empty() ? ownID : madeUp;
        // The first query looked under his own ID. It is repeated for the made-up ID because rows
        // may already exist there, and adding without looking would duplicate them.
        if (lahmanID != ownID && !ownID.isEmpty())
            batting = statisticsRows(season, "LahmanBatting", lahmanID, request.teamID);
        editOrAdd(batting, lahmanID, request);
        setBatterLine(batting, request.boxes);
        batting.update();
    } else {
        Recordset pitching = statisticsRows(season, "LahmanPitching", ownID.isEmpty() ? madeUp : ownID, request.teamID);
        // A pitcher with only one of his two rows gets the other under the same ID.
        lahmanID = !ownID.isEmpty() && (!pitching.empty() || !batting.empty()) ? ownID : madeUp;
        // Both recordsets have to move to the made-up ID together, or the two rows would be stored
        // under different IDs.
        if (lahmanID != ownID && !ownID.isEmpty()) {
            pitching = statisticsRows(season, "LahmanPitching", lahmanID, request.teamID);
            batting = statisticsRows(season, "LahmanBatting", lahmanID, request.teamID);
        }
        editOrAdd(pitching, lahmanID, request);
        setPitchingLine(pitching, request.boxes);
        pitching.update();
        editOrAdd(batting, lahmanID, request);
        setPitcherBatting(batting, request.boxes);
        batting.update();
    }
    // Runs after the ID is settled, since the new fielding rows are filed under it.
    const std::vector<qint64> fieldingRows = storeFielding(season, request, lahmanID);
    // Without this link the next load would look under the old ID and not find the rows just
    // stored.
    if (lahmanID != request.LahmanPlayerID) {
        player.moveFirst();
        player.edit();
        player.setField(QStringLiteral("LahmanPlayerID"), lahmanID);
        player.update();
    }
    transaction.commit();
    stored.LahmanPlayerID = lahmanID;
    stored.fieldingRows = fieldingRows;
    return stored;
}

StatsStoreResult saveStatsAndChart(
    Database& season, const StatsStoreRequest& request, const std::function<ActionResult()>& saveChart)
{
    Transaction transaction(season);
    // The store's own transaction nests in this one, so its commit is not final until the outer
    // commit below.
    StatsStoreResult stored = storeStatsPanel(season, request);
    if (!stored.result.ok())
        return stored;
    stored.result = saveChart();
    if (!stored.result.ok()) {
        // The made-up ID and the new rowids vanish with the uncommitted transaction, so the result
        // goes back to the ID the player came with and lists no fielding rows.
        stored.LahmanPlayerID = request.LahmanPlayerID;
        stored.fieldingRows.clear();
        return stored;
    }
    transaction.commit();
    return stored;
}
