// The ballpark editor, offscreen: opening from the menu and from the team settings, choosing a
// park, drops on its chart, refresh, saves and new parks, the save prompt, the picture and its
// field markers.
#include "support/RecordingMainMenu.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include "platform/db/Database.h"
#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/ChartStripView.h"
#include "platform/forms/CommandButton.h"
#include "program/Program.h"
#include "settings/parks/windows/frmSettingsPark.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Drives the ballpark editor's window offscreen through its own controls and checks the labels,
// the window's state and the rows in the database. The fixture gives each test a fresh data folder
// and program, a menu that counts returns and message boxes that take prepared answers. A test
// opens the window, chooses a park, types or drops codes, and then saves, leaves or moves to
// another park. An answer must be queued before the click that asks, because the question is
// settled within that click.
constexpr int HomeRunColumn = 4; // of the palette
constexpr int ParkOutColumn = 8;
constexpr int BlankColumn = 9;

struct ParkWindowTest : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    // The pointer turns null when the window is destroyed, so closed() and the destructor can use
    // it whether or not the window still exists.
    QPointer<frmSettingsPark> window;

    ParkWindowTest()
    {
        program = folder.makeProgram();
        // The menu is in place before any window opens, so that a return to it is counted in
        // menu.returns.
        program->mainMenu = &menu;
    }
    // The destructor's body runs before the members are destroyed, so the window goes while the
    // program it refers to still exists. Deleting a null pointer does nothing.
    ~ParkWindowTest() override { delete window.data(); }

    Database& db() { return *program->CommonDb; }
    std::int16_t parkId(const char* stadium)
    {
        return std::int16_t(db().scalar("SELECT parkID FROM ZOLTBallparks WHERE Stadium = ?", {stadium}).toInt64());
    }
    void open(ParkEditorLinks links = {})
    {
        window = new frmSettingsPark(*program, std::move(links));
        window->show();
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void choose(const char* stadium)
    {
        const int index = window->cmbParks->findData(parkId(stadium));
        ASSERT_GE(index, 0) << stadium;
        window->cmbParks->setCurrentIndex(index);
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand to make the window react as it would to a click.
        emit window->cmbParks->activated(index);
    }
    void drop(int paletteColumn, int chartNumber)
    {
        window->grdAdjusters->pick(paletteColumn);
        // The chart's columns start at number 10, so number 24 is column 14. In the park's
        // ParkRoll the same number is index 15.
        window->grdParkChart->dropAt(chartNumber - 10);
    }
    RecordingMessageBoxes& boxes() { return *folder.fakes.messages; }
    // A window counts as closed when it is hidden as well as when it is destroyed.
    bool closed() const { return !window || !window->isVisible(); }
};

} // namespace

TEST_F(ParkWindowTest, FromTheMenuNothingIsChosenAndTheWindowFitsASmallScreen)
{
    // A park left over from earlier is set first, so the 0 below shows that opening from the menu
    // clears it.
    program->pregame.GameParkID = parkId("Monster Wall Park");
    open();
    EXPECT_EQ(program->pregame.GameParkID, 0);
    EXPECT_EQ(window->cmbParks->currentIndex(), -1);
    // The list is filled although nothing is selected in it.
    EXPECT_GE(window->cmbParks->count(), 7);
    EXPECT_FALSE(window->txtName->isEnabled());
    EXPECT_FALSE(window->cmdEffects->isEnabled());
    EXPECT_FALSE(window->cmdSave->isEnabled());
    EXPECT_TRUE(window->cmdCreate->isEnabled());
    EXPECT_FALSE(window->grdParkChart->isVisible());
    // The frame, title bar included, has to fit a screen of 1024 by 768.
    EXPECT_LE(window->frameGeometry().width(), 1024);
    EXPECT_LE(window->frameGeometry().height(), 768);
}

TEST_F(ParkWindowTest, AChosenParkShowsItsFactorsTargetsAndChart)
{
    open();
    choose("Monster Wall Park");
    EXPECT_EQ(window->txtName->text(), "Monster Wall Park");
    EXPECT_EQ(window->txt2BRate->text(), "1.250");
    EXPECT_TRUE(window->txtName->isEnabled());
    EXPECT_TRUE(window->grdParkChart->isVisible());
    // Filling the boxes must not count as an edit, or each park looked at would bring up the save
    // question.
    EXPECT_FALSE(window->cmdSave->isEnabled()) << "showing a park changes nothing";
    EXPECT_EQ(window->grdParkChart->cell(24 - 10).code, "(3)");
    // The shipped chart meets the targets its factors give.
    EXPECT_EQ(window->lbl1BVar->text(), "1B Var:  8/ 8");
    EXPECT_EQ(window->lbl2BVar->text(), "2B Var:  11/ 11");
    EXPECT_EQ(window->lbl3BVar->text(), "3B Var: -32/-32");
    EXPECT_EQ(window->lblHRVar->text(), "HR Var:  1/ 1");
    EXPECT_EQ(window->lblHitVar->text(), "Hit Var:  3");
    EXPECT_EQ(window->lblAutoOutVar->text(), "Auto Out Var:  0");
}

// The chart's 25-pixel cells draw the widest codes whole, not as "(...".
TEST_F(ParkWindowTest, TheChartDrawsItsWidestCodesWhole)
{
    open();
    choose("Monster Wall Park");
    ChartStripView& chart = *window->grdParkChart;
    const QStringList widest = {"(HR)", "(1+)", "(2)", "(3)"};
    // The codes go straight into the grid, past the palette and its drop rules, because only the
    // drawing matters here.
    for (int at = 0; at < widest.size(); ++at)
        chart.grid().setText(1, at, widest[at]);
    QCoreApplication::processEvents();
    // Three pixels of slack are allowed; a code cut to "(..." would fall further short of its full
    // width.
    for (int at = 0; at < widest.size(); ++at)
        EXPECT_GE(drawnTextWidth(chart, chart.model()->index(1, at)),
            QFontMetrics(chart.font()).horizontalAdvance(widest[at]) - 3)
            << qPrintable(widest[at]) << " in a column of " << chart.columnWidth(at);
}

TEST_F(ParkWindowTest, DropsReplaceCellsOutsideTheDefenceAndYellowXNumbers)
{
    open();
    choose("Monster Wall Park");
    // The count before the drops is the reference for the changes that follow.
    const int homeRuns = window->summary().HRVarActual;
    // Numbers 12 and 38 take no drop: the cell stays blank and the park stays unchanged, so a
    // refused drop does not enable Save either.
    drop(HomeRunColumn, 12);
    drop(HomeRunColumn, 38);
    EXPECT_FALSE(window->parkChanged());
    EXPECT_EQ(window->grdParkChart->cell(2).code, " ");

    drop(HomeRunColumn, 24); // held "(3)", weight 12
    EXPECT_TRUE(window->parkChanged());
    EXPECT_TRUE(window->cmdSave->isEnabled());
    EXPECT_EQ(window->grdParkChart->cell(14).code, "HR");
    // The cell counts with its weight, not as one: replacing "(3)" at number 24 adds 12 to the
    // home runs.
    EXPECT_EQ(window->summary().HRVarActual, homeRuns + 12);
    drop(ParkOutColumn, 20);
    EXPECT_EQ(window->grdParkChart->cell(10).colour, 255u) << "F is red";
    drop(BlankColumn, 24);
    // Blanking number 24 takes the same 12 off again, which shows that the summary follows a
    // removal as well as a drop.
    EXPECT_EQ(window->summary().HRVarActual, homeRuns);

    // A press on the empty first column carries nothing.
    window->grdAdjusters->pick(0);
    window->grdParkChart->dropAt(20 - 10);
    EXPECT_EQ(window->grdParkChart->cell(10).code, "F");
}

TEST_F(ParkWindowTest, APressOnThePaletteLetGoOverTheChartDropsItsCode)
{
    open();
    choose("Monster Wall Park");
    ChartPaletteView* palette = window->grdAdjusters;
    const QRect homeRun(
        palette->columnViewportPosition(HomeRunColumn), 0, palette->columnWidth(HomeRunColumn), palette->rowHeight(0));
    QTest::mousePress(palette->viewport(), Qt::LeftButton, {}, homeRun.center());
    QWidget* chart = window->grdParkChart->viewport();
    // Column 17 is chart number 27. The point lies three pixels inside the cell, just below the
    // first row.
    const QPoint cell(window->grdParkChart->columnViewportPosition(17) + 3, window->grdParkChart->rowHeight(0) + 3);
    // While a button is held, Qt sends mouse events to the widget where it was pressed. So the
    // release goes to the palette, with a local position far outside it and a global one over the
    // chart.
    QMouseEvent release(QEvent::MouseButtonRelease, palette->viewport()->mapFromGlobal(chart->mapToGlobal(cell)),
        chart->mapToGlobal(cell), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(palette->viewport(), &release);
    EXPECT_EQ(window->grdParkChart->cell(17).code, "HR");
}

TEST_F(ParkWindowTest, RefreshTakesTheTypedFactorsAndRefusesABadOne)
{
    open();
    choose("Monster Wall Park");
    // A good factor is typed along with a bad one. Refresh checks the boxes first, names the bad
    // one in a message and takes both only on the second press.
    window->txtHRRate->setText("1.5");
    window->txt2BRate->setText("x");
    window->cmdEffects->click();
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().text, "Invalid 2B Factor.");
    EXPECT_EQ(boxes().last().title, "Ballpark Settings");
    window->txt2BRate->setText("1.0");
    // Read after the refused press and before the accepted one, to compare the cells' count across
    // the refresh.
    const int doubles = window->summary().DoublesVarActual;
    window->cmdEffects->click();
    // A factor of 1.0 asks for no change in doubles, so its target is 0. The home run target was 1
    // as shipped and rises with the factor of 1.5.
    EXPECT_EQ(window->summary().DoublesVarTarget, 0);
    EXPECT_GT(window->summary().HRVarTarget, 1);
    EXPECT_EQ(window->summary().DoublesVarActual, doubles) << "refresh changes no cell";
}

TEST_F(ParkWindowTest, SaveStoresTheBoxesAndTheChart)
{
    open();
    choose("Monster Wall Park");
    // One typed value and one dropped code go through the same save, so both ways of editing are
    // covered.
    window->txtCFFence->setText("401");
    drop(HomeRunColumn, 24);
    window->cmdSave->click();
    // A save that works shows no message.
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_FALSE(window->parkChanged());
    const std::int16_t id = parkId("Monster Wall Park");
    EXPECT_EQ(db().scalar("SELECT CFFence FROM ZOLTBallparks WHERE parkID = ?", {id}).toInt64(), 401);
    EXPECT_EQ(db().scalar("SELECT Roll24 FROM ZOLTBallparks WHERE parkID = ?", {id}).toText(), "HR");
    // The park stays selected in the list after the save.
    EXPECT_EQ(window->cmbParks->currentData().toInt(), id);
}

// Copied from a page or a mail, a name or a place may hold a line break.
TEST_F(ParkWindowTest, ALineBreakPastedIntoTheNameOrThePlaceIsSavedAsABlank)
{
    open();
    choose("Monster Wall Park");
    const std::int16_t id = parkId("Monster Wall Park");
    // The text goes through the clipboard because pasting is how a line break gets into a one-line
    // box. Selecting all first makes the paste replace the old text.
    const auto paste = [](QLineEdit* box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        box->selectAll();
        box->paste();
    };
    paste(window->txtName, "Monster\nWall Park");
    // Each character of the break becomes a blank of its own, so "\r\n" leaves two blanks in the
    // stored place.
    paste(window->txtLoc, "Boston,\r\nMassachusetts");
    window->cmdSave->click();
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_EQ(db().scalar("SELECT Stadium FROM ZOLTBallparks WHERE parkID = ?", {id}).toText(), "Monster Wall Park");
    EXPECT_EQ(
        db().scalar("SELECT LOCATION FROM ZOLTBallparks WHERE parkID = ?", {id}).toText(), "Boston,  Massachusetts");
    // The list shows the stadium too, so its entry must be free of the line break as well.
    EXPECT_EQ(window->cmbParks->currentText().count(QLatin1Char('\n')), 0)
        << window->cmbParks->currentText().toStdString();
}

// A factor typed on a German keypad, whose decimal key gives a comma, is saved as typed.
TEST_F(ParkWindowTest, AFactorTypedOnTheKeypadIsSaved)
{
    open();
    choose("Monster Wall Park");
    // The old factor is cleared first, so that the four keys make up the whole text.
    window->txtHRRate->clear();
    // The keypad modifier marks the comma as the keypad's decimal key, which the box turns into a
    // point: 1 , 0 5 gives "1.05".
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_Comma, Qt::Key_0, Qt::Key_5})
        QTest::keyClick(window->txtHRRate, key, Qt::KeypadModifier);
    EXPECT_EQ(window->txtHRRate->text(), "1.05");
    window->cmdSave->click();
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_DOUBLE_EQ(
        db().scalar("SELECT HRRate FROM ZOLTBallparks WHERE parkID = ?", {parkId("Monster Wall Park")}).toDouble(),
        1.05);
}

// Values longer than their boxes take by typing are shown whole, so a save of another change
// writes them back as stored; typing in such a box cannot make it longer than the stored value.
TEST_F(ParkWindowTest, StoredValuesLongerThanTheirBoxesAreShownAndSavedWhole)
{
    const std::int16_t id = parkId("Monster Wall Park");
    // The values are put into the table before the window opens, as typing could not make them
    // this long.
    db().execute("UPDATE ZOLTBallparks SET HitRate = 123456.789, SinglesRate = 1e308, Capacity = 1234567, "
                 "yearID = 12345 WHERE parkID = ?",
        {id});
    open();
    choose("Monster Wall Park");
    EXPECT_EQ(window->txtHitRate->text(), "123456.789");
    EXPECT_EQ(window->txtCap->text(), "1234567");
    EXPECT_EQ(window->txtYear->text(), "12345");
    EXPECT_TRUE(window->txt1BRate->text().startsWith("1000000000")) << window->txt1BRate->text().toStdString();
    EXPECT_EQ(window->txt1BRate->cursorPosition(), 0) << "read from its first digit";
    // A change to another box makes the park saveable, and the save then writes every box back,
    // the long ones included.
    window->txtCFFence->setText("401");
    window->cmdSave->click();
    EXPECT_TRUE(boxes().shown.empty());
    // A column name can't be bound to a question mark, so it is put into the statement's text; the
    // key is bound.
    const auto stored = [&](const char* field) {
        return db().scalar(QStringLiteral("SELECT %1 FROM ZOLTBallparks WHERE parkID = ?").arg(field), {id});
    };
    // An exact comparison, since a value cut to the box's length or rounded to three decimals must
    // not pass.
    EXPECT_EQ(stored("HitRate").toDouble(), 123456.789);
    EXPECT_EQ(stored("SinglesRate").toDouble(), 1e308);
    EXPECT_EQ(stored("Capacity").toInt64(), 1234567);
    EXPECT_EQ(stored("yearID").toInt64(), 12345);
    EXPECT_EQ(stored("CFFence").toInt64(), 401);

    QLineEdit& hits = *window->txtHitRate;
    // The value is shown from its start, so the cursor is moved to the end before the last digit
    // is removed.
    hits.setCursorPosition(int(hits.text().size()));
    QTest::keyClick(&hits, Qt::Key_Backspace);
    QTest::keyClicks(&hits, "12");
    // Ten characters were stored. Backspace leaves nine, "123456.78", so the 1 still fits and the
    // 2 is refused.
    EXPECT_EQ(hits.text(), "123456.781") << "a shortened value takes typing up to its stored length only";
    hits.selectAll();
    // Typing over the selection leaves a short text, and the limit goes back to six: of
    // "1.25000000" only "1.2500" is taken.
    QTest::keyClicks(&hits, "1.25000000");
    EXPECT_EQ(hits.text(), "1.2500") << "once it fits, the box takes six characters again";
}

TEST_F(ParkWindowTest, ANewParkIsCheckedThenSavedUnderItsOwnKey)
{
    open();
    choose("Lone Star Ballpark");
    // The key of the park shown before Create is kept, to prove at the end that its row was not
    // overwritten.
    const std::int16_t lone = parkId("Lone Star Ballpark");
    window->cmdCreate->click();
    EXPECT_TRUE(window->newParkMode());
    EXPECT_FALSE(window->cmbParks->isEnabled());
    EXPECT_FALSE(window->cmdCreate->isEnabled());
    EXPECT_EQ(window->cmbParks->currentIndex(), -1);
    EXPECT_EQ(window->txt1BRate->text(), "1.000");
    // A new park has no averages to compute original factors from, so that button is off.
    EXPECT_FALSE(window->cmdOriginal->isEnabled());

    // Nothing has been typed yet, so Save is off. It is switched on by hand so that the click
    // reaches the entry checks.
    window->cmdSave->setEnabled(true);
    window->cmdSave->click();
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().text, "Please specify a name for the ballpark.");

    window->txtName->setText("Brand New Yard");
    window->txtLoc->setText("Springfield");
    window->txtYear->setText("1998");
    drop(HomeRunColumn, 30);
    window->cmdSave->click();
    // After the save the window leaves the new-park mode and shows the stored row, with the list
    // in use again.
    EXPECT_FALSE(window->newParkMode());
    EXPECT_TRUE(window->cmbParks->isEnabled());
    const std::int16_t made = parkId("Brand New Yard");
    // The lookup finds the park by its name in the table, so a key above 0 means the row was
    // really added.
    ASSERT_GT(made, 0);
    EXPECT_EQ(window->shownParkID(), made);
    EXPECT_EQ(window->cmbParks->currentData().toInt(), made);

    // A second save goes into the new park, never into the one shown before.
    window->txtCap->setText("12000");
    window->cmdSave->click();
    EXPECT_EQ(db().scalar("SELECT Capacity FROM ZOLTBallparks WHERE parkID = ?", {made}).toInt64(), 12000);
    EXPECT_EQ(db().scalar("SELECT Stadium FROM ZOLTBallparks WHERE parkID = ?", {lone}).toText(), "Lone Star Ballpark");
    EXPECT_EQ(db().scalar("SELECT Roll30 FROM ZOLTBallparks WHERE parkID = ?", {made}).toText(), "HR");
}

TEST_F(ParkWindowTest, LeavingWithChangesAsksFirst)
{
    open();
    choose("Monster Wall Park");
    window->txtLoc->setText("Elsewhere");
    boxes().answerNext(MsgAnswer::Cancel);
    window->cmdCancel->click();
    EXPECT_FALSE(closed());
    EXPECT_EQ(boxes().last().title, "Ballpark Settings");
    // Only the beginning of the question is compared; more text follows the line break.
    EXPECT_TRUE(boxes().last().text.startsWith("Ballpark settings have changed. Do you want to save your changes?\n"));

    // Yes runs the checks: a refused entry keeps the window open.
    window->txtYear->setText("9999");
    boxes().answerNext(MsgAnswer::Yes);
    window->cmdCancel->click();
    EXPECT_FALSE(closed());
    EXPECT_EQ(boxes().last().text, "Invalid ballpark year specified.");

    boxes().answerNext(MsgAnswer::No);
    window->cmdCancel->click();
    // Events are processed before the window is checked, so that a close still waiting in the
    // queue is carried out.
    QApplication::processEvents();
    EXPECT_TRUE(closed());
    // The earlier attempts, one cancelled and one refused, must not have gone back to the menu:
    // one return in total.
    EXPECT_EQ(menu.returns, 1);
    // After No, the stored place is still the old one, although "Elsewhere" was in the box.
    EXPECT_EQ(
        db().scalar("SELECT LOCATION FROM ZOLTBallparks WHERE parkID = ?", {parkId("Monster Wall Park")}).toText(),
        "Boston, Massachusetts");
}

TEST_F(ParkWindowTest, ChoosingAnotherParkOrCreatingOneWithChangesAsksAndCancelKeepsTheChanges)
{
    // Each row pairs a way of leaving the park with an answer. Yes stores "Elsewhere" and moves
    // on, No moves on without storing, and Cancel stays on the park with its change and Save still
    // enabled.
    const struct {
        bool create; // "Create Ballpark", else Dome Field chosen in the list
        MsgAnswer answer;
        const char* shownStadium; // the park the list shows after the question; none while creating
        const char* locationBox;
        const char* storedLocation; // Monster Wall Park's, in the database
        bool saveEnabled;
    } cases[] = {
        {false, MsgAnswer::Yes, "Dome Field", "Houston, Texas", "Elsewhere", false},
        {false, MsgAnswer::No, "Dome Field", "Houston, Texas", "Boston, Massachusetts", false},
        // "Click Cancel to remain on this screen": the park and its change stay.
        {false, MsgAnswer::Cancel, "Monster Wall Park", "Elsewhere", "Boston, Massachusetts", true},
        {true, MsgAnswer::Yes, nullptr, "", "Elsewhere", false},
        {true, MsgAnswer::No, nullptr, "", "Boston, Massachusetts", false},
        {true, MsgAnswer::Cancel, "Monster Wall Park", "Elsewhere", "Boston, Massachusetts", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.create ? "create, " : "choose, ") << int(c.answer));
        // The Yes rows store "Elsewhere", so the place is put back before each turn; otherwise a
        // later row would start without a change to ask about.
        db().execute("UPDATE ZOLTBallparks SET LOCATION = 'Boston, Massachusetts' WHERE Stadium = 'Monster Wall Park'");
        open();
        choose("Monster Wall Park");
        window->txtLoc->setText("Elsewhere");
        boxes().answerNext(c.answer);
        if (c.create)
            window->cmdCreate->click();
        else
            choose("Dome Field");
        EXPECT_TRUE(boxes().last().text.startsWith("Ballpark settings have changed."));
        // With nothing selected, currentData() is an invalid QVariant whose toInt() is 0, which
        // stands for the new park here.
        EXPECT_EQ(window->cmbParks->currentData().toInt(), c.shownStadium ? parkId(c.shownStadium) : 0);
        EXPECT_EQ(window->cmbParks->isEnabled(), c.shownStadium != nullptr) << "the list is off while creating";
        EXPECT_EQ(window->txtLoc->text(), c.locationBox);
        EXPECT_EQ(window->cmdSave->isEnabled(), c.saveEnabled);
        EXPECT_EQ(
            db().scalar("SELECT LOCATION FROM ZOLTBallparks WHERE parkID = ?", {parkId("Monster Wall Park")}).toText(),
            c.storedLocation);
        // The window is deleted before the next turn because open() overwrites the pointer, and
        // the old window would be left behind.
        delete window.data();
    }
}

// A save the database refuses (held by another program) writes nothing and says so; the park
// shown keeps its changes whether Save was pressed or the question of another park, Create or
// Cancel was answered Yes, and the list stays on it.
TEST_F(ParkWindowTest, ASaveTheDatabaseRefusesKeepsTheParkShownWithItsChanges)
{
    const std::int16_t shown = parkId("Monster Wall Park");
    // Four ways to reach the same save: directly, or through the question that comes up when the
    // park is left with changes.
    const struct {
        const char* step;
        std::function<void(ParkWindowTest&)> press;
    } steps[] = {
        {"Save", [](ParkWindowTest& t) { t.window->cmdSave->click(); }},
        {"another park chosen", [](ParkWindowTest& t) { t.choose("Dome Field"); }},
        {"Create", [](ParkWindowTest& t) { t.window->cmdCreate->click(); }},
        {"Cancel", [](ParkWindowTest& t) { t.window->cmdCancel->click(); }},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(c.step);
        open();
        choose("Monster Wall Park");
        window->txtLoc->setText("Elsewhere");
        auto other = Database::open(db().path());
        // BEGIN IMMEDIATE takes SQLite's write lock for a second connection, so the editor's save
        // is refused until the ROLLBACK.
        other->execute("BEGIN IMMEDIATE");
        // Save itself asks nothing; the other three steps ask and need the Yes to get as far as
        // saving.
        boxes().answerNext(MsgAnswer::Yes);
        c.press(*this);
        QApplication::processEvents();
        // The message names the window and the operation that failed, and the next check looks for
        // the cause.
        EXPECT_TRUE(boxes().last().text.contains("frmSettingsPark,SaveBallpark,")) << boxes().last().text.toStdString();
        EXPECT_TRUE(boxes().last().text.contains("is in use by another program")) << boxes().last().text.toStdString();
        // The lock is released as soon as the message has been read, so the next turn starts with
        // a free database.
        other->execute("ROLLBACK");
        EXPECT_FALSE(closed());
        EXPECT_EQ(menu.returns, 0);
        // The list must be back on the park shown, also in the turn where Dome Field had already
        // been picked.
        EXPECT_EQ(window->cmbParks->currentData().toInt(), shown);
        EXPECT_EQ(window->txtLoc->text(), "Elsewhere");
        EXPECT_TRUE(window->parkChanged());
        EXPECT_TRUE(window->cmdSave->isEnabled());
        EXPECT_EQ(db().scalar("SELECT LOCATION FROM ZOLTBallparks WHERE parkID = ?", {shown}).toText(),
            "Boston, Massachusetts");
        delete window.data();
    }
}

TEST_F(ParkWindowTest, FromTheTeamSettingsTheTeamsParkIsShownAndCancelGoesBack)
{
    // The flag and the park's key are set before the window opens, as it decides while opening
    // whether to show a park.
    program->flags.ParkEditorFromTeamInfo = true;
    program->pregame.GameParkID = parkId("Lone Star Ballpark");
    int returned = 0;
    // The link stands in for the team settings window and counts how often the editor goes back to
    // it.
    open({.returnToOpener = [&returned] { ++returned; }});
    EXPECT_EQ(window->txtName->text(), "Lone Star Ballpark");
    EXPECT_FALSE(window->cmdSave->isEnabled());
    window->cmdCancel->click();
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(menu.returns, 0);
    // The flag is cleared on leaving, so that a later opening from the menu is not taken for one
    // from the team settings.
    EXPECT_FALSE(program->flags.ParkEditorFromTeamInfo);
}

TEST_F(ParkWindowTest, APictureShowsItsMarkersWhichDropWhereTheyAreLetGo)
{
    // A small plain picture is enough, since the test looks at the markers and names and not at
    // what is drawn.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder.path() + "/Ballpark Images/MonsterWallPark.JPG", "JPG"));
    ASSERT_TRUE(picture.save(folder.path() + "/Ballpark Images/Fresh.png", "PNG"));
    open();
    choose("Lone Star Ballpark"); // its picture is missing
    EXPECT_TRUE(window->lblNoImage->isVisible());
    EXPECT_FALSE(window->markers[0]->isVisible());

    // A picture another park uses brings its marker places.
    window->cmdImage->click();
    EXPECT_TRUE(window->FileList->isVisible());
    window->choosePicture("MonsterWallPark.JPG");
    EXPECT_FALSE(window->FileList->isVisible());
    EXPECT_TRUE(window->parkChanged());
    EXPECT_TRUE(window->markers[0]->isVisible());
    EXPECT_FALSE(window->lblNoImage->isVisible());
    EXPECT_EQ(window->lblBallPark->text(), "MonsterWallPark.JPG");
    // The expected place comes from the row of the park that already uses the picture, not from a
    // fixed number.
    const int centreTop
        = db().scalar("SELECT Pos8Top FROM ZOLTBallparks WHERE parkID = ?", {parkId("Monster Wall Park")}).toLong();
    EXPECT_EQ(window->shownPark().ParkPos8Top, centreTop);

    // The marker does not land with its corner at the given point: from (2000, 3000) its left
    // becomes 1500 and its top 2900, 500 and 100 less.
    window->dropMarker(0, QPoint(2000, 3000));
    EXPECT_EQ(window->shownPark().ParkPos1Top, 2900);
    EXPECT_EQ(window->shownPark().ParkPos1Left, 1500);
    // The stored places are fifteen times the pixels: 1500 / 15 is 100, and 2900 / 15 is 193 with
    // the fraction dropped. The picture's own position is added because the marker is placed
    // relative to the same parent.
    EXPECT_EQ(window->markers[0]->pos(), window->aicPark->pos() + QPoint(100, 193));

    // A name that leads out of the picture folder is ignored, and the picture chosen before stays.
    window->choosePicture("../ZOLT Common.mdb");
    EXPECT_EQ(window->lblBallPark->text(), "MonsterWallPark.JPG") << "only pictures of the folder";
    window->cmdSave->click();
    const std::int16_t id = parkId("Lone Star Ballpark");
    EXPECT_EQ(
        db().scalar("SELECT ParkImageLoc FROM ZOLTBallparks WHERE parkID = ?", {id}).toText(), "MonsterWallPark.JPG");
    // The moved marker is stored together with the picture's name, in the row of the park shown.
    EXPECT_EQ(db().scalar("SELECT Pos1Top FROM ZOLTBallparks WHERE parkID = ?", {id}).toInt64(), 2900);
}

// A file where the picture folder belongs: the editor opens, says where it looked, and works on.
TEST_F(ParkWindowTest, AFileInThePictureFoldersPlaceIsToldOnceAndTheListIsEmpty)
{
    const QString pictures = folder.path() + "/Ballpark Images";
    // The folder has to go before a file can take its name.
    ASSERT_TRUE(QDir(pictures).removeRecursively());
    QFile file(pictures);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Closed so that the empty file stays behind without being held open while the editor looks at
    // it.
    file.close();
    open();
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().text,
        "\"" + QDir::toNativeSeparators(pictures) + "\" is not a folder, so there is no picture to choose.");
    EXPECT_EQ(boxes().last().title, "Ballpark Settings");
    EXPECT_EQ(boxes().last().colors, schemeColors(DialogScheme::Warning));
    choose("Monster Wall Park");
    window->cmdImage->click();
    EXPECT_TRUE(window->FileList->isVisible());
    // The list still opens, only without entries, so the rest of the editor remains usable.
    EXPECT_EQ(window->FileList->count(), 0);
    window->cmdCancel->click();
    EXPECT_TRUE(closed());
    // Still the one message from opening: neither choosing a park nor opening the picture list
    // repeats it.
    EXPECT_EQ(boxes().shown.size(), 1u);
}

// ctest's "settings_windows_on_a_small_screen", under each font set.
using SmallScreenParkWindow = ParkWindowTest;

TEST_F(SmallScreenParkWindow, TheShippedPicturesMarkersReadWholeApart)
{
    // The shipped picture comes from the folder named by the environment variable. If it isn't
    // set, the path leads nowhere and the assertion below stops the test with that path.
    const QString shipped
        = qEnvironmentVariable("TARQUEL_ASSETS") + "/datafolder/Ballpark Images/BallparkArlington2.JPG";
    ASSERT_TRUE(QFile::copy(shipped, folder.path() + "/Ballpark Images/BallparkArlington2.JPG"))
        << shipped.toStdString();
    open();
    choose("Lone Star Ballpark");
    // The markers show only with a picture, so without this check the test could pass with nothing
    // to measure.
    ASSERT_TRUE(window->markers[0]->isVisible());
    QCoreApplication::processEvents();
    QStringList unreadable = unreadableTexts(*window);
    // The palette's columns after its last code are empty: nothing there to read.
    unreadable.removeIf([](const QString& problem) { return problem.startsWith("grdAdjusters: column"); });
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
    // No marker covers another's box.
    for (QLabel* one : window->markers)
        for (QLabel* other : window->markers)
            if (one != other)
                EXPECT_FALSE(one->geometry().intersects(other->geometry()))
                    << qPrintable(one->objectName()) << " and " << qPrintable(other->objectName());
}

// The shipped Dome Field's chart holds "(HR)", the widest code, which the style measures with the
// item's margins at 25 pixels: its cells give it that.
TEST_F(SmallScreenParkWindow, AChartOfTheWidestCodesReadsWhole)
{
    open();
    choose("Dome Field");
    // Number 18 is column 8. The check makes sure the chart really holds the widest code, without
    // which the test would prove little.
    ASSERT_EQ(window->grdParkChart->cell(18 - 10).code, "(HR)");
    QCoreApplication::processEvents();
    // Only problems of the chart are kept; the other texts of the window are not judged in this
    // test.
    const QStringList unreadable = unreadableTexts(*window).filter(QStringLiteral("grdParkChart"));
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(screenFitProblem(*window).isEmpty()) << screenFitProblem(*window).toStdString();
}
