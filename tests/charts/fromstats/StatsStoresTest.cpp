// Storing the statistics panel: what each store writes, the made-up Lahman ID and its link, the
// pitcher's two rows under one ID, the fielding slots, and refusals that write nothing.
#include "charts/fromstats/StatsStores.h"

#include "StatsPanelFixture.h"
#include "support/DatabaseDump.h"

namespace {

using StatsStores = StatsPanelFixture;

// Follows a first store from the panel to the Lahman tables and back to the player's link, then
// stores again to show that the made-up ID finds the same rows.
TEST_F(StatsStores, ABatterWithoutStatisticsGetsRowsUnderAMadeUpIDAndIsLinkedToIt)
{
    // The empty Lahman ID is what calls for a made-up one. The fixture has linked this batter to
    // smithoz01, so the link checked below is replaced and not just filled in.
    StatsStoreRequest stored = request(PlayerKind::Batter, QString());
    stored.boxes.stat[0] = "250";
    stored.boxes.stat[10] = "300";
    stored.boxes.stat[1] = "3.5"; // to the even neighbour: 4
    stored.boxes.stat[11] = "2.5"; // 2
    stored.boxes.stat[21] = "12";
    stored.boxes.NbrSeasons = "2";
    stored.boxes.position[0] = 6; // SS
    // fieldingBox takes the slot first and the column second: column 0 is read back as G and
    // column 1 as PO.
    stored.boxes.stat[size_t(fieldingBox(0, 0))] = "140";
    stored.boxes.stat[size_t(fieldingBox(0, 1))] = "250.5";
    const StatsStoreResult result = storeStatsPanel(*db, stored);
    ASSERT_TRUE(result.result.ok()) << result.result.message.toStdString();
    // The ID is a B followed by the player's own number; a pitcher's begins with P.
    const QString madeUp = QStringLiteral("B%1").arg(batter);
    EXPECT_EQ(result.LahmanPlayerID, madeUp);

    const Recordset batting = lahmanRow("LahmanBatting", madeUp);
    ASSERT_EQ(batting.recordCount(), 1);
    EXPECT_EQ(batting.field("vsLeftAB").toLong(), 250);
    EXPECT_EQ(batting.field("vsRightAB").toLong(), 300);
    // The table's totals are not boxes of the panel; the store adds the two halves: 250 + 300 =
    // 550, and 4 + 2 = 6 for the hits.
    EXPECT_EQ(batting.field("AB").toLong(), 550);
    EXPECT_EQ(batting.field("vsLeftH").toLong(), 4);
    EXPECT_EQ(batting.field("vsRightH").toLong(), 2);
    EXPECT_EQ(batting.field("H").toLong(), 6);
    EXPECT_EQ(batting.field("SB").toLong(), 12);
    // The number of seasons is kept in the HitRunRating column.
    EXPECT_EQ(batting.field("HitRunRating").toText(), QStringLiteral("2"));
    for (const char* identity : {"teamID", "ZOLTTeamID"})
        EXPECT_EQ(batting.field(identity).toText(), QStringLiteral("SLN"));
    EXPECT_EQ(batting.field("yearID").toLong(), 1985);
    const Recordset fielding = lahmanRow("LahmanFielding", madeUp);
    ASSERT_EQ(fielding.recordCount(), 1);
    EXPECT_EQ(fielding.field("POS").toText(), QStringLiteral("SS"));
    EXPECT_EQ(fielding.field("G").toLong(), 140);
    // Putouts keep their fraction, unlike the hits, which were stored whole.
    EXPECT_DOUBLE_EQ(fielding.field("PO").toDouble(), 250.5);
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT LahmanPlayerID FROM ZOLTBatters WHERE playerID = ?"), {batter}).toText(),
        madeUp);

    // The next store edits the same rows.
    StatsStoreRequest again = stored;
    // The second request carries the ID the first store returned. Only the left at-bats change, so
    // the total becomes 251 + 300 = 551.
    again.LahmanPlayerID = madeUp;
    again.boxes.stat[0] = "251";
    ASSERT_TRUE(storeStatsPanel(*db, again).result.ok());
    EXPECT_EQ(rowCount("LahmanBatting", madeUp), 1);
    EXPECT_EQ(lahmanRow("LahmanBatting", madeUp).field("AB").toLong(), 551);
}

TEST_F(StatsStores, APitchersInningsAreStoredAsExactOuts)
{
    addRow("LahmanPitching",
        {{"playerID", "tudorjo01"}, {"ZOLTTeamID", "SLN"}, {"teamID", "SLN"}, {"W", 21}, {"L", 8}, {"ER", 49},
            {"ERA", 1.93}});
    // With a pitching and a batting row both present, the store has rows to edit and no need to
    // add any.
    addRow("LahmanBatting", {{"playerID", "tudorjo01"}, {"ZOLTTeamID", "SLN"}, {"teamID", "SLN"}, {"AB", 80}});
    // The digit after the point counts outs, not tenths: 45.2 is 45 x 3 + 2 = 137.
    const std::pair<const char*, int> innings[] = {{"45", 135}, {"45.1", 136}, {"45.2", 137}, {"45.0", 135}, {"0", 0}};
    for (const auto& [text, outs] : innings) {
        // Each round stores over the same row with a new request, so the W and L of the first row
        // must survive all five stores.
        StatsStoreRequest stored = request(PlayerKind::Pitcher, "tudorjo01");
        stored.boxes.stat[1] = text;
        stored.boxes.stat[8] = "";
        stored.boxes.stat[9] = "";
        // For a pitcher box 10 is his own at-bats and goes to LahmanBatting, whereas for a batter
        // it is the at-bats against right-handers.
        stored.boxes.stat[10] = "77";
        stored.boxes.ER = "10";
        ASSERT_TRUE(storeStatsPanel(*db, stored).result.ok());
        const Recordset pitching = lahmanRow("LahmanPitching", "tudorjo01");
        EXPECT_EQ(pitching.field("IPOuts").toLong(), outs) << text;
        // Earned runs per nine innings are ER x 27 / outs: 10 x 27 / 135 = 2. With no outs the ERA
        // is stored as 0, which avoids the division.
        EXPECT_DOUBLE_EQ(pitching.field("ERA").toDouble(), outs == 0 ? 0 : 10.0 * 27 / outs) << text;
        // Empty W and L boxes keep the stored values.
        EXPECT_EQ(pitching.field("W").toLong(), 21);
        EXPECT_EQ(pitching.field("L").toLong(), 8);
    }
    EXPECT_EQ(rowCount("LahmanPitching", "tudorjo01"), 1);
    EXPECT_EQ(lahmanRow("LahmanBatting", "tudorjo01").field("AB").toLong(), 77);

    // Without an ER the stored ER and ERA stay.
    StatsStoreRequest noEarnedRuns = request(PlayerKind::Pitcher, "tudorjo01");
    // The innings change while the ER field is left unset, so the 10 from the last round must
    // still be there.
    noEarnedRuns.boxes.stat[1] = "30";
    ASSERT_TRUE(storeStatsPanel(*db, noEarnedRuns).result.ok());
    EXPECT_EQ(lahmanRow("LahmanPitching", "tudorjo01").field("ER").toLong(), 10);
}

// He has a pitching row but no batting row. The new batting row must take the existing ID; a
// made-up one would divide his statistics between two IDs.
TEST_F(StatsStores, APitcherWithOneOfHisRowsGetsTheOtherUnderTheSameID)
{
    addRow("LahmanPitching", {{"playerID", "tudorjo01"}, {"ZOLTTeamID", "SLN"}, {"teamID", "SLN"}, {"G", 36}});
    StatsStoreRequest stored = request(PlayerKind::Pitcher, "tudorjo01");
    stored.boxes.stat[10] = "80";
    const StatsStoreResult result = storeStatsPanel(*db, stored);
    ASSERT_TRUE(result.result.ok());
    EXPECT_EQ(result.LahmanPlayerID, QStringLiteral("tudorjo01"));
    EXPECT_EQ(rowCount("LahmanBatting", "tudorjo01"), 1);
    // No second set of rows may appear under the ID that would have been made up for him.
    EXPECT_EQ(rowCount("LahmanBatting", QStringLiteral("P%1").arg(pitcher)), 0);
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT LahmanPlayerID FROM ZOLTPitchers WHERE playerID = ?"), {pitcher}).toText(),
        QStringLiteral("tudorjo01"));
}

TEST_F(StatsStores, TheSlotsReplaceTheFieldingRowsThePanelShowed)
{
    addRow("LahmanBatting", {{"playerID", "smithoz01"}, {"ZOLTTeamID", "SLN"}, {"teamID", "SLN"}, {"AB", 500}});
    season.addFielding("smithoz01", "SLN", "SS", 150);
    season.addFielding("smithoz01", "SLN", "2B", 3);
    season.addFielding("smithoz01", "SLN", "DH", 2); // a position the slots cannot show
    const StatsPanelLoad shown = loadStatsPanel(*db, {PlayerKind::Batter, "smithoz01", "SLN"}, {});
    // Only two of the three rows are listed as shown. The DH row is left out, and that list is all
    // the store later goes by when it removes rows.
    ASSERT_EQ(shown.shownFieldingRows.size(), 2u);
    // The slots hold position numbers: 6 is SS and 4 is 2B; below, 3 is 1B and 7 is LF.
    EXPECT_EQ(shown.boxes.position[0], 6);
    EXPECT_EQ(shown.boxes.position[1], 4);

    StatsStoreRequest stored = request(PlayerKind::Batter, "smithoz01");
    stored.shownFieldingRows = shown.shownFieldingRows;
    // The middle slot is empty on purpose: the store must pass over it and still write the third.
    stored.boxes.position = {3, 0, 7}; // 1B, nothing, LF
    stored.boxes.stat[size_t(fieldingBox(0, 0))] = "5";
    stored.boxes.stat[size_t(fieldingBox(2, 0))] = "9";
    ASSERT_TRUE(storeStatsPanel(*db, stored).result.ok());
    Recordset rows = lahmanRow("LahmanFielding", "smithoz01");
    QStringList positions;
    for (; !rows.eof(); rows.moveNext())
        positions << rows.field("POS").toText() + QString::number(rows.field("G").toLong());
    // The rows come in the order they were inserted. DH was never removed, so it stands before the
    // two rows just added.
    EXPECT_EQ(positions, (QStringList{"DH2", "1B5", "LF9"}));

    // With no slot in use, the shown rows go and nothing is added.
    StatsStoreRequest none = request(PlayerKind::Batter, "smithoz01");
    // The panel is loaded again because the rows it showed before are gone; the list must name the
    // 1B and LF rows that replaced them.
    none.shownFieldingRows = loadStatsPanel(*db, {PlayerKind::Batter, "smithoz01", "SLN"}, {}).shownFieldingRows;
    ASSERT_TRUE(storeStatsPanel(*db, none).result.ok());
    // The row left is the DH one, which the panel never showed.
    EXPECT_EQ(rowCount("LahmanFielding", "smithoz01"), 1);
}

// PB, GSvsL and GSvsR have no box in the panel. Deleting and rewriting every shown row from the
// boxes alone would lose them, so a position that stays in its slot must keep them.
TEST_F(StatsStores, APositionKeptInItsSlotKeepsWhatThePanelDoesNotShow)
{
    addRow("LahmanBatting", {{"playerID", "porteda02"}, {"ZOLTTeamID", "SLN"}, {"teamID", "SLN"}, {"AB", 240}});
    addRow("LahmanFielding",
        {{"playerID", "porteda02"}, {"yearID", 1985}, {"stint", 1}, {"ZOLTTeamID", "SLN"}, {"POS", "C"}, {"lgID", "NL"},
            {"G", 84}, {"PB", 7}, {"GSvsL", 18}, {"GSvsR", 49}});
    addRow("LahmanFielding",
        {{"playerID", "porteda02"}, {"yearID", 1985}, {"stint", 1}, {"ZOLTTeamID", "SLN"}, {"POS", "1B"},
            {"lgID", "NL"}, {"G", 4}, {"GSvsL", 2}, {"GSvsR", 1}});
    const StatsPanelLoad shown = loadStatsPanel(*db, {PlayerKind::Batter, "porteda02", "SLN"}, {});
    ASSERT_EQ(shown.shownFieldingRows.size(), 2u);

    StatsStoreRequest stored = request(PlayerKind::Batter, "porteda02");
    stored.shownFieldingRows = shown.shownFieldingRows;
    // The boxes come from the load and not from the zeros of request, so the position changed next
    // is the only edit.
    stored.boxes = shown.boxes;
    stored.boxes.position[1] = 7; // the first baseman's line now left field
    ASSERT_TRUE(storeStatsPanel(*db, stored).result.ok());

    // The row is looked up by its position, so the test does not depend on the order in which the
    // store writes.
    Recordset catcher = db->openRecordset(QStringLiteral(
        "SELECT lgID, G, PB, GSvsL, GSvsR FROM LahmanFielding WHERE playerID = 'porteda02' AND POS = 'C'"));
    ASSERT_FALSE(catcher.eof());
    EXPECT_EQ(catcher.field("lgID").toText(), QStringLiteral("NL"));
    EXPECT_EQ(catcher.field("G").toLong(), 84);
    EXPECT_EQ(catcher.field("PB").toLong(), 7);
    EXPECT_EQ(catcher.field("GSvsL").toLong(), 18);
    EXPECT_EQ(catcher.field("GSvsR").toLong(), 49);
    // A position new to the player has no starts of its own.
    Recordset left = db->openRecordset(
        QStringLiteral("SELECT GSvsL, GSvsR FROM LahmanFielding WHERE playerID = 'porteda02' AND POS = 'LF'"));
    ASSERT_FALSE(left.eof());
    // The starts of the former 1B row, 2 and 1, belong to that position and must not pass to left
    // field.
    EXPECT_EQ(left.field("GSvsL").toLong(), 0);
    EXPECT_EQ(left.field("GSvsR").toLong(), 0);
}

TEST_F(StatsStores, APlayerMissingFromHisTeamIsRefusedWithNothingWritten)
{
    const QString before = dumpDatabase(*db);
    StatsStoreRequest stored = request(PlayerKind::Pitcher, QString());
    // BOS exists as a team but has no row for this pitcher, so it is the pairing of player and
    // team that fails.
    stored.teamID = QStringLiteral("BOS");
    const StatsStoreResult result = storeStatsPanel(*db, stored);
    EXPECT_EQ(result.result.message, QStringLiteral("Pitcher database error - contact Tarquel"));
    // The request had no Lahman ID, so an ID returned here would be a made-up one that nothing in
    // the season uses.
    EXPECT_EQ(result.LahmanPlayerID, QString());
    EXPECT_EQ(dumpDatabase(*db), before);
}

// The statistics and the chart are saved together or not at all. The statistics are stored first,
// then the callback saves the chart, and its refusal undoes both the new rows and the link to the
// made-up ID.
TEST_F(StatsStores, ARefusedChartSaveTakesThePanelsStoreBackWithIt)
{
    const QString before = dumpDatabase(*db);
    StatsStoreRequest stored = request(PlayerKind::Batter, QString());
    stored.boxes.stat[0] = "100";
    const StatsStoreResult refused
        = saveStatsAndChart(*db, stored, [] { return ActionResult::refusal(QStringLiteral("no")); });
    EXPECT_EQ(refused.result.message, QStringLiteral("no"));
    EXPECT_EQ(dumpDatabase(*db), before);

    // The same request works at the second try because the refused one left nothing behind: one
    // batting row results, not two.
    const StatsStoreResult saved = saveStatsAndChart(*db, stored, [] { return ActionResult::success(); });
    EXPECT_TRUE(saved.result.ok());
    EXPECT_EQ(rowCount("LahmanBatting", QStringLiteral("B%1").arg(batter)), 1);
}

TEST(InningsOuts, ATextOfInningsGivesItsOuts)
{
    // Only a 1 or 2 after the point adds outs. In 45.3 the digit is ignored, giving 135, and .2
    // without whole innings gives 2.
    const std::pair<const char*, int> cases[]
        = {{"45", 135}, {"45.1", 136}, {"45.2", 137}, {"45.0", 135}, {"45.3", 135}, {".2", 2}, {"0", 0}};
    for (const auto& [text, outs] : cases)
        EXPECT_EQ(inningsOuts(QString::fromLatin1(text)), outs) << text;
}

} // namespace
