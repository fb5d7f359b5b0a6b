// The chart loaders: one query per table, rows in stored order, each field converted as read.
#include "game/data/ChartLoaders.h"

#include "platform/db/Database.h"
#include "state/gamedata/CommonCharts.h"

#include "platform/db/DbError.h"

#include <limits>

namespace {

// Rows in the order they were stored (the tables carry an order counter for it).
QString chartQuery(const char* table)
{
    // A table name cannot be bound as a parameter, so it is put into the text itself; the callers
    // pass literals. Without the ORDER BY the database would promise no row order, and the charts'
    // row numbers depend on it.
    return QStringLiteral("SELECT * FROM %1 ORDER BY ChartRowID").arg(QLatin1String(table));
}

// The row count as the original took it, a Byte: a table of more rows fails here.
int countRows(const Recordset& rs)
{
    // 255 rows pass and 256 raise Overflow, before any row has been read into a chart.
    if (rs.recordCount() > std::numeric_limits<quint8>::max())
        throw DbError(DbErrorCode::Overflow, QStringLiteral("Overflow"));
    return rs.recordCount();
}

// Charts count their rows from 1, so size() is itself the last usable row number: with a size of
// 20, row 20 is accepted and row 21 raises.
template <typename Chart> void checkRoom(const Chart& chart, int row, const char* table)
{
    if (row > chart.size())
        throw DbError(DbErrorCode::General,
            QStringLiteral("%1 holds more than %2 rows").arg(QLatin1String(table)).arg(chart.size()));
}

// The 30 cells of the current row, each text followed by its colour.
template <typename Record> void readCells(const Recordset& rs, Record& record)
{
    // The column numbers run 9 ahead of the cell numbers: cell 1 comes from Roll10 and
    // Roll10Color, cell 30 from Roll39 and Roll39Color.
    for (int k = 1; k <= 30; ++k) {
        record.Roll[k] = rs[QStringLiteral("Roll%1").arg(k + 9)].toRequiredText();
        record.RollColor[k] = rs[QStringLiteral("Roll%1Color").arg(k + 9)].toLong();
    }
}

// Opens the table and calls readRow(row number, recordset) for each row in order.
template <typename Chart, typename ReadRow>
void loadRows(Database& common, const char* table, const QString& sql, Chart& chart, ReadRow readRow)
{
    // The rows come from sql alone; table serves only to name the chart in checkRoom's message, so
    // the two must be kept in step by the caller.
    auto rs = common.openRecordset(sql);
    const int count = countRows(rs);
    for (int row = 1; row <= count; ++row) {
        // This must come before chart[row] is formed, so that an extra row is refused without
        // touching memory past the chart.
        checkRoom(chart, row, table);
        readRow(chart[row], rs);
        rs.moveNext();
    }
}

} // namespace

void LoadMgrDecChart(Database& common, CommonCharts& charts)
{
    // The lambda fills the chart's own record, not a copy. When a field raises halfway through a
    // row, the fields before it already hold the new values and those after it the old ones.
    loadRows(common, "ZOLTMgrDecChart", chartQuery("ZOLTMgrDecChart"), charts.MgrDecChart,
        [](MgrDecChartRecord& record, const Recordset& rs) {
            record.RunRating = rs["RunRating"].toRequiredText();
            readCells(rs, record);
            record.SuccessChance = rs["SuccessChance"].toDouble();
        });
}

void LoadBuntChart(Database& common, CommonCharts& charts)
{
    loadRows(common, "ZOLTBuntChart", chartQuery("ZOLTBuntChart"), charts.BuntChart,
        [](BuntChartRecord& record, const Recordset& rs) {
            record.BuntType = rs["BuntType"].toRequiredText();
            record.BuntRating = rs["BuntRating"].toRequiredText();
            readCells(rs, record);
            record.SuccessChance = rs["SuccessChance"].toDouble();
        });
}

void LoadStolenBaseChart(Database& common, CommonCharts& charts)
{
    loadRows(common, "ZOLTStolenBaseChart", chartQuery("ZOLTStolenBaseChart"), charts.StolenBaseChart,
        [](StolenBaseChartRecord& record, const Recordset& rs) {
            record.SBType = rs["SBType"].toRequiredText();
            record.RunRating = rs["RunRating"].toRequiredText();
            readCells(rs, record);
            record.SuccessChance = rs["SuccessChance"].toDouble();
        });
}

void LoadErrorRatingChart(Database& common, CommonCharts& charts)
{
    // This table is sorted by its rating text instead of ChartRowID, so a row's number in the
    // chart follows from its letter.
    loadRows(common, "ZOLTErrorRating",
        QStringLiteral("SELECT * FROM ZOLTErrorRating ORDER BY ZOLTErrorRating.ErrorRating ASC"),
        charts.ErrorRatingChart, [](ErrorRatingChartRecord& record, const Recordset& rs) {
            record.ErrorRating = rs["ErrorRating"].toRequiredText();
            // Only five cells here, and their columns are numbered like the cells, from Roll1 to
            // Roll5, so readCells with its offset of 9 does not fit.
            for (int k = 1; k <= 5; ++k) {
                record.Roll[k] = rs[QStringLiteral("Roll%1").arg(k)].toRequiredText();
                record.RollColor[k] = rs[QStringLiteral("Roll%1Color").arg(k)].toLong();
            }
        });
}

void LoadFieldingChart(Database& common, CommonCharts& charts)
{
    loadRows(common, "ZOLTFieldingDetermination", chartQuery("ZOLTFieldingDetermination"), charts.FieldingChart,
        [](FieldingChartRecord& record, const Recordset& rs) {
            record.FieldingPlay = rs["FieldingPlay"].toRequiredText();
            // The same column offset as in readCells, but only the texts are read: this chart's
            // record is given no colours.
            for (int k = 1; k <= 30; ++k)
                record.Roll[k] = rs[QStringLiteral("Roll%1").arg(k + 9)].toRequiredText();
        });
}

void LoadYellowXChartInjuries(Database& common, CommonCharts& charts)
{
    loadRows(common, "ZOLTYellowXChartInjuries", chartQuery("ZOLTYellowXChartInjuries"), charts.YellowXInjuriesChart,
        [](YellowXInjuriesChartRecord& record, const Recordset& rs) {
            record.YellowXRow = rs["YellowXRow"].toRequiredText();
            readCells(rs, record);
        });
}

void LoadYellowXChartBasic(Database& common, CommonCharts& charts)
{
    auto rs = common.openRecordset(chartQuery("ZOLTYellowXChartBasic"));
    // Called for its check alone: a table of more than 255 rows raises here too, although only one
    // row is used.
    countRows(rs);
    // The reads below need a current row, which an empty table does not give.
    if (rs.empty())
        throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("ZOLTYellowXChartBasic has no row"));
    // The recordset is never moved on, so all 30 cells come from the first row by ChartRowID. They
    // go straight into the charts, as there is no row record.
    for (int k = 1; k <= 30; ++k) {
        charts.YellowXRoll[k] = rs[QStringLiteral("Roll%1").arg(k + 9)].toRequiredText();
        charts.YellowXRollColor[k] = rs[QStringLiteral("Roll%1Color").arg(k + 9)].toLong();
    }
}

void LoadPlayCharts(Database& common, CommonCharts& charts, bool yellowXInjuries)
{
    LoadMgrDecChart(common, charts);
    LoadBuntChart(common, charts);
    LoadStolenBaseChart(common, charts);
    LoadErrorRatingChart(common, charts);
    LoadFieldingChart(common, charts);
    // Only the chart named by the rules is filled; the other one keeps whatever it held. An error
    // in any loader ends the sequence, with the charts before it already replaced.
    if (yellowXInjuries)
        LoadYellowXChartInjuries(common, charts);
    else
        LoadYellowXChartBasic(common, charts);
}
