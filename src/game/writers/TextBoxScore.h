// The box score of a finished game as a text file of fixed columns, full (each team's batting,
// notes and pitching) or condensed (both teams side by side, their notes together), with the
// line score and the playing time.
#pragma once

#include <QString>

class GameFiles;
class ResultLines;
struct ResultGame;

// The file's lines.
ResultLines textBoxScore(const ResultGame& result);

// Writes the file to the path; false when it cannot be written.
bool WriteTextBoxScore(const ResultGame& result, const QString& path, GameFiles& files);
