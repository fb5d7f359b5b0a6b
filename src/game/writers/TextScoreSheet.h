// The score sheet of a finished game as a TAB-separated text file: the line score, then each
// side's batting and pitching grids of the score sheet.
#pragma once

#include <QString>

class GameFiles;
class ResultLines;
struct ResultGame;

// The file's lines.
ResultLines textScoreSheet(const ResultGame& result);

// Writes the file to the path; false when it cannot be written.
bool WriteTextScoreSheet(const ResultGame& result, const QString& path, GameFiles& files);
