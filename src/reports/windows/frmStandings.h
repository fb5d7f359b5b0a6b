// The standings window: up to four blocks, one grid each, with league tabs when the divisions do
// not fit one page, the expanded columns, the one-league list, exports and print.
#pragma once

#include "reports/standings/StandingsModel.h"
#include "reports/windows/ReportWindow.h"
#include "state/roster/TeamListEntry.h"

#include <array>

class CommandButton;
class GridTableModel;
class GridView;
class QCheckBox;
class QLabel;
class QTabBar;
class ReportLinkLabel;

class frmStandings : public ReportWindow {
    Q_OBJECT
public:
    frmStandings(Program& program, ReportWindows& reports);

    // The blocks as shown: the selected tab's league, the one-league list when ticked.
    StandingsModel shownModel() const;

    QLabel* lblHeader;
    QTabBar* tabStandings;
    std::array<QLabel*, 4> lblDivision{};
    std::array<GridTableModel*, 4> tables{};
    std::array<GridView*, 4> grdStandings{};
    QCheckBox* chkUseGameSettingsReportColors;
    QCheckBox* chkExpanded;
    QCheckBox* chkOneLeague;
    CommandButton* chkExportExcel;
    CommandButton* chkExportHTML;
    CommandButton* chkExportText;
    CommandButton* chkPrint;
    ReportLinkLabel* lblLeadersBatting;
    ReportLinkLabel* lblLeadersPitching;
    ReportLinkLabel* lblTeamStats;
    ReportLinkLabel* lblLeagueStats;

protected:
    void laidOut() override { refresh(); }

private:
    void refresh();
    void arrangeBlocks();
    void cutTitlesToTheirRoom(int gap);
    int shareColumnWidths(int gap);
    void exportAs(ExportKind kind);
    void print();
    QString seasonName() const;

    std::vector<LeagueEntry> leagues_;
    bool tabs_ = false;
    // Each block's title as the season names it; the label may show it cut.
    std::array<QString, 4> titles_;
};
