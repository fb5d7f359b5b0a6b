// The league statistics written as text lines, HTML tables and workbook rows: every pass of the
// model, each with its batting, pitching and fielding table closed by its totals.
#pragma once

#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportColors.h"
#include "reports/kit/ReportSource.h"
#include "reports/kit/ResultLines.h"
#include "reports/leaguestats/LeagueStatsModel.h"

#include <optional>

class XlsxOutSheet;

// Per table: the title (the pass's label and " Batting", " Pitching" or " Fielding") and the
// column names, a line per team, a "Totals" line and an empty line. The first field is padded to
// 26 characters in the window's export and to 29 in the full export (a longer text is written
// whole); fields are joined by tabs, and batting lines end with one. The pitching totals' "G" is
// the pitchers' appearances, the sum of its column.
void writeLeagueStatsText(const LeagueStatsModel& model, Place place, ResultLines& lines);

// The window's page and the guest's page are whole: "<HTML>", the body line, the heading
// "<H3><CENTER>Season League Stats</CENTER></H3>" and an empty line, the tables, "</BODY>" and
// "</HTML>". The full export and the web site get the tables, then "</BODY>" and "</HTML>" (their
// caller writes what opens the page). Per table: its header line (drawn in the colours reversed
// when colours are given), a line per team, the totals in bold, "</table>" and "<BR>". The
// pitching totals' "G" is the pitchers' appearances, the sum of its column.
void writeLeagueStatsHtml(
    const LeagueStatsModel& model, Place place, const std::optional<HtmlColours>& colours, ResultLines& lines);

// From row 2, per table: the heading row (template texts, the title in A), a row per team, the
// totals row ("Batting Totals", "Pitching Totals", "Fielding Totals"), an empty row. Columns A
// 23.29 and B to V 7 wide; landscape at 55 %. With colours, A1:Z500 takes them first, heading
// rows are drawn reversed over their template's columns and totals rows in the colours over A to
// AZ in the window's export, over their template's columns in the full export. The pitching
// totals' "G" is the pitchers' appearances.
void writeLeagueStatsXlsx(
    const LeagueStatsModel& model, Place place, const std::optional<ReportColours>& colours, XlsxOutSheet& sheet);
