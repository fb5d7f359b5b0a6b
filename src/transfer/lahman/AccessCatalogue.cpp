// The Access reader over libmdb: every value arrives as text.
#include "transfer/lahman/AccessCatalogue.h"

#include "platform/db/access/AccessDatabase.h"

AccessCatalogue::AccessCatalogue(const QString& path)
{
    try {
        db_ = std::make_unique<AccessDatabase>(path);
    } catch (const AccessError& error) {
        throw LahmanReadError(QString::fromUtf8(error.what()));
    }
}

AccessCatalogue::~AccessCatalogue() = default;

QStringList AccessCatalogue::tableNames()
{
    return db_->tableNames();
}

QStringList AccessCatalogue::columnNames(const QString& table)
{
    try {
        return db_->columnNames(table);
    } catch (const AccessError& error) {
        throw LahmanReadError(QString::fromUtf8(error.what()));
    }
}

void AccessCatalogue::readRows(
    const QString& table, const std::vector<LahmanColumnRequest>& wanted, const LahmanRowSink& onRow)
{
    std::vector<int> columns;
    for (const auto& request : wanted)
        columns.push_back(request.index);
    std::vector<Value> values(wanted.size());
    try {
        db_->readRows(table, columns, [&](const std::vector<std::optional<QString>>& texts) {
            for (size_t i = 0; i < texts.size(); ++i)
                values[i] = texts[i] ? Value(*texts[i]) : Value();
            onRow(values, {});
        });
    } catch (const AccessError& error) {
        throw LahmanReadError(QString::fromUtf8(error.what()));
    }
}
