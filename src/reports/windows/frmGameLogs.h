// The notable games and game logs window: the notable-game searches by criterion, and a chosen
// player's game-by-game log, both listed in one results grid whose rows open the game's result
// file.
#pragma once

#include "reports/games/GameLogModel.h"
#include "reports/windows/ReportWindow.h"

class GridTableModel;
class GridView;
class QComboBox;
class QLabel;

class frmGameLogs : public ReportWindow {
    Q_OBJECT
public:
    frmGameLogs(Program& program, ReportWindows& reports);

    // The rows the results grid shows.
    const GameLogModel& results() const { return results_; }

    QLabel* Label2;
    QLabel* lblNotableGames;
    QComboBox* cmbNotableGames;
    QLabel* lblSelectTeam;
    QComboBox* cmbTeams;
    QLabel* lblSelectPlayer;
    GridTableModel* players;
    GridView* grdPlayers;
    QLabel* lblPlayerGameLog;
    GridTableModel* table;
    GridView* grdResults;
    QLabel* lblClickGameDate;

private:
    void teamChosen(int index);
    void criterionChosen(int index);
    void playerClicked(int row, int col);
    void resultClicked(int row, int col);
    // Fills the results grid under the progress text and the busy cursor.
    void showResults(const std::function<GameLogModel()>& read, const QString& caption);
    void hideResults();
    GameLogSource from() const;

    GameLogModel results_;
    // The results (or the none-found line) shown are the chosen criterion's search.
    bool criterionShown_ = false;
    QString ChosenTeamName;
};
