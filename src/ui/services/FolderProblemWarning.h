// Telling a person why a window's list of a folder's files is empty.
#pragma once

#include <QString>

struct Program;
struct FilesToChoose;

// A warning box with the list's problem, under the window's title; nothing when it has none.
void warnOfFolderProblem(Program& program, const FilesToChoose& files, const QString& title);
