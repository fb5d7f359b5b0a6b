// Two seasons for the team import: "1998 Season", active, with two teams and a head-to-head
// record, and "1985 Season" with St. Louis (25 batters, 12 pitchers, the 63 standard lineups with
// players in them, real-life lines and computer-manager settings) and a second team.
#pragma once

#include "data/roster/Lineups.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace team_import_fixture {

// Writes two season databases to disk and keeps the source one open, so that every test built on
// it starts from the same known rows. The constructor fills the target season first and closes it,
// then builds the source season in steps: teams, players, lineups, real-life lines. Later steps
// use IDs collected by earlier ones, so players must exist before a lineup can refer to them. Many
// values are there to be reset or refused by a copy, and the tests expect results worked out from
// these exact numbers.
class TeamImportFixture : public ::testing::Test {
protected:
    TeamImportFixture()
        : targetPath(folder.addSeason(QStringLiteral("1998 Season"), true))
        , sourcePath(folder.addSeason(QStringLiteral("1985 Season"), false))
    {
        {
            // This connection lives only as long as the inner block, so the target file is closed
            // again before a test opens it.
            auto target = Database::open(targetPath);
            SeasonBuilder season(*target);
            nyaIdx = season.addTeam("NYA", "New York Yankees");
            bosIdx = season.addTeam("BOS", "Boston Red Sox");
            // Players already in the season, so that the copies' keys differ from the source's.
            for (int i = 1; i <= 40; ++i) {
                // Forty of each outnumber the 26 batters and 12 pitchers of the source season.
                season.addBatter("BOS", QStringLiteral("Boston Batter %1").arg(i));
                season.addPitcher("BOS", QStringLiteral("Boston Pitcher %1").arg(i));
            }
            target->execute(
                "INSERT INTO TeamVsTeam (TeamIndex, vsTeamIndex, vsTeamWins) VALUES (?, ?, 7)", {nyaIdx, bosIdx});
        }
        source = Database::open(sourcePath);
        SeasonBuilder season(*source);
        // League 2, division 5, the 50-40 record and AlwaysHumanManaged must not reach the copy,
        // which is expected in league 1, division 1 with 0 for the rest.
        season.addTeam("SLN", "St. Louis Cardinals",
            {{"shortName", "Cardinals"}, {"lgIdx", 2}, {"divIdx", 5}, {"lgID", "NL"}, {"yearID", 1985},
                {"ActualWins", 101}, {"ActualLosses", 61}, {"RdForeClr", 255}, {"HmBackClr", 65535}, {"ParkID", 9},
                {"HomeDH", 0}, {"ComputerManaged", -1}, {"AnthemType", 2}, {"ImageFile", "Cardinals.jpg"},
                {"AlwaysHumanManaged", -1}, {"W", 50}, {"L", 40}});
        season.addTeam("NYN", "New York Mets");
        source->execute("INSERT INTO ComputerManager (teamID, Bunting, BaseStealing, BaseRunning, PinchHitting, "
                        "PinchRunning, RelieverUsage, DefensiveSubs) VALUES ('SLN', 3, 3, 1, 2, 1, 3, 1)");
        // AB, InjuredDays and InjuryDate are filled so that their reset to 0 can be seen. Batter
        // 25 alone is inactive, a flag the copy has to keep.
        for (int i = 1; i <= 25; ++i)
            batters.push_back(season.addBatter("SLN", QStringLiteral("Batter %1").arg(i),
                {{"LahmanPlayerID", QStringLiteral("bat%1").arg(i)}, {"lgIdx", 2}, {"AB", 400}, {"InjuredDays", 3},
                    {"InjuryDate", "06/01/1985"}, {"Inactive", i == 25 ? -1 : 0}}));
        for (int i = 1; i <= 12; ++i)
            pitchers.push_back(season.addPitcher("SLN", QStringLiteral("Pitcher %1").arg(i),
                {{"LahmanPlayerID", QStringLiteral("pit%1").arg(i)}, {"pitcherType", i <= 5 ? "S" : "R"},
                    {"PitcherRestDays", 2}, {"PitchedOnDay", 120}, {"W", 10}}));
        metsBatter = season.addBatter("NYN", "Mets Batter");

        CreateTeamLineups(*source, "SLN");
        CreateTeamLineups(*source, "NYN");
        // A lineup is known by its index in this list; the tests use the same index for the IDs of
        // the copies.
        lineupIDs = column("SELECT LineupID FROM Lineups WHERE teamID = 'SLN' ORDER BY LineupID");
        // The first lineup: eight batters, the pitcher batting ninth, assigned to a game.
        Fields first{{"LineupName", "vs Lefties"}, {"BattingvsL", -1}, {"GameID", 17}, {"playerIDP", pitchers[0]}};
        for (int slot = 1; slot <= 8; ++slot) {
            first.push_back({QStringLiteral("playerID%1").arg(slot), batters[std::size_t(slot - 1)]});
            first.push_back({QStringLiteral("PlayerType%1").arg(slot), "B"});
            first.push_back({QStringLiteral("Position%1").arg(slot), QStringLiteral("P%1").arg(slot)});
        }
        // The ninth slot holds the same pitcher as playerIDP, so both fields must translate to the
        // same new ID.
        first.push_back({"playerID9", pitchers[0]});
        first.push_back({"PlayerType9", "P"});
        first.push_back({"Position9", "P"});
        season.update("Lineups", "LineupID", lineupIDs[0], first);
        // The second: a player of another team, a lower-case type, a batter typed as a pitcher, no type,
        // and a pitcher not on the team.
        season.update("Lineups", "LineupID", lineupIDs[1],
            {{"playerID1", metsBatter}, {"PlayerType1", "B"}, {"Position1", "SS"}, {"playerID2", batters[1]},
                {"PlayerType2", "b"}, {"playerID3", batters[20]}, {"PlayerType3", "P"}, {"playerID4", batters[3]},
                {"PlayerType4", Value()}, {"playerIDP", 999999}});
        // The starters' row and the catchers' depth chart.
        season.update("Lineups", "LineupID", lineupIDs[60],
            {{"playerID1", pitchers[4]}, {"PlayerType1", "P"}, {"playerID2", pitchers[1]}, {"PlayerType2", "P"}});
        // Index 50 is the catchers' chart and index 60 the starters' row, in the order
        // CreateTeamLineups made them.
        season.update("Lineups", "LineupID", lineupIDs[50],
            {{"playerID1", batters[5]}, {"PlayerType1", "B"}, {"Position1", "C"}});
        source->execute("UPDATE Lineups SET playerIDP = NULL WHERE LineupID = ?", {lineupIDs[2]});

        // The first element names the pair type and the other two take it from there. Each pair
        // gets a batting and a pitching line, which makes three of both.
        for (const auto& [player, stint] : {std::pair{"bat1", 1}, {"bat1", 2}, {"pit1", 1}}) {
            source->execute("INSERT INTO LahmanBatting (ZOLTTeamID, playerID, yearID, stint, teamID, lgID, lgIdx, G) "
                            "VALUES ('SLN', ?, 1985, ?, 'SLN', 'NL', 2, 30)",
                {player, stint});
            source->execute("INSERT INTO LahmanPitching (ZOLTTeamID, playerID, yearID, stint, teamID, lgID, G) "
                            "VALUES ('SLN', ?, 1985, ?, 'SLN', 'NL', 30)",
                {player, stint});
        }
        // Only bat1 has a second stint, so this changes one batting line.
        source->execute("UPDATE LahmanBatting SET H = NULL, HitRunRating = 'B' WHERE stint = 2");
        season.addFielding("bat1", "SLN", "SS", 100);
        season.addFielding("bat1", "SLN", "2B", 20);
        season.addFielding("bat1", "SLN", "2B", 5, 2);
        // A line of the other team: it must stay out of the three that belong to SLN.
        season.addFielding("mets1", "NYN", "1B", 150);
    }

    // Returns the first field of each row as text, in the query's order. Without db it reads the
    // source, so a class that has reset source must pass one.
    QStringList column(const QString& sql, const Params& params = {}, Database* db = nullptr)
    {
        QStringList values;
        for (auto rs = (db ? db : source.get())->openRecordset(sql, params); !rs.eof(); rs.moveNext())
            values << rs.field(0).toText();
        return values;
    }

    // Declared first because the paths are initialised from it, and destroyed last, after the
    // source connection is closed.
    TestDataFolder folder;
    QString targetPath;
    QString sourcePath;
    std::unique_ptr<Database> source;
    qint32 nyaIdx = 0;
    qint32 bosIdx = 0;
    // Kept in the order of adding: batters[i] is "Batter i+1", and pitchers follows the same rule.
    std::vector<qint32> batters;
    std::vector<qint32> pitchers;
    qint32 metsBatter = 0;
    QStringList lineupIDs;
};

} // namespace team_import_fixture
