// The duplicate player report: the season's batters whose names stand on more than one row and
// its pitchers whose names stand on other teams' rows, each with team and status; one row's
// active flag switched at a time.
#pragma once

#include "league/team/DupePlayers.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class CommandButton;
class GridView;
class QLabel;
class QTabBar;
struct Program;

// Shown modeless by the league organiser, which stays disabled until Cancel (or Esc) returns
// there through returnToOpener.
class frmDupePlayer : public QWidget {
    Q_OBJECT
public:
    frmDupePlayer(Program& program, std::function<void()> returnToOpener, QWidget* parent = nullptr);

    QLabel* const Label2;
    QTabBar* const tabDupePlayer;
    GridView* const grdPlayers;
    CommandButton* const chkActInact;
    CommandButton* const chkCancel;

    const std::vector<DupeRow>& dupeBatters() const { return DupeBatters; }
    const std::vector<DupeRow>& dupePitchers() const { return DupePitchers; }
    const DupeSelection& selection() const { return selection_; }

private:
    void ShowDupeBatters();
    void ShowDupePitchers();
    void showList(const std::vector<DupeRow>& list, bool pitchers);
    void SizeDupeGrid(bool pitchers);
    void fitDupeGridWidth();
    void gridClicked(int row);
    void tabClicked(int tab);
    void toggleClicked();
    void cancelClicked();

    Program& program_;
    std::function<void()> returnToOpener_;
    std::vector<DupeRow> DupeBatters;
    std::vector<DupeRow> DupePitchers;
    std::map<QString, QString> teamNames_; // teamID to full name
    DupeSelection selection_;
};
