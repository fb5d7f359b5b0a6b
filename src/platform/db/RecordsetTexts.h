// The statements a recordset runs on its base table, built once for its columns and kept with
// them: the SELECT of one row by its rowid, and the UPDATE and INSERT of each set of fields.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QueryColumns;

class RecordsetTexts {
public:
    // "SELECT <every column's field> FROM <table> WHERE _rowid_ = ?".
    const QString& selectRow(const QueryColumns& columns, const QString& table);
    // "UPDATE <table> SET <field> = ?, ... WHERE _rowid_ = ?" for the columns marked in `fields`.
    const QString& updateRow(const QueryColumns& columns, const QString& table, const std::vector<bool>& fields);
    // "INSERT INTO <table> (<field>, ...) VALUES (?, ...)" for the columns marked in `fields`.
    const QString& insertRow(const QueryColumns& columns, const QString& table, const std::vector<bool>& fields);

private:
    using Kept = std::vector<std::pair<std::vector<bool>, QString>>;
    void forTable(const QString& table);
    static const QString& find(Kept& kept, const std::vector<bool>& fields,
        QString (*build)(const QString&, const QStringList&), const QueryColumns& columns, const QString& table);

    QString table_; // the texts are this table's
    QString select_;
    Kept updates_;
    Kept inserts_;
};
