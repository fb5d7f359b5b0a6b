// The log and index a read-only read left beside a database in the log's mode.
#pragma once

#include <QString>

// A read of a file this user may not write still makes a log and an index beside it, with the
// file's rights of that time. Once the file may be written again, those of its log and index that
// this user may not write (and owns) are given the file's rights, or they would keep every save
// from being taken. Nothing in them changes, so a copy of the program still reading them is
// unaffected.
void giveLogCompanionsFileRights(const QString& databasePath);
