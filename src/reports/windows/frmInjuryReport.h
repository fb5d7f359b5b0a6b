// The injury report window: the injured batters and pitchers still with their teams, one tab
// each, exports of both lists and print.
#pragma once

#include "reports/games/InjuryModel.h"
#include "reports/windows/ReportWindow.h"

class CommandButton;
class GridTableModel;
class GridView;
class QCheckBox;
class QLabel;
class QTabBar;

class frmInjuryReport : public ReportWindow {
    Q_OBJECT
public:
    frmInjuryReport(Program& program, ReportWindows& reports);

    const InjuryModel& injuries() const { return injuries_; }

    QLabel* lblHeader;
    QTabBar* tabInjuries;
    QLabel* lblInjuryHeader;
    GridTableModel* table;
    GridView* grdInjuries;
    QCheckBox* chkUseGameSettingsReportColors;
    QLabel* lblUseGameSettingsReportColors;
    CommandButton* chkExportExcel;
    CommandButton* chkExportHTML;
    CommandButton* chkExportText;
    CommandButton* chkPrint;

protected:
    void laidOut() override;

private:
    void showTab(int tab);
    void exportAs(ExportKind kind);
    void print();

    InjuryModel injuries_;
};
