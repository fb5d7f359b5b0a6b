// The team-versus-team window: the head-to-head matrices of each league (one league per tab when
// there are three) and, on request, one league's teams against another's; or the report of each
// team's record against every opponent; exports of the matrices and print.
#pragma once

#include "reports/standings/TeamVsTeamModel.h"
#include "reports/windows/ReportWindow.h"
#include "state/roster/TeamListEntry.h"

#include <array>

class CommandButton;
class GridTableModel;
class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabBar;

class frmTeamVsTeam : public ReportWindow {
    Q_OBJECT
public:
    frmTeamVsTeam(Program& program, ReportWindows& reports);

    // The matrices and report as shown: the selected tab, the inter-league choice, the report's
    // team.
    const TvTModel& shownModel() const { return model_; }

    QLabel* lblHeader;
    QTabBar* tabTeamVsTeam;
    std::array<QLabel*, 4> lblLeague{};
    std::array<GridTableModel*, 4> tables{};
    std::array<GridView*, 4> grdTeamVsTeam{};
    GridTableModel* reportTable;
    GridView* grdReport;
    QLabel* lblAnother;
    QComboBox* cmbTeams;
    QCheckBox* chkUseGameSettingsReportColors;
    QCheckBox* chkInterLeague;
    QCheckBox* chkShowReport;
    CommandButton* chkExportExcel;
    CommandButton* chkExportHTML;
    CommandButton* chkExportText;
    CommandButton* chkPrint;

protected:
    // The matrices are built afresh on every layout, in the report view too (kept hidden there),
    // so the exports always have them.
    void laidOut() override { refresh(); }

private:
    void refresh();
    void layOutMatrices();
    // How far down a control at `left`, `width` pixels wide, may reach: above what stands under it.
    int roomBelow(int left, int width) const;
    void showView();
    void showReportFor(const QString& teamId);
    void exportAs(ExportKind kind);
    void print();
    double columnScale() const;

    std::vector<LeagueEntry> leagues_;
    bool tabs_ = false;
    QString reportTeamId_;
    TvTModel model_;
};
