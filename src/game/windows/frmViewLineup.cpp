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
    setFixedSize(twipsSize(6960, 4665));
    setAutoFillBackground(true);
    setBackColor(*this, ReportWhite);
    grdLineups->setObjectName(QStringLiteral("grdLineups"));
    lblAutoOuts->setObjectName(QStringLiteral("lblAutoOuts"));
    Label1->setObjectName(QStringLiteral("Label1"));
    lblAutoOuts->setGeometry(twipsRect(240, 2880, 6480, 255));
    Label1->setGeometry(twipsRect(240, 3240, 6480, 255));
    cmdClose->setCancelRole();
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    centreOnScreen(*this);
    GridModel& grid = grdLineups->grid();
    FillViewLineupGrid(grid, request.lineup, request.useDH, program.rules.CatcherORating != 0);
    int width = 50;
    for (int col = 0; col < grid.cols(); ++col)
        width += grid.colWidth(col);
    grdLineups->setGeometry(twipsRect(240, 240, width, 2520));
    grdLineups->applySizes();
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - View Lineup Details:  ") + request.teamName);
    setWindowPicture(*this, QStringLiteral("reports-background1.jpg"));
    applyReportGridColors(*grdLineups, program.settings);
    const bool defensiveEra = program.rules.DefChartEraID == 1;
    lblAutoOuts->setText(viewLineupAutoOutsCaption(defensiveEra, request.autoOutsText));
    Label1->setVisible(!defensiveEra);
}

frmViewLineup::~frmViewLineup()
{
    if (closed_)
        closed_();
}

void viewLineupFromLineupWindow(Program& program, QWidget& lineupWindow, Side side)
{
    const GameSide& team = program.game.side(side);
    const ViewLineupRequest request{team.LineupDetails, team.TeamName, team.AutoOutsText, program.pregame.UseDH != 0};
    QPointer<QWidget> opener(&lineupWindow);
    auto* window = new frmViewLineup(program, request, [opener] {
        if (!opener)
            return;
        opener->setEnabled(true);
        opener->show();
        opener->activateWindow();
    });
    window->show();
}
