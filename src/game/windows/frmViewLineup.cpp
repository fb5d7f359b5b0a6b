// The lineup details window.
#include "game/windows/frmViewLineup.h"

#include "game/windows/PopupLook.h"
#include "game/windows/ReportWindowLook.h"
#include "game/windows/ViewLineupGrid.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"

#include <QLabel>
#include <QPointer>

namespace {

// Widens the columns whose texts (the headings included) are wider than the design gave them.
void widenColumnsToTexts(GridView& view)
{
    constexpr int CellMargins = 12; // pixels: the cell's inner margins and its line
    GridModel& grid = view.grid();
    // Measured in the view's own font, so the view must have its font and the grid its texts
    // before this runs.
    const QFontMetrics metrics(view.font());
    for (int col = 0; col < grid.cols(); ++col) {
        int widest = 0;
        for (int row = 0; row < grid.rows(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(grid.text(row, col)));
        // Columns only grow. At 15 twips to the pixel, a text 60 pixels wide needs (60 + 12) x 15
        // = 1080 twips: a column of 900 becomes 1080, one of 1200 stays.
        grid.setColWidth(col, std::max(grid.colWidth(col), pixelsToTwips(widest + CellMargins)));
    }
}

constexpr int DesignWidth = 6960; // twips

} // namespace

// Fills the grid first, because the window's size and the places of the labels and button all
// follow from its columns and rows. The request is read only here and not kept.
frmViewLineup::frmViewLineup(Program& program, const ViewLineupRequest& request, std::function<void()> closed)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , grdLineups(new GridView(this))
    , lblAutoOuts(new QLabel(this))
    , Label1(new QLabel(
          QStringLiteral("Auto Outs may include Defensive Adjustments from Park and/or Year Effects."), this))
    , cmdClose(faceButton("cmdClose", QStringLiteral("Close Window"), QRect(2460, 3720, 1500, 600), this))
    , closed_(std::move(closed))
{
    setObjectName(QStringLiteral("frmViewLineup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setBackColor(*this, ReportWhite);
    grdLineups->setObjectName(QStringLiteral("grdLineups"));
    lblAutoOuts->setObjectName(QStringLiteral("lblAutoOuts"));
    Label1->setObjectName(QStringLiteral("Label1"));
    cmdClose->setCancelRole();
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    GridModel& grid = grdLineups->grid();
    FillViewLineupGrid(grid, request.lineup, request.useDH, program.rules.CatcherORating != 0);
    widenColumnsToTexts(*grdLineups);
    // The 50 twips are allowed on top of the columns, and again on top of the rows below.
    int width = 50;
    for (int col = 0; col < grid.cols(); ++col)
        width += grid.colWidth(col);
    int height = 50;
    for (int row = 0; row < grid.rows(); ++row)
        height += grid.rowHeight(row);
    // The design's places below a grid of ten rows; the pitcher's row under the DH's nine moves
    // them down.
    height = std::max(2520, height);
    // At the least height of 2520 this gives 240 + 2520 + 120 = 2880, which puts the button at
    // 3840 and makes the window 4665 high. Each further twip of grid moves them all down by one.
    const int below = 240 + height + 120;
    // The 480 is the margin of 240 on both sides. A grid 7000 wide makes the window 7480; one of
    // 6000 leaves it at the design's 6960.
    const int windowWidth = std::max(DesignWidth, width + 480);
    grdLineups->setGeometry(twipsRect(240, 240, width, height));
    grdLineups->applySizes();
    lblAutoOuts->setGeometry(twipsRect(240, below, windowWidth - 480, 255));
    // Two lines, so that the note is read whole.
    Label1->setGeometry(twipsRect(240, below + 360, windowWidth - 480, 510));
    Label1->setWordWrap(true);
    // The 1500 is the button's own width, so it stays centred: at 6960 its left edge is at 2730.
    cmdClose->move(twipsToPixels((windowWidth - 1500) / 2), twipsToPixels(below + 960));
    setFixedSize(twipsSize(windowWidth, below + 960 + 600 + 225));
    // Centred only after the final size is set, since the position depends on it.
    centreOnScreen(*this);
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - View Lineup Details:  ") + request.teamName);
    setWindowPicture(*this, QStringLiteral("reports-background1.jpg"));
    applyReportGridColors(*grdLineups, program.settings);
    // One test settles both the caption's wording and whether the note under it is shown, so the
    // two agree.
    const bool defensiveEra = program.rules.DefChartEraID == 1;
    lblAutoOuts->setText(viewLineupAutoOutsCaption(defensiveEra, request.autoOutsText));
    Label1->setVisible(!defensiveEra);
}

frmViewLineup::~frmViewLineup()
{
    // The callback runs as the window is destroyed, not at the click; closing leads here through
    // WA_DeleteOnClose.
    if (closed_)
        closed_();
}

void viewLineupFromLineupWindow(Program& program, QWidget& lineupWindow, Side side)
{
    const GameSide& team = program.game.side(side);
    // The request holds copies, so later changes to the side's lineup do not reach the open
    // window.
    const ViewLineupRequest request{team.LineupDetails, team.TeamName, team.AutoOutsText, program.pregame.UseDH};
    // Turns null if the lineup window is destroyed first, and the callback then does nothing.
    QPointer<QWidget> opener(&lineupWindow);
    // Created without a parent: nothing else owns it, and it must be closed to be freed.
    auto* window = new frmViewLineup(program, request, [opener] {
        if (!opener)
            return;
        // Enabled before it is shown and activated, so that it can take the focus.
        opener->setEnabled(true);
        opener->show();
        opener->activateWindow();
    });
    window->show();
}
