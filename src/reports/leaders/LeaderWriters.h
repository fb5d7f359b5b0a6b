// The leader boards written as text lines, HTML tables and workbook rows: three bands of four
// boards side by side, each board a name, a team and a value column. `rows` is the boards' row
// count a band (bandRows); a row past a board's last entry is empty.
#pragma once

#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportColors.h"
#include "reports/kit/ReportSource.h"
#include "reports/kit/ResultLines.h"
#include "reports/leaders/LeaderLists.h"

#include <optional>

class XlsxOutSheet;

// The window (and its guest page) writes names to 23 and at least 10 rows a band; the export and
// the web site write names to 29 and the rows given.
void writeLeadersText(const LeaderLists& boards, LeaderKind kind, Place place, int rows, ResultLines& lines);

// Three tables of 96 %, each a title line (a title cell of 16 % and two blank cells of 4 % per
// board, drawn in the colours reversed when colours are given) and `rows` lines of twelve cells,
// "<BR>" after the first two. Texts are escaped. The caller writes the page frame and heading.
void writeLeadersHtml(const LeaderLists& boards, LeaderKind kind, int rows, const std::optional<HtmlColours>& colours,
    ResultLines& lines);

// From row 1, per band: the title row (the template's look over A:M, the four titles in A, E, I
// and M), at least 10 rows of names (left), teams and values (centred; values as numbers under
// the category's format), and an empty row. With colours A1:Z500 is painted and the title rows'
// A:O reversed. The export and the web site widen the name columns to 24.
void writeLeadersXlsx(const LeaderLists& boards, LeaderKind kind, Place place, int rows,
    const std::optional<ReportColours>& colours, XlsxOutSheet& sheet);
