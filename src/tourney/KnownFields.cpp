// Writing rows into a table's stored layout.
#include "tourney/KnownFields.h"

#include "platform/db/Database.h"

#include <QStringList>

// Columns, marks and values grow in the same pass, so the nth mark stands for the nth value. With
// fields A, B and C and no stored B, the statement takes (A,C) VALUES (?,?) and two values.
void insertKnownFields(Database& db, const TableDef& stored, const std::vector<std::pair<QString, Value>>& values)
{
    QStringList columns;
    QStringList marks;
    Params params;
    for (const auto& [field, value] : values) {
        if (!stored.hasField(field))
            continue;
        columns << quoteIdentifier(field);
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(quoteIdentifier(stored.name), columns.join(u','), marks.join(u',')),
        params);
}

// Copied expressions enter the SQL text unbound and set values follow as marks, with column and
// expression added in pairs to keep both lists aligned.
int copyKnownFields(Database& db, const TableDef& stored, const std::vector<std::pair<QString, QString>>& copied,
    const std::vector<std::pair<QString, Value>>& set, const QString& source, const Params& params)
{
    QStringList columns;
    QStringList expressions;
    Params values;
    for (const auto& [field, expression] : copied) {
        if (!stored.hasField(field))
            continue;
        columns << quoteIdentifier(field);
        expressions << expression;
    }
    for (const auto& [field, value] : set) {
        if (!stored.hasField(field))
            continue;
        columns << quoteIdentifier(field);
        expressions << QStringLiteral("?");
        values.push_back(value);
    }
    // Marks bind by position, and those of the set fields stand in the SELECT list ahead of any in
    // the source, so their values go first. A mark inside a copied expression would shift them
    // all.
    values.insert(values.end(), params.begin(), params.end());
    return db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 %4")
                          .arg(quoteIdentifier(stored.name), columns.join(u','), expressions.join(u','), source),
        values);
}
