// The score sheet of a finished game as a TAB-separated text file: the line score, then each
// side's batting and pitching grids of the score sheet.
#pragma once

#include "game/seams/GameFiles.h"

#include <QString>

class ResultLines;
struct ResultGame;

// The file's lines.
ResultLines textScoreSheet(const ResultGame& result);

// Writes the file to the path; not written, with why, when it cannot be.
FileWrite WriteTextScoreSheet(const ResultGame& result, const QString& path, GameFiles& files);
