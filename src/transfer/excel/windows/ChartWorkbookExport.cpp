// The chart workbook's export from a window.
#include "transfer/excel/windows/ChartWorkbookExport.h"

#include "reports/kit/ExportTarget.h"
#include "ui/controls/ProgBar.h"
#include "ui/controls/frmProgress.h"

#include <QApplication>
#include <QPointer>

// Runs from start to end within the call: choose the file, build the workbook inside
// writeExportFile's callback, remove the progress window, then report. The workbook's error
// travels back with its bytes.
bool exportChartWorkbook(Program& program, Database& season, const RosterLoadRules& rules,
    const ChartExportRequest& request, QWidget* parent)
{
    ExportSpec spec;
    spec.command = request.title;
    spec.folder = request.folder;
    spec.proposedName = request.proposedName;
    spec.filter = QStringLiteral("Tarquel Baseball Export Teams (*.xls)|*.xls");
    spec.questionLine = QStringLiteral("Click Yes to Export Teams to an existing file, otherwise Click No.");
    spec.questionScheme = DialogScheme::ChartQuestion;
    spec.errorLocation = QStringLiteral("frmExportSeasonExcel,ExportChartsDriver,");
    const auto path = chooseExportFile(program, spec, [] { QApplication::beep(); });
    if (!path)
        return false;

    // The export lets events through between teams: the window's commands are off until it ends, so
    // that nothing closes the season under it.
    QPointer<QWidget> owner = parent;
    // The earlier state is kept so that a window already disabled before the export is not enabled
    // by it at the end.
    const bool ownerEnabled = owner && owner->isEnabled();
    if (owner)
        owner->setEnabled(false);
    // The parent owns this window and could destroy it while events run. The QPointer then reads
    // null, which the callback tests and the delete below accepts.
    QPointer<frmProgress> progress = new frmProgress(parent);
    progress->setWindowFlag(Qt::Window);
    progress->setWindowTitle(QStringLiteral("Tarquel Baseball - Export Teams to Excel Charts"));
    progress->ProgBar1->setMin(0);
    progress->ProgBar1->setMax(request.progressMaximum);
    progress->ProgBar1->setValue(0);
    progress->show();
    int done = 0;
    const ExportWrite write = writeExportFile(*path, [&]() -> ExportBytes {
        ChartWorkbook workbook
            = ExportChartsDriver(season, rules, request.teams, request.excludeInactive, [&](const QString& team) {
                  if (!progress)
                      return;
                  // done counts the earlier calls: the first leaves the bar at 0, the second sets
                  // 1. Values above the maximum are not passed on.
                  if (done > 0 && done <= request.progressMaximum)
                      progress->ProgBar1->setValue(done);
                  ++done;
                  progress->showProgressText(
                      QStringLiteral("Exporting Chart ") + team + QStringLiteral(" - please wait ... "));
                  // Lets the text and bar repaint while mouse and key input waits. Other events
                  // still run here, which is why both windows are held through QPointers.
                  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
              });
        return {workbook.bytes, workbook.error};
    });
    // The progress window goes before the owner is enabled again and before the result is
    // reported, so it does not stand beside the report.
    delete progress;
    if (owner)
        owner->setEnabled(ownerEnabled);
    reportExportWrite(program, spec, write);
    return write.written;
}
