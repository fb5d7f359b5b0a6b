// The league statistics window: a batting, a pitching and a fielding table of every team and of
// each league on tabs, each closed by its totals; sorting, exports and print.
#pragma once

#include "reports/kit/ReportGrids.h"
#include "reports/leaguestats/LeagueStatsColumns.h"
#include "reports/windows/ReportWindow.h"

class CommandButton;
class GridTableModel;
class GridView;
class QLabel;
class ReportLinkLabel;
class TabRows;
class WrappingCheckBox;

class frmLeagueStats : public ReportWindow {
    Q_OBJECT
public:
    frmLeagueStats(Program& program, ReportWindows& reports);

    // The figures as the window read them when it opened.
    const LeagueStatsModel& model() const { return model_; }

    QLabel* lblHeader;
    TabRows* tabLeagueStats;
    QLabel* lblStatsHeader;
    GridTableModel* table;
    GridView* grdPlayers;
    WrappingCheckBox* chkUseGameSettingsReportColors;
    CommandButton* chkExportExcel;
    CommandButton* chkExportHTML;
    CommandButton* chkExportText;
    CommandButton* chkPrint;
    ReportLinkLabel* lblStandings;
    ReportLinkLabel* lblLeadersBatting;
    ReportLinkLabel* lblLeadersPitching;
    ReportLinkLabel* lblTeamStats;

protected:
    void laidOut() override;

private:
    // The tabs' captions and how many stand in a row.
    QStringList tabCaptions(int& perRow);
    void tabClicked(int tab);
    void showTable(int tab);
    // The grid as large as its rows and columns, within the room its design gives it.
    void fitGrid();
    void sortClicked(int row, int col);
    void exportAs(ExportKind kind);
    void print();
    QString seasonName() const;

    LeagueStatsModel model_;
    int leagueTabs_ = 0; // tabs that show a league: 3 per league, none in a tournament
    int shownTab_ = 0;
    QSize gridRoom_;
    ColumnSort sort_;
};
