// A game's result file opened from a window's grid.
#pragma once

#include <QString>

struct Program;

// Hands the file a link names to the desktop when it is there. The desktop says nothing of a file
// that is not there, so a file gone or a folder in its place is told in a box of the given title
// instead. Returns whether the file was handed on.
bool openResultFile(Program& program, const QString& link, const QString& title);
