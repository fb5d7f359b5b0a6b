// The cell styles of a workbook, their colours resolved to RGB as a spreadsheet shows them: a
// stated RGB, an entry of the indexed palette (the legacy one or the workbook's own), or a theme
// colour, each with its tint.
#pragma once

#include "platform/xlsx/XlsxWorkbook.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The twelve colours of a theme as cells number them, 0xRRGGBB: 0 light 1, 1 dark 1, 2 light 2,
// 3 dark 2, 4 to 9 the accents, 10 the hyperlink and 11 the followed hyperlink.
using XlsxThemeColors = std::array<std::uint32_t, 12>;

// The colours of the standard office theme, for a workbook without a theme part.
XlsxThemeColors defaultThemeColors();
// The colour scheme of a theme part; the standard colours where it names none (or is no XML).
XlsxThemeColors readThemeColors(const QByteArray& themeXml);

// The 64 colours of the legacy indexed palette, 0xRRGGBB.
const std::array<std::uint32_t, 64>& legacyIndexedColors();

// The colour with a tint applied (ECMA-376): in hue, luminance and saturation (whole steps of
// 0 to 240, as a spreadsheet computes it), the luminance is scaled by 1 + tint for a tint below 0
// and moved toward white by the tint above 0.
std::uint32_t tintedColor(std::uint32_t rgb, double tint);

// 0xRRGGBB as the program's colour number, 0x00BBGGRR.
std::uint32_t colorNumberOfRgb(std::uint32_t rgb);

// The styles of the cells (cellXfs) of a styles part, by style index, with their fonts' and
// fills' colours resolved against the theme. False with `error` set when the part is no XML;
// `damage` says what a style names that the part lacks (a font, fill or border), else stays empty.
[[nodiscard]] bool readCellStyles(const QByteArray& stylesXml, const XlsxThemeColors& theme, const QString& partName,
    std::vector<XlsxCellStyle>& styles, QString& error, QString& damage);
