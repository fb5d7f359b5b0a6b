// A result file's text written whole.
#pragma once

#include "reports/kit/ResultLines.h"
#include "reports/kit/TextLine.h"

#include <QString>

#include "game/seams/GameFiles.h"

// Writes the file whole through a temporary file; not written, with why and any earlier file left
// as it was, when it cannot be.
FileWrite writeResultFile(GameFiles& files, const QString& path, const ResultLines& lines);
