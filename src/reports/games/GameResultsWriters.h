// The game results written as a text block, an HTML page or table, and a workbook sheet.
#pragma once

#include "reports/games/GameResultsModel.h"
#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportColors.h"
#include "reports/kit/ReportSource.h"
#include "reports/kit/ResultLines.h"

#include <optional>

class XlsxOutSheet;

// The heading line ("Date    ", then the four other titles padded to 29), then one line per
// game: the date, both teams and both file names, each of the four padded to 29 and a longer one
// written whole, joined by tabs. The same in the window and in the export.
void writeGameResultsText(const GameResultsModel& model, ResultLines& lines);

// The game results window's page: "<HTML>", the body line, the season's heading, the table with
// every cell in the colours when they are given (the heading cells reversed) and links to the
// files' absolute addresses, "</BODY>", "</HTML>".
void writeGameResultsPage(const GameResultsModel& model, const QString& seasonName,
    const std::optional<HtmlColours>& colours, ResultLines& lines);

// The export's table alone: heading cells in the colours reversed when they are given, game
// cells never coloured; on the web site the links name the files beside the page, in the export
// file their absolute addresses.
void writeGameResultsHtml(
    const GameResultsModel& model, Place place, const std::optional<HtmlColours>& colours, ResultLines& lines);

// The sheet: the heading row from the template in row 1, the games from row 2 (date and teams
// left-aligned, each file a link showing its name); columns 12, 25, 25, 30 and 30 wide. With
// colours A1:Z500 takes them and the heading is drawn reversed: over A1:E1 in the window's
// export, over A1:AZ1 in the full export.
void writeGameResultsXlsx(
    const GameResultsModel& model, Place place, const std::optional<ReportColours>& colours, XlsxOutSheet& sheet);
