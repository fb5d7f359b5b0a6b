// Saving a generated lineup set and the ComputerManager row: what is written, a lineup row that
// is gone, a missing ComputerManager row.
#include "ManagerFixture.h"

#include "support/FakeServices.h"

namespace {

class ManagerSave : public ManagerFixture {
protected:
    // One batter for each position and the DH, five starters and three relievers are enough to
    // fill the lineups, the depth charts and the pitching lists. The relievers differ in
    // OutChance, which gives them a clear order.
    ManagerSave()
    {
        for (const char* position : {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"})
            addBatter(position, .25, .02, 1, {{position, 1}}); // no "A" bunters: bunting 3
        for (int i = 1; i <= 5; ++i)
            addPitcher(QStringLiteral("S%1").arg(i), "S", {{"OutChance", .5}});
        addPitcher("R1", "R", {{"OutChance", .5}});
        addPitcher("R2", "R", {{"OutChance", .4}});
        addPitcher("R3", "R", {{"OutChance", .3}});
    }

    // Reads a column straight from the table, past the record type. The column name is put into
    // the text because a bound parameter can stand for a value but not for a name.
    Value field(const QString& name, qint32 lineupId)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM Lineups WHERE LineupID = ?").arg(name), {lineupId});
    }

    Value tendency(const char* name)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM ComputerManager WHERE teamID = 'AAA'").arg(name));
    }
};

TEST_F(ManagerSave, AFirstGenerationRewritesEveryRowOfTheTeam)
{
    const auto before = savedLineups();
    ASSERT_EQ(before.size(), 63u);
    // The row gets a name, a hand and a player of its own, so that the checks below can tell a
    // rewritten row from one left alone.
    db->execute("UPDATE Lineups SET LineupName = 'Old', BattingvsL = 1, playerID1 = 77 WHERE LineupID = ?",
        {before[2].lineupID});
    db->execute("UPDATE Lineups SET LineupName = 'Platoon' WHERE LineupID = ?", {before[9].lineupID});

    const auto report = generate(everything(), DHLineupChoice::DHLineups);
    ASSERT_EQ(report.outcome, ManagerOutcome::Generated);
    const auto after = savedLineups();
    EXPECT_EQ(after[0].LineupName, "#1 vs Left DH");
    EXPECT_EQ(after[1].LineupName, "#1 vs Right DH");
    // Record 3, emptied by the lineups of a first pass, keeps the hands stored in its row.
    EXPECT_EQ(after[2].LineupName, " ");
    // The 1 stored above comes back as -1: the hand is kept, but written in another form.
    EXPECT_EQ(after[2].BattingvsL, -1);
    EXPECT_EQ(after[2].playerID[0], 0);
    // A name of the user's own survives in this record, while the unnamed record after it gets a
    // single space.
    EXPECT_EQ(after[9].LineupName, "Platoon");
    EXPECT_EQ(after[10].LineupName, " ");
    for (size_t i = 50; i < 63; ++i)
        EXPECT_EQ(after[i].LineupName, " ") << i;
    EXPECT_NE(after[60].playerID[0], 0); // the rotation
    EXPECT_EQ(after[60].PlayerType[0], "P");
    EXPECT_EQ(field("Position1", after[50].lineupID), "  "); // a depth entry's position is blank
    EXPECT_EQ(field("PlayerType9", after[60].lineupID), " ");

    EXPECT_EQ(tendency("Bunting").toByte(), report.tendencies.CompMgrBunting);
    // The row starts at 2, so a 3 shows that the value was really written.
    EXPECT_EQ(report.tendencies.CompMgrBunting, 3);
    EXPECT_EQ(tendency("RelieverUsage").toByte(), report.tendencies.CompMgrRelieverUsage);
}

TEST_F(ManagerSave, ALineupRowGoneSinceTheTeamWasLoadedWritesNothingAndSaysSo)
{
    // The team must be loaded before the row is deleted, so that the roster still holds the ID of
    // a row that is gone when saving starts.
    auto roster = team();
    const qint32 gone = roster.TeamLineups[30].lineupID;
    db->execute("DELETE FROM Lineups WHERE LineupID = ?", {gone});
    ManagerOptions options;
    options.GenStarters = true;
    const auto report = GenerateComputerManager(*db, roster, options);

    EXPECT_EQ(report.outcome, ManagerOutcome::LineupRowMissing);
    EXPECT_TRUE(report.failed());
    EXPECT_TRUE(report.error.contains(QString::number(gone))) << report.error.toStdString();
    EXPECT_EQ(field("LineupName", roster.TeamLineups[0].lineupID), ""); // rows before it are not written
    EXPECT_EQ(field("playerID1", roster.TeamLineups[60].lineupID).toLong(), 0);
    EXPECT_EQ(tendency("Bunting").toByte(), 2); // the ComputerManager row is not written either
}

// Run in this order, the first change leaves no manager row and the second leaves two for the same
// team. Both count as ManagerRowMissing, since exactly one row is expected.
TEST_F(ManagerSave, AMissingOrDoubledManagerRowWritesNothingAndReportsTheDataError)
{
    for (const char* change :
        {"DELETE FROM ComputerManager", "INSERT INTO ComputerManager (teamID) VALUES ('AAA'), ('AAA')"}) {
        db->execute(change);
        const auto report = generate(everything());
        EXPECT_EQ(report.outcome, ManagerOutcome::ManagerRowMissing) << change;
        EXPECT_EQ(report.error, "Computer Manager data error - contact Tarquel");
        EXPECT_EQ(savedLineups()[0].LineupName, "") << "the lineups go with the manager row";
        // The single pass the import runs keeps the lineups it saved.
        auto roster = team();
        ManagerOptions options = everything();
        // Calling the single pass directly means setting the lineup kind and number here, which
        // generate() otherwise leaves to generateComputerManagerPasses. Unlike those passes, it
        // does not take the lineups back when the manager row fails.
        options.GenDHLineups = true;
        options.GenLineupNbr = 1;
        EXPECT_EQ(GenerateComputerManager(*db, roster, options).outcome, ManagerOutcome::ManagerRowMissing);
        EXPECT_EQ(savedLineups()[0].LineupName, "#1 vs Left DH");
        // Clears the lineups just saved, so that the second change starts without the name "#1 vs
        // Left DH" and its check for an empty name means something.
        db->execute("DELETE FROM Lineups");
    }
    // The two rows inserted last are still there, and neither has had its Bunting changed from the
    // initial 2.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM ComputerManager WHERE Bunting <> 2").toInt64(), 0);

    RecordingMessageBoxes boxes;
    showManagerDataError(boxes);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.last().text, "Computer Manager data error - contact Tarquel");
    EXPECT_EQ(boxes.last().title, "Computer Manager");
    EXPECT_EQ(boxes.last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes.last().buttons, MsgButtons::OKOnly);
    EXPECT_EQ(boxes.last().colors, schemeColors(DialogScheme::Warning));
}

// The free agent case has to run first: it must leave Bunting at 2, and the plain run after it
// changes the value to 3.
TEST_F(ManagerSave, WithoutListsOnlyTheTendenciesAreWrittenAndFreeAgentsStopEverything)
{
    ManagerOptions options;
    options.MakeFreeAgents = true;
    EXPECT_EQ(generate(options).outcome, ManagerOutcome::NothingDone);
    EXPECT_EQ(tendency("Bunting").toByte(), 2);

    const auto before = savedLineups();
    EXPECT_EQ(generate(ManagerOptions{}).outcome, ManagerOutcome::Generated);
    EXPECT_EQ(tendency("Bunting").toByte(), 3);
    // An empty name tells an untouched row from a rewritten one, whose name would be a single
    // space.
    EXPECT_EQ(field("LineupName", before[50].lineupID), ""); // not rewritten
}

} // namespace
