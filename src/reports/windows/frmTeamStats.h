// The team statistics window: one team at a time in five views of one grid (batting, batting
// against left- and right-handed pitching, pitching, fielding), sorting by a clicked column,
// exports with the team's logo, and print.
#pragma once

#include "reports/kit/ReportGrids.h"
#include "reports/teamstats/TeamStatsGrids.h"
#include "reports/teamstats/TeamStatsModel.h"
#include "reports/teamstats/TeamStatsWriters.h"
#include "reports/windows/ReportWindow.h"

class CommandButton;
class GridTableModel;
class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabBar;
class ReportLinkLabel;

class frmTeamStats : public ReportWindow {
    Q_OBJECT
public:
    frmTeamStats(Program& program, ReportWindows& reports);

    // The team shown, as its views and exports write it.
    const TeamStatsModel& model() const { return model_; }
    // The view of the selected tab.
    TeamStatsView view() const;

    QLabel* lblHeader;
    QTabBar* tabTeamStats;
    QLabel* lblStatsHeader;
    GridTableModel* table;
    GridView* grdPlayers;
    QLabel* lblNoLongerWithTeam;
    QCheckBox* chkShowPitcherBat;
    QCheckBox* chkUseGameSettingsReportColors;
    QCheckBox* chkIncludeTeamLogo;
    QLabel* lblAnother;
    QComboBox* cmbTeams;
    CommandButton* chkExportExcel;
    CommandButton* chkExportHTML;
    CommandButton* chkExportText;
    CommandButton* chkPrint;
    ReportLinkLabel* lblStandings;
    ReportLinkLabel* lblLeadersBatting;
    ReportLinkLabel* lblLeadersPitching;
    ReportLinkLabel* lblLeagueStats;

protected:
    void laidOut() override;

private:
    void selectTeam(int index);
    void showView();
    // The grid down to the first control shown under it, never shorter than designed.
    void fitGridToRoom();
    void sortByColumn(int row, int col);
    void exportAs(ExportKind kind);
    void print();
    TeamStatsOptions options() const;
    std::optional<ReportColours> exportColours() const;

    TeamStatsModel model_;
    QString reportTeamName_; // the list text up to its "(": it keeps the blank before it
    TotalsRow totalsRow_ = TotalsRow::None;
    bool sortable_ = false;
    ColumnSort sort_;
};
