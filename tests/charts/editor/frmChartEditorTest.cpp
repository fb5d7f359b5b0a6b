// The chart editor window offscreen: the season, team and player choices, drops from the palette
// with undo and the recount, the save, the unsaved-changes question, deleting a player and
// leaving.
#include "charts/editor/windows/frmChartEditor.h"

#include "game/seams/GameFiles.h"
#include "league/addplayer/windows/frmAddPlayer.h"
#include "league/organiser/windows/frmAddTeam.h"
#include "league/seasons/SeasonContext.h"
#include "league/seasons/windows/frmCreateSeason.h"
#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/ChartStripView.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "vocabulary/ChartColours.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace chart_editor_window_tests {
namespace {

// The cast to a signed 32-bit number matches how the fixture writes colours into season rows and
// how they are read back with toLong. A chart cell holds its colour unsigned, so the drop test
// casts Green the other way before comparing.
constexpr qint32 Red = qint32(ChartColour::Red);
constexpr qint32 Green = qint32(ChartColour::Green);
constexpr qint32 Yellow = qint32(ChartColour::Yellow);
// Palette columns.
constexpr int Single = 3;
// This is the palette cell with the code 1+. The pitcher test drops it on three cells of the
// pitching chart, and only the one at 39 takes it.
constexpr int SinglePlus = 1;
constexpr int HomeRun = 10;
constexpr int Strikeout = 19;
// Which player is shown decides what this cell holds: it is empty for a batter and reads K for a
// pitcher.
constexpr int GreenK = 23;

// Fills one whole chart with a single code and colour, two fields for each number from 10 to 39.
// Prefix vsL gives vsL10, vsL10Color and so on up to vsL39Color, 60 fields in all. Because the
// chart starts uniform, one dropped cell stands out in the grid, the counts and the saved row.
Fields chartFields(const QString& prefix, const QString& code, qint32 colour)
{
    Fields fields;
    for (int number = 10; number <= 39; ++number) {
        fields.emplace_back(QStringLiteral("%1%2").arg(prefix).arg(number), code);
        fields.emplace_back(QStringLiteral("%1%2Color").arg(prefix).arg(number), colour);
    }
    return fields;
}

// The first list is taken by value, so the caller's own list is not changed by the append. Fields
// are put end to end without a check for repeated names, so the lists joined must not share a
// column.
Fields joined(Fields fields, const Fields& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// GoogleTest builds a new fixture for each test, so every test has its own data folder, program
// and window, and what one test saves or deletes cannot reach the next.
struct ChartEditorWindow : ::testing::Test {
    // The folder is declared first because it makes the program in the next initialiser. Members
    // are destroyed in reverse order, so it also outlasts the program.
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu menu;
    // A QPointer turns null when its window is destroyed elsewhere, so the destructor can delete
    // whatever it holds without deleting twice.
    QPointer<frmChartEditor> window;
    // The ids come from the season builder, and the tests use them to look up the players' rows in
    // the season file.
    qint32 ripken = 0;
    qint32 murray = 0;
    qint32 flanagan = 0;

    // The menu is set and both seasons are filled before the window is made, because the season
    // list is expected to hold both names as soon as the window stands.
    ChartEditorWindow()
    {
        program->mainMenu = &menu;
        // This season gets no teams. It gives the tests somewhere to go when they leave 1985, and
        // a second entry in the season list.
        folder.addSeason("Other", false);
        auto db = Database::open(folder.addSeason("1985", false));
        SeasonBuilder season(*db);
        season.addLeague(1, "American League", "AL");
        season.addDivision(1, "East", 1);
        // Boston is added before Baltimore, yet the team list is expected to show Baltimore first,
        // so the order in the list does not come from the order of adding.
        season.addTeam("BOS", "Boston Red Sox", {{"divIdx", 1}, {"lgIdx", 1}});
        season.addTeam("BAL", "Baltimore Orioles", {{"divIdx", 1}, {"lgIdx", 1}, {"YearID", 1985}});
        // Ripken has G in every cell against left-handers and F in every cell against
        // right-handers, so a mix-up of the two charts would show. Two positions are filled and
        // the third is left out, which the tests on empty slots and on moving positions up rely
        // on.
        ripken = season.addBatter("BAL", "Cal Ripken",
            joined(joined(chartFields("vsL", "G", Red), chartFields("vsR", "F", Red)),
                {{"bats", 65280}, {"LahmanPlayerID", "ripkeca01"}, {"Pos1", "SS"}, {"Pos1Rating", 5},
                    {"Pos1ErrorRating", "B"}, {"Pos2", "3B"}, {"Pos2Rating", 2}, {"Pos2ErrorRating", "C"},
                    {"BBRating", 22}, {"SORating", 31}, {"runRating", 3}, {"BuntRating", "B"}}));
        // Murray has no chart fields. He serves as the other player to switch to, and his bats
        // value is expected back as the colour behind his name.
        murray = season.addBatter("BAL", "Eddie Murray", {{"bats", 65535}, {"LahmanPlayerID", "murraed02"}});
        // The -1 flag marks a player who has left the team. His row stays in ZOLTBatters, so he
        // counts in a row count of that table though the player list leaves him out.
        season.addBatter("BAL", "Gone Player", {{"NoLongerWithTeam", -1}});
        // The tired rating is stored as 0 on purpose: the pitcher test expects the editor to show
        // 22 for it and to write 22 on saving.
        flanagan = season.addPitcher("BAL", "Mike Flanagan",
            joined(chartFields("Bat", "G", Red),
                {{"Throws", 255}, {"pitcherType", "S"}, {"Pos1", "P "}, {"Pos1Rating", 1}, {"Pos1ErrorRating", "D"},
                    {"tiredRating", 0}, {"secondWindRating", 25}, {"LahmanPlayerID", "flanami01"}}));
        // Pitching cells are seeded from 16 up, so 10 to 15 get no code here. Number 38 is seeded
        // as a red F, which the pitcher test later expects to find saved as a yellow X.
        for (int number = 16; number <= 39; ++number)
            season.update("ZOLTPitchers", "playerID", flanagan,
                {{QStringLiteral("pitch%1").arg(number), "F"}, {QStringLiteral("pitch%1Color").arg(number), Red}});
        // This row carries Ripken's LahmanPlayerID, so the delete test can check that his batting
        // line goes together with his chart.
        db->execute("INSERT INTO LahmanBatting (playerID, ZOLTTeamID, yearID) VALUES ('ripkeca01', 'BAL', 1985)");
        window = new frmChartEditor(*program);
        window->show();
    }
    // The window was built on a reference to the program, so it has to go before the members do. A
    // destructor's body runs before its members are destroyed, and deleting a null pointer does
    // nothing.
    ~ChartEditorWindow() override { delete window.data(); }

    // Each call opens the season file anew, so a check made through it sees what was written to
    // the file and not what the window still holds unsaved.
    std::unique_ptr<Database> seasonDb() { return Database::open(folder.seasonDbPath("1985")); }
    const std::vector<MessageBoxRequest>& messages() const { return folder.fakes.messages->shown; }
    // The answer has to be given before the click that raises the question, since the fake message
    // box replies at the moment it is shown.
    void answerNext(MsgAnswer answer) { folder.fakes.messages->answerNext(answer); }

    // QComboBox sends activated when a user picks an entry, not when code calls setCurrentIndex,
    // so the helper sends the signal itself. A name that is not listed gives index -1.
    void chooseSeason(const QString& name)
    {
        const int at = window->cmbSeason->findText(name);
        window->cmbSeason->setCurrentIndex(at);
        emit window->cmbSeason->activated(at);
    }
    // Looks for an exact match from row 1 down, skipping row 0, and returns -1 when no row has the
    // text. Some tests use that -1 as proof that a name has left the list.
    int rowOf(GridView* grid, int column, const QString& text)
    {
        for (int row = 1; row < grid->grid().rows(); ++row)
            if (grid->grid().text(row, column) == text)
                return row;
        return -1;
    }
    // Sends the grid's click signal without a mouse event, so the editor reacts but the grid's own
    // current row is not moved by a click. Tests that check the current row use real mouse clicks
    // instead.
    void chooseTeam(const QString& text) { emit window->grdTeams->cellClicked(rowOf(window->grdTeams, 4, text), 4); }
    void choosePlayer(const QString& name)
    {
        emit window->grdPlayers->cellClicked(rowOf(window->grdPlayers, 2, name), 2);
    }
    // The order is fixed: the team list follows the season chosen, and the player list follows the
    // team.
    void openRipken()
    {
        chooseSeason("1985");
        chooseTeam("Baltimore Orioles (BAL)");
        choosePlayer("Cal Ripken");
    }
    // The pick has to come first, because dropAt is told only where to drop and not what. Columns
    // count from 0 while chart numbers start at 10, so column 25 is number 35. The chart may
    // refuse the drop, and its cell then keeps its code.
    void drop(int paletteColumn, ChartStripView* chart, int column)
    {
        window->grdResults->pick(paletteColumn);
        chart->dropAt(column);
    }
    // A column name cannot be bound as an SQL parameter, so the field is pasted into the query and
    // only the id is bound. Once the player's row is deleted the result is null, which the delete
    // tests check.
    Value batterField(qint32 id, const QString& field)
    {
        return seasonDb()->scalar("SELECT " + field + " FROM ZOLTBatters WHERE playerID = ?", {id});
    }
};

TEST_F(ChartEditorWindow, TheChoicesLeadFromSeasonToTeamToPlayer)
{
    EXPECT_EQ(window->cmbSeason->count(), 2);
    // Both seasons are listed but none is chosen at the start, so no team list is shown yet.
    EXPECT_EQ(window->cmbSeason->currentIndex(), -1);
    EXPECT_FALSE(window->grdTeams->isVisible());

    chooseSeason("1985");
    ASSERT_TRUE(window->season());
    EXPECT_FALSE(window->season()->isActiveSeason());
    EXPECT_TRUE(window->grdTeams->isVisible());
    EXPECT_TRUE(window->chkCreateTeam->isVisible());
    EXPECT_TRUE(window->chkCreateSeason->isVisible());
    EXPECT_EQ(window->grdTeams->grid().text(1, 4), "Baltimore Orioles (BAL)");
    EXPECT_EQ(window->grdTeams->grid().text(1, 3), "1985");
    EXPECT_EQ(window->grdTeams->grid().text(2, 4), "Boston Red Sox (BOS)");
    EXPECT_FALSE(window->grdPlayers->isVisible());

    chooseTeam("Baltimore Orioles (BAL)");
    EXPECT_EQ(window->lblChoosePlayer->text(), "Choose Player (BAL)");
    // The grid's model is held by reference, so the checks below read the list the window is
    // showing.
    const GridModel& players = window->grdPlayers->grid();
    EXPECT_EQ(players.text(1, 2), "Cal Ripken");
    EXPECT_EQ(players.cellBackColor(1, 2), 65280u);
    EXPECT_EQ(players.text(2, 2), "Eddie Murray");
    EXPECT_EQ(players.cellBackColor(2, 2), 65535u);
    EXPECT_EQ(players.text(3, 1), "Pitcher"); // the player no longer with the team is left out
    EXPECT_EQ(players.text(3, 2), "Mike Flanagan");
    // Four players were added to Baltimore and three are listed, so row 4 has to be blank.
    EXPECT_TRUE(players.text(4, 0).isEmpty());
    EXPECT_TRUE(window->chkDeletePlayer->isVisible());
    EXPECT_TRUE(window->chkDeletePlayer->isEnabled());
    EXPECT_TRUE(window->chkTeam->isVisible());

    choosePlayer("Cal Ripken");
    EXPECT_TRUE(window->grdPlayerChart1->isVisible());
    EXPECT_EQ(window->grdPlayerChart1->grid().text(0, 0), "10");
    EXPECT_EQ(window->grdPlayerChart1->cell(29).code, "G");
    EXPECT_EQ(window->grdPlayerChart2->cell(0).code, "F");
    // Every cell against left-handers is G, so no single is counted and both figures are 0. The F
    // chart against right-handers gives the same for the last label.
    EXPECT_EQ(window->lblVar[0]->text(), "vs Left 1B: 0/0");
    EXPECT_EQ(window->lblVar[11]->text(), "vs Right BB/HBP: 0/0");
    EXPECT_EQ(window->lblChartEffects->text(), "ZOLT Chart Setup: Cal Ripken (BAL)");
    EXPECT_EQ(window->cmbPosition[0]->currentText(), "SS");
    EXPECT_EQ(window->cmbDR[0]->currentText(), "5");
    EXPECT_EQ(window->cmbER[0]->currentText(), "B");
    // With just two positions stored, the third slot shows its placeholder, Pos, in place of a
    // position.
    EXPECT_EQ(window->cmbPosition[2]->currentText(), "Pos");
    EXPECT_EQ(window->cmbBBRating->currentText(), "22");
    EXPECT_EQ(window->cmbRunRating->currentText(), "3");
    EXPECT_FALSE(window->cmbPitcherTired->isVisible());
    EXPECT_FALSE(window->framCatcher->isVisible());
    // A batter's palette has no pitcher-only cells.
    EXPECT_EQ(window->grdResults->cell(HomeRun).code, "HR");
    EXPECT_TRUE(window->grdResults->cell(GreenK).code.isEmpty());
    // Filling the boxes and charts for a player must not count as an edit, or merely looking at
    // him would raise the question about unsaved changes.
    EXPECT_FALSE(window->chkSave->isEnabled());
    EXPECT_FALSE(window->chartChanged());

    // A click below the players changes nothing shown.
    emit window->grdPlayers->cellClicked(5, 2);
    EXPECT_EQ(window->lblChartEffects->text(), "ZOLT Chart Setup: Cal Ripken (BAL)");
}

TEST_F(ChartEditorWindow, DropsAreCountedUndoneAndSaved)
{
    openRipken();
    drop(HomeRun, window->grdPlayerChart1, 25); // chart number 35: 18 of 216
    EXPECT_EQ(window->grdPlayerChart1->cell(25).code, "HR");
    // The colour comes from the palette along with the code: the cell was red before the drop.
    EXPECT_EQ(window->grdPlayerChart1->cell(25).colour, std::uint32_t(Green));
    EXPECT_EQ(window->lblVar[3]->text(), "vs Left HR: 0/18");
    EXPECT_TRUE(window->chartChanged());
    EXPECT_TRUE(window->chkSave->isEnabled());
    EXPECT_TRUE(window->chkUndo->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Tarquel Baseball - Team Chart Designer/Editor");

    drop(Strikeout, window->grdPlayerChart2, 0); // chart number 10: 2 of 216
    EXPECT_EQ(window->lblVar[10]->text(), "vs Right SO: 0/2");
    window->chkUndo->click();
    // Undo has to bring back both the old code and the old count, so the strikeouts go from 2 back
    // to 0.
    EXPECT_EQ(window->grdPlayerChart2->cell(0).code, "F");
    EXPECT_EQ(window->lblVar[10]->text(), "vs Right SO: 0/0");
    EXPECT_EQ(window->grdPlayerChart1->cell(25).code, "HR"); // only the last drop is undone
    // Undo reaches back one drop. The home run is still on the chart, but there is nothing more to
    // take back.
    EXPECT_FALSE(window->chkUndo->isEnabled());

    window->cmbBBRating->setCurrentIndex(window->cmbBBRating->findText("25"));
    // The signal is sent by hand because setCurrentIndex alone does not tell the editor that a
    // user made a choice.
    emit window->cmbBBRating->activated(window->cmbBBRating->currentIndex());
    window->chkSave->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(window->chartChanged());
    EXPECT_FALSE(window->chkSave->isEnabled());
    EXPECT_EQ(batterField(ripken, "vsL35").toText(), "HR");
    EXPECT_EQ(batterField(ripken, "vsR10").toText(), "F");
    // The save also writes the chance worked out from the chart. The one HR at number 35 counts 18
    // of 216, so the stored value is about 0.083.
    EXPECT_DOUBLE_EQ(batterField(ripken, "vsLHRChance").toDouble(), 18.0 / 216);
    EXPECT_EQ(batterField(ripken, "BBRating").toLong(), 25);
    EXPECT_EQ(batterField(ripken, "Pos2").toText(), "3B");
    // An empty position slot is saved as two blanks and not as null, the same width as the
    // pitcher's "P ".
    EXPECT_EQ(batterField(ripken, "Pos3").toText(), "  ");

    // Shown again, he shows what was saved.
    choosePlayer("Eddie Murray");
    choosePlayer("Cal Ripken");
    EXPECT_EQ(window->grdPlayerChart1->cell(25).code, "HR");
    EXPECT_EQ(window->cmbBBRating->currentText(), "25");
}

TEST_F(ChartEditorWindow, APositionLeftEmptyMovesTheLaterOnesUpAndASlotWithoutItsRatingIsRefused)
{
    openRipken();
    // Index 0 is the placeholder entry, so choosing it empties the slot. Ripken's second position,
    // 3B with rating 2, is then expected in the first slot, and the second slot falls empty.
    window->cmbPosition[0]->setCurrentIndex(0);
    emit window->cmbPosition[0]->activated(0);
    EXPECT_EQ(window->cmbPosition[0]->currentText(), "3B");
    EXPECT_EQ(window->cmbDR[0]->currentText(), "2");
    EXPECT_EQ(window->cmbPosition[1]->currentText(), "Pos");
    EXPECT_TRUE(window->chartChanged());
    // The Delete key in a position box empties its slot the same way.
    QTest::keyClick(window->cmbPosition[0], Qt::Key_Delete);
    EXPECT_EQ(window->cmbPosition[0]->currentText(), "Pos");
    EXPECT_EQ(window->cmbDR[0]->currentText(), "DR");
    // A second Delete on a slot that is already empty must leave it empty, with nothing after it
    // to move up.
    QTest::keyClick(window->cmbPosition[0], Qt::Key_Delete);
    EXPECT_EQ(window->cmbPosition[0]->currentText(), "Pos");

    // LF is chosen without a defensive rating, which is the case the save has to refuse.
    window->cmbPosition[1]->setCurrentIndex(window->cmbPosition[1]->findText("LF"));
    emit window->cmbPosition[1]->activated(window->cmbPosition[1]->currentIndex());
    window->chkSave->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().back().text, "Please select Defensive Rating for position");
    EXPECT_EQ(messages().back().title, "Team Chart Designer/Editor");
    // A refused save keeps the edit open, and the file still has SS as the first position, so not
    // even the earlier position changes were written.
    EXPECT_TRUE(window->chartChanged());
    EXPECT_EQ(batterField(ripken, "Pos1").toText(), "SS");
}

TEST_F(ChartEditorWindow, APitchersChartsKeepTheirRules)
{
    chooseSeason("1985");
    chooseTeam("Baltimore Orioles (BAL)");
    choosePlayer("Mike Flanagan");
    EXPECT_EQ(window->lblChart1->text(), "Pitcher Result Cells: ");
    // The stored rating is 0 and the box shows 22. The check after the save expects that 22 in the
    // file too, though nobody touched the box.
    EXPECT_EQ(window->cmbPitcherTired->currentText(), "22");
    EXPECT_EQ(window->cmbSecondWind->currentText(), "25");
    EXPECT_EQ(window->cmbPosition[0]->currentText(), "P ");
    // The fifth position slot is hidden while a pitcher is shown.
    EXPECT_FALSE(window->cmbPosition[4]->isVisible());
    EXPECT_EQ(window->grdResults->cell(GreenK).code, "K");

    // Each case names a drop and whether the chart should take it. Columns are chart numbers less
    // 10, so column 4 is number 14, column 28 is 38 and column 29 is 39.
    struct Case {
        const char* name;
        int palette;
        ChartStripView* chart;
        int column;
        bool accepted;
    } const cases[] = {
        {"a single on his pitching chart", Single, window->grdPlayerChart1, 20, false},
        {"a fixed cell", SinglePlus, window->grdPlayerChart1, 4, false},
        {"the Yellow X", SinglePlus, window->grdPlayerChart1, 28, false},
        {"a K on his batting chart", GreenK, window->grdPlayerChart2, 3, false},
        {"1+ at 39", SinglePlus, window->grdPlayerChart1, 29, true},
    };
    for (const Case& c : cases) {
        // The cell is copied before the drop, and a drop counts as accepted when the code differs
        // afterwards. This works because no accepted case drops a code that the cell already has.
        const StripCell before = c.chart->cell(c.column);
        drop(c.palette, c.chart, c.column);
        EXPECT_EQ(c.chart->cell(c.column).code != before.code, c.accepted) << c.name;
    }
    // The four refused drops add nothing. The 1+ taken at 39 counts 3 of 216, and that is the
    // whole total.
    EXPECT_EQ(window->lblVar[0]->text(), "Opp Singles: NA/3");

    window->chkSave->click();
    auto db = seasonDb();
    EXPECT_EQ(db->scalar("SELECT pitch39 FROM ZOLTPitchers WHERE playerID = ?", {flanagan}).toText(), "1+");
    // Number 38 was seeded as a red F, but the saved row has a yellow X, so the editor sets this
    // cell itself whatever the row held before.
    EXPECT_EQ(db->scalar("SELECT pitch38 FROM ZOLTPitchers WHERE playerID = ?", {flanagan}).toText(), "X");
    EXPECT_EQ(db->scalar("SELECT pitch38Color FROM ZOLTPitchers WHERE playerID = ?", {flanagan}).toLong(), Yellow);
    EXPECT_EQ(db->scalar("SELECT tiredRating FROM ZOLTPitchers WHERE playerID = ?", {flanagan}).toLong(), 22);
    EXPECT_EQ(db->scalar("SELECT pitcherType FROM ZOLTPitchers WHERE playerID = ?", {flanagan}).toText(), "S");
}

TEST_F(ChartEditorWindow, LeavingAnEditedChartAsksFirst)
{
    openRipken();
    drop(HomeRun, window->grdPlayerChart1, 25);

    // The three answers are tried in turn, each on a different way of leaving: Cancel on choosing
    // a player, No on choosing a team, Yes on choosing a season.
    answerNext(MsgAnswer::Cancel);
    choosePlayer("Eddie Murray");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().back().text,
        "Player Chart has changed. Do you want to save your changes?\nClick Yes to save changes. Click Cancel to "
        "remain on this screen.\nClick No to leave this screen and discard changes.");
    EXPECT_EQ(messages().back().colors, schemeColors(DialogScheme::ChartQuestion));
    EXPECT_EQ(window->lblChartEffects->text(), "ZOLT Chart Setup: Cal Ripken (BAL)");
    EXPECT_TRUE(window->chartChanged());

    answerNext(MsgAnswer::No);
    chooseTeam("Boston Red Sox (BOS)");
    EXPECT_FALSE(window->chartChanged());
    // No lets the team change go ahead and drops the edit, so the file still has the seeded G.
    EXPECT_EQ(batterField(ripken, "vsL35").toText(), "G");

    chooseTeam("Baltimore Orioles (BAL)");
    choosePlayer("Cal Ripken");
    drop(HomeRun, window->grdPlayerChart1, 25);
    answerNext(MsgAnswer::Yes);
    chooseSeason("Other");
    // Yes has to save into 1985, the season being left, before the editor moves on to Other.
    EXPECT_EQ(batterField(ripken, "vsL35").toText(), "HR");
    EXPECT_FALSE(window->chartChanged());
    EXPECT_FALSE(window->grdPlayers->isVisible());
}

// Staying on an edited chart leaves every list on what the window shows: the season list does not
// name a season whose teams are not listed, for Create Team or a regeneration to be taken for it.
TEST_F(ChartEditorWindow, StayingOnAnEditedChartLeavesEachListOnWhatIsShown)
{
    // The one column each list shows.
    const auto clickRow = [](GridView* grid, int row) {
        // The grids have more columns than they show, and the one shown is the last. A hidden
        // column has no width, so its rectangle would give no place to click.
        const int shown = grid->grid().cols() - 1;
        // A real mouse press moves the grid's current row before the editor can ask its question.
        // After Cancel the editor therefore has to put the row back, and a bare cellClicked signal
        // would not test that.
        QTest::mouseClick(
            grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, shown)).center());
    };
    const struct {
        const char* choice;
        std::function<void(ChartEditorWindow&)> choose;
    } cases[] = {
        {"another season", [](ChartEditorWindow& t) { t.chooseSeason("Other"); }},
        {"another team",
            [&](ChartEditorWindow& t) {
                clickRow(t.window->grdTeams, t.rowOf(t.window->grdTeams, 4, "Boston Red Sox (BOS)"));
            }},
        {"another player",
            [&](ChartEditorWindow& t) {
                clickRow(t.window->grdPlayers, t.rowOf(t.window->grdPlayers, 2, "Eddie Murray"));
            }},
    };
    for (const auto& c : cases) {
        openRipken();
        // openRipken sends signals only, so the rows are clicked here to give both grids a current
        // row. Choosing the team again clears the player, which is why Ripken's row is clicked
        // after it.
        clickRow(window->grdTeams, rowOf(window->grdTeams, 4, "Baltimore Orioles (BAL)"));
        clickRow(window->grdPlayers, rowOf(window->grdPlayers, 2, "Cal Ripken"));
        drop(HomeRun, window->grdPlayerChart1, 25);
        answerNext(MsgAnswer::Cancel);
        c.choose(*this);
        // Cancel must keep the edit as well as the lists. If it were lost, the remaining checks
        // for this case would mean little, so the test stops here.
        ASSERT_TRUE(window->chartChanged()) << c.choice;
        EXPECT_EQ(window->lblChartEffects->text(), "ZOLT Chart Setup: Cal Ripken (BAL)") << c.choice;
        EXPECT_EQ(window->cmbSeason->currentText(), "1985") << c.choice;
        EXPECT_EQ(window->grdTeams->row(), rowOf(window->grdTeams, 4, "Baltimore Orioles (BAL)")) << c.choice;
        EXPECT_EQ(window->grdPlayers->row(), rowOf(window->grdPlayers, 2, "Cal Ripken")) << c.choice;
        // No discards the edit and lets the window leave 1985, so the next case starts again from
        // an unedited chart.
        answerNext(MsgAnswer::No);
        chooseSeason("Other");
    }
}

// A click below the players goes to no one: it asks nothing about the chart shown, which stays
// shown and chosen, edited or not.
TEST_F(ChartEditorWindow, AClickBelowThePlayersLeavesTheShownPlayerChosen)
{
    for (const bool edited : {false, true}) {
        openRipken();
        if (edited)
            drop(HomeRun, window->grdPlayerChart1, 25);
        // The count taken before the click shows whether the click raised any message, whatever
        // was shown earlier in the loop.
        const std::size_t before = messages().size();
        // The list has three players, so row 5 lies below the last of them.
        emit window->grdPlayers->cellClicked(5, 2);
        EXPECT_EQ(messages().size(), before) << "edited " << edited;
        EXPECT_EQ(window->chartChanged(), edited);
        EXPECT_EQ(window->lblChartEffects->text(), "ZOLT Chart Setup: Cal Ripken (BAL)");
        answerNext(MsgAnswer::No);
        // Delete Player names the player it would delete, so its question shows who is still
        // chosen. The answer No keeps him for the next round.
        window->chkDeletePlayer->click();
        ASSERT_GT(messages().size(), before);
        EXPECT_TRUE(messages().back().text.startsWith("This will delete the chart for Cal Ripken from this team."))
            << "edited " << edited << ": " << messages().back().text.toStdString();
        answerNext(MsgAnswer::No);
        chooseSeason("Other");
    }
}

TEST_F(ChartEditorWindow, DeletingAPlayerAsksAndTakesHisRowsWithHim)
{
    chooseSeason("1985");
    chooseTeam("Baltimore Orioles (BAL)");
    // With a team chosen but no player, Delete Player only says what is missing and asks nothing.
    window->chkDeletePlayer->click();
    EXPECT_EQ(messages().back().text, "Please select a player to delete");

    choosePlayer("Cal Ripken");
    answerNext(MsgAnswer::No);
    window->chkDeletePlayer->click();
    EXPECT_EQ(messages().back().title, "Organize Teams and Leagues");
    EXPECT_TRUE(messages().back().text.startsWith("This will delete the chart for Cal Ripken from this team."));
    // After No the row must still be there. The same lookup gives null once Yes has deleted him.
    EXPECT_FALSE(batterField(ripken, "playerName").isNull());

    answerNext(MsgAnswer::Yes);
    window->chkDeletePlayer->click();
    EXPECT_EQ(messages().back().text, "Cal Ripken Has Been Deleted.");
    EXPECT_TRUE(batterField(ripken, "playerName").isNull());
    EXPECT_EQ(seasonDb()->scalar("SELECT COUNT(*) FROM LahmanBatting WHERE playerID = 'ripkeca01'").toLong(), 0);
    // The list is filled again after the delete, so Murray moves up to row 1, and the deleted
    // player's charts are hidden.
    EXPECT_EQ(window->grdPlayers->grid().text(1, 2), "Eddie Murray");
    EXPECT_FALSE(window->grdPlayerChart1->isVisible());
}

// A new choice of season or team clears the panel: the player shown before is no longer chosen, so
// neither Delete Player nor Save Changes acts on him.
TEST_F(ChartEditorWindow, ANewChoiceOfSeasonOrTeamLeavesNoPlayerChosen)
{
    const struct {
        const char* choice;
        std::function<void(ChartEditorWindow&)> choose;
    } cases[] = {
        {"the same team again", [](ChartEditorWindow& t) { t.chooseTeam("Baltimore Orioles (BAL)"); }},
        {"another team and back",
            [](ChartEditorWindow& t) {
                t.chooseTeam("Boston Red Sox (BOS)");
                t.chooseTeam("Baltimore Orioles (BAL)");
            }},
        {"the season again",
            [](ChartEditorWindow& t) {
                t.chooseSeason("1985");
                t.chooseTeam("Baltimore Orioles (BAL)");
            }},
    };
    for (const auto& c : cases) {
        openRipken();
        drop(HomeRun, window->grdPlayerChart1, 25);
        // The home run is unsaved, so the new choice raises the question. No lets the choice go
        // ahead and discards the drop.
        answerNext(MsgAnswer::No);
        c.choose(*this);
        EXPECT_FALSE(window->chartChanged()) << c.choice;
        EXPECT_FALSE(window->chkSave->isEnabled()) << c.choice;
        ASSERT_TRUE(window->chkDeletePlayer->isVisible()) << c.choice;
        // Yes is given in advance so that a player wrongly still chosen would really be deleted.
        // The checks on his name and on his G cell would then fail.
        answerNext(MsgAnswer::Yes);
        window->chkDeletePlayer->click();
        EXPECT_EQ(messages().back().text, "Please select a player to delete") << c.choice;
        EXPECT_EQ(batterField(ripken, "playerName").toText(), "Cal Ripken") << c.choice;
        EXPECT_EQ(batterField(ripken, "vsL35").toText(), "G") << c.choice;
    }
}

// A post season set up with none of its games played yet follows the season's played games.
TEST_F(ChartEditorWindow, APlayedGameKeepsPlayersFromBeingDeleted)
{
    {
        // The inner block closes this connection before the window opens the season.
        auto db = seasonDb();
        SeasonBuilder(*db).addScheduledGame("04/08/1985", 1, 2, {{"Played", true}});
    }
    for (const bool postSeason : {false, true}) {
        if (postSeason) {
            auto db = seasonDb();
            db->execute("UPDATE LeagueRules SET TourneyMode = -1, TourneyType = 'P'");
            ASSERT_TRUE(db->tableExists("TourneySchedule"));
            // The post-season game has Played 0, so if Delete Player stays disabled on the second
            // round, it is because of the game already played in the season's own schedule.
            db->execute("INSERT INTO TourneySchedule (GameID, GameDate, Played) VALUES (2, '10/01/1985', 0)");
        }
        // The second round leaves 1985 and comes back, so the editor takes the season up again
        // after its rules were changed.
        if (postSeason)
            chooseSeason("Other");
        chooseSeason("1985");
        chooseTeam("Baltimore Orioles (BAL)");
        EXPECT_TRUE(window->chkDeletePlayer->isVisible()) << postSeason;
        // The button stays visible but disabled, unlike the state before a team is chosen.
        EXPECT_FALSE(window->chkDeletePlayer->isEnabled()) << postSeason;
    }
}

// A saved game plays on with the roster it was saved with: a player deleted meanwhile would still
// play it, and his lines would go to the game logs and fielding rows with no season row.
TEST_F(ChartEditorWindow, AClubWithAGameSavedInProgressKeepsItsPlayersUntilTheGameIsDone)
{
    qint32 game = 0;
    {
        auto db = seasonDb();
        game = SeasonBuilder(*db).addScheduledGame("04/08/1985", 1, 2);
    }
    const QString saved = SavedGameFile(folder.path(), "1985", game, false);
    // The folder for saved games may not exist yet, and QFile does not create missing folders when
    // it opens a file for writing.
    QDir().mkpath(QFileInfo(saved).path());
    QFile file(saved);
    // The file is left empty: that it exists under the saved game's name is enough for the delete
    // to be refused.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    chooseSeason("1985");
    chooseTeam("Baltimore Orioles (BAL)");
    choosePlayer("Cal Ripken");
    const std::size_t shown = messages().size();
    // Yes is ready in case the editor asks before it refuses. Exactly one new message may appear,
    // so a question followed by a refusal would fail the test.
    answerNext(MsgAnswer::Yes);
    window->chkDeletePlayer->click();
    ASSERT_EQ(messages().size(), shown + 1) << "nothing asked before the refusal";
    EXPECT_EQ(messages().back().text,
        QStringLiteral("Cal Ripken cannot be deleted while Baltimore Orioles (BAL) have a saved game in progress "
                       "(game %1 of 04/08/1985).\nSaved game must be completed first.")
            .arg(game));
    EXPECT_FALSE(batterField(ripken, "playerName").isNull());

    // With the saved file gone the same click deletes the player, which shows that the refusal
    // hangs on the file and not on the scheduled game.
    ASSERT_TRUE(QFile::remove(saved));
    answerNext(MsgAnswer::Yes);
    window->chkDeletePlayer->click();
    EXPECT_EQ(messages().back().text, "Cal Ripken Has Been Deleted.");
    EXPECT_TRUE(batterField(ripken, "playerName").isNull());
}

TEST_F(ChartEditorWindow, CancelGivesTheMenuBack)
{
    chooseSeason("1985");
    chooseTeam("Baltimore Orioles (BAL)");
    window->cmdCancel->click();
    EXPECT_EQ(menu.returns, 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ChartEditorWindow, TeamManagementOpensOnTheChosenTeamOfTheActiveSeasonOnly)
{
    std::function<void()> returnToEditor;
    QPointer<QWidget> teamScreen;
    // The fixture's window is replaced because the function that makes the team screen is handed
    // over in the constructor.
    delete window.data();
    window = new frmChartEditor(*program, {.teamScreen = [&](Program&, std::function<void()> giveBack) {
        returnToEditor = std::move(giveBack);
        teamScreen = new QWidget;
        return teamScreen.data();
    }});
    window->show();
    chooseSeason("1985");
    chooseTeam("Baltimore Orioles (BAL)");
    window->chkTeam->click();
    // A null pointer here means the function was not called: for a season that is not active the
    // editor shows its message and opens nothing.
    EXPECT_FALSE(teamScreen);
    EXPECT_EQ(messages().back().text,
        "Team Management works on the active season. To manage the teams of \"1985\", make it the active "
        "season in Work with Seasons.");

    // Giving the program an open database and the name 1985 makes this the active season. It is
    // then chosen again so that the editor takes it up as such.
    program->season.SeasonDb = seasonDb();
    program->season.ActiveSeasonName = "1985";
    chooseSeason("1985");
    ASSERT_TRUE(window->season()->isActiveSeason());
    chooseTeam("Baltimore Orioles (BAL)");
    choosePlayer("Cal Ripken");
    window->chkTeam->click();
    ASSERT_TRUE(teamScreen);
    // The team screen learns what to open from the program's roster, so the team and player must
    // be set there by the time it is made.
    EXPECT_EQ(program->roster.CurrentTeamID, "BAL");
    EXPECT_EQ(program->roster.CurrentPlayerID, ripken);
    EXPECT_TRUE(program->flags.TeamFromChartEditor);
    EXPECT_FALSE(program->flags.OpenedFromMainMenu);
    EXPECT_FALSE(window->isEnabled());

    // Meanwhile the team screen sets a player aside: back in the editor he is no longer listed.
    program->season.SeasonDb->execute("UPDATE ZOLTBatters SET NoLongerWithTeam = -1 WHERE playerID = ?", {murray});
    delete teamScreen.data();
    // Giving back has to enable the editor and fill its player list again, yet keep Ripken's chart
    // on show, since he is still on the team.
    returnToEditor();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(rowOf(window->grdPlayers, 2, "Eddie Murray"), -1);
    EXPECT_EQ(window->lblChartEffects->text(), "ZOLT Chart Setup: Cal Ripken (BAL)");
}

TEST_F(ChartEditorWindow, CreateTeamAddsToTheChosenSeasonAndTheListFollows)
{
    chooseSeason("1985");
    window->chkCreateTeam->click();
    EXPECT_FALSE(window->isEnabled());
    frmAddTeam* adding = nullptr;
    // The editor gives no access to the window it opened, so it is searched for among the
    // application's top-level widgets. The check for visibility passes over one that is hidden.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmAddTeam*>(widget); found && found->isVisible())
            adding = found;
    ASSERT_TRUE(adding);
    adding->txtTeamFullName->setText("New York Yankees");
    adding->txtTeamShortName->setText("Yankees");
    adding->txtTeamID->setText("NYA");
    adding->chkAddTeam->click();
    // The new team is in the editor's list while the add window is still open, so the list follows
    // each team added and does not wait for the window to close.
    EXPECT_NE(rowOf(window->grdTeams, 0, "NYA"), -1);
    adding->cmdCancel->click();
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ChartEditorWindow, ASeasonWithoutItsFileIsToldAndOpensNothing)
{
    // The season is entered in the common database without a file being made for it, and the list
    // is then rebuilt because it was filled when the window was made.
    program->CommonDb->execute("INSERT INTO SeasonsDB (LeagueName) VALUES ('Ghost')");
    window->BuildSeasonComboBox();
    chooseSeason("Ghost");
    EXPECT_EQ(messages().back().text, "Season database file not found.");
    // After the failure no season is open and the team list stays hidden, but Create Season
    // remains within reach.
    EXPECT_FALSE(window->season());
    EXPECT_FALSE(window->grdTeams->isVisible());
    EXPECT_TRUE(window->chkCreateSeason->isVisible());
}

TEST_F(ChartEditorWindow, ANewSeasonIsListedAndChosen)
{
    chooseSeason("1985");
    window->chkCreateSeason->click();
    frmCreateSeason* creating = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmCreateSeason*>(widget); found && found->isVisible())
            creating = found;
    ASSERT_TRUE(creating);
    creating->txtLeagueName->setText("1986");
    creating->chkCreateSeason->click();
    EXPECT_TRUE(window->isEnabled());
    // Two seasons were there at the start, so the new one makes three, and the editor moves from
    // 1985 to it without a further choice.
    EXPECT_EQ(window->cmbSeason->count(), 3);
    EXPECT_EQ(window->cmbSeason->currentText(), "1986");
    ASSERT_TRUE(window->season());
    EXPECT_EQ(window->season()->name(), "1986");
    EXPECT_TRUE(window->grdTeams->isVisible());
}

// Create Season under the name of the season shown asks before its data is replaced: No keeps the
// season open with its player and the change not yet saved; Yes lets it go for the new one.
TEST_F(ChartEditorWindow, CreatingTheShownSeasonAgainKeepsItUntilTheReplacementIsAgreed)
{
    openRipken();
    drop(HomeRun, window->grdPlayerChart1, 25);
    // Opening the create window is wrapped up because the test does it twice. The name 1985 is
    // filled in each time, and null is returned when no such window is visible.
    const auto openCreate = [this] {
        window->chkCreateSeason->click();
        frmCreateSeason* creating = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmCreateSeason*>(widget); found && found->isVisible())
                creating = found;
        if (creating)
            creating->txtLeagueName->setText("1985");
        return creating;
    };

    // A QPointer is used since the create window may be destroyed once it closes, and the pointer
    // then turns null instead of dangling.
    QPointer<frmCreateSeason> creating = openCreate();
    ASSERT_TRUE(creating);
    answerNext(MsgAnswer::No);
    creating->chkCreateSeason->click();
    ASSERT_TRUE(messages().back().text.startsWith("Data already exists for Season Name specified."));
    creating->chkCancel->click();
    EXPECT_TRUE(window->isEnabled());
    ASSERT_TRUE(window->season());
    EXPECT_EQ(window->season()->name(), "1985");
    EXPECT_TRUE(window->grdPlayers->isVisible());
    EXPECT_EQ(window->lblChartEffects->text(), "ZOLT Chart Setup: Cal Ripken (BAL)");
    EXPECT_TRUE(window->chartChanged());
    // The save proves that the season is still open and usable after the refusal: the home run
    // dropped before it reaches the file.
    window->chkSave->click();
    EXPECT_EQ(batterField(ripken, "vsL35").toText(), "HR");

    creating = openCreate();
    ASSERT_TRUE(creating);
    answerNext(MsgAnswer::Yes);
    creating->chkCreateSeason->click();
    EXPECT_TRUE(window->isEnabled());
    ASSERT_TRUE(window->season());
    EXPECT_EQ(window->season()->name(), "1985");
    // Yes replaces the season's data, so none of the three batters is left, not even under the
    // same season name.
    EXPECT_EQ(seasonDb()->scalar("SELECT COUNT(*) FROM ZOLTBatters").toLong(), 0);
    EXPECT_FALSE(window->chartChanged());
}

// A replacement agreed to but refused (here by a file an earlier create left aside) leaves the
// season's data as it was: the editor takes the season up again.
TEST_F(ChartEditorWindow, AReplacementOfTheShownSeasonThatIsRefusedShowsTheSeasonAgain)
{
    openRipken();
    // An empty file under this name is enough to block the replacement, and its path is expected
    // in the message.
    QFile leftAside(folder.seasonDbPath("1985") + ".before create");
    ASSERT_TRUE(leftAside.open(QIODevice::WriteOnly));
    leftAside.close();
    window->chkCreateSeason->click();
    QPointer<frmCreateSeason> creating;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmCreateSeason*>(widget); found && found->isVisible())
            creating = found;
    ASSERT_TRUE(creating);
    creating->txtLeagueName->setText("1985");
    // Yes agrees to the replacement, so the refusal that follows comes from the file left aside
    // and not from the answer.
    answerNext(MsgAnswer::Yes);
    creating->chkCreateSeason->click();
    ASSERT_TRUE(messages().back().text.startsWith("Unable to build league database - please close open data files.\n"
        + QDir::toNativeSeparators(leftAside.fileName()) + " is there already, left by an earlier create"))
        << messages().back().text.toStdString();
    creating->chkCancel->click();

    EXPECT_TRUE(window->isEnabled());
    ASSERT_TRUE(window->season());
    EXPECT_EQ(window->season()->name(), "1985");
    EXPECT_TRUE(window->grdTeams->isVisible());
    chooseTeam("Baltimore Orioles (BAL)");
    choosePlayer("Cal Ripken");
    EXPECT_EQ(window->lblChartEffects->text(), "ZOLT Chart Setup: Cal Ripken (BAL)");
    // The three rows are Ripken, Murray and the player no longer with the team. Flanagan is kept
    // in ZOLTPitchers and is not counted here.
    EXPECT_EQ(seasonDb()->scalar("SELECT COUNT(*) FROM ZOLTBatters").toLong(), 3);
}

TEST_F(ChartEditorWindow, APressOnThePaletteLetGoOverAChartCellDropsItsCode)
{
    openRipken();
    // The rectangle of the palette's HR cell is worked out in viewport coordinates, which is what
    // QTest expects for a press on the viewport.
    const QRect homeRun(window->grdResults->columnViewportPosition(HomeRun), 0,
        window->grdResults->columnWidth(HomeRun), window->grdResults->rowHeight(0));
    QTest::mousePress(window->grdResults->viewport(), Qt::LeftButton, {}, homeRun.center());
    QWidget* chart = window->grdPlayerChart1->viewport();
    // Row 0 of the chart holds the numbers, so the point lies 5 pixels inside the row below it, in
    // the column for number 35.
    const QPoint cell(
        window->grdPlayerChart1->columnViewportPosition(25) + 5, window->grdPlayerChart1->rowHeight(0) + 5);
    // While a button is held, Qt sends mouse events to the widget that was pressed. The release
    // therefore goes to the palette, with a local position outside it, and the global position
    // tells which chart cell lies under the pointer.
    QMouseEvent release(QEvent::MouseButtonRelease,
        window->grdResults->viewport()->mapFromGlobal(chart->mapToGlobal(cell)), chart->mapToGlobal(cell),
        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->grdResults->viewport(), &release);
    EXPECT_EQ(window->grdPlayerChart1->cell(25).code, "HR");
    EXPECT_EQ(window->lblVar[3]->text(), "vs Left HR: 0/18");

    // Let go over the palette itself, nothing is dropped.
    QTest::mousePress(window->grdResults->viewport(), Qt::LeftButton, {}, homeRun.center());
    QTest::mouseRelease(window->grdResults->viewport(), Qt::LeftButton, {}, homeRun.center());
    // The neighbouring cell is checked because column 25 already holds HR from the first drop and
    // could not show a second one.
    EXPECT_EQ(window->grdPlayerChart1->cell(24).code, "G");
}

TEST_F(ChartEditorWindow, CreatePlayerAddsToTheChosenTeamAndTheListFollows)
{
    chooseSeason("1985");
    // A player is added to a team, so the button stays hidden until one is chosen.
    EXPECT_FALSE(window->chkCreatePlayer->isVisible());
    chooseTeam("Baltimore Orioles (BAL)");
    ASSERT_TRUE(window->chkCreatePlayer->isVisible());
    window->chkCreatePlayer->click();
    EXPECT_FALSE(window->isEnabled());
    frmAddPlayer* adding = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmAddPlayer*>(widget); found && found->isVisible())
            adding = found;
    ASSERT_TRUE(adding);
    EXPECT_EQ(adding->windowTitle(), "Tarquel Baseball - Add/Import Player to Baltimore Orioles (BAL)");
    adding->txtPlayerName->setText("Fred Lynn");
    adding->optBatter->click();
    adding->optBatsLeft->click();
    adding->chkAddPlayer->click();
    // As with new teams, the player is listed while the add window is still open. Closing that
    // window then enables the editor again.
    EXPECT_NE(rowOf(window->grdPlayers, 2, "Fred Lynn"), -1);
    adding->chkCancel->click();
    EXPECT_TRUE(window->isEnabled());
}

} // namespace
} // namespace chart_editor_window_tests
