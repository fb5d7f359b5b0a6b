// A database file the system does not let this user open (a file or folder left by another user,
// root among them, or its permissions taken away): nothing is wrong with the file.
#pragma once

#include <QString>

// True for the system's errors of an open its permissions refused.
bool isDeniedOpen(int systemError);

// How such a file is told, with what to do: `The database file "<path>" cannot be opened: this
// user may not read and write it (<reason>). ...`.
QString deniedOpenText(const QString& path, int systemError);
