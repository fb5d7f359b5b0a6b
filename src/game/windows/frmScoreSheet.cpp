// The score sheet window over the game's score-sheet model.
#include "game/windows/frmScoreSheet.h"

#include "game/windows/ClubGridsLayout.h"
#include "game/windows/PopupLook.h"
#include "game/windows/ReportWindowLook.h"
#include "game/windows/frmBoxScore.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/ScrollingPage.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QEvent>

namespace {

// Shows the score sheet kept in program.game.scoreSheet through five grids that work directly on
// its models, so column widths set here are stored in the game's own sheet. open() applies the
// looks, sizes the columns and places the grids before the window appears, and a resize repeats
// the sizing and placing. The box score window replaces this one on the screen while it is open.
// returnToOpener picks the exit by the ReportFromGame flag.
constexpr int TeamsNameWidth = 1500;
// Twips, like the other widths here, as GridModel keeps its column widths in that unit.
constexpr int ScoreWidth = 450;
constexpr int BattersNameCol = 5;
constexpr int BattersNameWidth = 1800;
constexpr int BattersMarkWidth = 540;
constexpr int PitchersNameWidth = 1800;
constexpr int BottomMargin = 15;

GridView* sheetGrid(const char* name, GridModel& model, const QRect& twips, QWidget* parent)
{
    // The parent widget owns the view, but the model belongs to the game and has to outlive it.
    auto* view = new GridView(parent, &model);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    view->setColumnFit(GridView::ColumnFit::AtLeastText);
    return view;
}

// The grid as wide as its columns from `fromCol` on, once they have widened to their marks, but
// no wider than the window leaves it (its left margin kept on the right): past that it scrolls.
void setWidth(GridView& view, int extraTwips, int fromCol = 0)
{
    // Must come before the measuring: the loop reads the view's pixel widths, not the model's.
    view.applySizes();
    int width = twipsToPixels(extraTwips);
    for (int col = fromCol; col < view.grid().cols(); ++col)
        width += view.isColumnHidden(col) ? 0 : view.columnWidth(col);
    // In a parent 800 pixels wide with the grid at x 16 the room is 768: columns adding up to 900
    // are cut to 768 and scroll, while 500 stays 500. The lower bound of 1 covers a window
    // narrower than its two margins.
    const int room = view.parentWidget()->width() - 2 * view.x();
    view.setFixedWidth(std::max(1, std::min(width, room)));
}

void applyLook(GridView& view, const ScoreSheetGridLook& look)
{
    view.setWordWrap(look.WordWrap);
    // Without the flag the bar is not switched off; it still appears when the rows do not fit.
    view.setVerticalScrollBarPolicy(look.VerticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

} // namespace

frmScoreSheet::frmScoreSheet(Program& program, ScoreSheetExits exits)
    : QWidget(nullptr, Qt::Window)
    , grdTeams(sheetGrid("grdTeams", program.game.scoreSheet.Teams, QRect(240, 0, 12195, 975), this))
    , grdVisitorBatters(sheetGrid("grdVisitorBatters", program.game.scoreSheet.VisitorBatters,
          QRect(240, ClubBattersTop[0], 11235, ClubBattersHeight), this))
    , grdVisitorPitchers(sheetGrid("grdVisitorPitchers", program.game.scoreSheet.VisitorPitchers,
          QRect(240, ClubPitchersTop[0], 6795, ClubPitchersHeight), this))
    , grdHomeBatters(sheetGrid("grdHomeBatters", program.game.scoreSheet.HomeBatters,
          QRect(240, ClubBattersTop[1], 11235, ClubBattersHeight), this))
    , grdHomePitchers(sheetGrid("grdHomePitchers", program.game.scoreSheet.HomePitchers,
          QRect(240, ClubPitchersTop[1], 6795, ClubPitchersHeight), this))
    , cmdBoxScore(faceButton("cmdBoxScore", QStringLiteral("View Box S&core"), QRect(7800, 9900, 1500, 600), this))
    , cmdClose(faceButton("cmdClose", QStringLiteral("Close Window"), QRect(9900, 9900, 1500, 600), this))
    , page_(nullptr)
    , program_(program)
    , exits_(std::move(exits))
{
    setObjectName(QStringLiteral("frmScoreSheet"));
    const GameState& game = program.game;
    setWindowTitle(QStringLiteral("Tarquel PC Baseball Score Sheet - ") + game.Visitor.TeamName + QStringLiteral(" @ ")
        + game.Home.TeamName);
    resize(twipsSize(12690, 10950));
    setAutoFillBackground(true);
    setBackColor(*this, ReportWhite);
    setWindowPicture(*this, QStringLiteral("reports-background1.jpg"));
    for (GridView* grid : {grdTeams, grdVisitorBatters, grdVisitorPitchers, grdHomeBatters, grdHomePitchers})
        applyReportGridColors(*grid, program.settings);
    cmdBoxScore->setDefaultRole();
    cmdClose->setCancelRole();
    connect(cmdBoxScore, &QPushButton::clicked, this, &frmScoreSheet::cmdBoxScore_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmScoreSheet::returnToOpener);
    RemoveCloseMenu(this);
    // layOutGrids dereferences page_, so SizeScoreSheetGrids must not run before this line.
    page_ = new ScrollingPage(*this);
    page_->setLeastSize(twipsSize(0, ClubWindowLeastHeight));
}

frmScoreSheet::~frmScoreSheet()
{
    // The QPointer turns null if the box score window has already been destroyed, and deleting
    // null does nothing.
    delete boxScore_;
}

frmBoxScore* frmScoreSheet::boxScore() const
{
    return boxScore_;
}

void frmScoreSheet::holdGridSizes(bool hold)
{
    for (GridView* grid : {grdTeams, grdVisitorBatters, grdVisitorPitchers, grdHomeBatters, grdHomePitchers})
        grid->holdSizes(hold);
}

void frmScoreSheet::open()
{
    // While PlayToActive is set the request is dropped and the window stays as it is.
    if (program_.pregame.PlayToActive)
        return;
    applyLooks();
    SizeScoreSheetGrids();
    // The state comes from ScoreSheetS, which changeEvent keeps up to date.
    showInSavedState(*this, program_.screens.ScoreSheetS);
    raise();
    activateWindow();
}

void frmScoreSheet::applyLooks()
{
    ScoreSheet& sheet = program_.game.scoreSheet;
    applyLook(*grdVisitorBatters, sheet.VisitorBattersLook);
    applyLook(*grdHomeBatters, sheet.HomeBattersLook);
    applyLook(*grdVisitorPitchers, sheet.VisitorPitchersLook);
    applyLook(*grdHomePitchers, sheet.HomePitchersLook);
}

void frmScoreSheet::SizeScoreSheetGrids()
{
    ScoreSheet& sheet = program_.game.scoreSheet;
    // Columns 0 and 1 get the wide size and the rest the narrow one: 16 columns would ask for 2 x
    // 1500 + 14 x 450 = 9300 twips.
    for (int col = 0; col < sheet.Teams.cols(); ++col)
        sheet.Teams.setColWidth(col, col <= 1 ? TeamsNameWidth : ScoreWidth);
    setWidth(*grdTeams, 50);
    for (Side side : BothSides) {
        GridModel& batters = sheet.batters(side);
        // Column 0 is squeezed to a single twip, and the setWidth call below starts at column 1 to
        // leave it out of the sum.
        for (int col = 0; col < batters.cols(); ++col)
            batters.setColWidth(col, col == 0 ? 1 : col == BattersNameCol ? BattersNameWidth : BattersMarkWidth);
        setWidth(side == Side::Visitor ? *grdVisitorBatters : *grdHomeBatters, 150, 1);
        GridModel& pitchers = sheet.pitchers(side);
        for (int col = 0; col < pitchers.cols(); ++col)
            pitchers.setColWidth(col, col == 0 ? PitchersNameWidth : ScoreWidth);
        setWidth(side == Side::Visitor ? *grdVisitorPitchers : *grdHomePitchers, 50);
    }
    // Placed last, when each of the five grids has its new width.
    layOutGrids();
}

void frmScoreSheet::layOutGrids()
{
    layOutClubGrids(
        *page_->page(), {grdVisitorBatters, grdVisitorPitchers, grdHomeBatters, grdHomePitchers}, BottomMargin);
}

void frmScoreSheet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The room for the grids' widths changes with the window's.
    SizeScoreSheetGrids();
}

void frmScoreSheet::cmdBoxScore_Click()
{
    hide();
    // At most one box score window exists: the one before is destroyed and a new one is built from
    // the game as it now stands. It receives this window, hidden but alive, so that it can call
    // returnToOpener.
    delete boxScore_;
    boxScore_ = new frmBoxScore(program_, *this);
    boxScore_->open();
}

void frmScoreSheet::returnToOpener()
{
    hide();
    if (program_.flags.ReportFromGame) {
        // Cleared before leaving, or a later opening from the game-over window would return to the
        // game screen.
        program_.flags.ReportFromGame = false;
        if (exits_.toGame)
            exits_.toGame();
    } else if (exits_.toGameOver) {
        exits_.toGameOver();
    }
}

void frmScoreSheet::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Changes of state while the window is hidden are not recorded, so they cannot overwrite the
    // state the user left it in.
    if (event->type() == QEvent::WindowStateChange && isVisible())
        program_.screens.ScoreSheetS = windowStateNumber(*this);
}
