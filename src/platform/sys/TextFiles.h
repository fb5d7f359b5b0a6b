// Reading and writing the program's text files.
#pragma once

#include <QString>

#include <optional>

// The whole text of a file: UTF-8 when it is valid UTF-8, Windows-1252 otherwise. Line ends
// are given as "\n". Nothing when the file cannot be read.
std::optional<QString> readTextFile(const QString& path);

// Writes the text as UTF-8, replacing the file; "\n" becomes "\r\n" when crlf is set. The file
// is written whole or not at all. Returns false on failure.
bool writeTextFile(const QString& path, const QString& text, bool crlf);
