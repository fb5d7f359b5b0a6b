// The team screen's export of the team shown to a chart workbook.
#include "league/team/windows/frmTeam.h"

#include "league/seasons/SeasonPaths.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "transfer/excel/windows/ChartWorkbookExport.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// In twips, the top edge the export controls are placed from. The check box and its caption are
// 255 high against the button's 375, so they start 60 lower: 6780 + 127.5 and 6720 + 187.5 both
// give a middle of 6907.5.
constexpr int ExportTop = 6720;

} // namespace

// Must run before showChartExport, which uses the three pointers set here without testing them.
void frmTeam::createChartExport()
{
    chkExportExcel = new CommandButton(QStringLiteral("chkExportExcel"), QStringLiteral("Export Team to E&xcel"), this);
    chkExportExcel->setColors(Palette::DarkBlue, Palette::White);
    chkExportExcel->setGeometry(twipsRect(2850, ExportTop, 2400, 375));
    chkExcludeInactive = new QCheckBox(this);
    chkExcludeInactive->setObjectName(QStringLiteral("chkExcludeInactive"));
    chkExcludeInactive->setGeometry(twipsRect(5400, ExportTop + 60, 255, 255));
    lblExcludeInactive = new QLabel(QStringLiteral("Exclude Inactive Players"), this);
    lblExcludeInactive->setObjectName(QStringLiteral("lblExcludeInactive"));
    lblExcludeInactive->setGeometry(twipsRect(5700, ExportTop + 60, 2500, 255));
    setForeColor(*lblExcludeInactive, Palette::White);
    connect(chkExportExcel, &QPushButton::clicked, this, &frmTeam::chkExportExcel_Click);
    showChartExport(false);
}

// The argument is a wish: without Excel, or in draft mode, the controls are hidden even when true
// is passed.
void frmTeam::showChartExport(bool shown)
{
    shown = shown && program_.app.ExcelAvailable && !DraftMode;
    for (QWidget* control : {static_cast<QWidget*>(chkExportExcel), static_cast<QWidget*>(chkExcludeInactive),
             static_cast<QWidget*>(lblExcludeInactive)})
        control->setVisible(shown);
}

void frmTeam::chkExportExcel_Click()
{
    // SeasonDb is dereferenced further down, so this test has to stay ahead of the export.
    if (team_.teamID.isEmpty() || !program_.season.SeasonDb)
        return;
    const QString& season = program_.season.ActiveSeasonName;
    ChartExportRequest request;
    request.title = QStringLiteral("Export Team to Excel");
    request.folder = seasonFolderPath(program_.app.DataPath, season);
    // Season "1985" and short name "Reds" propose ZOLT_1985_Reds.xlsx.
    request.proposedName
        = QStringLiteral("ZOLT_") + season + QLatin1Char('_') + team_.TeamShortName + QStringLiteral(".xlsx");
    // Trailing spaces are cut from the sheet name, not from the proposed file name: "Reds  "
    // becomes "Reds". A name of nothing but spaces ends up empty, which also ends the loop.
    QString sheetName = team_.TeamShortName;
    while (sheetName.endsWith(QLatin1Char(' ')))
        sheetName.chop(1);
    request.teams = {{team_.teamID, sheetName, team_.TeamFullName}};
    request.excludeInactive = chkExcludeInactive->isChecked();
    request.progressMaximum = 0;
    const RosterLoadRules rules = chartLoadRules(
        program_.rules, program_.season.BBRefTablesExist, program_.flags.SinglePlayerMode, program_.app.DataPath);
    exportChartWorkbook(program_, *program_.season.SeasonDb, rules, request, this);
}
