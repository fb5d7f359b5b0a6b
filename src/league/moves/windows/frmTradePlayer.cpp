// The trade window: the team list, the choice, the confirmation and the trade.
#include "league/moves/windows/frmTradePlayer.h"

#include "data/roster/PlayerPictureFolder.h"
#include "league/moves/PlayerMoves.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace {

// Sizes are in twips, 1440 to the inch; at 96 dots per inch 15 make a pixel, so the window is 446
// by 283 pixels.
constexpr int DesignWidth = 6690;
constexpr int DesignHeight = 4245;
constexpr int TeamTextColumnWidth = 2675;
// The list of teams as the design places it, in twips.
constexpr int TeamsLeft = 1800, TeamsTop = 600, TeamsWidth = 2700, TeamsHeight = 2415;

// Heads the message boxes this window words itself; a refused trade brings its own title, and the
// window's caption is set in the constructor.
const QString Title = QStringLiteral("Team Management - Trade Player");

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

} // namespace

// The request is moved into request_, so the body must read request_ and not the emptied
// parameter. The child widgets belong to the window and are deleted with it.
frmTradePlayer::frmTradePlayer(Program& program, TradeRequest request, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Label2(new QLabel(QStringLiteral("To trade player, choose a team, then click Trade Player"), this))
    , grdTeams(new GridView(this))
    , chkTradePlayer(new CommandButton(QStringLiteral("chkTradePlayer"), QStringLiteral("&Trade Player"), this))
    , cmdCancel(new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , request_(std::move(request))
{
    setObjectName(QStringLiteral("frmTradePlayer"));
    // The window deletes itself once a close is accepted, so its opener must not use the pointer
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(DesignWidth, DesignHeight));
    setBackColor(*this, Palette::DarkGreen);
    setAutoFillBackground(true);

    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    setForeColor(*Label2, Palette::White);
    place(Label2, 120, 120, 6255, 255);
    grdTeams->setObjectName(QStringLiteral("grdTeams"));
    grdTeams->setFont(windowsFont(QStringLiteral("Arial Narrow"), 9.75));
    grdTeams->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTeams->setGridColor(Palette::DarkGrey);
    grdTeams->setBackColorBkg(Palette::DarkGrey);
    // A name such as "San Francisco Giants (SFN)" is wider than its column in many fonts.
    grdTeams->setColumnFit(GridView::ColumnFit::AtLeastText);
    // A first position only: fitTeamsGrid sets the final one once the names are known.
    place(grdTeams, TeamsLeft, TeamsTop, TeamsWidth, TeamsHeight);
    for (CommandButton* button : {chkTradePlayer, cmdCancel}) {
        button->setColors(Palette::DarkBlue, Palette::White);
        button->setFont(windowsFont(QStringLiteral("Calibri"), 8.25, true));
    }
    place(chkTradePlayer, 1200, 3300, 1500, 600);
    place(cmdCancel, 3600, 3300, 1500, 600);
    cmdCancel->setCancelRole();

    // The column is ignored, so a click anywhere in a row picks its team.
    connect(grdTeams, &GridView::cellClicked, this, [this](int row, int) { grdTeams_Click(row); });
    connect(chkTradePlayer, &QPushButton::clicked, this, &frmTradePlayer::cmdTradePlayer_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Trade Player ") + request_.playerName);
    // Runs after the window's size, the label's position and the grid's font are set, since
    // fitTeamsGrid measures with all three.
    BuildTradeTeamsGrid();
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
}

// Every team of the season but the one he leaves, in stored order after an empty first row: the
// teamID and the league in hidden columns beside the text.
void frmTradePlayer::BuildTradeTeamsGrid()
{
    GridModel& grid = grdTeams->grid();
    grid.clear();
    auto teams = seasonDatabase(program_).openRecordset(
        QStringLiteral("SELECT TeamIdx, teamID, fullName, lgIdx FROM ZOLTTeams ORDER BY rowid"));
    grid.setCols(3);
    // One row for the empty first line and one more at the end; the team left out frees another.
    // With 30 teams there are 32 rows: 0 is empty, 1 to 29 hold teams, 30 and 31 stay blank.
    grid.setRows(teams.recordCount() + 2);
    grid.setBackColor(Palette::DarkGrey);
    grid.setForeColor(Palette::White);
    grid.setColWidth(0, 1);
    grid.setColWidth(1, TeamTextColumnWidth);
    grid.setColWidth(2, 1);
    // Counts the rows filled, not the records read, so skipping the player's own team leaves no
    // gap in the list.
    int row = 1;
    for (; !teams.eof(); teams.moveNext()) {
        if (teams[QStringLiteral("TeamIdx")].toLong() == request_.sourceTeamIdx)
            continue;
        const QString teamID = teams[QStringLiteral("teamID")].toText();
        // Kept exactly as stored, while the visible text is trimmed: this is the value the trade
        // later passes on as the destination's ID.
        grid.setText(row, 0, teamID);
        grid.setText(row, 1,
            teams[QStringLiteral("fullName")].toText().trimmed() + QStringLiteral(" (") + teamID.trimmed()
                + QLatin1Char(')'));
        grid.setCellAlignment(row, 1, GridAlign::LeftTop);
        grid.setText(row, 2, teams[QStringLiteral("lgIdx")].toText());
        ++row;
    }
    // The widths must be in force before fitTeamsGrid asks the grid for its whole size.
    grdTeams->applySizes();
    fitTeamsGrid();
}

void frmTradePlayer::fitTeamsGrid()
{
    // As wide as the names and the scroll bar need, about the design's centre, within the window.
    const QRect design = twipsRect(TeamsLeft, TeamsTop, TeamsWidth, TeamsHeight);
    // Room for the bar is counted whether or not it shows, so it cannot cover the ends of the
    // names.
    const int bar = grdTeams->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdTeams);
    const int needed = grdTeams->wholeSize().width() + bar;
    // Never narrower than the design, nor wider than the window less the label's margin on both
    // sides. At 96 dots per inch that is 180 to 430 pixels, so a need of 230 is met in full.
    const int width = std::clamp(needed, design.width(), this->width() - 2 * Label2->x());
    // Keeps the design's centre unless a margin would be crossed. For a width of 230 the centre
    // 209 gives 209 - 115 = 94, within 8 to 208. The width's limit above also keeps the upper
    // bound from falling below the lower, which std::clamp requires.
    const int left = std::clamp(design.center().x() - width / 2, Label2->x(), this->width() - Label2->x() - width);
    grdTeams->setGeometry(left, design.top(), width, design.height());
    grdTeams->endOnWholeRows(design.height());
}

void frmTradePlayer::grdTeams_Click(int row)
{
    GridModel& grid = grdTeams->grid();
    if (row < 0 || row >= grid.rows())
        return;
    // Set before ClearTeamGridSelection runs, which spares this row when it resets the colours.
    SelectedTeamRow = row;
    // An empty cell keeps what an earlier click chose.
    if (!grid.text(row, 0).isEmpty())
        chosenTeamID_ = grid.text(row, 0);
    // The league was stored as text by BuildTradeTeamsGrid and is turned back into a number here.
    if (!grid.text(row, 2).isEmpty())
        TradeLeagueIndex = qint16(grid.text(row, 2).toInt());
    if (!grid.text(row, 1).isEmpty())
        TradeTeamText = grid.text(row, 1);
    grid.setCellBackColor(row, 1, Palette::LightCyan);
    grid.setCellForeColor(row, 1, Palette::Blue);
    ClearTeamGridSelection();
}

void frmTradePlayer::ClearTeamGridSelection()
{
    GridModel& grid = grdTeams->grid();
    // Resets every other row rather than remembering the last one, so the highlight cannot remain
    // on two rows. Only column 1 is coloured, as the others are hidden.
    for (int row = 0; row < grid.rows(); ++row) {
        if (row == SelectedTeamRow)
            continue;
        grid.setCellBackColor(row, 1, Palette::DarkGrey);
        grid.setCellForeColor(row, 1, Palette::White);
    }
}

void frmTradePlayer::cmdTradePlayer_Click()
{
    MessageBoxes& messages = program_.messages();
    QApplication::beep();
    // Empty until a row with a team has been clicked; clicks on blank rows alone still end here.
    if (chosenTeamID_.isEmpty()) {
        messages.setDialogColors(DialogScheme::Warning);
        messages.msgBox(QStringLiteral("Please select a Team"), MsgButtons::OKOnly, MsgIcon::Exclamation, Title);
        return;
    }
    messages.setDialogColors(DialogScheme::SaveChanges);
    const MsgAnswer answer = messages.msgBox(QStringLiteral("Please confirm trade: ") + request_.playerName
            + QStringLiteral(" to the ") + TradeTeamText + QStringLiteral(".\nClick Yes to confirm trade.\n")
            + QStringLiteral("Click No to cancel trade."),
        MsgButtons::YesNo, MsgIcon::Question, Title);
    // Any answer but Yes leaves the window open with the choice intact, so the user can pick
    // another team.
    if (answer != MsgAnswer::Yes)
        return;

    PlayerPictureFolder pictures(program_.app.DataPath);
    ActionResult result;
    try {
        result = TradePlayer(seasonDatabase(program_), pictures, request_.sourceTeamID, chosenTeamID_, request_.player);
    } catch (const DbError& error) {
        // A database failure is logged and the window stays open; neither traded nor closed is
        // emitted, so the opener goes on waiting.
        WriteErrorLog(program_, QStringLiteral("frmTradePlayer,cmdTradePlayer_Click"), error);
        return;
    }
    // A refusal comes back as a result, not an exception, with the text and title to show. The
    // window stays open for another choice.
    if (!result.ok()) {
        messages.setDialogColors(DialogScheme::Warning);
        messages.msgBox(result.message, MsgButtons::OKOnly, MsgIcon::Exclamation, result.title);
        return;
    }
    // Emitted before the success message, so directly connected slots run before the user sees and
    // dismisses that box.
    emit traded();
    messages.setDialogColors(DialogScheme::Success);
    messages.msgBox(request_.playerName + QStringLiteral(" has been traded to ") + TradeTeamText, MsgButtons::OKOnly,
        MsgIcon::None, Title);
    close();
}

void frmTradePlayer::closeEvent(QCloseEvent* event)
{
    // The base class handles the event first, so the test below sees its final state and closed is
    // not announced for a close that was turned down.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}
