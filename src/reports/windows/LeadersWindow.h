// The leaders window of batting or pitching: twelve boards for every league or the league of a
// tab, the number of leaders a board, exports of the boards as shown, and print. The lists are
// read once, when the window loads; a tab or a number only cuts them again.
#pragma once

#include "reports/leaders/LeaderBoards.h"
#include "reports/windows/ReportWindow.h"
#include "state/roster/TeamListEntry.h"

#include <array>
#include <vector>

class CommandButton;
class GridTableModel;
class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabBar;
class ReportLinkLabel;

class LeadersWindow : public ReportWindow {
    Q_OBJECT
public:
    LeadersWindow(Program& program, ReportWindows& reports, LeaderKind kind);

    LeaderKind leaderKind() const { return kind_; }
    // The boards as shown: the tab's league, the chosen number of leaders.
    LeaderLists shownBoards() const;
    // The rows of each band in an export: the number chosen, or with "All" the longest whole list.
    int shownRows() const;
    // The heading of the HTML page: the one league's name, or the selected tab's caption.
    QString pageHeading() const;

    QLabel* lblHeader;
    QTabBar* tabLeagues;
    std::array<QLabel*, LeaderBoardCount> lblLeaders{};
    std::array<GridTableModel*, LeaderBoardCount> tables{};
    std::array<GridView*, LeaderBoardCount> grdLeaders{};
    QCheckBox* chkUseGameSettingsReportColors;
    QLabel* lblAnother;
    QComboBox* cmbNbrLeaders;
    CommandButton* chkExportExcel;
    CommandButton* chkExportHTML;
    CommandButton* chkExportText;
    CommandButton* chkPrint;
    ReportLinkLabel* lblStandings;
    ReportLinkLabel* lblTwinLeaders; // lblLeadersPitching on the batting window, lblLeadersBatting on the other
    ReportLinkLabel* lblTeamStats;
    ReportLinkLabel* lblLeagueStats;

private:
    void selectTab(int tab);
    void chooseNumber();
    void buildBoards();
    void exportAs(ExportKind kind);
    void print();
    // The tab the strip stands on: a season of one league keeps its hidden strip on that league.
    int stripTab() const;
    QString seasonName() const;

protected:
    void laidOut() override;

private:
    LeaderKind kind_;
    LeaderLists lists_;
    std::vector<LeagueEntry> leagues_;
    int topCount_ = 10;
    int leagueFilter_ = 0;
    // The tab of the last selection; the text export names its file by it.
    int currentLeagueTab_ = 0;
};
