// The chart editor's statistics panel offscreen: a player's statistics and targets shown, Save
// storing them with the chart (or nothing), a line typed for a player without statistics,
// Generate Player Chart, Generate Splits and the season's rating adjustments.
#include "charts/editor/windows/frmChartEditor.h"

#include "league/addplayer/windows/frmAddPlayer.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/sys/WriteFailure.h"
#include "support/DatabaseDump.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

namespace chart_editor_stats_tests {
namespace {

// Drives the real chart editor against a throwaway season of one team and three players, and
// judges it by what its boxes show and what the season database holds. The fixture seeds the
// season and the players' real-life counts, then shows the window. A test usually calls openTeam,
// then choosePlayer, then types or clicks, and reads the result back through a connection of its
// own. Message boxes and file choices come from fakes, so answers have to be queued before the
// click that asks for them. Many tests change the season behind the window first, which must
// happen before the step that makes the window read it.
struct StatsPanelWindow : ::testing::Test {
    // Declared before the program so that it is destroyed after it: members go in reverse order,
    // and the program was made from this folder.
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu menu;
    // The pointer clears itself if the window is destroyed by other means, so the destructor then
    // deletes null, which does nothing.
    QPointer<frmChartEditor> window;
    qint32 era = 0;
    qint32 ripken = 0;
    qint32 murray = 0;
    qint32 flanagan = 0;

    StatsPanelWindow()
    {
        program->mainMenu = &menu;
        // Looked up by name, so the tests don't depend on the number the common database gives
        // this year.
        era = program->CommonDb->scalar("SELECT EraId FROM ZOLTYears WHERE EraName = '1985 AL'").toLong();
        auto db = Database::open(folder.addSeason("1985", false));
        SeasonBuilder season(*db);
        season.addLeague(1, "American League", "AL");
        // Gives the league a year effect, which the panel takes over for its players; one test
        // sets it back to 0 to see the panel without it.
        db->execute("UPDATE Leagues SET EraID = ? WHERE lgIdx = 1", {era});
        season.addDivision(1, "East", 1);
        season.addTeam("BAL", "Baltimore Orioles", {{"divIdx", 1}, {"lgIdx", 1}, {"YearID", 1985}});
        // LahmanPlayerID ties a player to his rows in the Lahman tables. Ripken and Flanagan have
        // one; Murray is left without, which makes him the player without statistics.
        ripken = season.addBatter("BAL", "Cal Ripken",
            {{"bats", 65280}, {"lgIdx", 1}, {"LahmanPlayerID", "ripkeca01"}, {"Pos1", "SS"}, {"Pos1Rating", 5},
                {"Pos1ErrorRating", "B"}});
        murray = season.addBatter("BAL", "Eddie Murray", {{"bats", 65535}, {"lgIdx", 1}});
        flanagan = season.addPitcher("BAL", "Mike Flanagan",
            {{"Throws", 255}, {"lgIdx", 1}, {"pitcherType", "S"}, {"LahmanPlayerID", "flanami01"}});
        // The totals agree with the splits: 190 + 452 = 642 at bats, 55 + 126 = 181 hits, 20 + 50
        // = 70 walks. A test that changes one split can therefore foresee the new total.
        db->execute("INSERT INTO LahmanBatting (playerID, ZOLTTeamID, teamID, yearID, stint, AB, H, BB, IBB, "
                    "vsLeftAB, vsLeftH, vsLeft2B, vsLeftHR, vsLeftBB, vsLeftSO, vsRightAB, vsRightH, vsRightHR, "
                    "vsRightBB, vsRightSO, R, SB, CS) VALUES ('ripkeca01', 'BAL', 'BAL', 1985, 1, 642, 181, 70, 5, "
                    "190, 55, 12, 8, 20, 20, 452, 126, 18, 50, 48, 116, 2, 3)");
        season.addFielding("ripkeca01", "BAL", "SS", 161);
        // Innings are stored as outs: 258 outs are the 86 innings the panel shows.
        db->execute("INSERT INTO LahmanPitching (playerID, ZOLTTeamID, teamID, yearID, stint, G, IPOuts, BFP, BB, SO, "
                    "H, HR, ER) VALUES ('flanami01', 'BAL', 'BAL', 1985, 1, 15, 258, 380, 28, 42, 101, 14, 45)");
        window = new frmChartEditor(*program);
        window->show();
    }
    // The window holds a reference to the program, so it has to go here, before the members are
    // destroyed.
    ~StatsPanelWindow() override { delete window.data(); }

    // Opens the season's file anew at each call, so a test reads what was stored and not what the
    // window holds in memory.
    std::unique_ptr<Database> seasonDb() { return Database::open(folder.seasonDbPath("1985")); }
    // Questions are recorded along with notices, in the order shown: a command that asks first and
    // reports afterwards adds two entries.
    const std::vector<MessageBoxRequest>& messages() const { return folder.fakes.messages->shown; }
    void answerNext(MsgAnswer answer) { folder.fakes.messages->answerNext(answer); }
    // Gives null when the window has no child of that name and type; the tests use the result
    // unchecked, so a renamed control crashes them.
    template <class Control> Control* control(const QString& name) { return window->findChild<Control*>(name); }
    // For a batter, boxes from 0 hold the line against left-handers, from 10 the line against
    // right-handers, 20 the runs, and from 23 the first fielding line, with putouts in 24. For a
    // pitcher the same boxes carry other counts, such as innings in 1.
    QLineEdit* box(int index) { return control<QLineEdit>(QStringLiteral("txtStat%1").arg(index)); }
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        // setText alone raises only textChanged. textEdited is what Qt sends for a user's typing,
        // so it is raised by hand for the window to take the text as an edit.
        emit edit->textEdited(text);
    }

    void openTeam()
    {
        const int at = window->cmbSeason->findText("1985");
        window->cmbSeason->setCurrentIndex(at);
        // Qt raises activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand.
        emit window->cmbSeason->activated(at);
        GridView* teams = window->grdTeams;
        // Row 0 is the heading. If no row matches, nothing is clicked and no error is given; the
        // checks that follow are what fail.
        for (int row = 1; row < teams->grid().rows(); ++row)
            if (teams->grid().text(row, 0) == "BAL")
                emit teams->cellClicked(row, 4);
    }
    // Clicks the row whose name matches exactly. A name that isn't in the grid leaves the player
    // shown before in place.
    void choosePlayer(const QString& name)
    {
        GridView* players = window->grdPlayers;
        for (int row = 1; row < players->grid().rows(); ++row)
            if (players->grid().text(row, 2) == name)
                emit players->cellClicked(row, 2);
    }
    Recordset lahman(const char* table, const QString& id)
    {
        auto db = seasonDb();
        // A table name can't be bound as a parameter, so it is put into the text; the ID is bound.
        return db->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE playerID = ?").arg(table), {id});
    }
    // A player's row as a save keeps it: his cells, ratings and first position, leaving out what
    // the editor stores in its own way (the chances it counts from the cells, empty slots, the
    // blank after a one-letter position).
    std::string storedRow(const QString& table, qint32 playerID)
    {
        auto db = seasonDb();
        Recordset row = db->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE playerID = ?").arg(table), {playerID});
        // The two halves are separate: a name that starts with Pos2 to Pos8, or one that ends in
        // Chance. Pos2Rating and vsLSinglesChance drop out, while Pos1 and Pos1Rating stay.
        const QRegularExpression ownWay(QStringLiteral("^Pos[2-8]|Chance$"));
        QStringList fields;
        // Builds text such as "Pos1=SS,Pos1Rating=5", in the table's column order, so that two
        // readings of a row compare as plain strings and a failure shows the differing field.
        for (int at = 0; at < row.fieldCount(); ++at)
            if (!ownWay.match(row.fieldName(at)).hasMatch())
                fields << row.fieldName(at) + u'=' + row.field(at).toText().trimmed();
        return fields.join(u',').toStdString();
    }
};

TEST_F(StatsPanelWindow, ABattersStatisticsAndTargetsAreShown)
{
    openTeam();
    choosePlayer("Cal Ripken");
    EXPECT_EQ(box(0)->text(), QStringLiteral("190"));
    EXPECT_EQ(box(10)->text(), QStringLiteral("452"));
    EXPECT_EQ(box(20)->text(), QStringLiteral("116"));
    EXPECT_EQ(control<QComboBox>("cmbPos0")->currentText(), QStringLiteral("SS"));
    EXPECT_EQ(box(23)->text(), QStringLiteral("161"));
    EXPECT_EQ(control<QComboBox>("cmbEra1")->currentData().toInt(), era);
    EXPECT_TRUE(control<QLineEdit>("txtPAFactor")->isVisible());
    EXPECT_FALSE(control<QLineEdit>("txtER")->isVisible());
    EXPECT_EQ(control<QLabel>("lblStatsRow1")->text(), QStringLiteral("Batting vsL"));
    EXPECT_TRUE(control<QLabel>("lblPlayerStats")->isVisible());
    EXPECT_EQ(control<QLabel>("lblPlayerStats")->text(), QStringLiteral("Actual Player Stats: Cal Ripken (BAL)"));
    // The year's factor, rounded as the import's box shows it, and whole in its box.
    QLineEdit* factor = control<QLineEdit>("txtPAFactor");
    const double yearFactor
        = program->CommonDb->scalar("SELECT PAFactor FROM ZOLTYears WHERE EraId = ?", {era}).toDouble();
    EXPECT_EQ(factor->text(), QString::number(yearFactor, 'f', 3));
    // The text must be narrower than the space inside the box's frame, or its last digits would be
    // cut off.
    EXPECT_LT(factor->fontMetrics().horizontalAdvance(factor->text()), factor->contentsRect().width());
    // Targets beside the counts, "NA" for a player without statistics.
    EXPECT_FALSE(window->lblVar[0]->text().contains("NA"));
    // Filling the boxes must not count as an edit, or merely looking at a player would leave a
    // change to be saved.
    EXPECT_FALSE(window->chartChanged());
    choosePlayer("Eddie Murray");
    EXPECT_TRUE(window->lblVar[0]->text().contains("NA"));
    EXPECT_TRUE(box(0)->text().isEmpty());
    choosePlayer("Mike Flanagan");
    // 258 outs divided by 3 are 86 whole innings, with no outs over.
    EXPECT_EQ(box(1)->text(), QStringLiteral("86"));
    EXPECT_EQ(control<QLineEdit>("txtER")->text(), QStringLiteral("45"));
    EXPECT_EQ(control<QLabel>("lblStat1")->text(), QStringLiteral("IP"));
    EXPECT_EQ(control<QLabel>("lblPlayerStats")->text(), QStringLiteral("Actual Player Stats: Mike Flanagan (BAL)"));
    EXPECT_TRUE(control<QLineEdit>("txtPitcherOut")->isVisible());
    // No batting row: the batting chart's targets are not known.
    EXPECT_TRUE(window->lblVar[6]->text().contains("NA"));
}

TEST_F(StatsPanelWindow, AFractionalFieldingLineShowsFromItsStart)
{
    // The import shares an outfield line out among LF, CF and RF in fractions.
    seasonDb()->execute("UPDATE LahmanFielding SET PO = 77.500003695488 WHERE playerID = 'ripkeca01'");
    openTeam();
    choosePlayer("Cal Ripken");
    QLineEdit* putouts = box(24);
    ASSERT_EQ(putouts->text(), QStringLiteral("77.500003695488"));
    // A line edit puts its cursor at the end of text that is set, and a narrow box scrolls to the
    // cursor. Position 0 keeps the leading digits in view.
    EXPECT_EQ(putouts->cursorPosition(), 0) << "the box shows the end of the number, \"488\"";
}

TEST_F(StatsPanelWindow, SaveStoresThePanelWithTheChartOrNothing)
{
    openTeam();
    choosePlayer("Cal Ripken");
    type(box(0), "200");
    EXPECT_TRUE(window->chartChanged());
    window->chkSave->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(lahman("LahmanBatting", "ripkeca01").field("vsLeftAB").toLong(), 200);
    // The total is worked out again from the splits on saving: 200 typed + 452 = 652, in place of
    // the stored 642.
    EXPECT_EQ(lahman("LahmanBatting", "ripkeca01").field("AB").toLong(), 652);
    EXPECT_FALSE(window->chartChanged());
    // A second save replaces the fielding rows again rather than adding to them.
    type(box(24), "280");
    window->chkSave->click();
    EXPECT_EQ(lahman("LahmanFielding", "ripkeca01").recordCount(), 1);
    EXPECT_EQ(lahman("LahmanFielding", "ripkeca01").field("PO").toDouble(), 280);

    // The whole database is compared, so a save that stored some tables before meeting the bad box
    // would show up.
    const QString before = dumpDatabase(*seasonDb());
    type(box(3), "three");
    window->chkSave->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().back().text, QStringLiteral("Field must be numeric"));
    // The refused text is left selected, so that the user's next typing replaces it.
    EXPECT_EQ(box(3)->selectedText(), QStringLiteral("three"));
    EXPECT_EQ(dumpDatabase(*seasonDb()), before);
    EXPECT_TRUE(window->chartChanged());
}

TEST_F(StatsPanelWindow, ANegativeCountIsRefusedByNameAndTheTypingStays)
{
    openTeam();
    choosePlayer("Cal Ripken");
    const QString before = dumpDatabase(*seasonDb());
    // A valid edit made beside the bad one: it must stay in its box after the refusal and yet not
    // reach the database.
    type(box(24), "280");
    type(box(1), "-5");
    // Save and Generate must refuse alike. The typing survives the first refusal, so the second
    // button meets the same boxes without their being filled again.
    for (CommandButton* button : {window->chkSave, window->chkGenerate}) {
        // Only Generate asks a question first. An answer queued for Save would be left over for a
        // later box.
        if (button == window->chkGenerate)
            answerNext(MsgAnswer::Yes); // generate from the panel
        button->click();
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back().text, QStringLiteral("Batting vsL H cannot be negative."))
            << button->objectName().toStdString();
        EXPECT_EQ(box(1)->selectedText(), QStringLiteral("-5"));
        EXPECT_EQ(box(24)->text(), QStringLiteral("280"));
        EXPECT_EQ(dumpDatabase(*seasonDb()), before);
        EXPECT_TRUE(window->chartChanged());
    }
}

// Innings, fielding rates and a part of a season typed on a German keypad, whose decimal key gives
// a comma: the panel reads only a point.
TEST_F(StatsPanelWindow, DecimalsTypedOnTheKeypadAreReadAndSaved)
{
    // Sends real key presses instead of calling type, because the comma has to pass through the
    // box's own key handling. Digits can be cast straight to Qt::Key, whose values for them are
    // their character codes.
    const auto typeOnKeypad = [](QLineEdit* edit, const char* keys) {
        edit->clear();
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(edit, *key == ',' ? Qt::Key_Comma : Qt::Key(*key), Qt::KeypadModifier);
    };
    openTeam();
    choosePlayer("Mike Flanagan");
    typeOnKeypad(box(1), "86,1");
    window->chkSave->click();
    // The text after << is evaluated only when the check fails, so back() isn't called on an empty
    // list here.
    EXPECT_TRUE(messages().empty()) << messages().back().text.toStdString();
    // The digit after the point counts outs, not tenths: 86.1 is 86 x 3 + 1 = 259.
    EXPECT_EQ(lahman("LahmanPitching", "flanami01").field("IPOuts").toLong(), 259);

    choosePlayer("Cal Ripken");
    typeOnKeypad(box(24), "280,5");
    typeOnKeypad(control<QLineEdit>("txtNbrSeasons"), "0,5");
    EXPECT_EQ(control<QLineEdit>("txtNbrSeasons")->text(), QStringLiteral("0.5"));
    window->chkSave->click();
    EXPECT_TRUE(messages().empty()) << messages().back().text.toStdString();
    // The putouts are stored as typed; the half season entered beside them does not scale them.
    EXPECT_DOUBLE_EQ(lahman("LahmanFielding", "ripkeca01").field("PO").toDouble(), 280.5);
}

TEST_F(StatsPanelWindow, ALineTypedForAPlayerWithoutStatisticsIsKeptUnderAMadeUpID)
{
    openTeam();
    choosePlayer("Eddie Murray");
    type(box(0), "180");
    type(box(10), "400");
    type(box(11), "120");
    // Entry 3 is first base, as the stored POS below confirms. As with the season list, the choice
    // has to be signalled by hand.
    control<QComboBox>("cmbPos0")->setCurrentIndex(3);
    emit control<QComboBox>("cmbPos0")->activated(3);
    type(box(23), "150");
    window->chkSave->click();
    const QString madeUp = QStringLiteral("B%1").arg(murray);
    // 180 + 400: the total is made from the two splits typed, though Murray had no batting row
    // before.
    EXPECT_EQ(lahman("LahmanBatting", madeUp).field("AB").toLong(), 580);
    EXPECT_EQ(lahman("LahmanFielding", madeUp).field("POS").toText(), QStringLiteral("1B"));
    // The made-up ID is also written to the batter's own row; without that link the new statistics
    // would not be found when he is chosen again.
    EXPECT_EQ(
        seasonDb()->scalar("SELECT LahmanPlayerID FROM ZOLTBatters WHERE playerID = ?", {murray}).toText(), madeUp);
    // Going to another player and back makes the panel read the stored line, so the checks below
    // don't just see the typing left in the boxes.
    choosePlayer("Cal Ripken");
    choosePlayer("Eddie Murray");
    EXPECT_EQ(box(10)->text(), QStringLiteral("400"));
    EXPECT_FALSE(window->lblVar[0]->text().contains("NA"));
}

TEST_F(StatsPanelWindow, GenerateBuildsTheChartFromThePanel)
{
    openTeam();
    choosePlayer("Cal Ripken");
    const QString before = seasonDb()->scalar("SELECT vsL20 FROM ZOLTBatters WHERE playerID = ?", {ripken}).toText();
    // Declining the question must leave the chart untouched.
    answerNext(MsgAnswer::No);
    window->chkGenerate->click();
    EXPECT_EQ(seasonDb()->scalar("SELECT vsL20 FROM ZOLTBatters WHERE playerID = ?", {ripken}).toText(), before);

    answerNext(MsgAnswer::Yes);
    window->chkGenerate->click();
    ASSERT_FALSE(messages().empty());
    EXPECT_TRUE(messages().back().text.startsWith("Player Chart has been Generated."))
        << messages().back().text.toStdString();
    EXPECT_GT(
        seasonDb()->scalar("SELECT vsLSinglesChance FROM ZOLTBatters WHERE playerID = ?", {ripken}).toDouble(), 0);
    // Generating stores the chart as well, so nothing is left to save.
    EXPECT_FALSE(window->chartChanged());

    // A generation refused by the checks stores nothing.
    const QString stored = dumpDatabase(*seasonDb());
    // Both splits have to be zero: with at bats in either one, the batter would still have some.
    type(box(0), "0");
    type(box(10), "0");
    answerNext(MsgAnswer::Yes);
    window->chkGenerate->click();
    EXPECT_EQ(messages().back().text, QStringLiteral("Batter has no At Bats - cannot generate chart"));
    EXPECT_EQ(dumpDatabase(*seasonDb()), stored);
}

// A league built by hand has no year effect: the one chosen for a player stays chosen, shown and
// used, for the next player too.
TEST_F(StatsPanelWindow, TheYearEffectChosenStaysInForceForTheNextPlayerOfALeagueWithoutOne)
{
    seasonDb()->execute("UPDATE Leagues SET EraID = 0");
    const qint32 lynn = SeasonBuilder(*seasonDb()).addBatter("BAL", "Fred Lynn", {{"bats", 65280}, {"lgIdx", 1}});
    openTeam();
    auto* eras = control<QComboBox>("cmbEra1");
    // Only Murray gets a year effect chosen by hand. Lynn's turn shows that it carries over and
    // that generating works with it.
    for (const QString& name : {QStringLiteral("Eddie Murray"), QStringLiteral("Fred Lynn")}) {
        choosePlayer(name);
        if (name == QStringLiteral("Eddie Murray")) {
            const int entry = eras->findData(era);
            eras->setCurrentIndex(entry);
            emit eras->activated(entry);
        }
        EXPECT_EQ(eras->currentData().toInt(), era) << name.toStdString();
        // Neither player has statistics, so a plausible line is typed for each: 500 at bats and
        // 140 hits over the two sides.
        for (const auto& [at, count] : {std::pair{0, "150"}, {1, "40"}, {10, "350"}, {11, "100"}})
            type(box(at), QString::fromLatin1(count));
        answerNext(MsgAnswer::Yes);
        window->chkGenerate->click();
        EXPECT_TRUE(messages().back().text.startsWith("Player Chart has been Generated."))
            << name.toStdString() << ": " << messages().back().text.toStdString();
    }
    EXPECT_GT(seasonDb()->scalar("SELECT vsLSinglesChance FROM ZOLTBatters WHERE playerID = ?", {lynn}).toDouble(), 0);
}

TEST_F(StatsPanelWindow, SplitsRewriteTheBoxesOnly)
{
    openTeam();
    choosePlayer("Eddie Murray");
    EXPECT_TRUE(window->findChild<CommandButton*>("chkGenSplits")->isEnabled());
    // The whole season goes into the boxes against left-handers, and the command divides it. Of
    // 500 at bats 150 stay there, three tenths, and the 150 hits divide likewise into 45 and 105.
    type(box(0), "500");
    type(box(1), "150");
    answerNext(MsgAnswer::Yes);
    window->findChild<CommandButton*>("chkGenSplits")->click();
    EXPECT_EQ(box(0)->text(), QStringLiteral("150"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("45")); // a switch-hitter
    EXPECT_EQ(box(11)->text(), QStringLiteral("105"));
    // The one row is Ripken's, from the fixture: the split line stays in the boxes until it is
    // saved.
    EXPECT_EQ(seasonDb()->scalar("SELECT count(*) FROM LahmanBatting").toLong(), 1);
}

TEST_F(StatsPanelWindow, TheSeasonsBoxesAreTheSeasonsAgainOnceNoPlayerIsShown)
{
    // Totals large enough for the season's regenerations.
    seasonDb()->execute("UPDATE LahmanBatting SET vsRightAB = 5200");
    seasonDb()->execute("UPDATE LahmanPitching SET IPOuts = 3300");
    openTeam();
    QLineEdit* factor = control<QLineEdit>("txtPAFactor");
    QLineEdit* pitcherOut = control<QLineEdit>("txtPitcherOut");
    EXPECT_TRUE(factor->isVisible());
    EXPECT_EQ(factor->text(), QStringLiteral("0.915"));
    choosePlayer("Cal Ripken");
    // Guards the test itself: if the player's factor were also 0.915, seeing that value again
    // later would prove nothing.
    ASSERT_NE(factor->text(), QStringLiteral("0.915")) << "the player's year effect";
    choosePlayer("Mike Flanagan");
    // A value left over from a player's panel, which must not remain in the box once the season's
    // own values return.
    pitcherOut->setText(QStringLiteral("0.8"));
    const int at = window->cmbSeason->findText("1985");
    // Choosing the same season again is enough to leave the player; the list's index doesn't
    // change, only the signal is sent.
    emit window->cmbSeason->activated(at);
    EXPECT_TRUE(factor->isVisible());
    EXPECT_EQ(factor->text(), QStringLiteral("0.915"));
    EXPECT_EQ(pitcherOut->text(), QStringLiteral("1"));
}

TEST_F(StatsPanelWindow, ARegenerationNamesThePlayersItLeftWithoutNewCells)
{
    seasonDb()->execute("UPDATE LahmanBatting SET vsRightAB = 5200");
    // Far more hits than batters faced: counts no chart holds.
    seasonDb()->execute("UPDATE LahmanPitching SET IPOuts = 3300, BFP = 1, H = 30000");
    // Joins the pitchers' cells into one string, so that a single comparison shows whether any of
    // these three columns changed.
    const QString cells
        = seasonDb()->scalar("SELECT group_concat(pitch10 || pitch20 || pitch30) FROM ZOLTPitchers").toText();
    openTeam();
    answerNext(MsgAnswer::Yes);
    control<CommandButton>("chkGenPitchers")->click();
    // The question and then the report.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages().back().title, QStringLiteral("Regenerate Pitcher Cells"));
    EXPECT_TRUE(messages().back().text.startsWith(
        "The pitcher cells of these players could not be generated and were left as they were:\n"
        "Mike Flanagan (BAL): no chart ("))
        << messages().back().text.toStdString();
    EXPECT_EQ(
        seasonDb()->scalar("SELECT group_concat(pitch10 || pitch20 || pitch30) FROM ZOLTPitchers").toText(), cells);

    // A season whose every chart is made says nothing at the end.
    seasonDb()->execute("UPDATE LahmanPitching SET BFP = 380, H = 101");
    answerNext(MsgAnswer::Yes);
    control<CommandButton>("chkGenPitchers")->click();
    // Only the question was added to the two earlier messages; no report followed it.
    EXPECT_EQ(messages().size(), 3u);
}

// A log that cannot take its line, refused as it is opened (a folder in its place) or as it is
// flushed (a full disk), is told after the regeneration, with the system's reason.
TEST_F(StatsPanelWindow, ARegenerationWhoseLogLineCannotBeWrittenSaysSo)
{
    const QString log = program->app.DataPath + "/DATA08/GenPitcherCellsLog.txt";
    // Each case blocks the log in its own way. A folder of that name makes opening fail with
    // EISDIR; a link to /dev/full opens normally but fails with ENOSPC once the buffered line is
    // flushed, so a check made only at opening would miss it.
    const struct {
        const char* refusal;
        std::function<bool()> refuse;
        QString why;
    } cases[] = {
        {"a folder in its place", [&] { return QDir().mkpath(log); }, systemErrorText(EISDIR)},
        {"a full disk", [&] { return QFile::link("/dev/full", log); }, systemErrorText(ENOSPC)},
    };
    openTeam();
    for (const auto& c : cases) {
        // Had the obstacle not been put in place, the log would be written normally and the case
        // would test nothing.
        ASSERT_TRUE(c.refuse()) << c.refusal;
        const size_t before = messages().size();
        answerNext(MsgAnswer::Yes);
        control<CommandButton>("chkGenPitchers")->click();
        // The question and the notice about the log; counted from before the click because the
        // list keeps growing over the cases.
        ASSERT_EQ(messages().size(), before + 2) << c.refusal;
        EXPECT_EQ(messages().back().title, QStringLiteral("Regenerate Pitcher Cells")) << c.refusal;
        EXPECT_EQ(messages().back().text,
            QStringLiteral("The regeneration is done, but its line could not be written to the log file %1 (%2).")
                .arg(QDir::toNativeSeparators(log), c.why))
            << c.refusal;
        // Clears away either kind of obstacle, since the next case needs the name free to make its
        // link. Removing the link leaves /dev/full itself alone.
        QDir(log).removeRecursively();
        QFile::remove(log);
    }
}

// The window checks tell a caption that does not fit.
TEST_F(StatsPanelWindow, TheMakersSeasonCommandsReadWholeInsideTheWindow)
{
    program->app.VQMFunctionsMode = true;
    seasonDb()->execute("UPDATE LahmanBatting SET vsRightAB = 5200");
    seasonDb()->execute("UPDATE LahmanPitching SET IPOuts = 3300");
    openTeam();
    for (const char* name :
        {"chkGenBatters", "chkGenPitchers", "chkRatingsOnly", "cmdAdjustPitcherTired", "cmdAdjustSOBBRatings"}) {
        // Fetched by the common base class, because the list mixes command buttons with a check
        // box.
        auto* command = control<QAbstractButton>(name);
        EXPECT_TRUE(command->isVisible()) << name;
        // geometry() is measured in the parent's coordinates, so the comparison with the window's
        // rectangle holds for direct children of the window.
        EXPECT_TRUE(window->rect().contains(command->geometry())) << name;
    }
}

TEST_F(StatsPanelWindow, TheSeasonAdjustmentsChangeEveryRow)
{
    program->app.VQMFunctionsMode = true;
    seasonDb()->execute("UPDATE ZOLTPitchers SET tiredRating = 30");
    seasonDb()->execute("UPDATE ZOLTBatters SET SORating = 21");
    openTeam();
    auto* tired = control<CommandButton>("cmdAdjustPitcherTired");
    ASSERT_TRUE(tired->isVisible());
    answerNext(MsgAnswer::No);
    tired->click();
    EXPECT_EQ(seasonDb()->scalar("SELECT tiredRating FROM ZOLTPitchers").toLong(), 30);
    // No answer is queued for this click, and the adjustment goes through: 30 becomes 26.
    tired->click();
    EXPECT_EQ(seasonDb()->scalar("SELECT tiredRating FROM ZOLTPitchers").toLong(), 26);
    EXPECT_EQ(messages().back().text, QStringLiteral("Pitcher Tired Ratings have been adjusted for the 1985 season."));
    control<CommandButton>("cmdAdjustSOBBRatings")->click();
    // Both batters started at 21, so a lowest value of 25 shows that neither was left behind.
    EXPECT_EQ(seasonDb()->scalar("SELECT min(SORating) FROM ZOLTBatters").toLong(), 25);
    choosePlayer("Cal Ripken");
    // A season command is offered only while no player is shown.
    EXPECT_FALSE(tired->isVisible());
}

// The season's commands write behind the team's players as the window last read them: a player
// chosen afterwards shows what they stored, and an edit saved then keeps it.
TEST_F(StatsPanelWindow, APlayerChosenAfterASeasonCommandShowsAndSavesWhatItStored)
{
    program->app.VQMFunctionsMode = true;
    seasonDb()->execute("UPDATE LahmanBatting SET vsRightAB = 5200");
    seasonDb()->execute("UPDATE LahmanPitching SET IPOuts = 3300");
    // The batters' command appears twice, once for whole charts and once with the ratings-only box
    // ticked, as the two runs write different things.
    const struct {
        const char* command;
        bool ratingsOnly;
        const char* player;
        QString table;
        qint32 playerID;
    } cases[] = {
        {"chkGenBatters", false, "Cal Ripken", "ZOLTBatters", ripken},
        {"chkGenPitchers", false, "Mike Flanagan", "ZOLTPitchers", flanagan},
        {"chkGenBatters", true, "Cal Ripken", "ZOLTBatters", ripken},
        {"cmdAdjustPitcherTired", false, "Mike Flanagan", "ZOLTPitchers", flanagan},
        {"cmdAdjustSOBBRatings", false, "Cal Ripken", "ZOLTBatters", ripken},
    };
    for (const auto& c : cases) {
        // Puts the ratings back before each case. Otherwise a command could write what an earlier
        // one had already stored, and the check for a change would fail.
        seasonDb()->execute("UPDATE ZOLTPitchers SET tiredRating = 30");
        seasonDb()->execute("UPDATE ZOLTBatters SET SORating = 21, runRating = 5, BuntRating = 'B', Pos1Rating = 5");
        openTeam();
        control<QCheckBox>("chkRatingsOnly")->setChecked(c.ratingsOnly);
        const std::string before = storedRow(c.table, c.playerID);
        auto* command = control<CommandButton>(c.command);
        ASSERT_TRUE(command->isVisible()) << c.command;
        answerNext(MsgAnswer::Yes);
        command->click();
        const std::string written = storedRow(c.table, c.playerID);
        // The command must really have changed this player, or an outdated copy in the window
        // would look the same as the stored row.
        ASSERT_NE(written, before) << c.command << " " << c.ratingsOnly;
        EXPECT_FALSE(window->chartChanged()) << c.command;

        choosePlayer(c.player);
        EXPECT_FALSE(window->chartChanged()) << c.command;
        // Signals a choice without altering the value. The save that follows should then write
        // back exactly what the command stored; an outdated copy would bring the old values back.
        emit window->cmbBBRating->activated(window->cmbBBRating->currentIndex());
        window->chkSave->click();
        EXPECT_EQ(storedRow(c.table, c.playerID), written) << c.command << " " << c.ratingsOnly;
    }
}

// A player imported again onto his team has his fielding rows replaced behind the panel that shows
// them: a Save then replaces the rows now stored, whether the panel was edited before the import
// (and kept) or read again after it.
TEST_F(StatsPanelWindow, APlayerImportedAgainIsSavedOverHisNewRowsNotBesideThem)
{
    openTeam();
    // Takes Mattingly through the add-player window as a user would. A failed ASSERT in here
    // leaves only this lambda, and the test itself goes on.
    const auto importMattingly = [&](bool again) {
        window->chkCreatePlayer->click();
        frmAddPlayer* adding = nullptr;
        // The editor doesn't hand out the window it opens, so it is sought among the top-level
        // ones. Hidden ones are passed over, as one from an earlier import may still exist.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmAddPlayer*>(widget); found && found->isVisible())
                adding = found;
        ASSERT_TRUE(adding);
        // Queued ahead for the file choice the import makes; each import uses up one, so it is
        // added on every call.
        folder.fakes.files->choices.push_back(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
        QTest::keyClicks(adding->txtNameFilter, "mattingly");
        adding->chkDisplayList->click();
        // The heading and one match, so the click on row 1 can't hit another player.
        ASSERT_EQ(adding->grdPlayers->grid().rows(), 2);
        emit adding->grdPlayers->cellClicked(1, 3);
        ASSERT_EQ(adding->lstPlayer->count(), 1);
        adding->lstPlayer->setCurrentRow(0);
        emit adding->lstPlayer->itemClicked(adding->lstPlayer->item(0));
        // Only a repeated import has to confirm that the player already there is to be replaced.
        if (again)
            answerNext(MsgAnswer::Yes);
        // The spy must exist before the click, since it records only signals sent after it is
        // made.
        QSignalSpy added(adding, &frmAddPlayer::playerAdded);
        adding->chkImportPlayer->click();
        ASSERT_EQ(added.size(), 1) << messages().back().text.toStdString();
        adding->chkCancel->click();
        ASSERT_TRUE(window->isEnabled());
    };
    const auto fieldingRows = [&] {
        return seasonDb()
            ->scalar("SELECT COUNT(*) FROM LahmanFielding WHERE playerID = 'mattido01' AND ZOLTTeamID = 'BAL'")
            .toLong();
    };
    const auto editGames = [&] {
        // Adds one to the number shown, so the text always differs from what was there and the
        // edit is a real one.
        QLineEdit* games = box(fieldingBox(0, 0));
        type(games, QString::number(games->text().toInt() + 1));
    };
    importMattingly(false);
    const qint32 imported = fieldingRows();
    ASSERT_GT(imported, 0);
    choosePlayer("Don Mattingly");
    // The panel must be showing his fielding line before the second import, as that is the line
    // the import replaces behind it.
    ASSERT_FALSE(box(fieldingBox(0, 0))->text().isEmpty());

    const auto othersRows = [&] {
        return seasonDb()->scalar("SELECT COUNT(*) FROM LahmanFielding WHERE playerID <> 'mattido01'").toLong();
    };
    // The first pass edits before the import, so the panel keeps the typing and its old view of
    // the rows. The second edits afterwards, on a panel that has been read again.
    for (const bool editedFirst : {true, false}) {
        if (editedFirst)
            editGames();
        // Another player's line comes after his, so that his new rows do not take the numbers of
        // his old ones.
        auto db = seasonDb();
        SeasonBuilder(*db).addFielding("murraed02", "BAL", "1B", 152);
        // Counted anew in each pass, after the line just added; the save must neither remove nor
        // add rows of other players.
        const qint32 others = othersRows();
        importMattingly(true);
        ASSERT_EQ(fieldingRows(), imported) << editedFirst;
        // A pending edit must survive the import, and an unedited panel must not become changed by
        // being read again.
        EXPECT_EQ(window->chartChanged(), editedFirst);
        if (!editedFirst)
            editGames();
        window->chkSave->click();
        EXPECT_FALSE(window->chartChanged()) << editedFirst;
        // Had the save removed only the rows it once read, the newly imported ones would remain
        // beside those it writes, and the count would rise.
        EXPECT_EQ(fieldingRows(), imported) << editedFirst;
        EXPECT_EQ(othersRows(), others) << editedFirst;
    }
}

} // namespace
} // namespace chart_editor_stats_tests
