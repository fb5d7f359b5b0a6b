// A game's result file opened from a window's grid, and a file that could not be opened told.
#pragma once

#include <QString>

class QFileInfo;

struct Program;

// Hands the file a link names to the desktop when it is there. The desktop says nothing of a file
// that is not there, so a file gone or a folder in its place is told in a box of the given title
// instead, as is a file no program on this computer opens. Returns whether the file was opened.
bool openResultFile(Program& program, const QString& link, const QString& title);

// Tells in a warning box of the given title why `file` was not opened: `problem` with %1 the
// file's name and %2 its folder.
void tellFileNotOpened(Program& program, const QString& problem, const QFileInfo& file, const QString& title);
