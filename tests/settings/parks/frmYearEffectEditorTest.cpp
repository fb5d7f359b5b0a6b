// The year effect editor, offscreen: opening, choosing a year effect and its baseline, the
// palette that follows the strikeout factor, saves and new year effects, and the save prompt.
#include "support/RecordingMainMenu.h"
#include "support/TestDataFolder.h"

#include "platform/db/Database.h"
#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/CommandButton.h"
#include "program/Program.h"
#include "settings/parks/windows/frmYearEffectEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Fixture for the editor tests. The constructor puts two rows in ZOLTYears; a test then calls open
// and usually choose, and works the window's own boxes and buttons. Rows a test wants to see in
// the window are added or changed before open.
struct YearWindowTest : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    // A QPointer turns null when the window is destroyed, so a test can still ask about a window
    // that may have closed itself, and the destructor can delete it without knowing.
    QPointer<frmYearEffectEditor> window;
    qint32 span = 0;
    qint32 season = 0;

    YearWindowTest()
    {
        program = folder.makeProgram();
        program->mainMenu = &menu;
        program->rules.UseYearEffects = 0; // the editor loads all the same
        // The year 9500 keeps this row off the list of year effects, while its range 1840 to 1849
        // takes in 1845 and so makes it the baseline of the season below. The averages are picked
        // for round factors: 0.275 / 0.25 = 1.1 for hits and 0.12 / 0.1 = 1.2 for strikeouts.
        span = addEra("Test Span 1840s", 9500, 1840, 1849, 0.25, 0.1);
        season = addEra("Test 1845", 1845, 0, 0, 0.275, 0.12);
    }
    // The window works on *program, so it has to go before the members do; a destructor body runs
    // ahead of member destruction. Deleting null, after a test has deleted the window itself, does
    // nothing.
    ~YearWindowTest() override { delete window.data(); }

    Database& db() { return *program->CommonDb; }
    // Adds one row and returns its key. A range of 0 to 0 marks a row without a span of years, as
    // the seasons here have.
    qint32 addEra(const char* name, int year, int rangeStart, int rangeEnd, double hitAvg, double soAvg)
    {
        // The condition 0 matches no row, so the table is opened just for adding.
        auto row = db().openTable("ZOLTYears", {.where = "0"});
        row.addNew();
        // The new row already has its key between addNew and update, so it is read here and needs
        // no query afterwards.
        const qint32 id = row["EraId"].toLong();
        row.setField("EraName", QString::fromLatin1(name));
        row.setField("yearID", year);
        row.setField("EraRangeStart", rangeStart);
        row.setField("EraRangeEnd", rangeEnd);
        // One average goes into all six fields, so the quotient of two rows is the same whichever
        // hit field is used.
        for (const char* field : {"HitAvg", "SinglesAvg", "DoublesAvg", "TriplesAvg", "HRAvg", "BBAvg"})
            row.setField(field, hitAvg);
        row.setField("SOAvg", soAvg);
        row.setField("SORate", 1.0);
        row.update();
        return id;
    }
    void open()
    {
        // The window has no parent and belongs to the fixture. A test that opens several must
        // delete each one before the next open, because this assignment forgets the earlier window
        // without destroying it.
        window = new frmYearEffectEditor(*program);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Chooses a year effect as a user would. A key missing from the list gives index -1 and fails
    // here. The window may answer by asking about changes and putting the list back, so the
    // selection is left for the test to check.
    void choose(qint32 eraId)
    {
        const int index = window->cmbEra1->findData(eraId);
        ASSERT_GE(index, 0);
        window->cmbEra1->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test has to
        // emit it.
        emit window->cmbEra1->activated(index);
    }
    // Codes of columns 1 to 11; entry i of the list is column i + 1, and column 0 is left out.
    QStringList palette() const
    {
        QStringList codes;
        for (int column = 1; column < 12; ++column)
            codes << window->grdAdjusters->cell(column).code;
        return codes;
    }
    // Message boxes are recorded instead of shown. An answer has to be set with answerNext before
    // the click that raises the question.
    RecordingMessageBoxes& boxes() { return *folder.fakes.messages; }
};

} // namespace

TEST_F(YearWindowTest, OpensWithNothingChosenAndFitsASmallScreen)
{
    open();
    EXPECT_EQ(window->cmbEra1->currentIndex(), -1);
    EXPECT_FALSE(window->txt1BRate->isEnabled());
    EXPECT_FALSE(window->txtSOAdj->isEnabled());
    EXPECT_FALSE(window->cmdSave->isEnabled());
    EXPECT_FALSE(window->grdYearEffectChart->isVisible());
    EXPECT_EQ(window->cmbEra1->findData(span), -1) << "a year above 9000 is not listed";
    // frameGeometry counts the title bar and borders too, so the whole window has to fit in 1024 x
    // 768.
    EXPECT_LE(window->frameGeometry().width(), 1024);
    EXPECT_LE(window->frameGeometry().height(), 768);
}

TEST_F(YearWindowTest, AChosenEraShowsItsBaselineAndTargets)
{
    open();
    choose(season);
    EXPECT_EQ(window->txtName->text(), "Test 1845");
    EXPECT_TRUE(window->cmbNormalize->isEnabled());
    // The season row names no baseline, its range being 0 to 0; the span is picked because 1845
    // lies within 1840 to 1849.
    EXPECT_EQ(window->cmbNormalize->currentData().toInt(), span);
    EXPECT_DOUBLE_EQ(window->baseline().NormalizeHitAvg, 0.25);
    // Filling the boxes from the stored row must not count as a change.
    EXPECT_FALSE(window->cmdSave->isEnabled());
    EXPECT_TRUE(window->cmdOriginal->isEnabled());
    EXPECT_EQ(window->lblSOVar->text(), "SO Var:  0/ 0");
    EXPECT_FALSE(palette().contains("K"));

    // Set Original Factors: the averages over the baseline's.
    window->cmdOriginal->click();
    // 0.275 / 0.25 = 1.1 and 0.12 / 0.1 = 1.2, shown with three decimals.
    EXPECT_EQ(window->txtHitRate->text(), "1.100");
    EXPECT_EQ(window->txtSOAdj->text(), "1.200");
    EXPECT_TRUE(window->yearEffectChanged());
    // mid(7, 3) is columns 8 to 10, so K stands in column 8, the one the next test picks.
    EXPECT_EQ(palette().mid(7, 3), QStringList({"K", "G", " "})) << "K while strikeouts rise";
    // 6 x 0.75 = 4.5 appears as 4, so the half is not rounded up here.
    EXPECT_EQ(window->lblHitVar->text(), "Hit Var:  4") << "22 x 0.25 = 5.5 -> 6, x 0.75 on show";
}

TEST_F(YearWindowTest, RefreshHalvesRisingTargetsAndTheKFollowsTheFactor)
{
    open();
    choose(season);
    window->txtHitRate->setText("1.1");
    window->txtSOAdj->setText("1.2");
    window->cmdEffects->click();
    // The factors are those of Set Original Factors, but this button shows half of the 6, not
    // three quarters of it: 3 instead of 4.
    EXPECT_EQ(window->lblHitVar->text(), "Hit Var:  3");
    EXPECT_TRUE(palette().contains("K"));
    window->grdAdjusters->pick(8); // K
    // Chart cells are counted from roll 10, so roll 26 is cell 16.
    window->grdYearEffectChart->dropAt(26 - 10);
    EXPECT_EQ(window->summary().SOVarActual, 8);
    // A factor below 1 means strikeouts no longer rise, which takes K off the palette. The cell
    // already dropped on the chart is left alone, so the count of 8 stands.
    window->txtSOAdj->setText("0.9");
    window->cmdEffects->click();
    EXPECT_FALSE(palette().contains("K"));
    EXPECT_EQ(window->summary().SOVarActual, 8) << "K cells stay and count";

    window->txtSOAdj->setText("-0.6");
    window->cmdEffects->click();
    EXPECT_EQ(boxes().last().text, "Invalid SO Adjustment.");
    EXPECT_EQ(boxes().last().title, "Year Effect Settings");
}

TEST_F(YearWindowTest, SaveStoresTheEntriesChartAndBaseline)
{
    open();
    choose(season);
    // One save has to carry a number, the name, a chart cell and the baseline together.
    window->txtDefAdj->setText("9");
    window->txtName->setText("Test 1845 Renamed");
    window->grdAdjusters->pick(4); // HR
    // Cell 20 is roll 30, read back below from the column Roll30.
    window->grdYearEffectChart->dropAt(30 - 10);
    window->cmdSave->click();
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_FALSE(window->yearEffectChanged());
    EXPECT_EQ(window->cmbEra1->currentText(), "Test 1845 Renamed") << "the list names it as saved";
    EXPECT_EQ(window->cmbEra1->currentData().toInt(), season);
    EXPECT_EQ(db().scalar("SELECT DefAdjustment FROM ZOLTYears WHERE EraId = ?", {season}).toInt64(), 9);
    EXPECT_EQ(db().scalar("SELECT Roll30 FROM ZOLTYears WHERE EraId = ?", {season}).toText(), "HR");
    // EraRangeStart holds two kinds of value: a first year when positive, as 1840 in the span's
    // row, and the key of the baseline when negative. The season was added with 0 and now points
    // to the span.
    EXPECT_EQ(db().scalar("SELECT EraRangeStart FROM ZOLTYears WHERE EraId = ?", {season}).toInt64(), -span);
}

TEST_F(YearWindowTest, ALineBreakPastedIntoTheNameIsSavedAsABlank)
{
    open();
    choose(season);
    QGuiApplication::clipboard()->setText("Test 1845\nRenamed");
    // With everything selected the paste replaces the name; otherwise it would be inserted into
    // the old one.
    window->txtName->selectAll();
    window->txtName->paste();
    window->cmdSave->click();
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_EQ(window->cmbEra1->currentText(), "Test 1845 Renamed");
    EXPECT_EQ(db().scalar("SELECT EraName FROM ZOLTYears WHERE EraId = ?", {season}).toText(), "Test 1845 Renamed");
}

TEST_F(YearWindowTest, StoredValuesLongerThanTheirBoxesAreShownAndSavedWhole)
{
    // The row is changed before open so that the window loads these values.
    db().execute(
        "UPDATE ZOLTYears SET HitRate = 1e308, HRRate = 123456.789, DefAdjustment = -1000 WHERE EraId = ?", {season});
    open();
    choose(season);
    EXPECT_EQ(window->txtHRRate->text(), "123456.789");
    EXPECT_EQ(window->txtDefAdj->text(), "-1000");
    // The name is the sole edit, yet the save must give back the other three values unshortened.
    window->txtName->setText("Test 1845 renamed");
    window->cmdSave->click();
    EXPECT_TRUE(boxes().shown.empty());
    // A column name cannot be bound as a parameter, so it is put into the text and only the key is
    // bound.
    const auto stored = [&](const char* field) {
        return db().scalar(QStringLiteral("SELECT %1 FROM ZOLTYears WHERE EraId = ?").arg(field), {season});
    };
    EXPECT_EQ(stored("HitRate").toDouble(), 1e308);
    EXPECT_EQ(stored("HRRate").toDouble(), 123456.789);
    EXPECT_EQ(stored("DefAdjustment").toInt64(), -1000);
    EXPECT_EQ(stored("EraName").toText(), "Test 1845 renamed");
}

TEST_F(YearWindowTest, ANewYearEffectIsSavedUnderItsOwnKey)
{
    open();
    choose(season);
    window->cmdCreate->click();
    EXPECT_TRUE(window->newYearEffect());
    // Both lists are off while a year effect is being made, so no other row can be chosen halfway.
    EXPECT_FALSE(window->cmbEra1->isEnabled());
    EXPECT_FALSE(window->cmbNormalize->isEnabled());
    EXPECT_FALSE(window->cmdOriginal->isEnabled());
    // The season's baseline, with its 0.25, no longer applies to the new year effect.
    EXPECT_DOUBLE_EQ(window->baseline().NormalizeHitAvg, 0.233315368);
    window->txtName->setText("O'Brien");
    window->txtYear->setText("1999");
    window->cmdSave->click();
    EXPECT_EQ(
        boxes().last().text, "Cannot use  '  character with Year Effect Name. Please enter a new Year Effect Name");
    // The refused name is left selected, so typing replaces it.
    EXPECT_EQ(window->txtName->selectedText(), "O'Brien");

    window->txtName->setText("Made Here");
    window->cmdSave->click();
    const qint32 made = db().scalar("SELECT EraId FROM ZOLTYears WHERE EraName = 'Made Here'").toLong();
    // The key is used in the queries below, so the test stops here if no row was made.
    ASSERT_GT(made, 0);
    EXPECT_FALSE(window->newYearEffect());
    EXPECT_EQ(window->shownEraID(), made);
    EXPECT_EQ(window->cmbEra1->currentData().toInt(), made);

    // After the first save the window is on the stored row, so a second save has to update that
    // row, and the season chosen before Create must stay as it was.
    window->txtYear->setText("1998");
    window->cmdSave->click();
    EXPECT_EQ(db().scalar("SELECT yearID FROM ZOLTYears WHERE EraId = ?", {made}).toInt64(), 1998);
    EXPECT_EQ(db().scalar("SELECT EraName FROM ZOLTYears WHERE EraId = ?", {season}).toText(), "Test 1845");
}

TEST_F(YearWindowTest, LeavingWithChangesAsksAndReturnsToTheMenu)
{
    open();
    choose(season);
    window->txtName->setText("Changed");
    boxes().answerNext(MsgAnswer::Cancel);
    window->cmdCancel->click();
    EXPECT_TRUE(window && window->isVisible());
    EXPECT_EQ(boxes().last().title, "Year Effect Settings");
    boxes().answerNext(MsgAnswer::Yes);
    window->cmdCancel->click();
    // Lets events still waiting from the close run. The window may then be hidden or already
    // destroyed, and the next check accepts either.
    QApplication::processEvents();
    EXPECT_TRUE(!window || !window->isVisible());
    // The count covers both presses, so the one answered Cancel did not go back to the menu.
    EXPECT_EQ(menu.returns, 1);
    EXPECT_EQ(db().scalar("SELECT EraName FROM ZOLTYears WHERE EraId = ?", {season}).toText(), "Changed");
}

// A save the database refuses (held by another program) writes nothing and says so; the year
// effect shown keeps its changes whether Save was pressed or the question of another year effect,
// Create or Cancel was answered Yes, and the list stays on it.
TEST_F(YearWindowTest, ASaveTheDatabaseRefusesKeepsTheYearEffectShownWithItsChanges)
{
    // A second listed season, so that there is another year effect to choose.
    const qint32 next = addEra("Test 1846", 1846, 0, 0, 0.27, 0.12);
    const struct {
        const char* step;
        std::function<void(YearWindowTest&)> press;
    } steps[] = {
        {"Save", [](YearWindowTest& t) { t.window->cmdSave->click(); }},
        {"another year effect chosen", [next](YearWindowTest& t) { t.choose(next); }},
        {"Create", [](YearWindowTest& t) { t.window->cmdCreate->click(); }},
        {"Cancel", [](YearWindowTest& t) { t.window->cmdCancel->click(); }},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(c.step);
        open();
        choose(season);
        window->txtName->setText("Changed");
        auto other = Database::open(db().path());
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, so the
        // window's own save on the other connection is refused.
        other->execute("BEGIN IMMEDIATE");
        // Answers the question raised by the last three steps; it is set for Save as well, which
        // saves without asking.
        boxes().answerNext(MsgAnswer::Yes);
        c.press(*this);
        QApplication::processEvents();
        EXPECT_TRUE(boxes().last().text.contains("frmYearEffectEditor,SaveYearEffect,"))
            << boxes().last().text.toStdString();
        // The lock has to be gone before the next round takes it again.
        other->execute("ROLLBACK");
        EXPECT_TRUE(window && window->isVisible());
        EXPECT_EQ(menu.returns, 0);
        EXPECT_EQ(window->cmbEra1->currentData().toInt(), season);
        EXPECT_EQ(window->txtName->text(), "Changed");
        EXPECT_TRUE(window->yearEffectChanged());
        EXPECT_TRUE(window->cmdSave->isEnabled());
        EXPECT_EQ(db().scalar("SELECT EraName FROM ZOLTYears WHERE EraId = ?", {season}).toText(), "Test 1845");
        // Clears the pointer for the next open and leaves the destructor nothing to delete.
        delete window.data();
    }
}

TEST_F(YearWindowTest, ChoosingAnotherYearEffectOrCreatingOneWithChangesAsksAndCancelKeepsTheChanges)
{
    const qint32 next = addEra("Test 1846", 1846, 0, 0, 0.27, 0.12);
    // Yes saves and moves on, No moves on without saving, and Cancel does neither; each is tried
    // for both ways of leaving the year effect.
    const struct {
        bool create; // "Create Year Effects", else Test 1846 chosen in the list
        MsgAnswer answer;
        qint32 shown; // the year effect the list shows after the question; 0 while creating
        const char* nameBox;
        const char* storedName;
    } cases[] = {
        {false, MsgAnswer::Yes, next, "Test 1846", "Changed"},
        {false, MsgAnswer::No, next, "Test 1846", "Test 1845"},
        // "Click Cancel to remain on this screen": the year effect and its change stay.
        {false, MsgAnswer::Cancel, season, "Changed", "Test 1845"},
        {true, MsgAnswer::Yes, 0, "", "Changed"},
        {true, MsgAnswer::No, 0, "", "Test 1845"},
        {true, MsgAnswer::Cancel, season, "Changed", "Test 1845"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.create ? "create, " : "choose, ") << int(c.answer));
        // A case answered Yes leaves "Changed" in the row, so the name is put back before the
        // window reads it.
        db().execute("UPDATE ZOLTYears SET EraName = 'Test 1845' WHERE EraId = ?", {season});
        open();
        choose(season);
        window->txtName->setText("Changed");
        boxes().answerNext(c.answer);
        if (c.create)
            window->cmdCreate->click();
        else
            choose(next);
        EXPECT_TRUE(boxes().last().text.startsWith("Year Effects have changed."));
        // With nothing selected currentData is an invalid QVariant, which converts to 0, the value
        // the table uses for creating.
        EXPECT_EQ(window->cmbEra1->currentData().toInt(), c.shown);
        EXPECT_EQ(window->cmbEra1->isEnabled(), c.shown != 0) << "the list is off while creating";
        EXPECT_EQ(window->txtName->text(), c.nameBox);
        // Save is on only where the change is still pending, which is after Cancel.
        EXPECT_EQ(window->cmdSave->isEnabled(), c.shown == season);
        EXPECT_EQ(db().scalar("SELECT EraName FROM ZOLTYears WHERE EraId = ?", {season}).toText(), c.storedName);
        delete window.data();
    }
}
