// The defence text the chart workbook writes: a player's own position slots in their order, each
// with its rating, a catcher's arm marks and its error letter ("SS+2B, 2B C, C -1(I)A"), and the
// reading of that text back into the slots.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

struct WrittenPosition {
    QString position; // as the slot holds it, blanks after a one-letter code removed ("C", "SS")
    qint16 rating = 0;
    std::optional<QString> errorLetter; // nothing where the slot holds none
    bool operator==(const WrittenPosition&) const = default;
};

struct WrittenDefense {
    std::vector<WrittenPosition> positions;
    bool catcherI = false;
    bool catcherO = false;
};

// The filled slots (a position of more than blanks) joined by ", ": the position padded to two
// characters, the rating signed ("+2", "-1") or one blank for 0, "(I)" and "(O)" after the first
// catcher (after the first position when there is no catcher), then the error letter. A player
// without a filled slot gives an empty text.
QString writtenDefenseText(std::span<const QString> positions, std::span<const qint16> ratings,
    std::span<const QString> errorLetters, bool catcherI, bool catcherO);

// The text read back when every entry is of that form (the blank after the comma may be
// missing); nothing for any other text, such as one typed for the import ("SS+3  2B-1  OF").
std::optional<WrittenDefense> readWrittenDefenseText(const QString& text);
