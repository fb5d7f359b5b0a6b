// New database files built from the schemas.
#pragma once

#include <QString>

// Creates a common database with its settings rows and no season. Raises DbError on failure
// and leaves no file behind.
void createCommonDatabase(const QString& path);

// Creates a season database as the template holds it. Raises DbError on failure and leaves no
// file behind.
void createSeasonDatabase(const QString& path);
