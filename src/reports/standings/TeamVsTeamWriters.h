// The head-to-head matrices written as text lines, HTML tables and workbook rows. Each matrix is
// headed by its title up to the "(" of the window's caption; its rows are the row teams' names
// with their codes, its columns the column teams' codes, its cells the wins.
#pragma once

#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportColors.h"
#include "reports/kit/ReportSource.h"
#include "reports/kit/ResultLines.h"
#include "reports/standings/TeamVsTeamModel.h"

#include <optional>

class XlsxOutSheet;

// Per matrix: the title padded to 35 characters (at most 29 blanks), then each column code; one
// line per row team: its name, " (", its code, ")" and blanks to fill a name of 29, then the
// cells (empty for none); then an empty line. Every field but the first ends in a tab; in the
// window's export the first does too, in the full export it runs straight into the second.
void writeTeamVsTeamText(const TvTModel& model, Place place, ResultLines& lines);

// Per matrix: a table of 80 % headed by the title, a heading row of "(read across for wins)" and
// the column codes (drawn reversed when colours are given), one row per row team, then
// "</table>" and "<BR>". No page frame.
void writeTeamVsTeamHtml(const TvTModel& model, const std::optional<HtmlColours>& colours, ResultLines& lines);

// The window's HTML export: "<HTML>", the body line, the season's heading and an empty line, the
// tables, then "</BODY>" and "</HTML>".
void writeTeamVsTeamPage(
    const TvTModel& model, const QString& seasonName, const std::optional<HtmlColours>& colours, ResultLines& lines);

// Per matrix from row 1: the title row with the title centred in A and the column codes from B
// (the row's look from the template, reversed with colours), one row per row team (its name and
// code left in A, the wins centred under "#0"), then one empty row. With colours the area
// A1:Z500 takes them first.
void writeTeamVsTeamXlsx(const TvTModel& model, const std::optional<ReportColours>& colours, XlsxOutSheet& sheet);
