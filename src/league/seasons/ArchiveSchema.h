// What a season database from an archive may keep of its schema before the program uses it.
#pragma once

#include <QStringList>

class Database;

// Drops from the database every trigger, view and virtual table, and every index the season
// schema does not define, so that nothing the archive's maker wrote runs when the program later
// writes the season. Plain tables stay with their rows: the schema's own, and any others (data
// that no statement of the program runs). Answers the names dropped. Raises DbError; call it in
// a transaction, on a connection whose triggers are off.
QStringList keepOnlyKnownSchema(Database& season);
