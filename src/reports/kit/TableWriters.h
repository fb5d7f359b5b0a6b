// The generic writers of a ReportTable: text lines, an HTML table and workbook rows. Each
// report's dialect (widths, openers, looks) is a small data struct, not a branch in the writer.
#pragma once

#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportColors.h"

#include <QString>

#include <optional>
#include <vector>

class ResultLines;
class XlsxOutSheet;
struct ReportTable;

// Text: the first cell padded to `nameWidth` (a longer text whole), the others after one tab
// each; a blank row is an empty line.
struct TextDialect {
    int nameWidth = 29;
    bool trailingTab = false;
};
void writeTableText(const ReportTable& table, const TextDialect& dialect, ResultLines& lines);

// HTML: one table, a row per line. Header and totals cells are bold; with colours, header cells
// are drawn inverted. Cell widths go by column (the last one given serves the columns after it).
struct HtmlDialect {
    QString tableOpening = QStringLiteral("<table border='1' width='100%'>");
    std::vector<QString> widths; // "16%"; none: no width
    std::optional<HtmlColours> colours;
};
void writeTableHtml(const ReportTable& table, const HtmlDialect& dialect, ResultLines& lines);

// Workbook: the rows from `firstRow`, column A onward. Counts and innings are numbers (innings
// as typed, 45.2 under "#0.0"), real values numbers under their mask, texts strings. Header rows
// take the template heading look, totals rows the totals look; with colours the rows are painted
// in them, header rows inverted. Returns the row after the last one written.
struct XlsxDialect {
    int firstRow = 1;
    std::optional<ReportColours> colours;
    std::vector<double> columnWidths; // from column A
};
int writeTableXlsx(const ReportTable& table, const XlsxDialect& dialect, XlsxOutSheet& sheet);
