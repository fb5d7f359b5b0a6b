// The upgrade step: a table's number of fields tells its layout, and a step appends the fields
// of a newer layout when the count shows an older one.
#pragma once

#include "platform/db/TableDef.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class Database;
class Recordset;

// A test of a table's field count against one or more numbers.
struct CountTest {
    enum class Kind { EqualTo, OneOf, LessThan, AtMost, NotEqualTo };
    Kind kind = Kind::EqualTo;
    std::vector<int> numbers;

    static CountTest equalTo(int n) { return {Kind::EqualTo, {n}}; }
    static CountTest oneOf(std::initializer_list<int> ns) { return {Kind::OneOf, ns}; }
    static CountTest lessThan(int n) { return {Kind::LessThan, {n}}; }
    static CountTest atMost(int n) { return {Kind::AtMost, {n}}; }
    static CountTest notEqualTo(int n) { return {Kind::NotEqualTo, {n}}; }

    bool passes(int count) const;
};

// One step: the fields it appends when its test passes, and for a single-row table the values
// it then writes into that row (in the order it sets them).
struct UpgradeStep {
    CountTest test;
    std::vector<FieldDef> fields;
    std::function<void(Recordset& row)> setValues; // empty: the step writes nothing
};

// A field as a step appends it: its name, type and size, no default. A Yes/No field reads false
// in the rows stored before it was appended, as the original engine's did.
FieldDef appendedField(const QString& name, FieldType type, int size = 0);

// Appends the fields in order, passing over any the table has already. Raises DbError when the
// table is missing or a field cannot be appended; fields appended before stay appended.
void appendStepFields(Database& db, const QString& table, const std::vector<FieldDef>& fields);

// Runs one step on a table with the count given: when the test passes, appends the step's fields
// and writes its values into the table's first row, in one transaction. Returns whether the
// test passed. Values of the step's own fields that the table had already are left as stored.
// Raises DbError, with the table as it was before the step.
bool runUpgradeStep(Database& db, const QString& table, int count, const UpgradeStep& step);

// A chain of steps on one table: the count is read once, before the first step, and every step
// tests that count. Returns the count found. Raises DbError (a missing table included).
int runUpgradeChain(Database& db, const QString& table, const std::vector<UpgradeStep>& steps);
