// Bringing the common database's settings tables to the current layout.
#pragma once

class Database;

// Appends to GameSettings the fields its older layouts lack (80, 84, 91, 95 or 97 fields) and
// writes their starting values into the settings row, then gives ScreenSettings CondensedBoxScore
// when it has 51 fields or fewer. A field the table already has is passed over and keeps its
// value. Raises DbError (a missing table or row); what was appended before stays.
void UpgradeGameSettings(Database& commonDb);
