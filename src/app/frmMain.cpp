// The main window: its controls, the main menu and its commands (start-up and exit are in
// frmMainStartup.cpp).
#include "app/frmMain.h"

#include "app/GameSettingsLoader.h"
#include "app/MainMenuWindows.h"
#include "data/SeasonActivation.h"
#include "data/TourneyMenus.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/sys/ColorContrast.h"
#include "platform/sys/EndSignals.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SingleInstanceLock.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "ui/controls/ResultFileLink.h"
#include "ui/controls/UrlLabel.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>

namespace {

// The menu's fixed colours. The grids' own pair can be replaced by the settings, which
// BuildCommandGrids decides; the hover, heading and exit colours stay as they are here.
constexpr std::uint32_t MainBackColor = Palette::MenuGreen;
constexpr std::uint32_t MenuBackColor = Palette::MidGreen;
constexpr std::uint32_t MenuForeColor = Palette::Blue;
constexpr std::uint32_t HoverForeColor = Palette::DarkGrey;
// Unavailable rows' text stands this share of the way from the row's colour to the available
// rows' text: plainly dimmer than theirs, whatever the grid colours.
constexpr double UnavailableTextShare = 0.25;
constexpr std::uint32_t HeadingForeColor = Palette::LightGreen;
constexpr std::uint32_t ExitForeColor = Palette::Blue;
constexpr std::uint32_t ResultsRowBackColor = Palette::Silver;
// These sizes are in twips, 1440 to the inch. At 96 dots to the inch 15 make a pixel, so a grid is
// 265 pixels wide and a row 20 high.
constexpr int GridWidth = 3975;
constexpr int CommandRowHeight = 300;
constexpr int ReportsExtraHeight = 100;

// Where one command grid and its heading stand, in twips from the corner of `client`, not of the
// window: the menu bar's height is not in these numbers.
struct GridPlace {
    MenuGrid grid;
    const char* gridName;
    const char* labelName;
    const char* heading;
    int left;
    int headingTop;
    int gridTop;
};

// Building, hiding, showing, repainting and key handling loop over this table. A new MenuGrid
// value needs a row here and a case both in buildControls and in grid(), or the loops would use a
// null grid.
const GridPlace gridPlaces[] = {
    {MenuGrid::GamePlay, "grdGamePlay", "lblGameMenu", "Game Play", 2760, 2310, 2670},
    {MenuGrid::Leagues, "grdLeagues", "lblWorkWith", "Leagues, Teams, Seasons", 2760, 4110, 4470},
    {MenuGrid::Charts, "grdCharts", "lblChartStuff", "Chart Design and Editing", 2760, 6000, 6360},
    {MenuGrid::Settings, "grdSettings", "lblSettings", "Settings, Preferences and Rules", 8640, 2310, 2670},
    {MenuGrid::Reports, "grdReports", "lblReports", "Tarquel Baseball Reports", 8640, 4770, 5100},
};

} // namespace

frmMain::frmMain(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball '13 - Main Menu"));
    setBackColor(*this, MainBackColor);
    setForeColor(*this, 0);
    // The size comes before the controls, as buildControls takes the width of the menu bar and the
    // height of `client` from it.
    resize(normalSize());
    buildControls();
    // Follows buildControls, because setWindowFactory touches mnuAbout each time a window is
    // registered.
    registerMainMenuWindows(*this);
    mnuAbout->setEnabled(hasWindow(QStringLiteral("frmAbout")));
    program_.mainMenu = this;
}

frmMain::~frmMain()
{
    // Cleared only while it still points here, so that a menu going away does not wipe out the
    // pointer to one made after it.
    if (program_.mainMenu == this)
        program_.mainMenu = nullptr;
}

QSize frmMain::normalSize() const
{
    // Worked out afresh on each call, since the work area changes with the screen and the margins
    // change once the window has its frame.
    return normalSizeWithin(workArea(*this), frameMargins(*this));
}

QSize frmMain::normalSizeWithin(QRect area, QMargins frame)
{
    // The design's 15495 x 11400 twips measured the window with its frame; the area inside a
    // frame on a 1024 x 768 screen is this.
    const QSize design = twipsSize(15360, 11070);
    // The guide's link and the gap above the exit button below it, under the menu bar.
    static const int menuHeight = [] {
        // A bar with one menu is measured, as an empty one may give another height. Being static,
        // the value is taken once, on the first call, which needs the application object to exist.
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&Help"));
        return bar.sizeHint().height();
    }();
    // The link's top and height, 9570 + 375, and the gap of 180 between the exit button's bottom
    // (8895 + 495 = 9390) and the link. Together they are 10125 twips, or 675 pixels at 96 dots to
    // the inch. Moving either control in buildControls means changing these numbers too.
    const int least = menuHeight + twipsToPixels(9570 + 375 + 180);
    // The height alone gives way to a low screen; the width stays the design's.
    return {design.width(), heightWithin(design.height(), least, area, frame)};
}

void frmMain::buildControls()
{
    mnuBar = new QMenuBar(this);
    mnuBar->setObjectName(QStringLiteral("mnuBar"));
    // The menu bar is the desktop's, not the menu's dark green, on which its titles would not read.
    keepDesktopColors(*mnuBar);
    mnuHelp = mnuBar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuTarquelBaseballHelp = mnuHelp->addAction(QStringLiteral("Tarquel PC Baseball Help"), this, &frmMain::openHelp);
    mnuTarquelBaseballHelp->setObjectName(QStringLiteral("mnuTarquelBaseballHelp"));
    mnuTarquelBaseballHelp->setShortcut(QKeySequence(Qt::Key_F1));
    mnuAbout
        = mnuHelp->addAction(QStringLiteral("About Tarquel PC Baseball/Check for Update"), this, &frmMain::openAbout);
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuAbout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // The bar is measured once its menu is in it, and `client` starts right below, so that the
    // controls' positions need not count the bar. resizeEvent repeats this layout.
    const int menuHeight = mnuBar->sizeHint().height();
    mnuBar->setGeometry(0, 0, width(), menuHeight);

    // The form's area below the menu, where the original placed its controls.
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(0, menuHeight, width(), height() - menuHeight);
    // Without tracking Qt sends mouse moves just while a button is held, and eventFilter would not
    // learn that the mouse has left the grids or the exit button.
    client->setMouseTracking(true);
    client->installEventFilter(this);

    // Made before the headings and grids, which lie within its area: among siblings Qt draws the
    // later ones on top.
    imgMain = new QLabel(client);
    imgMain->setObjectName(QStringLiteral("imgMain"));
    imgMain->setScaledContents(true);
    imgMain->setGeometry(twipsRect(2340, 1950, 10815, 6690));
    imgMain->setMouseTracking(true);
    imgMain->installEventFilter(this);

    lblActiveSeason = new QLabel(QStringLiteral("Active Season"), client);
    lblActiveSeason->setObjectName(QStringLiteral("lblActiveSeason"));
    lblActiveSeason->setFont(windowsFont(QStringLiteral("Arial"), 12, true));
    lblActiveSeason->setAlignment(Qt::AlignCenter);
    setForeColor(*lblActiveSeason, 0xC0FFC0);
    lblActiveSeason->setGeometry(twipsRect(2760, 1290, 9855, 450));
    // Stays hidden until showActiveSeason finds a season open.
    lblActiveSeason->hide();

    for (const auto& place : gridPlaces) {
        QLabel* heading = makeHeading(
            QString::fromLatin1(place.labelName), QString::fromLatin1(place.heading), place.left, place.headingTop);
        GridView* view = makeGrid(QString::fromLatin1(place.gridName), place.left, place.gridTop);
        // The lambdas below copy the grid's value and not the loop's reference, so that each view
        // keeps reporting its own grid.
        connect(view, &GridView::hoverChanged, this,
            [this, which = place.grid](int row, int) { mouseOverRow(which, row); });
        // A press with any mouse button runs the row. keysRan_ is cleared first, so that
        // returnToMainMenu does not hand back a row that the keys had run earlier.
        connect(view, &GridView::cellPressed, this, [this, which = place.grid](int row, int, Qt::MouseButton) {
            keysRan_ = nullptr;
            runCommand(which, row);
        });
        // Remembers the grid the keys are in and marks the row as the mouse would.
        // BuildCommandGrids and eventFilter use keyed_ to keep this row when the mouse has not
        // moved.
        connect(view, &GridView::currentMovedByKey, this, [this, which = place.grid](int row, int) {
            keyed_ = which;
            hoverGrid(which, row);
        });
        // Lets gridKeyEvent see the view's keys before the view itself does.
        view->installEventFilter(this);
        // From here on grid() answers this view; code that looks a grid up by its value must not
        // run before the loop has assigned it.
        switch (place.grid) {
        case MenuGrid::GamePlay:
            lblGameMenu = heading;
            grdGamePlay = view;
            break;
        case MenuGrid::Leagues:
            lblWorkWith = heading;
            grdLeagues = view;
            break;
        case MenuGrid::Charts:
            lblChartStuff = heading;
            grdCharts = view;
            break;
        case MenuGrid::Settings:
            lblSettings = heading;
            grdSettings = view;
            break;
        case MenuGrid::Reports:
            lblReports = heading;
            grdReports = view;
            break;
        }
    }
    grdGamePlay->setGridColor(0x404040);

    cmdExit = new CommandButton(QStringLiteral("cmdExit"), QStringLiteral("Exit Tarquel PC Baseball"), client);
    cmdExit->setFont(windowsFont(QStringLiteral("Calibri"), 9, true));
    cmdExit->setColors(0xC0C0C0, ExitForeColor);
    cmdExit->setGeometry(twipsRect(6090, 8895, 3315, 495));
    cmdExit->setMouseTracking(true);
    cmdExit->installEventFilter(this);
    cmdExit->setDefaultRole();
    cmdExit->setCancelRole();
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExitClick);

    UrlLabel1 = new UrlLabel(program_, QStringLiteral("UrlLabel1"), client);
    UrlLabel1->setLabelFont(windowsFont(QStringLiteral("Arial Rounded MT Bold"), 11.25));
    UrlLabel1->setBackColor(MenuBackColor);
    UrlLabel1->setNormTextColor(0xFF0000);
    UrlLabel1->setHoverTextColor(0xFF00FF);
    UrlLabel1->setCaption(QStringLiteral("Tarquel PC Baseball Guide"));
    UrlLabel1->lblText->setAlignment(Qt::AlignCenter);
    UrlLabel1->setGeometry(twipsRect(6090, 9570, 3315, 375));

    // Never shown: runCommand fills it with the address and caption of row 1 of the chart grid and
    // has it open the link.
    UrlLabel2 = new UrlLabel(program_, QStringLiteral("UrlLabel2"), client);
    UrlLabel2->hide();
}

QLabel* frmMain::makeHeading(const QString& name, const QString& caption, int left, int top)
{
    // Needs `client`, which is its parent; the parent deletes the label.
    auto* label = new QLabel(caption, client);
    label->setObjectName(name);
    label->setFont(windowsFont(QStringLiteral("Arial Rounded MT Bold"), 12));
    label->setAlignment(Qt::AlignCenter);
    setBackColor(*label, MenuBackColor);
    setForeColor(*label, HeadingForeColor);
    label->setGeometry(twipsRect(left, top, GridWidth, 375));
    return label;
}

GridView* frmMain::makeGrid(const QString& name, int left, int top)
{
    auto* view = new GridView(client);
    view->setObjectName(name);
    view->setFont(windowsFont(QStringLiteral("Arial Rounded MT Bold"), 9.75));
    // No scroll bars are needed, as fillGrid and showTourneyMenus size the view to its rows. Rows
    // that do not fit that height could not be reached by a bar.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackColorBkg(MenuBackColor);
    view->setGridColor(0xC0C0C0);
    view->grid().setBackColor(MenuBackColor);
    view->move(twipsToPixels(left), twipsToPixels(top));
    // Made without height and hidden: fillGrid gives the height, and BuildCommandGrids shows the
    // grid once it has rows.
    view->resize(twipsToPixels(GridWidth), 0);
    view->hide();
    return view;
}

GridView* frmMain::grid(MenuGrid which) const
{
    switch (which) {
    case MenuGrid::GamePlay:
        return grdGamePlay;
    case MenuGrid::Leagues:
        return grdLeagues;
    case MenuGrid::Charts:
        return grdCharts;
    case MenuGrid::Settings:
        return grdSettings;
    case MenuGrid::Reports:
        return grdReports;
    }
    // Reached just for a value outside the five; callers in this class do not test for it.
    return nullptr;
}

void frmMain::setWindowFactory(const QString& windowName, WindowFactory factory)
{
    // A second factory under the same name replaces the first. The About item follows at once,
    // whereas the grid rows take up the change when paintRows next asks rowAvailable.
    factories_[windowName] = std::move(factory);
    mnuAbout->setEnabled(hasWindow(QStringLiteral("frmAbout")));
}

bool frmMain::hasWindow(const QString& windowName) const
{
    return factories_.count(windowName) != 0;
}

// Decides both the dim colour and whether a row can be run, so the two agree. A row without a
// command is unavailable.
bool frmMain::rowAvailable(MenuGrid which, int row) const
{
    const MenuCommand* command = findMenuCommand(which, row);
    if (!command)
        return false;
    // Row 2 of the chart grid also needs Excel on the computer, even when its window is
    // registered.
    if (which == MenuGrid::Charts && row == 2 && !program_.app.ExcelAvailable)
        return false;
    // A command that names no window needs no factory and counts as available.
    return command->window.isEmpty() || hasWindow(command->window);
}

// The active season and the tournament captions

void frmMain::showActiveSeason()
{
    // The caption is set even when no season is open; the label is then hidden, so a stale name is
    // not seen.
    const bool open = program_.season.SeasonDbOpen;
    lblActiveSeason->setText(QStringLiteral("Active Season: ") + program_.season.ActiveSeasonName);
    lblActiveSeason->setVisible(open);
    showTourneyMenus();
}

void frmMain::showTourneyMenus()
{
    GridModel& gamePlay = grdGamePlay->grid();
    // A grid that has not been filled may have no first row to put the caption in.
    if (gamePlay.rows() > 0)
        gamePlay.setText(0, 0, playGamesCaption(program_.rules));
    GridModel& reports = grdReports->grid();
    // The row count changes with the program's state. Row 10, the eleventh, is the tournament's
    // results row, so it exists just when the count passes 10, and setRows drops it again
    // otherwise.
    const int rows = reportRowCount(program_);
    reports.setRows(rows);
    if (rows > 10) {
        reports.setText(10, 0, tourneyResultsCaption(program_.rules.TourneyType));
        reports.setCellAlignment(10, 0, GridAlign::CenterCenter);
        reports.setRowHeight(10, CommandRowHeight);
        // Repainting gives the new row its silver background. It also drops a hover mark in this
        // grid, which BuildCommandGrids puts back afterwards.
        paintRows(MenuGrid::Reports);
    }
    grdReports->applySizes();
    // Replaces the height fillGrid gave this grid. With 10 rows of 300 twips it is 3000 + 100 =
    // 3100.
    grdReports->resize(twipsToPixels(GridWidth), twipsToPixels(rows * reports.rowHeight(0) + ReportsExtraHeight));
}

// The command grids

void frmMain::BuildCommandGrids()
{
    const GameSettings& settings = program_.settings;
    // Two zeros stand for no choice. As soon as one colour is set both are taken, so a 0 beside it
    // is used as black and not replaced by the menu's colour.
    const bool ownColours = settings.MainGridsBackColor != 0 || settings.MainGridsForeColor != 0;
    GridBackColor = ownColours ? std::uint32_t(settings.MainGridsBackColor) : MenuBackColor;
    GridForeColor = ownColours ? std::uint32_t(settings.MainGridsForeColor) : MenuForeColor;

    // The mark, the keys' row and the focus outlive the grids' filling, by the rows' commands.
    const QScopedValueRollback rebuilding(rebuilding_, true);
    // Copied before the filling, because paintRows clears marked_ when it repaints the marked
    // grid.
    const MenuCommand* marked = marked_;
    // The keys' row is remembered as a command and not as a number, and must be looked up while
    // the grids still hold their present rows.
    const MenuCommand* keyedRow = keyed_ ? findMenuCommand(*keyed_, grid(*keyed_)->row()) : nullptr;
    // Hiding a grid that has the focus makes Qt move the focus elsewhere, hence the note taken
    // here and the return at the end.
    QWidget* focused = focusWidget();

    for (const auto& place : gridPlaces)
        grid(place.grid)->hide();
    fillGrid(MenuGrid::Reports, 10, 1);
    fillGrid(MenuGrid::Settings, 6, 1);
    fillGrid(MenuGrid::GamePlay, 3, 1);
    fillGrid(MenuGrid::Leagues, 4, 1);
    // The fifth row, which imports a workbook, is there just in VQMFunctionsMode. This grid alone
    // has a second column, which holds the link's address.
    fillGrid(MenuGrid::Charts, program_.app.VQMFunctionsMode ? 5 : 4, 2);
    // One twip wide, so the address is not seen, yet runCommand can read it from the cell.
    grdCharts->grid().setColWidth(1, 1);
    grdCharts->grid().setText(1, 1, lahmanDatabaseAddress());
    grdCharts->applySizes();
    showTourneyMenus();
    for (const auto& place : gridPlaces)
        grid(place.grid)->show();

    // A grid may have become shorter, for example when the results row or the fifth chart row is
    // gone, so the row is restored just where it still exists.
    if (keyedRow && keyedRow->row < grid(keyedRow->grid)->grid().rows())
        grid(keyedRow->grid)->setRow(keyedRow->row);
    // After the keys' row, as hoverGrid also moves the current row: where both are in one grid,
    // the marked row has the last word.
    if (marked)
        hoverGrid(marked->grid, marked->row);
    // The focus goes back to a grid alone; when another control had it, hiding the grids did not
    // take it away.
    for (const auto& place : gridPlaces)
        if (focused == grid(place.grid))
            focused->setFocus(Qt::OtherFocusReason);
}

// Starts from an empty model, so nothing of the earlier rows stays. The grid colours must be set
// before, as the rows are painted here.
void frmMain::fillGrid(MenuGrid which, int rows, int cols)
{
    GridView* view = grid(which);
    GridModel& model = view->grid();
    model.clear();
    model.setCols(cols);
    model.setRows(rows);
    model.setColWidth(0, GridWidth);
    for (int row = 0; row < rows; ++row) {
        model.setRowHeight(row, CommandRowHeight);
        if (const MenuCommand* command = findMenuCommand(which, row))
            model.setText(row, 0, command->caption);
        model.setCellAlignment(row, 0, GridAlign::CenterCenter);
    }
    paintRows(which);
    view->applySizes();
    // Exactly the rows' height: 3 rows of 300 twips make 900, or 60 pixels at 96 dots to the inch.
    view->resize(twipsToPixels(GridWidth), twipsToPixels(rows * model.rowHeight(0)));
}

// Every row in the grid colours; unavailable rows in their dim text.
void frmMain::paintRows(MenuGrid which)
{
    GridModel& model = grid(which)->grid();
    for (int row = 0; row < model.rows(); ++row) {
        // The results row keeps its silver whatever colours are chosen; its text still follows the
        // grid's.
        const bool resultsRow = which == MenuGrid::Reports && row == 10;
        const std::uint32_t back = resultsRow ? ResultsRowBackColor : GridBackColor;
        model.setCellBackColor(row, 0, back);
        model.setCellForeColor(
            row, 0, rowAvailable(which, row) ? GridForeColor : blendedColor(back, GridForeColor, UnavailableTextShare));
    }
    // The repaint has wiped out the hover colour, so the mark is dropped with it. hoverGrid
    // therefore sets the mark after this call, not before.
    if (marked_ && marked_->grid == which)
        marked_ = nullptr;
}

void frmMain::hoverGrid(MenuGrid which, int row)
{
    cmdExit->setForeColor(ExitForeColor);
    // The grid the mouse left keeps no row in the hover colour.
    if (marked_ && marked_->grid != which)
        unhoverGrids();
    // Drawing is held until the repaint and the new mark are both in the model, so that the row
    // does not flicker through its plain colour.
    GridView* view = grid(which);
    view->setRedraw(false);
    paintRows(which);
    // A row outside the grid, such as -1, or one that is unavailable leaves the grid repainted and
    // nothing marked.
    if (row >= 0 && row < view->grid().rows() && rowAvailable(which, row)) {
        view->grid().setCellForeColor(row, 0, HoverForeColor);
        view->setRow(row);
        marked_ = findMenuCommand(which, row);
    }
    view->setRedraw(true);
}

void frmMain::unhoverGrids()
{
    // Without a mark nothing is coloured, so the mouse can move over the empty area without
    // repainting five grids each time.
    if (!std::exchange(marked_, nullptr))
        return;
    for (const auto& place : gridPlaces)
        paintRows(place.grid);
}

void frmMain::refuseWithoutSeason(const QString& title)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(
        QStringLiteral("There is no Active Season. Click on Work with Seasons, then Choose an Active Season."),
        MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

void frmMain::runCommand(MenuGrid which, int row)
{
    const MenuCommand* command = findMenuCommand(which, row);
    if (!command || !rowAvailable(which, row))
        return;
    // Holds the flag for the rest of the call and puts the old value back on each way out, an
    // exception included.
    const QScopedValueRollback running(runningCommand_, true);
    // While an internet session lasts its game's windows are up: nothing is started beside them.
    if (program_.app.InternetHost || program_.app.InternetGuest)
        return;
    // A refusal title serves two ends: its presence says that the command needs an active season,
    // and its text heads the box.
    if (!command->refusalTitle.isEmpty() && !program_.season.ActiveSeasonExists) {
        refuseWithoutSeason(command->refusalTitle);
        return;
    }
    // Handled before openWindow, as this row opens a link and not a window: the address comes from
    // the narrow second column.
    if (which == MenuGrid::Charts && row == 1) {
        UrlLabel2->setUrl(grdCharts->grid().text(1, 1));
        UrlLabel2->setCaption(grdCharts->grid().text(1, 0));
        UrlLabel2->openLink();
        return;
    }
    // This row and row 4 ask for a file first, so they go their own way and not through
    // openWindow.
    if (which == MenuGrid::Charts && row == 0) {
        importLahmanDatabase(*command);
        return;
    }
    if (which == MenuGrid::Charts && row == 4) {
        importWorkbook(*command);
        return;
    }
    openWindow(*command);
}

void frmMain::openWindow(const MenuCommand& command)
{
    // Takes the hover colour off the row before the menu is left.
    if (command.grid == MenuGrid::GamePlay && command.row == 0)
        paintRows(MenuGrid::GamePlay);
    prepareMenuCommand(program_, command);
    // Disabled before the window is made, so that a second command cannot be started meanwhile.
    // returnToMainMenu undoes this and the hiding.
    setEnabled(false);
    if (command.main == WhileOpen::Hidden)
        hide();
    QWidget* window = makeWindow(command);
    if (!window) {
        // The window refused to open and has said why.
        finishMenuCommand(program_, command);
        returnToMainMenu();
        return;
    }
    window->show();
    // The window is still shown first, so its show events run, and is then hidden when the
    // tournament or post-season flag is set. The flags are read before finishMenuCommand is
    // called.
    if (command.grid == MenuGrid::GamePlay && command.row == 0
        && (program_.flags.TourneyFromPreGame || program_.flags.PostSeasonSetup))
        window->hide();
    finishMenuCommand(program_, command);
    if (command.grid == MenuGrid::Leagues && command.row == 0)
        paintRows(MenuGrid::Leagues);
}

QWidget* frmMain::makeWindow(const MenuCommand& command)
{
    // A factory that throws would leave the menu disabled and perhaps hidden, with no way back.
    // The menu is restored first; the exception then goes on to the application's notify, which
    // reports it. A null window is no exception and is left to the caller.
    try {
        return factories_.at(command.window)(program_);
    } catch (...) {
        finishMenuCommand(program_, command);
        returnToMainMenu();
        throw;
    }
}

void frmMain::importLahmanDatabase(const MenuCommand& command)
{
    // The menu is disabled while the file is chosen. Cancelling enables it again and has
    // CheckActiveSeason look at the season, whose database was let go below.
    setEnabled(false);
    if (program_.season.SeasonDbOpen)
        program_.season.SeasonDb.reset();
    // Besides Access files, a Lahman database may be a SQLite file or a folder of CSV files,
    // chosen by its Teams.csv; what a file is is told by its content, not by these patterns.
    const auto chosen = program_.files().openFile(QStringLiteral("Specify Lahman Database File"),
        joinPath(program_.app.DataPath, QStringLiteral("\\DATA08")),
        QStringLiteral("Tarquel PC Baseball Import Stats (lahman*.mdb lahman*.accdb *.sqlite *.sqlite3 *.db "
                       "Teams.csv)|lahman*.mdb;lahman*.accdb;*.sqlite;*.sqlite3;*.db;Teams.csv"
                       "|Lahman CSV folder (Teams.csv)|Teams.csv|All files (*)|*"));
    if (!chosen) {
        setEnabled(true);
        CheckActiveSeason(program_);
        return;
    }
    // Both are set before the factory runs, because the path is how the wizard learns which
    // database was chosen.
    program_.flags.LahmanImportActive = true;
    program_.flags.LahmanDbPath = *chosen;
    // The import's first page reads the chosen database. Without teams there is no page: the
    // import has said so and given the menu back.
    QWidget* wizard = factories_.at(command.window)(program_);
    if (!wizard)
        return;
    // Called once the wizard exists, unlike in openWindow, so an import that ends without a page
    // leaves nothing prepared.
    prepareMenuCommand(program_, command);
    wizard->show();
}

void frmMain::importWorkbook(const MenuCommand& command)
{
    setEnabled(false);
    const auto chosen = program_.files().openFile(QStringLiteral("Specify Import Excel File"),
        joinPath(program_.app.DataPath, QStringLiteral("\\DATA08")),
        QStringLiteral("Tarquel PC Baseball Import Season (*.xlsx)|*.xlsx"));
    if (!chosen) {
        setEnabled(true);
        CheckActiveSeason(program_);
        return;
    }
    // Set before makeWindow, as the factory receives nothing but the program and has to find the
    // path there.
    program_.flags.ImportWorkbookPath = *chosen;
    QWidget* window = makeWindow(command);
    hide();
    window->show();
}

void frmMain::returnToMainMenu()
{
    // The row that opened the window closing now is no longer under the mouse.
    unhoverGrids();
    // The game-play settings may have chosen another picture meanwhile.
    showMenuPicture();
    // Enabled before the row and the focus are given back, since a disabled window's controls
    // cannot take the focus.
    setEnabled(true);
    // The exchange empties keysRan_, so a row is handed back once and a later return does not
    // repeat it.
    giveRowBack(std::exchange(keysRan_, nullptr));
    show();
    activateWindow();
}

// Menu items

void frmMain::openHelp()
{
    const QFileInfo help(program_.app.HelpFile);
    QString problem;
    // A missing file is told apart from one that no program would open, as the user has to do
    // something different for each. The texts keep their %1 and %2 here and go with `help` to
    // tellFileNotOpened.
    if (!help.isFile())
        problem = QStringLiteral("The help file \"%1\" is not in the program's folder \"%2\".");
    else if (!program_.shell().openDocument(help.filePath()))
        problem = QStringLiteral("No program on this computer could open the help file \"%1\" in the folder \"%2\".");
    if (!problem.isEmpty())
        tellFileNotOpened(program_, problem, help, QStringLiteral("Tarquel PC Baseball Help"));
}

void frmMain::openAbout()
{
    // The menu item is disabled without this window, but the test also covers a direct call, where
    // at() would throw.
    if (!hasWindow(QStringLiteral("frmAbout")))
        return;
    setEnabled(false);
    factories_.at(QStringLiteral("frmAbout"))(program_)->show();
}

// Hover of the exit button, window size and state

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Keys in a grid are offered to gridKeyEvent first. True ends the event here, so the view does
    // not handle the same key again.
    for (const auto& place : gridPlaces)
        if (watched == grid(place.grid) && gridKeyEvent(place.grid, event))
            return true;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // The exit button is coloured by hand on entering, and loses the colour when the mouse is
        // next seen on the area or the picture around it, or when a row is marked.
        if (watched == cmdExit)
            cmdExit->setForeColor(HoverForeColor);
        if (watched == client || watched == imgMain)
            cmdExit->setForeColor(ExitForeColor);
        // Off the grids no row is under the mouse, and Enter is the exit button's again. The
        // mouse merely found there (a window above it closed) leaves the keys' row marked.
        if ((watched == client || watched == imgMain || watched == cmdExit)
            && (event->type() == QEvent::MouseMove || !keyed_)) {
            unhoverGrids();
            // Forgets the keys' row as well, so that the next BuildCommandGrids does not bring it
            // back, and no row is handed back on return.
            keyed_.reset();
            keysRan_ = nullptr;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates state = windowState();
        // 0 is normal, 1 minimised, 2 maximised. A window minimised from maximised carries both
        // flags and is stored as 1. SaveScreenSettings writes the value to the MainS column.
        program_.screens.MainS = state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0;
    }
    QWidget::changeEvent(event);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Measured again on each resize, so that the bar and `client` together fill the window
    // whatever height the bar now wants.
    const int menuHeight = mnuBar->sizeHint().height();
    mnuBar->setGeometry(0, 0, width(), menuHeight);
    client->setGeometry(0, menuHeight, width(), height() - menuHeight);
    // The normal window always has its one size.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        && size() != normalSize()) {
        // Leads to another resizeEvent, which finds the size equal and stops there. Minimised,
        // maximised and full-screen windows are left alone, as their size is the desktop's to set.
        resize(normalSize());
        // Framed for the first time, the window may have come out taller than the work area left.
        if (isVisible() && !workArea(*this).contains(frameGeometry()))
            centreOnScreen(*this);
    }
}
