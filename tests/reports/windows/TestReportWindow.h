// A report window for the tests of the frame: one grid filled from a small model of player lines,
// a text export of the same lines, print, links to two other report windows, and Cancel.
#pragma once

#include "reports/kit/ReportGrids.h"
#include "reports/windows/ReportWindow.h"

#include <QString>

#include <functional>
#include <optional>

#include <vector>

class CommandButton;
class GridTableModel;
class GridView;
class QLabel;
class ReportLinkLabel;

struct TestLine {
    QString name;
    int hits;
};

class frmTestReport : public ReportWindow {
public:
    frmTestReport(Program& program, ReportWindows& reports, ReportKind kind = ReportKind::Standings);

    // The lines, a totals line under them, and the grid built from them.
    std::vector<TestLine> lines{{"Able", 12}, {"Baker", 30}, {"Cole", 7}};
    // Runs inside the export's writer, while the export is busy.
    std::function<void()> whileWriting;
    // What the export's writer gives back instead of the lines, when set.
    std::optional<ExportBytes> writerResult;
    int layouts = 0;

    QLabel* lblHeader;
    GridTableModel* table;
    GridView* grdReport;
    CommandButton* chkExportText;
    CommandButton* chkPrint;
    ReportLinkLabel* lblTeamStats;
    ReportLinkLabel* lblLeagueStats;

protected:
    void laidOut() override { ++layouts; }

private:
    void exportText();
    void print();
    void sortClicked(int row, int col);

    ColumnSort sort_;
};
