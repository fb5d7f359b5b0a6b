// The standings written as text lines, HTML tables and workbook rows: every block of the model,
// each with its heading row, its teams in order, and the line or row that closes it.
#pragma once

#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportColors.h"
#include "reports/kit/ReportSource.h"
#include "reports/kit/ResultLines.h"
#include "reports/standings/StandingsModel.h"

#include <functional>
#include <optional>

class XlsxOutSheet;

// Per block: the heading line, one line per team, an empty line. Names padded to 29 characters,
// fields joined by tabs with a closing tab; the leader's games behind is an empty field.
void writeStandingsText(const StandingsModel& model, ResultLines& lines);

// The page a team's name links to on the web site (a file beside the page); empty: no link.
using TeamPageOf = std::function<QString(const StandingsTeam& team)>;

// Per block: a table of 57 % whose heading row is drawn in the colours reversed when colours are
// given, one row per team (the leader's games behind "..."), then "</table>" and "<BR>". Names
// link to their pages when `teamPage` gives one.
void writeStandingsHtml(const StandingsModel& model, const std::optional<HtmlColours>& colours, ResultLines& lines,
    const TeamPageOf& teamPage = {});

// Per block from row 1: the heading row (the block title, then "Won" ... "Last10"), one row per
// team (the percentage through "#.000", games behind as a number, none for the leader, the
// records as text), then one empty row. With colours the heading rows are drawn reversed; in the
// window's export the area A1:Z100 takes the colours first (the full export paints its own).
void writeStandingsXlsx(
    const StandingsModel& model, Place place, const std::optional<ReportColours>& colours, XlsxOutSheet& sheet);
