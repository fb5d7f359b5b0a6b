// The computer manager's settings: the seven tendencies stored and read back, the generation's
// box rules, a generation that writes what the charts' generator writes, and one that is refused
// a write writing nothing.
#include "settings/schedule/ComputerManagerSettings.h"

#include "charts/manager/ComputerManagerGeneration.h"
#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"
#include "support/GameReadyTeam.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Builds a throwaway season with one ready team, BAL, and runs the settings code against its
// database. The tests save and load the manager's tendencies, check the warnings for combinations
// of boxes, then run whole generations. Where a call must write nothing, the stored content is
// read as text before and after and the two are compared. The closing test goes further, counting
// writes with triggers and refusing a different one each round.
struct ManagerSeason {
    ManagerSeason()
        : db(Database::open(folder.addSeason(QStringLiteral("Replay"), true)))
    {
        team = addGameReadyTeam(*db, QStringLiteral("BAL"), QStringLiteral("Baltimore Orioles"));
    }

    // Declared ahead of the database because members are built in this order and destroyed in
    // reverse: the season must exist before it is opened, and the connection closes before the
    // folder goes.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    GameReadyTeam team;
};

} // namespace

TEST(ComputerManagerSettings, TheSevenTendenciesGoBackAsTheyWereSaved)
{
    ManagerSeason season;
    // Neighbouring values differ, so two adjacent fields swapped on the way would fail the
    // comparison.
    const ManagerTendencies saved{1, 3, 2, 1, 3, 2, 1};
    ASSERT_TRUE(SaveComputerManager(*season.db, QStringLiteral("BAL"), saved));
    EXPECT_EQ(LoadComputerManager(*season.db, QStringLiteral("BAL")), saved);
    // Stored in the order of the table, field by field.
    Recordset row = season.db->openRecordset(QStringLiteral("SELECT * FROM ComputerManager WHERE teamID = 'BAL'"));
    int k = 0;
    // A round trip alone would still pass if saving and loading mixed up the same two columns.
    // Reading each column by its own name catches that.
    for (const TendencyField& field : tendencyFields())
        EXPECT_EQ(row[QLatin1String(field.field)].toLong(), saved.*field.value) << k++;
}

TEST(ComputerManagerSettings, ATeamWithoutASingleRowIsNeitherReadNorWritten)
{
    ManagerSeason season;
    season.db->execute(QStringLiteral("INSERT INTO ComputerManager (teamID, Bunting) VALUES ('BAL', 1)"));
    // Taken after the second row is inserted, so the later comparison covers just what the refused
    // save did.
    const QString before = dumpDatabase(*season.db);
    EXPECT_FALSE(LoadComputerManager(*season.db, QStringLiteral("BAL"))) << "two rows";
    EXPECT_FALSE(SaveComputerManager(*season.db, QStringLiteral("BAL"), ManagerTendencies{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(dumpDatabase(*season.db), before);
    EXPECT_FALSE(LoadComputerManager(*season.db, QStringLiteral("NYA"))) << "no row";
}

TEST(ComputerManagerSettings, AValueNoListShowsIsReadAsNone)
{
    ManagerSeason season;
    season.db->execute(
        QStringLiteral("UPDATE ComputerManager SET Bunting = NULL, BaseStealing = 7 WHERE teamID = 'BAL'"));
    const auto read = LoadComputerManager(*season.db, QStringLiteral("BAL"));
    // An ASSERT, since the lines below dereference the result and must not run on an empty one.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CompMgrBunting, 0);
    EXPECT_EQ(read->CompMgrBaseStealing, 7) << "kept as stored; the window selects nothing";
}

TEST(ComputerManagerSettings, TheBoxRulesAreCheckedInOrder)
{
    // Each case starts from the default choices and states only what differs from them.
    const auto choices = [](auto change) {
        GenerateChoices c;
        change(c);
        return c;
    };
    const struct {
        GenerateChoices choices;
        const char* warning;
    } cases[] = {
        {GenerateChoices{}, "Please specify a Lineup Type box to Generate Lineups"},
        {choices([](GenerateChoices& c) { c.GenLineups = false, c.NoDH = true; }),
            "Must Generate Lineups if Lineup Types box is specified"},
        {choices([](GenerateChoices& c) {
             // Usage stays on here, as it is by default; that alone brings the warning. The last
             // case clears it as well and is accepted, though nothing is left to generate.
             c.GenLineups = c.GenDepth = c.GenStarters = c.GenRelievers = c.GenClosers = false;
         }),
            "Please check at least one Generate box when specifying Generate Based on Actual Usage"},
        {choices([](GenerateChoices& c) { c.DHAndNoDH = true; }), nullptr},
        {choices([](GenerateChoices& c) {
             c.GenLineups = c.GenDepth = c.GenStarters = c.GenRelievers = c.GenClosers = c.GenBasedOnUsage = false;
         }),
            nullptr},
    };
    for (const auto& c : cases) {
        // No value means the choices are accepted. A missing warning is compared as an empty
        // string, so it fails the check instead of being dereferenced.
        const auto warning = checkGenerateChoices(c.choices);
        if (c.warning)
            EXPECT_EQ(warning.value_or(QString()), QLatin1String(c.warning));
        else
            EXPECT_FALSE(warning) << warning->toStdString();
    }
    EXPECT_TRUE(generateQuestion(GenerateChoices{})
                    .startsWith("This will generate a Computer Manager for selected team and override existing "
                                "settings, including the first "
                                "four saved linups"));
}

TEST(ComputerManagerSettings, GenerateWritesWhatTheGeneratorWrites)
{
    const struct {
        bool includeDH, noDH, both;
        DHLineupChoice kind;
    } kinds[] = {
        {true, false, false, DHLineupChoice::DHLineups},
        {false, false, true, DHLineupChoice::DHAndNoDHLineups},
    };
    for (const auto& kind : kinds) {
        // Two seasons built alike, one for each path, so that their whole dumps can be compared
        // afterwards.
        ManagerSeason byWindow, byGenerator;
        GenerateChoices choices;
        choices.IncludeDH = kind.includeDH;
        choices.NoDH = kind.noDH;
        choices.DHAndNoDH = kind.both;
        choices.GenBasedOnUsage = false;
        const QString before = dumpDatabase(*byWindow.db);
        const ManagerReport report
            = GenerateComputerManagerFor(*byWindow.db, QStringLiteral("BAL"), choices, RosterLoadRules{});
        EXPECT_FALSE(report.failed()) << report.error.toStdString();
        // Without this, the equality below would also hold if neither path wrote anything.
        EXPECT_NE(dumpDatabase(*byWindow.db), before);

        ComputerManagerTeam team = loadComputerManagerTeam(*byGenerator.db, QStringLiteral("BAL"));
        ManagerOptions options;
        // The choices above leave the generate boxes at their defaults; the direct call has to ask
        // for the same work by hand.
        options.GenLineups = options.GenDepthCharts = options.GenStarters = options.GenRelievers = options.GenClosers
            = options.GenIgnoreInactive = true;
        EXPECT_FALSE(generateComputerManagerPasses(*byGenerator.db, team, kind.kind, options).failed());
        EXPECT_EQ(dumpDatabase(*byWindow.db), dumpDatabase(*byGenerator.db));
        EXPECT_EQ(LoadComputerManager(*byWindow.db, QStringLiteral("BAL")), report.tendencies);
    }
}

TEST(ComputerManagerSettings, GenerateForATeamWithoutItsRowSaysSo)
{
    ManagerSeason season;
    season.db->execute(QStringLiteral("DELETE FROM ComputerManager"));
    GenerateChoices choices;
    // The defaults ask for lineups but name no lineup type, which the box rules reject, so one is
    // chosen here.
    choices.NoDH = true;
    const ManagerReport report = GenerateComputerManagerFor(*season.db, QStringLiteral("BAL"), choices, {});
    EXPECT_EQ(report.outcome, ManagerOutcome::ManagerRowMissing);
}

TEST(ComputerManagerSettings, AFaultAtAnyWriteOfAGenerationLeavesTheTeamAsItWas)
{
    // Every write of the lineups and of the manager row is counted; the k-th one is refused, for
    // k = 1, 2, ... until a generation gets through.
    ManagerSeason season;
    Database& db = *season.db;
    db.execute("CREATE TABLE writes (n INTEGER, refused INTEGER)");
    db.execute("INSERT INTO writes VALUES (0, 0)");
    // Each text serves as the trigger's event and, with underscores, as its name. SQLite fires
    // these once per row, so n counts rows written. ABORT undoes only the statement it stops;
    // earlier writes go away only if the generation rolls its transaction back.
    for (const char* write : {"UPDATE ON Lineups", "INSERT ON Lineups", "DELETE ON Lineups",
             "UPDATE ON ComputerManager", "INSERT ON ComputerManager", "DELETE ON ComputerManager"})
        db.execute(QStringLiteral("CREATE TRIGGER count_%1 BEFORE %2 BEGIN UPDATE writes SET n = n + 1; "
                                  "SELECT RAISE(ABORT, 'refused') WHERE (SELECT n = refused FROM writes); END")
                       .arg(QString::fromLatin1(write).replace(' ', '_'), QLatin1String(write)));
    // The counter table is part of the text: a write that survived a failed round would also show
    // as an n above 0.
    const auto teamRows = [&] {
        QString rows;
        for (const char* table : {"Lineups", "ComputerManager", "writes"}) {
            Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
            for (; !rs.eof(); rs.moveNext())
                for (int field = 0; field < rs.fieldCount(); ++field)
                    rows += rs.field(field).toText() + u'|';
        }
        return rows;
    };
    GenerateChoices choices;
    choices.DHAndNoDH = true;
    choices.GenBasedOnUsage = false;
    int refused = 0;
    for (;;) {
        // Round 3, for example, lets two writes succeed and refuses the third, so the first two
        // must be taken back. The count restarts at 0 each round.
        db.execute("UPDATE writes SET n = 0, refused = ?", {++refused});
        const QString before = teamRows();
        try {
            const ManagerReport report = GenerateComputerManagerFor(db, QStringLiteral("BAL"), choices, {});
            ASSERT_EQ(report.outcome, ManagerOutcome::Generated);
            break;
        } catch (const DbError&) {
            // A transaction left open would swallow the next round's work and blur its result.
            EXPECT_EQ(db.transactionDepth(), 0) << "write " << refused;
            EXPECT_EQ(teamRows(), before) << "write " << refused;
        }
        // Stops the test if the generation never gets through, which would otherwise loop without
        // end.
        ASSERT_LT(refused, 1000);
    }
    // Both passes' lineups and both manager rows were among the writes refused.
    EXPECT_GT(refused, 4);
    // With 60 writes, round 61 would be the first with nothing to refuse, and n would stand at 60.
    EXPECT_EQ(db.scalar("SELECT n FROM writes").toInt64(), refused - 1);

    // Without its manager row the team keeps its lineups too.
    db.execute("UPDATE writes SET refused = 0");
    // This update fires the triggers too. The count stood one below the refused number, so the
    // very next write would have been stopped had that number not been set to 0, which a count
    // already raised cannot equal.
    db.execute("UPDATE Lineups SET LineupName = 'Kept'");
    db.execute("DELETE FROM ComputerManager");
    const QString withoutRow = teamRows();
    EXPECT_EQ(
        GenerateComputerManagerFor(db, QStringLiteral("BAL"), choices, {}).outcome, ManagerOutcome::ManagerRowMissing);
    EXPECT_EQ(teamRows(), withoutRow);
}
