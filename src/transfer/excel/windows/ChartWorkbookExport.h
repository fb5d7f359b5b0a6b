// Exporting team charts to a workbook from a window: the save dialog, the question before an
// existing file is replaced, the progress window while the sheets are written, and the file
// written whole.
#pragma once

#include "data/roster/RosterLoadRules.h"
#include "transfer/excel/ExportChartsDriver.h"

#include <QString>

#include <vector>

class Database;
class QWidget;
struct Program;

struct ChartExportRequest {
    QString title; // of the question and of a failure: "Export Charts to Excel"
    QString folder; // where the save dialog opens
    QString proposedName; // "ZOLT_1985 Season.xlsx"
    std::vector<ChartTeam> teams;
    bool excludeInactive = false;
    int progressMaximum = 0; // the progress bar's maximum
};

// Runs the export; true when the workbook was written. Cancelling the dialog or answering No
// writes nothing and says nothing; a failure is shown and any earlier file stays.
bool exportChartWorkbook(Program& program, Database& season, const RosterLoadRules& rules,
    const ChartExportRequest& request, QWidget* parent);
