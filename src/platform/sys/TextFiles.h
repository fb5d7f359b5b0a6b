// Reading and writing the program's text files.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The whole text of a file: UTF-8 when it is valid UTF-8, Windows-1252 otherwise. Line ends
// are given as "\n". Nothing when the file cannot be read.
std::optional<QString> readTextFile(const QString& path);
// The same with the line ends as they stand in the file, for a file whose records hold texts that
// may carry line ends of their own.
std::optional<QString> readTextFileKeepingLineEnds(const QString& path);

// Writes the text as UTF-8, replacing the file; "\n" becomes "\r\n" when crlf is set. The file
// is written whole or not at all. Returns false on failure, with the system's reason in `reason`
// when one is asked for.
[[nodiscard]] bool writeTextFile(const QString& path, const QString& text, bool crlf, QString* reason = nullptr);

// Why a file a person chose cannot be read as text: it is saved as UTF-16 or UTF-32, told by its
// byte-order mark or, without one, by the zero bytes its plain letters carry. `bytes` is the
// file's beginning (a few hundred bytes are enough), `path` names it in the message. Nothing for
// UTF-8 (with or without its mark), Windows-1252 and anything else.
std::optional<QString> wideTextProblem(const QByteArray& bytes, const QString& path);
// The same for the file at `path`, read from its beginning; nothing when it cannot be read.
std::optional<QString> wideTextFileProblem(const QString& path);
