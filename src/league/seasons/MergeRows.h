// Writing one merged row of the common database from named values.
#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <utility>
#include <vector>

class Database;

using NamedValues = std::vector<std::pair<QString, Value>>;

// Adds a row with the values and returns its key.
qint64 insertMergedRow(Database& db, const QString& table, const NamedValues& values);
// Sets the values on the row whose key field holds the key.
void updateMergedRow(
    Database& db, const QString& table, const NamedValues& values, const QString& keyField, const Value& key);
