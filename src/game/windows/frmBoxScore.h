// The box score window: the box score of the game in progress or just finished, built afresh each
// time the score sheet opens it.
#pragma once

#include "game/windows/BoxScoreGrids.h"

#include <QWidget>

class CommandButton;
class GridView;
class ScrollingPage;
class frmScoreSheet;
struct Program;

class frmBoxScore : public QWidget {
    Q_OBJECT
    BoxScoreGrids grids_; // first: the grids below show it

public:
    // Builds the grids from the game as it stands; the score sheet shows the window with open().
    frmBoxScore(Program& program, frmScoreSheet& scoreSheet);
    ~frmBoxScore() override;

    void open();
    void SizeBoxScoreGrids();

    GridView* const grdTeams;
    GridView* const grdVisitorBatters;
    GridView* const grdVisitorPitchers;
    GridView* const grdHomeBatters;
    GridView* const grdHomePitchers;
    CommandButton* const cmdScoreSheet;
    CommandButton* const cmdClose;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The clubs' batters and pitchers grids down the window, in the room it has.
    void layOutGrids();
    void cmdScoreSheet_Click();
    void cmdClose_Click();

    ScrollingPage* page_; // holds the grids and buttons; it scrolls in a window too short for them
    Program& program_;
    frmScoreSheet& scoreSheet_;
};
