// The chart loaders: one query per table, rows in stored order, each field converted as read.
#include "game/data/ChartLoaders.h"

#include "game/data/FieldReading.h"
#include "program/Program.h"

#include "platform/db/DbError.h"

#include <limits>

namespace {

// Rows in the order they were stored (the tables carry an order counter for it).
QString chartQuery(const char* table)
{
    return QStringLiteral("SELECT * FROM %1 ORDER BY ChartRowID").arg(QLatin1String(table));
}

// The row count as the original took it, a Byte: a table of more rows fails here.
int countRows(const Recordset& rs)
{
    if (rs.recordCount() > std::numeric_limits<quint8>::max())
        throw DbError(DbErrorCode::Overflow, QStringLiteral("Overflow"));
    return rs.recordCount();
}

template <typename Chart> void checkRoom(const Chart& chart, int row, const char* table)
{
    if (row > chart.size())
        throw DbError(DbErrorCode::General,
            QStringLiteral("%1 holds more than %2 rows").arg(QLatin1String(table)).arg(chart.size()));
}

// The 30 cells of the current row, each text followed by its colour.
template <typename Record> void readCells(const Recordset& rs, Record& record)
{
    for (int k = 1; k <= 30; ++k) {
        record.Roll[k] = rs[QStringLiteral("Roll%1").arg(k + 9)].toRequiredText();
        record.RollColor[k] = rs[QStringLiteral("Roll%1Color").arg(k + 9)].toLong();
    }
}

// Opens the table and calls readRow(row number, recordset) for each row in order.
template <typename Chart, typename ReadRow>
void loadRows(Program& program, const char* table, const QString& sql, Chart& chart, ReadRow readRow)
{
    auto rs = program.CommonDb->openRecordset(sql);
    const int count = countRows(rs);
    for (int row = 1; row <= count; ++row) {
        checkRoom(chart, row, table);
        readRow(chart[row], rs);
        rs.moveNext();
    }
}

} // namespace

void LoadMgrDecChart(Program& program)
{
    loadRows(program, "ZOLTMgrDecChart", chartQuery("ZOLTMgrDecChart"), program.gameData.MgrDecChart,
        [](MgrDecChartRecord& record, const Recordset& rs) {
            record.RunRating = rs["RunRating"].toRequiredText();
            readCells(rs, record);
            record.SuccessChance = rs["SuccessChance"].toDouble();
        });
}

void LoadBuntChart(Program& program)
{
    loadRows(program, "ZOLTBuntChart", chartQuery("ZOLTBuntChart"), program.gameData.BuntChart,
        [](BuntChartRecord& record, const Recordset& rs) {
            record.BuntType = rs["BuntType"].toRequiredText();
            record.BuntRating = rs["BuntRating"].toRequiredText();
            readCells(rs, record);
            record.SuccessChance = rs["SuccessChance"].toDouble();
        });
}

void LoadStolenBaseChart(Program& program)
{
    loadRows(program, "ZOLTStolenBaseChart", chartQuery("ZOLTStolenBaseChart"), program.gameData.StolenBaseChart,
        [](StolenBaseChartRecord& record, const Recordset& rs) {
            record.SBType = rs["SBType"].toRequiredText();
            record.RunRating = rs["RunRating"].toRequiredText();
            readCells(rs, record);
            record.SuccessChance = rs["SuccessChance"].toDouble();
        });
}

void LoadErrorRatingChart(Program& program)
{
    loadRows(program, "ZOLTErrorRating",
        QStringLiteral("SELECT * FROM ZOLTErrorRating ORDER BY ZOLTErrorRating.ErrorRating ASC"),
        program.gameData.ErrorRatingChart, [](ErrorRatingChartRecord& record, const Recordset& rs) {
            record.ErrorRating = rs["ErrorRating"].toRequiredText();
            for (int k = 1; k <= 5; ++k) {
                record.Roll[k] = rs[QStringLiteral("Roll%1").arg(k)].toRequiredText();
                record.RollColor[k] = rs[QStringLiteral("Roll%1Color").arg(k)].toLong();
            }
        });
}

void LoadFieldingChart(Program& program)
{
    loadRows(program, "ZOLTFieldingDetermination", chartQuery("ZOLTFieldingDetermination"),
        program.gameData.FieldingChart, [](FieldingChartRecord& record, const Recordset& rs) {
            record.FieldingPlay = rs["FieldingPlay"].toRequiredText();
            for (int k = 1; k <= 30; ++k)
                record.Roll[k] = rs[QStringLiteral("Roll%1").arg(k + 9)].toRequiredText();
        });
}

void LoadYellowXChartInjuries(Program& program)
{
    loadRows(program, "ZOLTYellowXChartInjuries", chartQuery("ZOLTYellowXChartInjuries"),
        program.gameData.YellowXInjuriesChart, [](YellowXInjuriesChartRecord& record, const Recordset& rs) {
            record.YellowXRow = rs["YellowXRow"].toRequiredText();
            readCells(rs, record);
        });
}

void LoadYellowXChartBasic(Program& program)
{
    auto rs = program.CommonDb->openRecordset(chartQuery("ZOLTYellowXChartBasic"));
    countRows(rs);
    if (rs.empty())
        throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("ZOLTYellowXChartBasic has no row"));
    auto& data = program.gameData;
    for (int k = 1; k <= 30; ++k) {
        data.YellowXRoll[k] = rs[QStringLiteral("Roll%1").arg(k + 9)].toRequiredText();
        data.YellowXRollColor[k] = rs[QStringLiteral("Roll%1Color").arg(k + 9)].toLong();
    }
}
