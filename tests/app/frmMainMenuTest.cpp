// The main menu's command grids: captions, colours, hover, refusals and the windows they open.
#include "MainWindowRig.h"
#include "app/TarquelApplication.h"
#include "data/roster/RosterLoading.h"
#include "data/schema/TableSchema.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/QtFileDialogs.h"
#include "platform/sys/ColorContrast.h"
#include "program/ErrorLog.h"
#include "support/ContrastChecks.h"
#include "support/SeasonBuilder.h"
#include "support/WindowChecks.h"
#include "ui/controls/UrlLabel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

// The main window with helpers that press, hover and type as a user would. It is a fixture's base,
// and also a plain local object where one test needs several programs started from different
// settings.
struct MenuRig : MainWindowRig {
    // The names of the windows opened, in order, as the factories of `registerAllWindows` record
    // them.
    QStringList opened;

    // Returns nothing because ASSERT_TRUE needs a void function. The size is fixed so that the
    // layout does not hang on the machine's screen.
    void start() { ASSERT_TRUE(window->startUp(QSize(1280, 1024))); }
    // Every window of the menu, as a plain window that records its opening.
    void registerAllWindows()
    {
        // Commands without a window, such as the web page's, are passed over. The name is copied
        // into the lambda, which is called long after the loop has ended.
        for (const auto& command : mainMenuCommands())
            if (!command.window.isEmpty())
                window->setWindowFactory(command.window, [this, name = command.window](Program&) {
                    // The name must be recorded before the next line, where a local `opened` hides
                    // the list of the same name.
                    opened << name;
                    auto* opened = new QWidget;
                    opened->setObjectName(name);
                    // The window deletes itself when closed, so a test must not keep a pointer to
                    // it past `closeOtherWindows`.
                    opened->setAttribute(Qt::WA_DeleteOnClose);
                    return opened;
                });
    }
    GridModel& model(MenuGrid grid) { return window->grid(grid)->grid(); }
    // The event goes to the viewport, where an item view takes its mouse events, at the middle of
    // the row's first cell. Only a press is sent, without a release: the commands run on the
    // press.
    void press(MenuGrid grid, int row)
    {
        GridView* view = window->grid(grid);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->grid().index(row, 0)).center());
    }
    void hover(MenuGrid grid, int row)
    {
        GridView* view = window->grid(grid);
        QTest::mouseMove(view->viewport(), view->visualRect(view->grid().index(row, 0)).center());
    }
    // The rows in the hover colour, as "grid:row".
    QStringList markedRows()
    {
        // Looks through all five grids, so comparing the whole list also shows that no second row
        // is still painted. Only column 0 is read, and 0x404040 is the hover colour.
        QStringList rows;
        for (MenuGrid grid :
            {MenuGrid::GamePlay, MenuGrid::Leagues, MenuGrid::Charts, MenuGrid::Settings, MenuGrid::Reports})
            for (int row = 0; row < model(grid).rows(); ++row)
                if (model(grid).cellForeColor(row, 0) == 0x404040u)
                    rows << QStringLiteral("%1:%2").arg(int(grid)).arg(row);
        return rows;
    }
    // The focus is asked for again at each key, so after a Tab the next key goes to the grid just
    // reached. The window must be active first, or there is no focus widget to send to.
    void keys(std::initializer_list<Qt::Key> pressed)
    {
        for (const Qt::Key key : pressed)
            QTest::keyClick(QApplication::focusWidget(), key);
    }
    // A failed wait leaves this helper only, and the calling test goes on with its next line.
    void showActive()
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Writes to the common database, not the season's. Call it before `start`, as the colour test
    // does, so that the menu is built from the new values. The connection closes at the end of the
    // statement.
    void setGameSettings(const QString& assignments)
    {
        Database::open(folder.commonDbPath())->execute("UPDATE GameSettings SET " + assignments);
    }
};

// Each test gets its own rig, so nothing opened, shown or set carries over to the next.
struct MenuTest : ::testing::Test, MenuRig { };

// Reads column 0 of every row from the top, so a comparison covers the order and the number of
// rows as well as the words.
QStringList captions(const GridModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rows(); ++row)
        texts << model.text(row, 0);
    return texts;
}

} // namespace

TEST_F(MenuTest, TheGridsHoldTheirCommands)
{
    start();
    EXPECT_EQ(captions(model(MenuGrid::GamePlay)),
        QStringList({"Play Scheduled Game(s)", "Play Exhibition Game", "Join Internet Game"}));
    EXPECT_EQ(captions(model(MenuGrid::Leagues)),
        QStringList({"Work with Seasons", "Work with League or Teams", "Team Management", "Team Settings"}));
    EXPECT_EQ(captions(model(MenuGrid::Charts)),
        QStringList({"Create Season from Lahman Database", "Link to Lahman Database", "Export Teams to Excel Charts",
            "Team Chart Design/Editor"}));
    EXPECT_EQ(captions(model(MenuGrid::Settings)),
        QStringList({"Game Play Settings", "League Rules and Settings", "Sound Preferences", "Ballpark Editor",
            "Year Effect Editor", "Email Directory"}));
    EXPECT_EQ(captions(model(MenuGrid::Reports)),
        QStringList(
            {"Standings", "Team Versus Team", "Team Stats", "Batting Leaders", "Pitching Leaders", "League Stats",
                "Game Results", "Injury Report", "Notable Games and Game Logs", "Export Reports/Build Website"}));
    EXPECT_EQ(window->lblGameMenu->text(), "Game Play");
    EXPECT_EQ(window->lblReports->text(), "Tarquel Baseball Reports");
    EXPECT_EQ(model(MenuGrid::Charts).colWidth(1), 1);
    EXPECT_EQ(model(MenuGrid::Reports).cellAlignment(3, 0), GridAlign::CenterCenter);

    // Heights: rows times the row height, the reports grid 100 twips more.
    const int rowHeight = model(MenuGrid::Charts).rowHeight(0);
    // Row heights are in twips, 15 to a pixel, and the rows are multiplied before the division
    // cuts the fraction. A row height of 300 would give 4 * 300 / 15 = 80 pixels here and (3000 +
    // 100) / 15 = 206 for the reports.
    EXPECT_EQ(window->grdCharts->height(), (4 * rowHeight) / 15);
    EXPECT_EQ(window->grdReports->height(), (10 * rowHeight + 100) / 15);
}

TEST_F(MenuTest, TheExtraFunctionsAddTheWorkbookImportRow)
{
    QFile ini(folder.data08() + "/VQMmainVQM.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Section1]\nVQMFunctions=YES\n");
    // Closing writes the buffered text to the disk; the program reads the file when it starts, so
    // this must come before `start`.
    ini.close();
    start();
    EXPECT_EQ(model(MenuGrid::Charts).rows(), 5);
    EXPECT_EQ(model(MenuGrid::Charts).text(4, 0), "Import Teams from Excel");
    EXPECT_EQ(window->grdCharts->height(), (5 * model(MenuGrid::Charts).rowHeight(0)) / 15);
}

// Zero means "not set" only when both colours are zero. With 0 and 255 the back colour stays a
// real 0, black, and does not become the default 0x8C60; with 65280 and 0 the text is black in the
// same way.
TEST_F(MenuTest, GridColoursDefaultOnlyWhenBothAreZero)
{
    const struct {
        const char* settings;
        std::uint32_t back;
        std::uint32_t fore;
    } cases[] = {{"MainGridsBackColor = 0, MainGridsForeColor = 0", 0x8C60, 0xFF0000},
        {"MainGridsBackColor = 0, MainGridsForeColor = 255", 0, 255},
        {"MainGridsBackColor = 65280, MainGridsForeColor = 0", 65280, 0}};
    for (const auto& c : cases) {
        // A rig for each case, since the colours are read from a database that has to be filled
        // before the start.
        MenuRig t;
        t.registerAllWindows();
        t.setGameSettings(c.settings);
        t.start();
        EXPECT_EQ(t.model(MenuGrid::Settings).cellBackColor(2, 0), c.back) << c.settings;
        EXPECT_EQ(t.model(MenuGrid::Settings).cellForeColor(2, 0), c.fore) << c.settings;
    }
}

TEST_F(MenuTest, RowsWithoutTheirWindowAreShownUnavailableAndIgnoreTheMouse)
{
    start();
    // Every row has its window now; the workbook export has none to offer without a spreadsheet
    // program.
    program->app.ExcelAvailable = false;
    // The rows are filled again so that the changed ExcelAvailable reaches them; `start` had
    // already built them from the old value.
    window->BuildCommandGrids();
    const std::uint32_t back = *model(MenuGrid::Charts).cellBackColor(2, 0);
    const std::uint32_t unavailable = *model(MenuGrid::Charts).cellForeColor(2, 0);
    const std::uint32_t available = *model(MenuGrid::Charts).cellForeColor(1, 0);
    // Contrast is compared instead of exact colours, so the dimming may change within bounds.
    // Equal colours have a ratio of 1: if an available row reads at 4, an unavailable one must lie
    // under 3 and above 1.2.
    EXPECT_LT(contrastRatio(unavailable, back), 0.75 * contrastRatio(available, back))
        << "unavailable rows plainly dimmer than available ones";
    EXPECT_GT(contrastRatio(unavailable, back), 1.2) << "but still there";
    EXPECT_FALSE(window->rowAvailable(MenuGrid::Charts, 2));
    EXPECT_TRUE(window->rowAvailable(MenuGrid::Settings, 3)) << "Ballpark Editor has its window";
    EXPECT_TRUE(window->rowAvailable(MenuGrid::Settings, 4)) << "Year Effect Editor has its window";
    EXPECT_TRUE(window->rowAvailable(MenuGrid::Reports, 0)) << "Standings has its window";
    EXPECT_TRUE(window->rowAvailable(MenuGrid::Reports, 5)) << "League Stats has its window";
    EXPECT_TRUE(window->rowAvailable(MenuGrid::Reports, 1)) << "Team Versus Team has its window";
    EXPECT_TRUE(window->rowAvailable(MenuGrid::Reports, 3)) << "Batting Leaders";
    EXPECT_TRUE(window->rowAvailable(MenuGrid::Reports, 4)) << "Pitching Leaders";
    EXPECT_TRUE(window->rowAvailable(MenuGrid::Reports, 9)) << "Export Reports/Build Website";
    // The web page needs no window.
    EXPECT_TRUE(window->rowAvailable(MenuGrid::Charts, 1));
    EXPECT_EQ(model(MenuGrid::Charts).cellForeColor(1, 0), 0xFF0000u);

    // The row neither opens nor explains anything: no message comes, its colour stays and the menu
    // remains enabled.
    press(MenuGrid::Charts, 2);
    hover(MenuGrid::Charts, 2);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(model(MenuGrid::Charts).cellForeColor(2, 0), unavailable) << "no hover look";
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MenuTest, TheMenuBarsTitlesReadUnderTheLightADarkAndAHighContrastDesktop)
{
    // The light desktop is the palette the application starts with, as a desktop hands it over.
    for (const std::optional<QPalette>& desktop :
        {std::optional<QPalette>(), std::optional(darkDesktopPalette()), std::optional(highContrastDesktopPalette())}) {
        // Empty on the first turn, which leaves the light palette in place. It is declared before
        // the rig, so the desktop's palette is set before the window is made and lasts until after
        // the window is gone.
        std::optional<DesktopPalette> colours;
        if (desktop)
            colours.emplace(*desktop);
        MenuRig rig;
        rig.start();
        // Drawn as it is once on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rig.window.get()));
        QMenuBar& bar = *rig.window->mnuBar;
        // The contrast is measured on the pixels drawn within the Help title, so a palette that is
        // right but not used for drawing would still fail.
        EXPECT_GE(drawnContrast(bar, bar.actionGeometry(rig.window->mnuHelp->menuAction())), ReadableContrast);
    }
}

// The menu bar took the desktop's colours when the window was made: a theme changed while the
// program ran left it in the old ones, light titles on the new light bar.
TEST_F(MenuTest, TheMenuBarTakesTheDesktopsNewColoursWhenItsThemeChanges)
{
    // Unlike the test before, the window is made first, under the light palette, and lives through
    // both changes.
    MenuRig rig;
    rig.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rig.window.get()));
    QMenuBar& bar = *rig.window->mnuBar;
    const QColor light = bar.palette().color(QPalette::Window);
    for (const QPalette& desktop : {darkDesktopPalette(), highContrastDesktopPalette()}) {
        // Holds for one turn of the loop; at the turn's end its destructor puts the earlier
        // palette back.
        const DesktopPalette changed(desktop);
        QCoreApplication::processEvents(); // the change reaches the widgets through posted events
        EXPECT_EQ(bar.palette().color(QPalette::Window), desktop.color(QPalette::Window));
        EXPECT_EQ(bar.palette().color(QPalette::ButtonText), desktop.color(QPalette::ButtonText));
        EXPECT_GE(drawnContrast(bar, bar.actionGeometry(rig.window->mnuHelp->menuAction())), ReadableContrast);
    }
    // The last palette was given back as the loop ended, and that change too arrives by posted
    // events. Without this the bar would still be in the high contrast colours.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.palette().color(QPalette::Window), light);
}

TEST_F(MenuTest, AboutOpensTheAboutWindowOverTheDisabledMenu)
{
    start();
    ASSERT_TRUE(window->mnuAbout->isEnabled());
    window->mnuAbout->trigger();
    EXPECT_FALSE(window->isEnabled());
    // The test has no pointer to the window, so it is sought among the visible top-level windows
    // by its class name, which needs no header.
    QWidget* about = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("aboutdialog") && top->isVisible())
            about = top;
    ASSERT_TRUE(about);
    EXPECT_TRUE(unreadableTexts(*about).isEmpty()) << qPrintable(unreadableTexts(*about).join('\n'));
    about->close();
    EXPECT_TRUE(window->isEnabled());
}

// Tab leaves a command grid for the next control, as it leaves every other grid of the program,
// instead of walking the grid's rows round and round.
TEST_F(MenuTest, TabGoesFromGridToGridAndOnToTheExitButton)
{
    start();
    // Without an active window there is no focus widget, and the first key would have nowhere to
    // go.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->grdGamePlay->setFocus();
    // Six Tabs make the full round: the four other grids, the exit button, and back to the grid it
    // began on.
    for (const char* next : {"grdLeagues", "grdCharts", "grdSettings", "grdReports", "cmdExit", "grdGamePlay"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), next);
    }
    // Shift+Tab from the first grid goes backwards over the join of the round, to the exit button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "cmdExit");
    EXPECT_TRUE(window->isVisible()) << "no key pressed a command";
}

// A person on the keys alone: Tab to a grid, the arrows to a row, which is painted as the mouse
// paints it, and Enter or Space runs it; Enter anywhere else is still the exit button's.
TEST_F(MenuTest, EnterOrSpaceRunsTheRowTheKeysReachedAndElsewhereEnterExits)
{
    registerAllWindows();
    start();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Key_Return is the main Enter key and Key_Enter the one on the number pad. Qt reports them
    // apart, so both are tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(int(key));
        opened.clear();
        window->grdGamePlay->setFocus();
        // From Game Play the three Tabs pass Leagues and Charts and end on Settings.
        for (int tab = 0; tab < 3; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), window->grdSettings);
        // The two Ups bring the grid to row 0 from wherever it stood, row 0 at first or row 2
        // after an earlier turn, and the two Downs then reach row 2 each time.
        for (const Qt::Key move : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down})
            QTest::keyClick(window->grdSettings, move);
        EXPECT_EQ(model(MenuGrid::Settings).cellForeColor(2, 0), 0x404040u) << "the row reached is painted";
        // The keys passed over row 1 on their way, and it must have its own colour back.
        EXPECT_EQ(model(MenuGrid::Settings).cellForeColor(1, 0), 0xFF0000u);
        EXPECT_TRUE(opened.isEmpty()) << "moving runs nothing";
        QTest::keyClick(window->grdSettings, key);
        EXPECT_EQ(opened, QStringList({"frmSettingsSound"}));
        ASSERT_TRUE(window->isVisible());
        // The plain windows do not give the menu back when they close, so the test does it, and
        // then makes the menu active again for the next keys.
        closeOtherWindows();
        window->returnToMainMenu();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The arrows alone on the grid the window gave the focus to, and Enter again once back.
    opened.clear();
    // This reason tells the grid that the window gave it the focus, not a Tab. The arrows must
    // work all the same: from row 2, where the loop ended, two Ups reach row 0, Game Play
    // Settings.
    window->grdSettings->setFocus(Qt::ActiveWindowFocusReason);
    QTest::keyClick(window->grdSettings, Qt::Key_Up);
    QTest::keyClick(window->grdSettings, Qt::Key_Up);
    QTest::keyClick(window->grdSettings, Qt::Key_Return);
    EXPECT_EQ(opened, QStringList({"frmSettingsGame"}));
    closeOtherWindows();
    window->returnToMainMenu();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // No arrow is pressed this time. The list was not cleared, so the second entry shows that row
    // 0 was still the one Enter runs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(opened, QStringList({"frmSettingsGame", "frmSettingsGame"})) << "back on the menu, Enter runs it again";
    closeOtherWindows();
    window->returnToMainMenu();

    // Left to the end because it closes the main window.
    window->cmdExit->setFocus();
    QTest::keyClick(window->cmdExit, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible()) << "Enter on the exit button ends the program as before";
}

namespace {

// The keys and the mouse together: where the mark ends up, and what Enter then does.
struct MarkCase {
    // Also the test's name after the slash, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char* name;
    std::function<void(MenuRig&)> moves;
    QString marked; // "grid:row", empty for no row in the hover colour
    // The object name of the widget that has the focus after the moves and so receives Enter.
    const char* focus;
    // The window Enter opens; empty: Enter runs nothing; none: Enter ends the program.
    std::optional<QString> enterOpens;
};

// GoogleTest finds this by the argument's type and prints the name for a failing case; otherwise
// it would print the struct's bytes.
void PrintTo(const MarkCase& markCase, std::ostream* out)
{
    *out << markCase.name;
}

// Must give the same form as `MenuRig::markedRows`, since the two are compared as text.
QString place(MenuGrid grid, int row)
{
    return QStringLiteral("%1:%2").arg(int(grid)).arg(row);
}

// Each case begins with the focus on the Game Play grid, given by the window, and no row marked.
// Tabs are counted from there: two reach Charts, three Settings, five the exit button.
const MarkCase markCases[] = {
    {"TheKeysAlone",
        [](MenuRig& rig) {
            // The Downs go from row 0 to row 2, Sound Preferences.
            rig.keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down});
        },
        place(MenuGrid::Settings, 2), "grdSettings", "frmSettingsSound"},
    {"TheMouseOnAnotherGridAfterTheKeys",
        [](MenuRig& rig) {
            rig.keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down});
            // The mouse takes the mark and the focus with it, so Enter runs the row in Leagues and
            // not the one the keys had reached in Settings.
            rig.hover(MenuGrid::Leagues, 0);
        },
        place(MenuGrid::Leagues, 0), "grdLeagues", "frmSeasons"},
    {"TheMouseOffTheGridsAfterTheKeys",
        [](MenuRig& rig) {
            rig.keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down});
            // A point of the window's background outside the grids. The mark goes but the focus
            // stays on Settings, so Enter falls to the exit button.
            QTest::mouseMove(rig.window->client, QPoint(5, 5));
        },
        QString(), "grdSettings", std::nullopt},
    {"TheArrowsGoOnFromTheMousesRow",
        [](MenuRig& rig) {
            // Hovering makes row 4 the current row, so one Up lands on row 3 and not on a row
            // counted from the top.
            rig.hover(MenuGrid::Settings, 4);
            rig.keys({Qt::Key_Up});
        },
        place(MenuGrid::Settings, 3), "grdSettings", "frmSettingsPark"},
    {"TheMouseAlone", [](MenuRig& rig) { rig.hover(MenuGrid::Settings, 4); }, place(MenuGrid::Settings, 4),
        "grdSettings", "frmYearEffectEditor"},
    {"TabbedOnToTheExitButton",
        [](MenuRig& rig) {
            // Each grid is passed with Tab alone, and none of them keeps a marked row behind.
            rig.keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
        },
        QString(), "cmdExit", std::nullopt},
    {"TheFocusTheWindowGave", [](MenuRig&) {}, QString(), "grdGamePlay", std::nullopt},
    {"AnUnavailableRowTheKeysReached",
        [](MenuRig& rig) {
            // The Downs reach row 2 of Charts, the workbook export, which the test has made
            // unavailable. It takes no mark, and Enter there does nothing: an empty name, unlike
            // the missing value that stands for leaving the program.
            rig.keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down});
        },
        QString(), "grdCharts", QString()},
};

// The same rig as `MenuTest`, made anew for every entry of `markCases`.
struct MenuMarkTest : ::testing::TestWithParam<MarkCase>, MenuRig { };

} // namespace

// Enter runs the row that is marked, whoever marked it; with no row marked it is the exit
// button's, except on a row the keys reached that runs nothing.
TEST_P(MenuMarkTest, EnterRunsTheMarkedRowOrElseExits)
{
    const MarkCase& markCase = GetParam();
    registerAllWindows();
    start();
    // Makes the workbook export unavailable whatever is installed on the machine; the rows are
    // then built again to show it.
    program->app.ExcelAvailable = false;
    window->BuildCommandGrids();
    showActive();
    // With this reason the starting focus does not count as a row reached by the keys. The case
    // without any moves depends on it: nothing is marked and Enter leaves the program.
    window->grdGamePlay->setFocus(Qt::ActiveWindowFocusReason);
    markCase.moves(*this);
    EXPECT_EQ(markedRows(), markCase.marked.isEmpty() ? QStringList() : QStringList{markCase.marked});
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), markCase.focus);
    keys({Qt::Key_Return});
    // The menu stays visible for a row that opens nothing, and also for the rows chosen in the
    // table, whose windows open over it. A report row would not fit here, since it hides the menu.
    EXPECT_EQ(window->isVisible(), markCase.enterOpens.has_value());
    // A missing value and an empty name both mean that no window opened; the line above has
    // already told the two apart.
    const QStringList opens
        = markCase.enterOpens && !markCase.enterOpens->isEmpty() ? QStringList{*markCase.enterOpens} : QStringList();
    EXPECT_EQ(opened, opens);
}

// Names the tests after the cases, so a failure reads as
// EnterRunsTheMarkedRowOrElseExits/TheKeysAlone and not as a bare index.
INSTANTIATE_TEST_SUITE_P(KeysAndMouse, MenuMarkTest, ::testing::ValuesIn(markCases),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// The grids filled again while the row's window is open, before or after the menu is given back
// (the pre-game window; Game Play Settings saving new grid colours): the keys' row keeps the mark
// and the focus.
TEST_F(MenuTest, TheKeysRowOutlivesTheGridsFilledAgain)
{
    registerAllWindows();
    start();
    showActive();
    window->grdGamePlay->setFocus(Qt::ActiveWindowFocusReason);
    keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down});
    // Both orders run on one window: the second turn presses no Tab and starts from the mark and
    // the focus that the first turn left.
    for (const bool fillFirst : {true, false}) {
        SCOPED_TRACE(fillFirst);
        opened.clear();
        keys({Qt::Key_Return});
        ASSERT_EQ(opened, QStringList{"frmSettingsSound"});
        closeOtherWindows();
        if (fillFirst)
            window->BuildCommandGrids();
        window->returnToMainMenu();
        if (!fillFirst)
            window->BuildCommandGrids();
        // Closing the other window does not by itself make the menu active, and without that there
        // would be no focus widget to check.
        showActive();
        EXPECT_EQ(QApplication::focusWidget(), window->grdSettings);
        EXPECT_EQ(markedRows(), QStringList{place(MenuGrid::Settings, 2)});
        keys({Qt::Key_Down});
        EXPECT_EQ(markedRows(), QStringList{place(MenuGrid::Settings, 3)}) << "the arrows go on from it";
        // Back from row 3 to row 2, so that the next turn's Enter opens Sound Preferences again.
        keys({Qt::Key_Up});
    }
}

TEST_F(MenuTest, HoverPaintsTheRowUnderTheMouse)
{
    registerAllWindows();
    start();
    // Puts the exit button into its own hover look first, so that the check below shows the move
    // onto a grid taking it away.
    window->cmdExit->setForeColor(0x404040);
    hover(MenuGrid::Settings, 2);
    EXPECT_EQ(model(MenuGrid::Settings).cellForeColor(2, 0), 0x404040u);
    EXPECT_EQ(model(MenuGrid::Settings).cellForeColor(1, 0), 0xFF0000u);
    EXPECT_EQ(window->grdSettings->row(), 2);
    EXPECT_TRUE(window->cmdExit->styleSheet().contains("#0000ff"));
    // A move within the same grid must restore the row left as well as paint the new one.
    hover(MenuGrid::Settings, 4);
    EXPECT_EQ(model(MenuGrid::Settings).cellForeColor(2, 0), 0xFF0000u);
    EXPECT_EQ(model(MenuGrid::Settings).cellForeColor(4, 0), 0x404040u);

    // The hovered row is the current row, but it is drawn in the grid's own colours, not as a
    // selection.
    const QImage picture = window->grdSettings->grab().toImage();
    const QRect cell = window->grdSettings->visualRect(model(MenuGrid::Settings).index(4, 0));
    // Two pixels in from the left edge at half height the cell's background shows. A row drawn as
    // selected would have the selection's colour there, not the grid's default 0x8C60.
    EXPECT_EQ(picture.pixelColor(cell.left() + 2, cell.center().y()), winColor(0x8C60));
}

TEST_F(MenuTest, NoRowKeepsTheHoverColourOnceTheMouseLeftItsGridOrItsWindowClosed)
{
    auto db = Database::open(folder.addSeason("1985", true));
    // With a season and a league in it, the rows pressed below open their windows and do not
    // refuse.
    SeasonBuilder(*db).addLeague(1, "American League", "AL");
    registerAllWindows();
    start();
    const auto hoveredRows = [&] { return markedRows(); };
    hover(MenuGrid::Settings, 2);
    hover(MenuGrid::Leagues, 3);
    EXPECT_EQ(hoveredRows(), QStringList{QStringLiteral("%1:3").arg(int(MenuGrid::Leagues))})
        << "only the row under the mouse";
    // The mouse goes to the window's background and enters no other grid that could clear the mark
    // for it.
    QTest::mouseMove(window->client, QPoint(5, 5));
    EXPECT_TRUE(hoveredRows().isEmpty()) << "off the grids";

    // The rows that open a window, pressed under the mouse, come back in the grid's colours.
    for (const auto& [grid, row] : {std::pair{MenuGrid::Leagues, 1}, std::pair{MenuGrid::Reports, 9}}) {
        hover(grid, row);
        press(grid, row);
        // A disabled menu proves that the press ran the row; had it been ignored, the checks after
        // it would show nothing.
        ASSERT_FALSE(window->isEnabled());
        window->returnToMainMenu();
        // The mouse has not moved since the press, so the colour must be taken away by the return
        // to the menu and not by a later mouse event.
        EXPECT_TRUE(hoveredRows().isEmpty()) << int(grid) << " " << row;
        EXPECT_EQ(model(grid).cellForeColor(row, 0), 0xFF0000u);
    }
}

TEST_F(MenuTest, WithoutASeasonRowsThatNeedOneRefuseWithTheirTitle)
{
    registerAllWindows();
    start();
    // The rig has no season here. All these rows give the same text, but the title depends on the
    // row; the titles are compared letter for letter as they stand.
    const struct {
        MenuGrid grid;
        int row;
        const char* title;
    } refused[] = {
        {MenuGrid::GamePlay, 0, "Tarquel PC Baseball Game Play"},
        {MenuGrid::GamePlay, 1, "Tarquel PC Baseball Game Play"},
        {MenuGrid::Leagues, 1, "League Rules/Setttings"},
        {MenuGrid::Leagues, 2, "Tarquel PC Baseball Reports"},
        {MenuGrid::Leagues, 3, "Tarquel PC Baseball Reports"},
        {MenuGrid::Settings, 1, "League Rules/Setttings"},
        {MenuGrid::Reports, 0, "Tarquel PC Baseball Reports"},
        {MenuGrid::Reports, 9, "Tarquel PC Baseball Reports"},
    };
    for (const auto& r : refused) {
        // Emptied for each row so that the count of one below belongs to this press alone.
        fakes.messages->shown.clear();
        press(r.grid, r.row);
        ASSERT_EQ(messages().size(), 1u) << r.title << " " << r.row;
        EXPECT_EQ(
            messages()[0].text, "There is no Active Season. Click on Work with Seasons, then Choose an Active Season.");
        EXPECT_EQ(messages()[0].title, r.title);
        EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::Warning));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isEnabled());
    }
    EXPECT_TRUE(opened.isEmpty());

    // These open without a season.
    const struct {
        MenuGrid grid;
        int row;
        const char* window;
    } open[] = {{MenuGrid::Leagues, 0, "frmSeasons"}, {MenuGrid::GamePlay, 2, "frmInternetGuest"},
        {MenuGrid::Charts, 3, "frmChartEditor"}, {MenuGrid::Settings, 0, "frmSettingsGame"},
        {MenuGrid::Settings, 5, "frmEmailDirectory"}};
    fakes.messages->shown.clear();
    for (const auto& o : open) {
        // The window opened on the turn before left the menu disabled, and a disabled menu takes
        // no press. The window itself is not closed, only the menu given back.
        window->returnToMainMenu();
        press(o.grid, o.row);
        // Stops here when nothing opened, because `last()` must not be called on an empty list.
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ(opened.last(), o.window);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(MenuTest, ReportRowsClearTheirFlagsAndHideTheMenu)
{
    folder.addSeason("1985", true);
    registerAllWindows();
    start();
    // All three are set first, so finding them false afterwards shows that the row cleared them.
    program->flags.ReportFromGame = true;
    program->flags.ReportFromTourney = true;
    program->flags.ShowPostSeasonStats = true;
    press(MenuGrid::Reports, 3);
    EXPECT_EQ(opened, QStringList({"frmLeadersBatting"}));
    // A report hides the menu as well as disabling it, while the windows of the Leagues rows leave
    // it visible.
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(program->flags.ReportFromGame);
    EXPECT_FALSE(program->flags.ReportFromTourney);
    EXPECT_FALSE(program->flags.ShowPostSeasonStats);

    window->returnToMainMenu();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
}

// A report whose rows cannot be read (the season's pages damaged) is told, and the menu it hid
// comes back: the program is not left without a window.
TEST_F(MenuTest, AWindowThatFailsToLoadIsReportedAndGivesTheMenuBack)
{
    folder.addSeason("1985", true);
    registerAllWindows();
    // Takes the place of the recording factory set just before for the same name, so the order of
    // the two calls matters.
    window->setWindowFactory("frmLeadersBatting", [](Program&) -> QWidget* {
        throw DbError(DbErrorCode::Damaged, "The database file ZOLT 1985.mdb is damaged");
    });
    auto* application = qobject_cast<TarquelApplication*>(qApp);
    ASSERT_TRUE(application);
    // The exception rises inside a mouse event, where the test cannot catch it. The application
    // hands it to this function, which shows it through the program's error log.
    application->setErrorReport(
        [this](const QString& location, const std::exception& error) { WriteErrorLog(*program, location, error); });
    start();
    press(MenuGrid::Reports, 3);
    // Taken away right after the press, before any check that could end the test: the application
    // outlives this fixture, and the function holds a pointer to it.
    application->setErrorReport({});
    ASSERT_FALSE(messages().empty());
    EXPECT_TRUE(messages().back().text.contains("The database file ZOLT 1985.mdb is damaged"))
        << messages().back().text.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(program->flags.ShowPostSeasonStats);
}

// A season edited by hand with a column dropped: the window that reads it is told with the file and
// the field, under the number 3265, not the bare number.
TEST_F(MenuTest, AWindowThatReadsAFieldTheSeasonLacksNamesTheFileAndTheField)
{
    folder.addSeason("1985", true);
    registerAllWindows();
    window->setWindowFactory("frmLeadersBatting", [](Program& program) -> QWidget* {
        // Throws while reading the teams, so the null below is not reached.
        LoadAllTeams(program);
        return nullptr;
    });
    auto* application = qobject_cast<TarquelApplication*>(qApp);
    ASSERT_TRUE(application);
    application->setErrorReport(
        [this](const QString& location, const std::exception& error) { WriteErrorLog(*program, location, error); });
    start();
    // The team is added while the fullName column still exists and gives the loading a row to
    // read. It goes through the program's own connection, as the dropped column does.
    SeasonBuilder(*program->season.SeasonDb).addTeam("BOS", "Boston Red Sox");
    program->season.SeasonDb->execute("ALTER TABLE ZOLTTeams DROP COLUMN fullName");
    press(MenuGrid::Reports, 3);
    application->setErrorReport({});
    ASSERT_FALSE(messages().empty());
    const QString told = messages().back().text;
    // The number, the path in the system's own separators and the table with its field are checked
    // as one piece, so their order and wording count too.
    EXPECT_TRUE(told.contains("Runtime Error:  3265\nThe database file "
        + QDir::toNativeSeparators(program->season.SeasonDbPath)
        + " has no field ZOLTTeams.fullName: restore it from a backup\n"))
        << told.toStdString();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MenuTest, GamePlayAndTeamRowsSetTheirFlags)
{
    folder.addSeason("1985", true);
    registerAllWindows();
    start();
    ReturnFlags& flags = program->flags;
    // Set to true beforehand, since flags that were false from the start would prove nothing.
    flags.ExhibitionGame = flags.UseDH = flags.PostSeasonSetup = flags.TourneyFromPreGame = true;
    flags.ReportFromTourney = flags.ShowPostSeasonStats = true;
    press(MenuGrid::GamePlay, 0);
    EXPECT_EQ(opened.last(), "frmPreSchedGame");
    EXPECT_TRUE(flags.OpenedFromMainMenu);
    EXPECT_FALSE(flags.ExhibitionGame || flags.UseDH || flags.PostSeasonSetup || flags.TourneyFromPreGame);
    EXPECT_FALSE(flags.ReportFromTourney || flags.ShowPostSeasonStats);
    EXPECT_FALSE(window->isVisible());

    window->returnToMainMenu();
    // The first row set this flag, so it is cleared to show that the Team Management row sets it
    // by itself.
    flags.OpenedFromMainMenu = false;
    flags.SinglePlayerMode = flags.TeamFromChartEditor = true;
    press(MenuGrid::Leagues, 2);
    EXPECT_EQ(opened.last(), "frmTeam");
    EXPECT_TRUE(flags.OpenedFromMainMenu);
    EXPECT_FALSE(flags.SinglePlayerMode || flags.TeamFromChartEditor);
    // The team window opens over a menu that stays visible but disabled; the game window above hid
    // it.
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isEnabled());

    window->returnToMainMenu();
    flags.ParkEditorFromTeamInfo = true;
    press(MenuGrid::Settings, 3);
    EXPECT_FALSE(flags.ParkEditorFromTeamInfo);
}

TEST_F(MenuTest, TheChartEditorRowClosesTheSeasonDatabaseAndLeavesTheFlag)
{
    folder.addSeason("1985", true);
    registerAllWindows();
    start();
    press(MenuGrid::Charts, 3);
    EXPECT_EQ(opened.last(), "frmChartEditor");
    EXPECT_FALSE(program->season.SeasonDb);
    // The flag stays true although the connection is gone, so `SeasonDbOpen` alone does not tell
    // whether there is a database to read.
    EXPECT_TRUE(program->season.SeasonDbOpen);
}

TEST_F(MenuTest, TheLahmanLinkOpensTheWebPage)
{
    start();
    press(MenuGrid::Charts, 1);
    // The fake shell records the address and starts no browser. The row and the link label must
    // lead to the same page.
    EXPECT_EQ(fakes.shell->urls, QStringList({lahmanDatabaseAddress()}));
    EXPECT_EQ(window->UrlLabel2->url(), lahmanDatabaseAddress());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MenuTest, ACancelledLahmanChoiceActivatesTheSeasonAgain)
{
    folder.addSeason("1985", true);
    registerAllWindows();
    start();
    // No choice is queued, so the file dialog comes back as cancelled.
    press(MenuGrid::Charts, 0);
    ASSERT_EQ(fakes.files->asked.size(), 1u);
    EXPECT_EQ(fakes.files->asked[0].title, "Specify Lahman Database File");
    EXPECT_EQ(fakes.files->asked[0].folder, folder.data08());
    EXPECT_EQ(fakes.files->asked[0].filter,
        "Tarquel PC Baseball Import Stats (lahman*.mdb lahman*.accdb *.sqlite *.sqlite3 *.db Teams.csv)"
        "|lahman*.mdb;lahman*.accdb;*.sqlite;*.sqlite3;*.db;Teams.csv|Lahman CSV folder (Teams.csv)|Teams.csv"
        "|All files (*)|*");
    // The filter comes as pairs of description and patterns parted by "|". Qt reads the patterns
    // from the brackets in the description, so the conversion keeps the three descriptions, drops
    // the second halves and joins with ";;".
    EXPECT_EQ(qtFileFilter(fakes.files->asked[0].filter),
        "Tarquel PC Baseball Import Stats (lahman*.mdb lahman*.accdb *.sqlite *.sqlite3 *.db Teams.csv)"
        ";;Lahman CSV folder (Teams.csv);;All files (*)");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(window->isEnabled());
    // A season database is open again after the cancel, and the import flag is off, so the menu
    // works as before the press.
    ASSERT_TRUE(program->season.SeasonDb);
    EXPECT_FALSE(program->flags.LahmanImportActive);

    // The file does not exist: the menu passes the chosen path on without opening it. This time
    // the season database is left closed for the import.
    fakes.files->choices.push_back(folder.path() + "/lahman2016.mdb");
    press(MenuGrid::Charts, 0);
    EXPECT_EQ(opened, QStringList({"frmLahmanImport2"}));
    EXPECT_TRUE(program->flags.LahmanImportActive);
    EXPECT_EQ(program->flags.LahmanDbPath, folder.path() + "/lahman2016.mdb");
    EXPECT_FALSE(program->season.SeasonDb);
    EXPECT_FALSE(window->isEnabled());
}

TEST_F(MenuTest, TournamentSeasonsChangeTheCaptions)
{
    const struct {
        const char* type;
        const char* play;
        const char* results;
    } cases[] = {{"D", "Play Tournament Game(s)", "Tournament Results"},
        {"T", "Play Tournament Game(s)", "Tournament Results"},
        {"P", "Play Post Season Game(s)", "Post Season Results"}};
    for (const auto& c : cases) {
        MenuRig t;
        t.registerAllWindows();
        {
            // The inner block closes this connection before the program starts and reads the
            // rules.
            auto db = Database::open(t.folder.addSeason("Playoffs", true));
            db->execute("UPDATE LeagueRules SET TourneyMode = 1, TourneyType = ?", {QString(c.type)});
            // One played game is enough to bring the results row, which becomes the eleventh at
            // index 10.
            db->execute("INSERT INTO TourneySchedule (Played) VALUES (1)");
        }
        t.start();
        EXPECT_EQ(t.model(MenuGrid::GamePlay).text(0, 0), c.play) << c.type;
        // Ends the test when the row is missing, since the lines below read and press row 10.
        ASSERT_EQ(t.model(MenuGrid::Reports).rows(), 11) << c.type;
        EXPECT_EQ(t.model(MenuGrid::Reports).text(10, 0), c.results) << c.type;
        EXPECT_EQ(t.model(MenuGrid::Reports).cellBackColor(10, 0), 0xC0C0C0u);
        EXPECT_EQ(t.window->grdReports->height(), (11 * t.model(MenuGrid::Reports).rowHeight(0) + 100) / 15);
        t.press(MenuGrid::Reports, 10);
        EXPECT_EQ(t.opened, QStringList({"frmTourneySetup"}));
        EXPECT_TRUE(t.program->flags.OpenedFromMainMenu);
    }
}

TEST_F(MenuTest, ATournamentWithoutPlayedGamesHasNoResultsRow)
{
    {
        auto db = Database::open(folder.addSeason("Playoffs", true));
        // The same rules as in the test before but no played game, so the caption changes while
        // the reports keep their ten rows.
        db->execute("UPDATE LeagueRules SET TourneyMode = 1, TourneyType = 'D'");
    }
    start();
    EXPECT_EQ(model(MenuGrid::GamePlay).text(0, 0), "Play Tournament Game(s)");
    EXPECT_EQ(model(MenuGrid::Reports).rows(), 10);
}

TEST_F(MenuTest, TheTeamRowOfATournamentStartsTheRosterAtTheFirstTournamentTeam)
{
    qint32 tourneyTeam = 0;
    {
        auto db = Database::open(folder.addSeason("Playoffs", true));
        db->execute("UPDATE LeagueRules SET TourneyMode = 1, TourneyType = 'D'");
        SeasonBuilder season(*db);
        // Added before the tournament's club, so a roster that started at the season's first team
        // would show this one and fail.
        season.addTeam("AAA", "Season Only");
        tourneyTeam = season.addTeam("BBB", "In The Tournament");
        season.makeTournament({"BBB"});
    }
    registerAllWindows();
    start();
    press(MenuGrid::Leagues, 2);
    EXPECT_EQ(opened.last(), "frmTeam");
    EXPECT_EQ(program->roster.CurrentTeamIdx, tourneyTeam) << "where the roster routines read it";
}

TEST_F(MenuTest, HelpOpensTheHelpPage)
{
    start();
    // The key has to reach an active window for F1 to open the help.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(fakes.shell->documents, QStringList({program->app.HelpFile}));
    // Checked on the disk because the fake shell takes any path, even one that leads nowhere.
    EXPECT_TRUE(QFile::exists(program->app.HelpFile));
}

TEST_F(MenuTest, HelpAndTheGuideTellWhyTheHelpPageDoesNotOpen)
{
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QString folderName = QDir::toNativeSeparators(folder.path());
    program->app.HelpFile = folder.path() + "/Gone.html";
    // The guide's link keeps an address of its own, so changing HelpFile does not reach it and
    // both are pointed at the missing file.
    window->UrlLabel1->setUrl(QUrl::fromLocalFile(program->app.HelpFile).toString());

    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(
        messages().back().text, "The help file \"Gone.html\" is not in the program's folder \"" + folderName + "\".");
    EXPECT_EQ(messages().back().title, "Tarquel PC Baseball Help");
    EXPECT_EQ(messages().back().icon, MsgIcon::Exclamation);
    // The file is looked for before the shell is asked, so the missing page is told once and
    // nothing is tried.
    EXPECT_TRUE(fakes.shell->documents.isEmpty());

    // The click goes to the label inside the control. Its message differs from the F1 one: "file"
    // for "help file", and another title.
    QTest::mouseClick(window->UrlLabel1->lblText, Qt::LeftButton);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages().back().text, "The file \"Gone.html\" is not in the folder \"" + folderName + "\".");
    EXPECT_EQ(messages().back().title, "Tarquel PC Baseball Guide");
    EXPECT_TRUE(fakes.shell->urls.isEmpty());

    // Opening for writing creates an empty page, so from here the file exists and the failure must
    // come from the shell.
    QFile page(program->app.HelpFile);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // Refuses documents only. F1 opens the page as a document and fails, while the guide's link
    // goes out as an address and still succeeds.
    fakes.shell->refusesDocuments = true;
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages().back().text,
        "No program on this computer could open the help file \"Gone.html\" in the folder \"" + folderName + "\".");
    QTest::mouseClick(window->UrlLabel1->lblText, Qt::LeftButton);
    EXPECT_EQ(fakes.shell->urls, QStringList({window->UrlLabel1->url()})) << "a page that is there is handed on";
}

// The help page is the menu's guide: a row it does not name is a row a user cannot look up.
TEST_F(MenuTest, TheHelpPageNamesEveryRow)
{
    start();
    QFile page(program->app.HelpFile);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // Captions that depend on the kind of season are listed by hand, as the menu puts them in
    // place of others or adds them while running.
    QStringList captions{"Play Scheduled Game(s)", "Play Tournament Game(s)", "Play Post Season Game(s)",
        "Tournament Results", "Post Season Results"};
    // Commands without a caption are left out, since every text contains the empty string and the
    // check would say nothing.
    for (const auto& command : mainMenuCommands())
        if (!command.caption.isEmpty())
            captions << command.caption;
    for (const QString& caption : captions)
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
}

TEST_F(MenuTest, TheWorkbookImportAsksForTheFileAndHandsItOn)
{
    folder.addSeason("1985", true);
    // The import row exists only with this setting, so it is written before the start; the row is
    // then number 4 of Charts.
    QFile ini(folder.data08() + "/VQMmainVQM.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Section1]\nVQMFunctions=YES\n");
    ini.close();
    registerAllWindows();
    start();
    // With no choice queued the dialog is cancelled: nothing opens and the menu stays as it was.
    press(MenuGrid::Charts, 4);
    ASSERT_EQ(fakes.files->asked.size(), 1u);
    EXPECT_EQ(fakes.files->asked[0].title, "Specify Import Excel File");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(program->season.SeasonDb);

    // As with the Lahman import the path is only handed on, so no such workbook has to exist.
    fakes.files->choices.push_back(folder.path() + "/Season.xlsx");
    press(MenuGrid::Charts, 4);
    EXPECT_EQ(opened, QStringList({"frmImportExcel"}));
    EXPECT_EQ(program->flags.ImportWorkbookPath, folder.path() + "/Season.xlsx");
    // This import hides the menu and keeps the season database open, where the Lahman import
    // closes it.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(program->season.SeasonDb) << "the season database stays open";
}
