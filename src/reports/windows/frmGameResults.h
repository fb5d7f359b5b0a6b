// The game results window: the played games of the season or the tournament, a team's games
// when one is chosen, their result files opened by a click, exports and print.
#pragma once

#include "reports/games/GameResultsModel.h"
#include "reports/windows/ReportWindow.h"

class CommandButton;
class GridTableModel;
class GridView;
class QCheckBox;
class QComboBox;
class QLabel;

class frmGameResults : public ReportWindow {
    Q_OBJECT
public:
    frmGameResults(Program& program, ReportWindows& reports);

    // The games as shown: every played game, or the chosen team's.
    GameResultsModel shownGames() const;

    QLabel* lblHeader;
    QLabel* Label2;
    GridTableModel* table;
    GridView* grdResults;
    QCheckBox* chkUseGameSettingsReportColors;
    QLabel* lblUseGameSettingsReportColors;
    QLabel* lblAnother;
    QComboBox* cmbTeams;
    CommandButton* chkExportExcel;
    CommandButton* chkExportHTML;
    CommandButton* chkExportText;
    CommandButton* chkPrint;

protected:
    void laidOut() override;

private:
    void buildGrid();
    void sizeColumns();
    void fitGridToRoom();
    void teamChosen(int index);
    void cellClicked(int row, int col);
    void exportAs(ExportKind kind);
    void print();

    GameResultsModel games_;
    qint32 FilterTeamIdx = 0;
    int sizedWidth_ = -1; // the grid's width its columns were last sized for
    QString FilterTeamName;
};
