// The copy of a Lahman source into staging, shared by the three readers.
#include "transfer/lahman/StagingCopy.h"

#include "platform/db/Database.h"
#include "transfer/lahman/LahmanCatalogue.h"
#include "transfer/lahman/LahmanValues.h"
#include "transfer/lahman/StagingRowWriter.h"

Value stagingValue(StagingKind kind, const Value& source)
{
    if (source.isNull())
        return Value();
    if (kind != StagingKind::Text && source.isNumber())
        return source;
    const QString text = source.toText();
    if (kind == StagingKind::Text)
        return holdsNoValue(text) ? Value() : Value(text);
    return plainNumber(QStringView(text));
}

std::vector<int> stagingColumnSources(const QStringList& sourceColumns, const StagingTable& table)
{
    std::vector<int> sources;
    sources.reserve(table.columns.size());
    for (const auto& column : table.columns)
        sources.push_back(sourceColumnIndex(sourceColumns, column));
    return sources;
}

StagingCopyReport copyIntoStaging(LahmanCatalogue& source, Database& staging)
{
    StagingCopyReport report;
    const QStringList sourceTables = source.tableNames();
    Transaction transaction(staging);
    for (const auto& table : lahmanStagingTables()) {
        const QString sourceTable = sourceTableName(sourceTables, table);
        if (sourceTable.isEmpty()) {
            if (!table.optional)
                report.missingTables.push_back(table.name);
            continue;
        }
        const std::vector<int> sources = stagingColumnSources(source.columnNames(sourceTable), table);
        std::vector<QString> columns{QStringLiteral("ord")};
        std::vector<LahmanColumnRequest> wanted;
        std::vector<StagingKind> kinds;
        for (size_t i = 0; i < table.columns.size(); ++i) {
            const auto& column = table.columns[i];
            if (sources[i] < 0) {
                if (!column.optional)
                    report.missingColumns.emplace_back(table.name, column.name);
                continue;
            }
            if (column.optional)
                report.presentOptionalColumns.push_back(table.name + QLatin1Char('.') + column.name);
            columns.push_back(column.name);
            wanted.push_back({sources[i], column.kind != StagingKind::Text});
            kinds.push_back(column.kind);
        }
        StagingRowWriter writer(staging, table.name, columns);
        std::vector<Value> row(columns.size());
        qint64 ord = 0;
        source.readRows(sourceTable, wanted, [&](const std::vector<Value>& values) {
            row[0] = Value(++ord);
            for (size_t i = 0; i < kinds.size(); ++i)
                row[i + 1] = i < values.size() ? stagingValue(kinds[i], values[i]) : Value();
            writer.append(row);
        });
    }
    transaction.commit();
    return report;
}
