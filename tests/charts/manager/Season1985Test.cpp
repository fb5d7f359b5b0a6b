// The computer managers of a 1985 season: every team's lineups, depth charts and staffs are
// what the game set-up accepts, and actual usage gives the teams their real rotations.
#include "Season1985.h"

#include "ManagerFixture.h"

#include <QHash>
#include <QSet>

namespace {

// The catcher's code carries a trailing blank to make two characters. The comparison in
// unplayable() is exact, so "C" without it would reject every lineup.
const QStringList FieldPositions = {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// What the game set-up asks of a saved lineup before play: with the designated hitter nine
// batters at C, 1B, 2B, 3B, SS, LF, CF, RF and DH; without it eight at the fielding positions
// and slot 9 left to the starting pitcher; each an active batter of the team, once.
QString unplayable(const LineupRecord& lineup, bool dh, const QSet<qint32>& activeBatters)
{
    // The checks run in order and the first fault found is returned; later ones are not reported.
    // An empty text means that the lineup is playable.
    QStringList required = FieldPositions;
    if (dh)
        required << "DH";
    QSet<qint32> players;
    QStringList positions;
    for (size_t k = 0; k < size_t(required.size()); ++k) {
        // An empty slot fails here too, since its id 0 is not among the active batters.
        if (!activeBatters.contains(lineup.playerID[k]) || lineup.PlayerType[k] != "B")
            return QStringLiteral("slot %1 holds no active batter of the team").arg(k + 1);
        players.insert(lineup.playerID[k]);
        positions << lineup.Position[k];
    }
    // The set keeps each id once, so a batter in two slots makes it smaller than the number of
    // places.
    if (players.size() != required.size())
        return QStringLiteral("a batter bats twice");
    // Both lists are sorted because the batting order is free. Comparing whole lists also catches
    // a position filled twice, which leaves another one missing.
    positions.sort();
    required.sort();
    if (positions != required)
        return QStringLiteral("positions ") + positions.join(',');
    if (!dh && lineup.playerID[8] != 0)
        return QStringLiteral("slot 9 is not left to the pitcher");
    if (lineup.DH != dh)
        return QStringLiteral("the designated-hitter mark is wrong");
    return {};
}

// Generates every team's computer manager with both kinds of lineup and checks what it wrote.
void expectEveryTeamPlayable(Database& db, bool usage, const char* mode)
{
    const QStringList teams = seasonTeamIds(db);
    // A failed ASSERT leaves only this function, not the test that called it, so the caller goes
    // on to its next mode.
    ASSERT_EQ(teams.size(), 26);
    for (const QString& teamId : teams) {
        const std::string where = teamId.toStdString() + " " + mode;
        auto roster = loadComputerManagerTeam(db, teamId);
        const auto report
            = generateComputerManagerPasses(db, roster, DHLineupChoice::DHAndNoDHLineups, everything(usage));
        ASSERT_EQ(report.outcome, ManagerOutcome::Generated) << where;
        EXPECT_TRUE(report.problems.isEmpty()) << where << report.problems.join('\n').toStdString();

        QSet<qint32> batters;
        for (const auto& b : roster.TeamBatters)
            if (b.Inactive == 0 && b.NoLongerWithTeam == 0)
                batters.insert(b.playerID);
        QHash<qint32, QString> pitcherTypes;
        for (const auto& p : roster.TeamPitchers)
            pitcherTypes.insert(p.playerID, p.pitcherType);

        // The first four records are read by index: 0 and 1 have the designated hitter, 2 and 3 do
        // not; even ones face left-handers, odd ones right-handers. Record 2 is thus the lineup
        // against left-handers without him.
        const auto lineups = readTeamLineups(db, teamId);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(unplayable(lineups[i], i < 2, batters), "") << where << " lineup " << i + 1;
            EXPECT_EQ(lineups[i].BattingvsL != 0, i % 2 == 0) << where;
            EXPECT_EQ(lineups[i].BattingvsR != 0, i % 2 == 1) << where;
        }
        for (const auto& lineup : lineups) {
            if (lineup.LineupType == "D") {
                // A depth chart must name at least its first man. The other four places may be
                // empty, but a filled one needs an active batter.
                EXPECT_TRUE(batters.contains(lineup.playerID[0]))
                    << where << " depth " << lineup.DepthType.toStdString();
                for (size_t k = 0; k < 5; ++k)
                    EXPECT_TRUE(lineup.playerID[k] == 0 || batters.contains(lineup.playerID[k])) << where;
            } else if (lineup.LineupType == "S") {
                QSet<qint32> rotation;
                for (size_t k = 0; k < 5; ++k) {
                    // An empty slot fails as well: id 0 finds no pitcher and yields an empty type
                    // instead of "S".
                    EXPECT_EQ(pitcherTypes.value(lineup.playerID[k]), "S") << where << " starter " << k + 1;
                    rotation.insert(lineup.playerID[k]);
                }
                EXPECT_EQ(rotation.size(), 5) << where;
            } else if (lineup.LineupType == "C" || lineup.LineupType == "R") {
                // Only the first place is required, since a staff may have fewer than five closers
                // or relievers.
                EXPECT_TRUE(pitcherTypes.contains(lineup.playerID[0]))
                    << where << " " << lineup.LineupType.toStdString();
            }
        }
        const auto row = db.openRecordset("SELECT * FROM ComputerManager WHERE teamID = ?", {teamId});
        // The count starts at 1, so the first column is not checked; each other column must hold a
        // value from 1 to 3.
        for (int f = 1; f < row.fieldCount(); ++f) {
            const int value = row.field(f).toByte();
            EXPECT_TRUE(value >= 1 && value <= 3) << where << " " << row.fieldName(f).toStdString();
        }
    }
}

TEST(Season1985, EveryImportedTeamGetsLineupsDepthChartsAndStaffsTheGameSetUpAccepts)
{
    // The three passes share one season, so the second and third generate for teams that already
    // have saved lineups. The chart estimates must come between the first and second, as the last
    // pass has only charts to go by.
    Imported1985 run;
    ASSERT_TRUE(run.ok()) << run.error().toStdString();
    // As imported, players have only their real lines: usage decides.
    expectEveryTeamPlayable(run.season(), true, "as imported, by usage");
    estimateChartsFromRealLines(run.season());
    expectEveryTeamPlayable(run.season(), true, "by usage");
    expectEveryTeamPlayable(run.season(), false, "by charts");
}

TEST(Season1985, ActualUsageGivesEachTeamItsRealRotation)
{
    Imported1985 run;
    ASSERT_TRUE(run.ok()) << run.error().toStdString();
    Database& db = run.season();
    // The pitcher with the most starts of each team is in its rotation.
    QHash<QString, QString> mostStarts;
    // With the most starts first, the first row met for a team is its leading starter and later
    // rows are passed over. Equal starts go to the earlier row.
    auto lines = db.openRecordset("SELECT ZOLTTeamID, playerID FROM LahmanPitching ORDER BY GS DESC, _rowid_");
    for (; !lines.eof(); lines.moveNext())
        if (!mostStarts.contains(lines["ZOLTTeamID"].toText()))
            mostStarts.insert(lines["ZOLTTeamID"].toText(), lines["playerID"].toText());

    QStringList metsRotation, metsClosers;
    for (const QString& teamId : seasonTeamIds(db)) {
        auto roster = loadComputerManagerTeam(db, teamId);
        EXPECT_FALSE(generateComputerManagerPasses(db, roster, DHLineupChoice::DHLineups, everything(true)).failed());
        // The pointers refer to elements of roster.TeamPitchers, so that list must not change
        // while the map is in use.
        QHash<qint32, const PitcherRecord*> pitchers;
        for (const auto& p : roster.TeamPitchers)
            pitchers.insert(p.playerID, &p);
        QStringList rotation, closers;
        // Ids that belong to no pitcher, among them the 0 of an empty slot, find a null pointer
        // and drop out. With relievers excluded, what is not a starter list counts as closers.
        for (const auto& lineup : readTeamLineups(db, teamId))
            for (size_t k = 0; k < 5; ++k)
                if (const PitcherRecord* p = pitchers.value(lineup.playerID[k]); p && lineup.LineupType != "R")
                    (lineup.LineupType == "S" ? rotation : closers) << p->playerName;
        // The names are turned back into Lahman ids, because mostStarts was filled from
        // LahmanPitching and knows pitchers only by those.
        QStringList rotationIds;
        for (const auto& p : roster.TeamPitchers)
            if (rotation.contains(p.playerName))
                rotationIds << p.LahmanPlayerID;
        EXPECT_TRUE(rotationIds.contains(mostStarts.value(teamId))) << teamId.toStdString();
        if (teamId == "NYN") {
            metsRotation = rotation;
            metsClosers = closers;
        }
    }
    // The lists are compared in order, so this also fixes who comes first. If the team were never
    // met, both lists would be empty and the comparisons would fail.
    EXPECT_EQ(
        metsRotation, QStringList({"Dwight Gooden", "Ron Darling", "Ed Lynch", "Sid Fernandez", "Rick Aguilera"}));
    EXPECT_EQ(metsClosers, QStringList({"Roger McDowell", "Jesse Orosco"}));
}

} // namespace
