// The upgrade step and chains of steps.
#include "data/UpgradeStep.h"

#include "platform/db/Database.h"

#include <algorithm>
#include <utility>

bool CountTest::passes(int count) const
{
    switch (kind) {
    case Kind::EqualTo:
    case Kind::OneOf:
        return std::find(numbers.begin(), numbers.end(), count) != numbers.end();
    case Kind::LessThan:
        return count < numbers.front();
    case Kind::AtMost:
        return count <= numbers.front();
    case Kind::NotEqualTo:
        return count != numbers.front();
    }
    return false;
}

FieldDef appendedField(const QString& name, FieldType type, int size)
{
    return {name, type, size, type == FieldType::Boolean ? Value(false) : Value()};
}

void appendStepFields(Database& db, const QString& table, const std::vector<FieldDef>& fields)
{
    const TableDef def = db.tableDef(table);
    for (const auto& field : fields)
        if (!def.hasField(field.name))
            db.appendField(table, field);
}

bool runUpgradeStep(Database& db, const QString& table, int count, const UpgradeStep& step)
{
    if (!step.test.passes(count))
        return false;
    // The fields and their values go in together: a step cut short leaves the table as it was,
    // so that the next start finds the same count and runs the step again.
    Transaction transaction(db);
    const TableDef before = db.tableDef(table);
    appendStepFields(db, table, step.fields);
    if (!step.setValues) {
        transaction.commit();
        return true;
    }
    auto rows = db.openTable(table);
    rows.moveFirst();
    // A field of the step that the table had before keeps what is stored in it.
    std::vector<std::pair<QString, Value>> kept;
    for (const auto& field : step.fields)
        if (before.hasField(field.name))
            kept.emplace_back(field.name, rows.field(field.name));
    rows.edit();
    step.setValues(rows);
    for (const auto& [name, value] : kept)
        rows.setField(name, value);
    rows.update();
    transaction.commit();
    return true;
}

int runUpgradeChain(Database& db, const QString& table, const std::vector<UpgradeStep>& steps)
{
    const int count = db.fieldCount(table);
    for (const auto& step : steps)
        runUpgradeStep(db, table, count, step);
    return count;
}
