// A whole, compacted copy of an open database written to a file of its own.
#pragma once

#include <QString>

class Database;

// Writes a compacted copy of source to copyPath (VACUUM INTO). A copy that could not be made or
// written throws a DbError with the failure's code whose message is "<copyName> '<copyPath>' could
// not be written (<reason>)", the reason in the user's words or the system's: the source, which
// opened and reads well, is not at fault. A source that turns out damaged or held by another
// program throws its own error. Either way no part of a copy is left at copyPath.
void copyDatabase(Database& source, const QString& copyPath, const QString& copyName);
