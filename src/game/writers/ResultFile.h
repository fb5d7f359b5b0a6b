// A result file's text written whole.
#pragma once

#include "reports/kit/ResultLines.h"
#include "reports/kit/TextLine.h"

#include <QString>

class GameFiles;

// Writes the file whole through a temporary file; false, with any earlier file left as it was,
// when it cannot be written.
bool writeResultFile(GameFiles& files, const QString& path, const ResultLines& lines);
