// The duplicate player report.
#include "league/team/windows/frmDupePlayer.h"

#include "data/roster/TeamList.h"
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

#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

namespace {

// Twips, like the other measures in this window; SizeDupeGrid turns them into pixels through
// twipsRect.
constexpr int GridLeft = 450;
constexpr int GridTop = 1080;
constexpr int GridHeight = 4200;

} // namespace

// Builds the controls, reads the season once and shows the batters. Team names and both lists must
// be in place before ShowDupeBatters at the end, because showList works from those members and
// never goes back to the database.
frmDupePlayer::frmDupePlayer(Program& program, std::function<void()> returnToOpener, QWidget* parent)
    : QWidget(parent)
    , Label2(new QLabel(QStringLiteral("Click player name cell, then the Activate/Inactivate button to toggle a "
                                       "duplicate player status with a team."),
          this))
    , tabDupePlayer(new QTabBar(this))
    , grdPlayers(new GridView(this))
    , chkActInact(new CommandButton(QStringLiteral("chkActInact"), QStringLiteral("&Activate/Inactivate Player"), this))
    , chkCancel(new CommandButton(QStringLiteral("chkCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , returnToOpener_(std::move(returnToOpener))
{
    setObjectName(QStringLiteral("frmDupePlayer"));
    setWindowTitle(QStringLiteral("Dupe Player"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(7935, 6495));
    // The window destroys itself once closed, so it has to be created with new, and nothing may
    // use it after close().
    setAttribute(Qt::WA_DeleteOnClose);
    ::setBackColor(*this, Palette::DarkGreen);

    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(150, 120, 7600, 660));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(windowsFont(QStringLiteral("Verdana"), 12, true));
    setForeColor(*Label2, Palette::White);

    tabDupePlayer->setObjectName(QStringLiteral("tabDupePlayer"));
    // Both tabs go in before currentChanged is connected. QTabBar makes the first tab current as
    // it is added, and that signal would otherwise reach tabClicked before the lists were read.
    tabDupePlayer->addTab(QStringLiteral("Batters"));
    tabDupePlayer->addTab(QStringLiteral("Pitchers"));
    // Only the corner of this rectangle is used; SizeDupeGrid gives the tabs their size.
    tabDupePlayer->move(twipsRect(GridLeft, 840, 100, 240).topLeft());
    // Tabs are drawn as the desktop draws them, not in the window's dark green.
    keepDesktopColors(*tabDupePlayer);
    // A tab chosen by the keyboard as well as by a click shows its list.
    connect(tabDupePlayer, &QTabBar::currentChanged, this, &frmDupePlayer::tabClicked);

    grdPlayers->setObjectName(QStringLiteral("grdPlayers"));
    // A team name such as "Los Angeles Dodgers" is wider than its column in many fonts.
    grdPlayers->setColumnFit(GridView::ColumnFit::AtLeastText);
    grdPlayers->hide();
    connect(grdPlayers, &GridView::cellClicked, this, [this](int row, int) { gridClicked(row); });

    chkActInact->setGeometry(twipsRect(1200, 5400, 1500, 600));
    chkCancel->setGeometry(twipsRect(3600, 5400, 1500, 600));
    for (CommandButton* button : {chkActInact, chkCancel}) {
        button->setColors(Palette::DarkBlue, Palette::White);
        button->setFont(windowsFont(QStringLiteral("Calibri"), 8.25, true));
    }
    chkCancel->setCancelRole();
    connect(chkActInact, &QPushButton::clicked, this, &frmDupePlayer::toggleClicked);
    connect(chkCancel, &QPushButton::clicked, this, &frmDupePlayer::cancelClicked);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    setWindowTitle(QStringLiteral("Tarquel Baseball - Duplicate Player Report:    (Season: ")
        + program_.season.ActiveSeasonName + QLatin1Char(')'));
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
    // A database error is logged and the window still opens. Whatever was read before the error is
    // kept: if the batters fail, both lists stay empty and the grid shows its header alone.
    try {
        Database& season = seasonDatabase(program_);
        for (const TeamListEntry& team : readAllTeams(season, program_.rules.TourneyMode))
            teamNames_[team.teamID.trimmed().toUpper()] = team.fullName;
        DupeBatters = FindDupeBatters(readDupeRows(season, PlayerKind::Batter));
        DupePitchers = FindDupePitchers(readDupeRows(season, PlayerKind::Pitcher));
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("Form_Load")), error);
    }
    ShowDupeBatters();
}

// Sets the columns for one of the two layouts and places the grid under the tabs. The pitchers
// have one column more, the 750 wide type. With the 100 spare the totals are 5102 for batters and
// 5852 for pitchers.
void frmDupePlayer::SizeDupeGrid(bool pitchers)
{
    GridModel& grid = grdPlayers->grid();
    // The two columns of width 1 carry the player ID and team ID, which gridClicked reads back
    // from the clicked row. Their order must match the cells that showList writes.
    const std::vector<int> widths
        = pitchers ? std::vector<int>{1, 1, 1875, 1875, 750, 1250} : std::vector<int>{1, 1, 1875, 1875, 1250};
    grid.setCols(int(widths.size()));
    int total = 100;
    for (std::size_t col = 0; col < widths.size(); ++col) {
        grid.setColWidth(int(col), widths[col]);
        total += widths[col];
    }
    grid.setKeyCol(0);
    grid.setKeyCol(1);
    // The list starts below the tabs, which are taller than the design's room above it in most
    // fonts, and keeps its bottom.
    const QRect design = twipsRect(GridLeft, GridTop, total, GridHeight);
    tabDupePlayer->resize(design.width(), tabDupePlayer->sizeHint().height());
    // QRect's bottom() is the last row inside the rectangle, hence the + 1 here and in the height
    // below. For example, with a design top of 72 and a height of 280, tabs ending at 79 move the
    // top to 80 and leave a height of 272.
    const int top = std::max(design.top(), tabDupePlayer->geometry().bottom() + 1);
    grdPlayers->setGeometry(design.left(), top, design.width(), design.bottom() + 1 - top);
}

// Runs after the cells are filled, since the width depends on their text. The height is noted
// first and put back after fitWithin, so that only the width comes from that call. The tabs take
// the grid's final width last.
void frmDupePlayer::fitDupeGridWidth()
{
    // As wide as its columns (and its scroll bar) need, within the window's margins.
    const int height = grdPlayers->height();
    grdPlayers->fitWithin(QPoint(width() - grdPlayers->x(), grdPlayers->y() + height));
    grdPlayers->resize(grdPlayers->width(), height);
    grdPlayers->endOnWholeRows(height);
    tabDupePlayer->setFixedWidth(grdPlayers->width());
}

void frmDupePlayer::ShowDupeBatters()
{
    // Without the blocker, going back from the pitchers' tab would emit currentChanged, and
    // tabClicked would fill the grid a second time.
    const QSignalBlocker blocker(tabDupePlayer);
    tabDupePlayer->setCurrentIndex(0);
    showList(DupeBatters, false);
}

// Leaves the tab alone, because both callers come here with the pitchers' tab already current.
void frmDupePlayer::ShowDupePitchers()
{
    showList(DupePitchers, true);
}

// Refills the whole grid from a list in memory, hidden while it changes. List entry k goes to row
// k + 1, below the header.
void frmDupePlayer::showList(const std::vector<DupeRow>& list, bool pitchers)
{
    grdPlayers->hide();
    GridModel& grid = grdPlayers->grid();
    grid.clear();
    SizeDupeGrid(pitchers);
    // The extra row is the header, so an empty list still gives a grid of one row.
    grid.setRows(int(list.size()) + 1);
    grid.setFixedRows(1);
    QStringList header{QString(), QString(), QStringLiteral("Player"), QStringLiteral("Team")};
    if (pitchers)
        header << QStringLiteral("Type");
    header << QStringLiteral("Status");
    for (int col = 0; col < header.size(); ++col) {
        grid.setText(0, col, header[col]);
        grid.setCellAlignment(0, col, GridAlign::CenterCenter);
    }
    for (std::size_t k = 0; k < list.size(); ++k) {
        const DupeRow& entry = list[k];
        const int row = int(k) + 1;
        // IDs are trimmed and upper-cased here just as they were when the map was filled, so "lad
        // " finds "LAD". A team that is not in the map is shown by its ID.
        const auto team = teamNames_.find(entry.teamID.trimmed().toUpper());
        QStringList cells{QString::number(entry.playerID), entry.teamID, entry.playerName,
            team == teamNames_.end() ? entry.teamID : team->second};
        // Only "R" counts as a reliever; any other type, an empty one included, reads as Starter.
        // The cell is added for pitchers alone, to keep step with the header.
        if (pitchers)
            cells << (entry.pitcherType == QLatin1String("R") ? QStringLiteral("Reliever") : QStringLiteral("Starter"));
        cells << (entry.Inactive ? QStringLiteral("Inactive") : QStringLiteral("Active"));
        for (int col = 0; col < cells.size(); ++col) {
            grid.setText(row, col, cells[col]);
            if (col >= 2)
                grid.setCellAlignment(row, col, GridAlign::CenterCenter);
        }
    }
    grdPlayers->applySizes();
    fitDupeGridWidth();
    grdPlayers->show();
}

// Remembers the clicked row's player for the Activate/Inactivate button. The ID is zeroed first,
// so a click on the header or on a row without an ID leaves no player chosen.
void frmDupePlayer::gridClicked(int row)
{
    selection_.playerID = 0;
    const GridModel& grid = grdPlayers->grid();
    if (row < 1 || row >= grid.rows() || grid.text(row, 0).isEmpty())
        return;
    selection_.kind = tabDupePlayer->currentIndex() == 0 ? PlayerKind::Batter : PlayerKind::Pitcher;
    selection_.playerID = grid.text(row, 0).toInt();
    selection_.teamID = grid.text(row, 1);
    // The grid's current cell becomes the player name, whichever column was clicked.
    grdPlayers->setRow(row);
    grdPlayers->setCol(2);
}

void frmDupePlayer::tabClicked(int tab)
{
    // QTabBar reports -1 when it has no current tab.
    if (tab < 0)
        return;
    tabDupePlayer->setCurrentIndex(tab);
    if (tab == 0)
        ShowDupeBatters();
    else
        ShowDupePitchers();
}

// Switches the chosen player's status through toggleDupePlayerInactive and redraws the current tab
// from memory, without reading the season again. A database error is only logged, and a refusal is
// shown as a warning; in both cases the grid is left as it was.
void frmDupePlayer::toggleClicked()
{
    // The list follows the kind stored with the click, so the ID is looked up among players of its
    // own kind.
    std::vector<DupeRow>& list = selection_.kind == PlayerKind::Batter ? DupeBatters : DupePitchers;
    ActionResult result;
    try {
        result = toggleDupePlayerInactive(seasonDatabase(program_), list, selection_);
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("ToggleDupePlayerInactive")), error);
        return;
    }
    if (!result.ok()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(result.message, MsgButtons::OKOnly, MsgIcon::Exclamation, result.title);
        return;
    }
    if (tabDupePlayer->currentIndex() == 0)
        ShowDupeBatters();
    else
        ShowDupePitchers();
}

void frmDupePlayer::cancelClicked()
{
    // Calling an empty std::function would throw, so the callback is tested first. Closing comes
    // last because it leads to this window's deletion.
    if (returnToOpener_)
        returnToOpener_();
    close();
}
