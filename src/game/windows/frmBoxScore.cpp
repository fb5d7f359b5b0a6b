// The box score window over a snapshot of the box-score lines.
#include "game/windows/frmBoxScore.h"

#include "game/windows/ClubGridsLayout.h"
#include "game/windows/PopupLook.h"
#include "game/windows/ReportWindowLook.h"
#include "game/windows/frmScoreSheet.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/ScrollingPage.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

namespace {

constexpr std::uint32_t DarkOlive = 0x00003F40;
constexpr int TeamsGridWidth = 12195;
// Twips, like the other sizes here. The home pitchers grid gets its final width from this same
// base plus the extra that BuildBoxScoreGrids reports, so a change here moves both clubs' grids.
constexpr int PitchersGridWidth = 7200;
constexpr int BottomMargin = 75;

// Makes one grid over a model that the window keeps; the rectangle comes in twips and is converted
// to pixels here. The colours are split: cells and fixed cells take theirs from the model, while
// the background, lines and selection belong to the view. The selection uses the same pair as the
// cells, so a selected cell does not stand out.
GridView* boxGrid(const char* name, GridModel& model, const QRect& twips, QWidget* parent)
{
    auto* view = new GridView(parent, &model);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    view->setFont(windowsFont(QStringLiteral("Arial"), 9));
    model.setBackColor(DarkOlive);
    model.setBackColorFixed(DarkOlive);
    model.setForeColor(ReportWhite);
    model.setForeColorFixed(ReportWhite);
    view->setBackColorBkg(DarkOlive);
    view->setGridColor(ReportWhite);
    view->setSelectionColors(DarkOlive, ReportWhite);
    view->setColumnFit(GridView::ColumnFit::AtLeastText);
    return view;
}

} // namespace

// Each grid is built on a model inside grids_, which works because grids_ is declared before the
// grids in the class and so exists first. The window has no parent, so no other widget deletes it.
frmBoxScore::frmBoxScore(Program& program, frmScoreSheet& scoreSheet)
    : QWidget(nullptr, Qt::Window)
    , grdTeams(boxGrid("grdTeams", grids_.Teams, QRect(120, 0, TeamsGridWidth, 975), this))
    , grdVisitorBatters(boxGrid(
          "grdVisitorBatters", grids_.VisitorBatters, QRect(120, ClubBattersTop[0], 11415, ClubBattersHeight), this))
    , grdVisitorPitchers(boxGrid("grdVisitorPitchers", grids_.VisitorPitchers,
          QRect(120, ClubPitchersTop[0], PitchersGridWidth, ClubPitchersHeight), this))
    , grdHomeBatters(
          boxGrid("grdHomeBatters", grids_.HomeBatters, QRect(120, ClubBattersTop[1], 11415, ClubBattersHeight), this))
    , grdHomePitchers(boxGrid("grdHomePitchers", grids_.HomePitchers,
          QRect(120, ClubPitchersTop[1], PitchersGridWidth, ClubPitchersHeight), this))
    , cmdScoreSheet(
          faceButton("cmdScoreSheet", QStringLiteral("View S&core Sheet"), QRect(7800, 9900, 1500, 600), this))
    , cmdClose(faceButton("cmdClose", QStringLiteral("Close Window"), QRect(9900, 9900, 1500, 600), this))
    , page_(nullptr)
    , program_(program)
    , scoreSheet_(scoreSheet)
{
    setObjectName(QStringLiteral("frmBoxScore"));
    const GameState& game = program.game;
    setWindowTitle(QStringLiteral("Tarquel PC Baseball Box Score - ") + game.Visitor.TeamName + QStringLiteral(" @ ")
        + game.Home.TeamName);
    resize(twipsSize(13050, 11010));
    setAutoFillBackground(true);
    setBackColor(*this, ReportWhite);
    setWindowPicture(*this, QStringLiteral("reports-background1.jpg"));
    // Runs after boxGrid has set its own colours, so what the reports' settings choose is laid
    // over them.
    for (GridView* grid : {grdTeams, grdVisitorBatters, grdVisitorPitchers, grdHomeBatters, grdHomePitchers})
        applyReportGridColors(*grid, program.settings);
    cmdClose->setCancelRole();
    connect(cmdScoreSheet, &QPushButton::clicked, this, &frmBoxScore::cmdScoreSheet_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmBoxScore::cmdClose_Click);
    RemoveCloseMenu(this);
    // layOutGrids dereferences page_, so it has to be set before the window is laid out or shown.
    // The resize above does no harm, since Qt holds back the resize event of a hidden window until
    // it is shown.
    page_ = new ScrollingPage(*this);
    page_->setLeastSize(twipsSize(0, ClubWindowLeastHeight));

    // Fills all the models and returns what the views must adapt to: which grids need a scroll bar
    // and how much wider the home pitchers grid has to be.
    const BoxScoreGridLook look
        = BuildBoxScoreGrids(grids_, game, program.pregame.UseDH, !program.flags.ReportFromGame);
    // A bar is either always there or never, so its room does not come and go with the contents.
    const auto scroll = [](GridView* view, bool on) {
        view->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    };
    scroll(grdVisitorBatters, look.VisitorBattersScroll);
    scroll(grdHomeBatters, look.HomeBattersScroll);
    scroll(grdVisitorPitchers, look.VisitorPitchersScroll);
    scroll(grdHomePitchers, look.HomePitchersScroll);
    // With an extra width of 300, for example, the grid becomes 7200 + 300 = 7500 twips wide.
    grdHomePitchers->setFixedWidth(twipsToPixels(PitchersGridWidth + look.HomePitchersExtraWidth));
    // Comes last, because the sizes depend on the filled models, the scroll bars and the width set
    // above.
    SizeBoxScoreGrids();
}

// Stores the window's state when it is destroyed, not when it is hidden; open() of the next box
// score window reads it back.
frmBoxScore::~frmBoxScore()
{
    program_.screens.BoxScoreS = windowStateNumber(*this);
}

void frmBoxScore::open()
{
    showInSavedState(*this, program_.screens.BoxScoreS);
    raise();
    activateWindow();
}

// Applies each grid's own row and column sizes first, then places the grids, so the layout works
// with the final sizes.
void frmBoxScore::SizeBoxScoreGrids()
{
    for (GridView* grid : {grdTeams, grdVisitorBatters, grdVisitorPitchers, grdHomeBatters, grdHomePitchers})
        grid->applySizes();
    layOutGrids();
}

// Visitors come before home and batters before pitchers, the order in which the grids are handed
// over. grdTeams is not among them and keeps the place it was built with.
void frmBoxScore::layOutGrids()
{
    layOutClubGrids(
        *page_->page(), {grdVisitorBatters, grdVisitorPitchers, grdHomeBatters, grdHomePitchers}, BottomMargin);
}

void frmBoxScore::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutGrids();
}

// deleteLater only marks the window; it goes once control is back in the event loop, so hide()
// still acts on a live object. The reference to the score sheet is taken first, so the last call
// needs nothing of this window.
void frmBoxScore::cmdScoreSheet_Click()
{
    frmScoreSheet& sheet = scoreSheet_;
    deleteLater();
    hide();
    sheet.open();
}

// Goes past the score sheet to whatever opened it, where the other button goes back to the sheet
// itself.
void frmBoxScore::cmdClose_Click()
{
    hide();
    scoreSheet_.returnToOpener();
}
