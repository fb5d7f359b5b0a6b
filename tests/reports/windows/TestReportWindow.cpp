// The frame's test window.
#include "TestReportWindow.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"
#include "reports/windows/ReportLinkLabel.h"

#include <QLabel>

namespace {

// Each line is a tab-separated row: the two leading tabs leave columns 0 and 1 empty, so the name
// lands in column 2 and the hits in column 3. The total is summed while the rows are added and
// closes the grid; the default lines give 12 + 30 + 7 = 49. Shading starts at row 2, the row
// sortClicked also takes as the first to sort.
std::unique_ptr<GridModel> linesGrid(const std::vector<TestLine>& lines, ReportColours colours)
{
    auto grid = std::make_unique<GridModel>();
    grid->setCols(4);
    grid->setFixedRows(1);
    grid->setBackColor(colours.back);
    grid->setForeColor(colours.fore);
    grid->setColWidth(0, 1);
    grid->setColWidth(1, 1);
    grid->addItem("\t\tName\tH");
    int total = 0;
    for (const TestLine& line : lines) {
        grid->addItem(QStringLiteral("\t\t%1\t%2").arg(line.name).arg(line.hits));
        total += line.hits;
    }
    grid->addItem(QStringLiteral("\t\tTotals\t%1").arg(total));
    shadeGridRows(*grid, 2);
    return grid;
}

} // namespace

frmTestReport::frmTestReport(Program& program, ReportWindows& reports, ReportKind kind)
    : ReportWindow(program, reports,
        {kind, QStringLiteral("Tarquel PC Baseball - Test Report"), QSize(12000, 9000), &ScreenSettings::StandingsS})
    , lblHeader(new QLabel(QStringLiteral("Test Report"), this))
    , table(new GridTableModel(this))
    , grdReport(new GridView(this, table))
    , chkExportText(new CommandButton(QStringLiteral("chkExportText"), QStringLiteral("Export to &Text"), this))
    , chkPrint(new CommandButton(QStringLiteral("chkPrint"), QStringLiteral("&Print"), this))
{
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    grdReport->setObjectName(QStringLiteral("grdReport"));
    // The progress label and Cancel belong to the base window and are only given their places
    // here.
    place(lblHeader, 4000, 0, 4000, 375);
    place(grdReport, 300, 450, 9000, 6000);
    place(lblProgress, 300, 6600, 4500, 300);
    place(chkExportText, 300, 7800, 1500, 600);
    place(chkPrint, 2100, 7800, 1500, 600);
    place(cmdCancel, 3900, 7800, 1500, 600);
    addCommand(chkExportText);
    addCommand(chkPrint);
    lblTeamStats = addReportLink(
        QStringLiteral("lblTeamStats"), QStringLiteral("Team Stats"), ReportKind::TeamStats, 9600, 7800);
    lblLeagueStats = addReportLink(
        QStringLiteral("lblLeagueStats"), QStringLiteral("League Stats"), ReportKind::LeagueStats, 9600, 8100);
    // The grid is built once, from the lines as they stand at construction. A test that changes
    // lines afterwards changes the export, which reads them when it runs, but not this grid.
    table->show(linesGrid(lines, gridColours()));
    applyGridColours(*grdReport);
    grdReport->applySizes();
    connect(chkExportText, &QPushButton::clicked, this, &frmTestReport::exportText);
    connect(chkPrint, &QPushButton::clicked, this, &frmTestReport::print);
    connect(grdReport, &GridView::cellClicked, this, &frmTestReport::sortClicked);
}

void frmTestReport::exportText()
{
    ExportSpec spec;
    spec.command = QStringLiteral("Export Test");
    spec.folder = program_.app.DataPath;
    spec.proposedName = QStringLiteral("Test_Report");
    spec.filter = QStringLiteral("Tarquel PC Baseball Export Test (*.txt)|*.txt");
    spec.questionLine = QStringLiteral("Click Yes to Export Test to an existing file, otherwise Click No.");
    // The hook runs before writerResult is looked at, so a test can set the result from inside
    // whileWriting and have it count for the same export. Without a result each line becomes its
    // name, a tab, its hits and a line end, as in "Able", tab, "12"; headings and totals are left
    // out.
    runExport(spec, QStringLiteral("Exporting Test - Please Wait ..."), [this]() -> ExportBytes {
        if (whileWriting)
            whileWriting();
        if (writerResult)
            return *writerResult;
        QByteArray bytes;
        for (const TestLine& line : lines)
            bytes += line.name.toUtf8() + '\t' + QByteArray::number(line.hits) + "\r\n";
        return {bytes, {}};
    });
}

void frmTestReport::print()
{
    runPrint(QStringLiteral("Print Test"), {PageOrientation::Landscape, 0.5, {chkExportText, chkPrint, cmdCancel}});
}

void frmTestReport::sortClicked(int row, int col)
{
    // Only a click on row 1 sorts. Sorting starts at row 2 and keeps the totals line last; sort_
    // is a member, so it lasts from one click to the next.
    if (row == 1)
        sort_.sortByColumn(table->grid(), col, TotalsRow::Last, 2);
}
