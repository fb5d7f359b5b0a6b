// The box score of a finished game as a text file of fixed columns, full (each team's batting,
// notes and pitching) or condensed (both teams side by side, their notes together), with the
// line score and the playing time.
#pragma once

#include "game/seams/GameFiles.h"

#include <QString>

class ResultLines;
struct ResultGame;

// The file's lines.
ResultLines textBoxScore(const ResultGame& result);

// Writes the file to the path; not written, with why, when it cannot be.
FileWrite WriteTextBoxScore(const ResultGame& result, const QString& path, GameFiles& files);
