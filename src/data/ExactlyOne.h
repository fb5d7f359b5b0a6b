// Lookups that must find exactly one row: the caller shows its data-error message otherwise.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <cstdint>
#include <optional>

// The rowid of the one row of `table` that `where` keeps (the program's own SQL over the table's
// fields, every value a ? parameter); nothing when no row or several do.
std::optional<qint32> exactlyOne(Database& db, const QString& table, const QString& where, const Params& params);

// The one row that the filter keeps, open for editing; nothing when no row or several do.
std::optional<Recordset> exactlyOneRow(Database& db, const QString& table, const TableFilter& filter);
