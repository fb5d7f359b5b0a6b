// The bracket written as an HTML table and as a workbook sheet, in the layout its team count and
// kind choose. A bracket without a layout writes nothing.
#pragma once

#include "reports/bracket/BracketModel.h"
#include "reports/kit/ResultLines.h"

#include <functional>
#include <optional>

class XlsxOutSheet;

// The page a first-column team links to (a file beside the page); empty: no link.
using BracketTeamPage = std::function<QString(const QString& caption)>;

// One table, one line per row: a wide column per round with the rounds' names in bold, a narrow
// column between two rounds for the connecting marks, each slot in its column's colour (orange for
// the championship, then green, blue and yellow going back), each series text between the two
// slots that meet in it. Texts are escaped; a first-column slot links to its page where
// `teamPage` gives one, its text white in the eight-team layout.
void writeBracketHtml(const BracketModel& model, ResultLines& lines, const BracketTeamPage& teamPage = {});

// Every text of the bracket into its cell of the layout's sheet (bracketSheet), centred; the
// sheet's drawing is left as it is. Writes nothing without a layout.
void writeBracketXlsx(const BracketModel& model, XlsxOutSheet& sheet);

// The layout's bracket sheet under that name with the bracket written in; nothing for a bracket
// without a layout.
std::optional<XlsxOutSheet> bracketWorkbookSheet(const BracketModel& model, const QString& name);
