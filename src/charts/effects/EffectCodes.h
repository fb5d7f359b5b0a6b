// The codes of a ballpark's or a year effect's chart: what each cell of chart numbers 10 to 39
// does to the result read on the player's chart, the palettes the editors offer and the chart
// numbers that take a code at all.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace EffectCode {
inline const QString Single = QStringLiteral("1+");
inline const QString Double = QStringLiteral("2");
inline const QString Triple = QStringLiteral("3");
inline const QString HomeRun = QStringLiteral("HR");
inline const QString FewerDoubles = QStringLiteral("(2)");
inline const QString FewerTriples = QStringLiteral("(3)");
inline const QString FewerHomeRuns = QStringLiteral("(HR)");
inline const QString ParkOut = QStringLiteral("F");
inline const QString YearOut = QStringLiteral("G");
inline const QString Strikeout = QStringLiteral("K");
inline const QString Blank = QStringLiteral(" ");
} // namespace EffectCode

enum class EffectEditor { Ballpark, YearEffect };

// The out code of the editor's charts: "F" for a ballpark, "G" for a year effect.
const QString& outCode(EffectEditor editor);

// Whether chart number 10..39 may hold an effect cell: not 10 to 15, which the defence's
// automatic outs hold, nor 38, the Yellow X.
bool takesEffectCell(int chartNumber);

struct EffectPaletteCell {
    QString code;
    std::uint32_t colour = 0;
};

// The palette of the editor, column 0 empty: the year effect's "K" only while its strikeout
// factor is above 1.
std::vector<EffectPaletteCell> effectPalette(EffectEditor editor, double strikeoutFactor = 1);
