// The score sheet window: the game's running score sheet (the line score and each side's batters
// and pitchers), kept by the game and shown on request from the game screen or the game-over
// window; from it the box score window opens.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class CommandButton;
class GridView;
class ScrollingPage;
class frmBoxScore;
struct Program;

// Where "Close Window" returns: the game screen during play (ReportFromGame set), else the
// game-over window.
struct ScoreSheetExits {
    std::function<void()> toGame;
    std::function<void()> toGameOver;
};

class frmScoreSheet : public QWidget {
    Q_OBJECT
public:
    frmScoreSheet(Program& program, ScoreSheetExits exits);
    ~frmScoreSheet() override;

    // Shows the window in its saved state (the request of the game screen or game-over window).
    void open();
    // Hides the window and returns where it was opened from; the box score's Close does the same.
    void returnToOpener();
    // The box score window while it is loaded.
    frmBoxScore* boxScore() const;
    // Sets the column widths of the five grids, inning columns added in extra innings included.
    void SizeScoreSheetGrids();
    // While held and hidden, the grids fit their marks only when the hold ends or they are shown.
    void holdGridSizes(bool hold);

    GridView* const grdTeams;
    GridView* const grdVisitorBatters;
    GridView* const grdVisitorPitchers;
    GridView* const grdHomeBatters;
    GridView* const grdHomePitchers;
    CommandButton* const cmdBoxScore;
    CommandButton* const cmdClose;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The clubs' batters and pitchers grids down the window, in the room it has.
    void layOutGrids();
    void cmdBoxScore_Click();
    void applyLooks();

    ScrollingPage* page_; // holds the grids and buttons; it scrolls in a window too short for them
    Program& program_;
    ScoreSheetExits exits_;
    QPointer<frmBoxScore> boxScore_;
};
