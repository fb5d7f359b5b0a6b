// A result file's text written whole.
#pragma once

#include "reports/kit/ResultLines.h"
#include "reports/kit/TextLine.h"

#include <QString>

#include <cstddef>

#include "game/seams/GameFiles.h"

// About the most a game's HTML page holds, kept ahead when it is made.
constexpr std::size_t ResultPageBytes = 32 * 1024;

// Writes the file whole through a temporary file; not written, with why and any earlier file left
// as it was, when it cannot be.
FileWrite writeResultFile(GameFiles& files, const QString& path, const ResultLines& lines);
