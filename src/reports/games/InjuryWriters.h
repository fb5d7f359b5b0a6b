// The injury report written as text blocks, an HTML page or tables, and a workbook sheet: the
// batters, then the pitchers, each under its title and heading.
#pragma once

#include "reports/games/InjuryModel.h"
#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportColors.h"
#include "reports/kit/ReportSource.h"
#include "reports/kit/ResultLines.h"

#include <optional>

class XlsxOutSheet;

// "Batters Injury Report", the heading line, a line per batter, an empty line, then the same for
// the pitchers. Names, team and headings are padded to 23 characters in the window's export and
// to 29 in the full export (a longer text written whole); the days injured are followed by 21
// (29: 27) blanks whatever their width.
void writeInjuryText(const InjuryModel& model, Place place, ResultLines& lines);

// The two titled tables, "<BR>" between them: the body the full export writes.
void writeInjuryHtml(const InjuryModel& model, const std::optional<HtmlColours>& colours, ResultLines& lines);
// The window's page: "<HTML>", the body line, the season's heading, the tables, "</BODY>",
// "</HTML>".
void writeInjuryPage(
    const InjuryModel& model, const QString& seasonName, const std::optional<HtmlColours>& colours, ResultLines& lines);

// The sheet: "Batters Injury Report" in A1, the heading in row 2, the batters from row 3, an
// empty row, "Pitchers Injury Report", its heading, the pitchers; columns 10, 24, 24, 15 and 15
// wide. With colours A1:Z500 takes them and the headings are drawn reversed, the batters' over
// A:E in the window's export and over A:AZ in the full export.
void writeInjuryXlsx(
    const InjuryModel& model, Place place, const std::optional<ReportColours>& colours, XlsxOutSheet& sheet);
