// A database file that could not be opened because the program holds as many files open as the
// system lets it (a low `ulimit -n`): nothing is wrong with the file or the disk.
#pragma once

#include <QString>

// True for the system's errors of a process, or of the whole system, out of open files.
bool isOpenFileLimit(int systemError);

// How such a file is told, with what to do: `The database file "<path>" cannot be opened: the
// program may open no more files at once (<reason>). ...`.
QString openFileLimitText(const QString& path, int systemError);
