// The lineup details window: one lineup with each player's hand, position and ratings, and the
// automatic outs of its defence. Read-only; it shows the lineup as it was when opened.
#pragma once

#include "state/game/LineupDetails.h"
#include "state/game/Side.h"

#include <QWidget>

#include <functional>

class CommandButton;
class GridView;
class QLabel;
struct Program;

struct ViewLineupRequest {
    LineupDetails lineup;
    QString teamName; // for the caption
    QString autoOutsText;
    bool useDH = false;
};

class frmViewLineup : public QWidget {
    Q_OBJECT
public:
    // `closed` runs when the window closes (the opener enables itself again). Deletes itself.
    frmViewLineup(Program& program, const ViewLineupRequest& request, std::function<void()> closed);
    ~frmViewLineup() override;

    GridView* const grdLineups;
    QLabel* const lblAutoOuts;
    QLabel* const Label1;
    CommandButton* const cmdClose;

private:
    std::function<void()> closed_;
};

// Opens the window on the lineup details of `side` from the lineup window, which the caller has
// disabled; closing it enables and shows the lineup window again.
void viewLineupFromLineupWindow(Program& program, QWidget& lineupWindow, Side side);
