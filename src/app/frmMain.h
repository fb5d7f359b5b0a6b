// The main window: the program's start object, its main menu of five command grids, and exit.
#pragma once

#include "app/FirstStartSeasonStep.h"
#include "app/MainMenuCommands.h"
#include "app/Startup.h"
#include "platform/ui/Palette.h"
#include "program/MainMenu.h"

#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class CommandButton;
class EndSignals;
class GridView;
class QLabel;
class QMenu;
class QMenuBar;
class SingleInstanceLock;
class UrlLabel;
class QAction;
struct Program;

// Makes a window the main menu opens; the main menu shows it. Nothing when the window refused to
// open (it has told the user why): the menu is given back.
using WindowFactory = std::function<QWidget*(Program& program)>;

class frmMain : public QWidget, public MainMenu {
    Q_OBJECT
public:
    explicit frmMain(Program& program, QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up, run once on the screen given in pixels, whose text is drawn at `textDpi` dots
    // to the inch of those pixels. False when the program ends: a refusal, a failure (reported),
    // or no data folder. On success the splash has been shown and the menu is on screen.
    bool startUp(QSize screenPixels, int textDpi = LayoutTextDpi);

    // The windows the menu opens, by name. A row whose window has no factory is shown as
    // unavailable and ignores the mouse.
    void setWindowFactory(const QString& windowName, WindowFactory factory);
    bool hasWindow(const QString& windowName) const;

    // What builds the season of a new data folder at start-up (tests replace it).
    void setFirstStartBuilder(FirstStartBuilder builder) { firstStartBuilder_ = std::move(builder); }

    // MainMenu
    void showActiveSeason() override;
    void BuildCommandGrids() override;
    void returnToMainMenu() override;
    QWidget* mainWindow() override { return this; }

    // The grid of a command group, for tests and the hover and press handlers.
    GridView* grid(MenuGrid which) const;
    // Whether a row takes the mouse: its window exists (and for the Excel export a spreadsheet
    // program is available).
    bool rowAvailable(MenuGrid which, int row) const;
    // Runs the command of a row, as a mouse press on it does.
    void runCommand(MenuGrid which, int row);

    // The window's size in its normal state: the design's, made shorter where the work area and
    // the window's frame leave less room, down to what its controls need.
    QSize normalSize() const;
    static QSize normalSizeWithin(QRect area, QMargins frame);

    // Controls, named as the original form's.
    QMenuBar* mnuBar = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuTarquelBaseballHelp = nullptr;
    QAction* mnuAbout = nullptr;
    QWidget* client = nullptr;
    QLabel* imgMain = nullptr;
    QLabel* lblActiveSeason = nullptr;
    QLabel* lblGameMenu = nullptr;
    QLabel* lblWorkWith = nullptr;
    QLabel* lblChartStuff = nullptr;
    QLabel* lblSettings = nullptr;
    QLabel* lblReports = nullptr;
    GridView* grdGamePlay = nullptr;
    GridView* grdLeagues = nullptr;
    GridView* grdCharts = nullptr;
    GridView* grdSettings = nullptr;
    GridView* grdReports = nullptr;
    CommandButton* cmdExit = nullptr;
    UrlLabel* UrlLabel1 = nullptr;
    UrlLabel* UrlLabel2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a window other than a main window is on the screen.
    bool otherWindowShown() const;
    void buildControls();
    GridView* makeGrid(const QString& name, int left, int top);
    QLabel* makeHeading(const QString& name, const QString& caption, int left, int top);
    void fillGrid(MenuGrid which, int rows, int cols);
    void paintRows(MenuGrid which);
    // Marks the row (paints it in the hover colour) when it takes the mouse; the grid's other
    // rows in their colours.
    void hoverGrid(MenuGrid which, int row);
    // The mouse over a row: it is marked, and the keys go on from it, focus and all.
    void mouseOverRow(MenuGrid which, int row);
    // The keys on the command grids: a row reached with them is marked as the mouse marks it,
    // and Enter or Space runs the marked row. Whether `event` was one of theirs.
    bool gridKeyEvent(MenuGrid which, QEvent* event);
    // Whether Enter and Space on the grid are its rows' rather than the exit button's.
    bool gridTakesEnter(MenuGrid which) const;
    void runMarkedRow();
    // The focus and the mark on the command's row, as the keys left them.
    void giveRowBack(const MenuCommand* command);
    // Every grid's rows in their colours again, no row in the hover colour.
    void unhoverGrids();
    void showTourneyMenus();
    void refuseWithoutSeason(const QString& title);
    void openWindow(const MenuCommand& command);
    // The command's window. One whose making raises (a damaged season's rows) gives the menu
    // back before the error goes on to be reported.
    QWidget* makeWindow(const MenuCommand& command);
    void importLahmanDatabase(const MenuCommand& command);
    void importWorkbook(const MenuCommand& command);
    void showMainWindow();
    void loadPictures();
    // The menu picture the settings name now (MainMenuImage, else the default).
    void showMenuPicture();
    // Finishes or undoes a game export of the active season that a kill stopped, clears what a
    // stopped import left, and tells what was done.
    void recoverGameTransfers();
    // Tells of the files a stopped create or copy of a season left set aside.
    void tellFilesLeftAside();
    // The splash for two seconds: the one a first start keeps up, or a new one.
    void showSplash(std::unique_ptr<frmSplash> shown);
    void cmdExitClick();
    void openHelp();
    void openAbout();
    // The shutdown: compaction of the databases, once.
    void unloadMain();
    // A signal that asks the program to end: at rest on the menu it ends as the close box ends
    // it; elsewhere at once, as the signal would, with the data folder's lock given back.
    void endOnSignal(int signal);
    bool atRestOnMenu() const;
    void tellMovedAtExit(const QString& path);
    void compact(const QString& path, const QString& tempPath);

    Program& program_;
    std::unique_ptr<SingleInstanceLock> instanceLock_;
    std::unique_ptr<EndSignals> endSignals_;
    std::map<QString, WindowFactory> factories_;
    FirstStartBuilder firstStartBuilder_ = standardFirstStartBuilder();
    QPixmap background_;
    bool CompactOnExit = true;
    QString CommonDbPath;
    QString CommonDbTempPath;
    std::uint32_t GridBackColor = Palette::MidGreen;
    std::uint32_t GridForeColor = Palette::Blue;
    const MenuCommand* marked_ = nullptr; // the row in the hover colour, if any
    // The grid whose row the person reached with the keys, until the mouse or the focus moves on.
    std::optional<MenuGrid> keyed_;
    // The row whose command the keys ran, given back once its window has closed.
    const MenuCommand* keysRan_ = nullptr;
    bool rebuilding_ = false; // the grids are being filled again
    bool menuShown_ = false;
    bool unloaded_ = false;
    bool runningCommand_ = false; // a row's command is under way (a chosen file is being read)
};
