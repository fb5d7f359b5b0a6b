// The end record that proves a saved-game file whole: the number of lines before it and a
// SHA-256 of them, so that a file cut short, or with lines lost, doubled or moved, is refused
// instead of resumed with defaults.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The file's lines (each ended by CR LF) followed by their end record "TPB-END,<lines>,<sha256>".
QByteArray sealSavedGame(const QByteArray& lines);

// The lines a sealed file proves, without the end record; nothing, with the fault, when the
// record is missing or does not match them. Line ends count alike as CR LF or LF.
struct SealedLines {
    std::optional<QByteArray> lines;
    QString fault;
};
SealedLines unsealSavedGame(const QByteArray& bytes);
