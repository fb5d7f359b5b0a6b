// Leagues, divisions and each club's and player's league after the finish, for seasons of one
// league, three leagues, mixed years, clubs without division codes and free agents.
#include "ImportFixture.h"
#include "RecordingGenerators.h"

#include "support/TestDataFolder.h"
#include "transfer/lahman/import/FinishSeason.h"

namespace {

// Staged as one Teams row, with teamId serving as franchise and name too. The club's player id is
// built from the same text, so the ids must differ within a case.
struct Club {
    int year;
    const char* lg;
    const char* teamId;
    const char* div;
};

// Joins the fields of each record with commas, which lets a whole query be compared with one list
// of strings. The comparison depends on row order, so the callers' queries carry an ORDER BY.
QStringList rowsOf(Database& db, const QString& sql)
{
    QStringList rows;
    for (auto rs = db.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.fieldCount(); ++i)
            fields << rs.field(i).toText();
        rows << fields.join(',');
    }
    return rows;
}

} // namespace

TEST(LeagueAlignment, LeaguesDivisionsAndIndexesFollowTheClubsAndTheBox)
{
    const struct {
        const char* what;
        std::vector<Club> clubs;
        bool align;
        bool freeAgents;
        // EraID goes by the league's position, not its name: the Federal League takes 23 as the
        // third league of 1914 but 22 as the second of 1915.
        QStringList leagues; // lgIdx,lgName,shortName,EraID
        // One coded club is enough to give its league the full set for the year: ATL alone brings
        // East, Central and West to the National League of 1998, while 1975 has East and West.
        // Clubs put together in the "Season" league get no divisions, even with codes.
        QStringList divisions; // lgIdx,divIdx,divName
        // The first division index of the leagues runs 1, 5, 9. ATL, in the West of the second
        // league of 1998, therefore has 5 + 2 = 7. A club without a code gets its league's first
        // index, as CLE gets 1 there.
        QStringList teams; // teamID,lgIdx,divIdx,lgID,divID
        // In the free agent case both players are under 999 in league 1, although CIN itself stays
        // in league 2.
        QStringList batters; // teamID,lgIdx
    } cases[] = {
        {"AL of 1998", {{1998, "AL", "NYA", "E"}, {1998, "AL", "CLE", "C"}, {1998, "AL", "SEA", "W"}}, true, false,
            {"1,American League,AL,21"}, {"1,1,East", "1,2,Central", "1,3,West"},
            {"NYA,1,1,AL,E", "CLE,1,2,AL,C", "SEA,1,3,AL,W"}, {"NYA,1", "CLE,1", "SEA,1"}},
        {"three leagues of 1914", {{1914, "FL", "BLF", ""}, {1914, "NL", "BSN", ""}, {1914, "AL", "BOS", ""}}, true,
            false, {"1,American League,AL,21", "2,National League,NL,22", "3,Federal League,FL,23"}, {},
            {"BLF,3,9,FL,", "BSN,2,5,NL,", "BOS,1,1,AL,"}, {"BLF,3", "BSN,2", "BOS,1"}},
        {"AL and FL of 1915", {{1915, "AL", "BOS", ""}, {1915, "FL", "BLF", ""}}, true, false,
            {"1,American League,AL,21", "2,Federal League,FL,22"}, {}, {"BOS,1,1,AL,", "BLF,2,5,FL,"},
            {"BOS,1", "BLF,2"}},
        {"box cleared", {{1975, "AL", "BOS", "E"}, {1975, "NL", "CIN", "W"}}, false, false, {"1,Season,**,21"}, {},
            {"BOS,1,1,**,", "CIN,1,1,**,"}, {"BOS,1", "CIN,1"}},
        {"mixed years", {{1927, "AL", "NYA", ""}, {1961, "AL", "NY2", ""}}, true, false, {"1,Season,**,21"}, {},
            {"NYA,1,1,**,", "NY2,1,1,**,"}, {"NYA,1", "NY2,1"}},
        {"AL and NL of 1985 without division codes", {{1985, "AL", "BOS", ""}, {1985, "NL", "CIN", ""}}, true, false,
            {"1,American League,AL,21", "2,National League,NL,22"}, {}, {"BOS,1,1,AL,", "CIN,2,5,NL,"},
            {"BOS,1", "CIN,2"}},
        {"an AL club of 1998 without its code",
            {{1998, "AL", "NYA", "E"}, {1998, "AL", "CLE", ""}, {1998, "NL", "ATL", "W"}}, true, false,
            {"1,American League,AL,21", "2,National League,NL,22"},
            {"1,1,East", "1,2,Central", "1,3,West", "2,5,East", "2,6,Central", "2,7,West"},
            {"NYA,1,1,AL,E", "CLE,1,1,AL,", "ATL,2,7,NL,W"}, {"NYA,1", "CLE,1", "ATL,2"}},
        {"free agents", {{1975, "AL", "BOS", "E"}, {1975, "NL", "CIN", "W"}}, true, true,
            {"1,American League,AL,21", "2,National League,NL,22"}, {"1,1,East", "1,2,West", "2,5,East", "2,6,West"},
            {"BOS,1,1,AL,E", "CIN,2,6,NL,W"}, {"999,1", "999,1"}},
    };
    for (const auto& c : cases) {
        TestDataFolder folder;
        auto program = folder.makeProgram();
        StagingFixture staging;
        for (const Club& club : c.clubs) {
            staging.add("Teams",
                {{"yearID", club.year}, {"lgID", club.lg}, {"teamID", club.teamId}, {"franchID", club.teamId},
                    {"divID", club.div}, {"name", club.teamId}});
            const QString player = QStringLiteral("p%1").arg(club.teamId);
            // The pointer is into a temporary byte array that lasts until the end of this
            // statement.
            staging.addPlayer(player.toLatin1().constData());
            staging.add("Batting",
                {{"playerID", player}, {"yearID", club.year}, {"stint", 1}, {"teamID", club.teamId}, {"AB", 100}});
            staging.addPlayableRoster(club.year, club.teamId);
        }
        LahmanTeamList list = LoadLahmanTeams(staging.db(), false);
        selectAll(list);
        LahmanImportOptions options = importOptions("Season");
        options.MakeFreeAgents = c.freeAgents;
        auto outcome = importLahmanSeason(*program, staging.db(), list, options);
        // The build is dereferenced below, so a failed import has to end the test here.
        ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();

        FinishOptions finish;
        // Three different ids, so the EraID column shows which position each league took.
        finish.LeagueEraID = {21, 22, 23};
        finish.chkAlign = c.align;
        // With the generator steps off, the recorder must end without a single call.
        finish.chkAssignImages = finish.chkGenRatings = finish.chkGenLRSplits = false;
        finish.chkGenBatterPitcherCells = finish.chkGenComputerMgr = finish.chkGenBasedOnUsage = false;
        RecordingGenerators generators;
        const FinishOutcome finished = finishLahmanSeason(*program, *outcome.build, finish, {}, generators);
        ASSERT_TRUE(finished.ok()) << c.what << ": " << finished.error.toStdString();
        EXPECT_TRUE(generators.calls.isEmpty()) << c.what;

        auto db = Database::open(folder.seasonDbPath("Season"));
        // The 1914 clubs are staged FL, NL, AL, yet the leagues must come out as AL, NL, FL.
        EXPECT_EQ(rowsOf(*db, "SELECT lgIdx, lgName, shortName, EraID FROM Leagues ORDER BY _rowid_"), c.leagues)
            << c.what;
        EXPECT_EQ(rowsOf(*db, "SELECT lgIdx, divIdx, divName FROM Divisions ORDER BY _rowid_"), c.divisions) << c.what;
        EXPECT_EQ(rowsOf(*db, "SELECT teamID, lgIdx, divIdx, lgID, divID FROM ZOLTTeams ORDER BY TeamIdx"), c.teams)
            << c.what;
        // The players added by addPlayableRoster are left out by their id prefix, which leaves the
        // one batter staged for each club.
        EXPECT_EQ(rowsOf(*db,
                      "SELECT teamID, lgIdx FROM ZOLTBatters WHERE LahmanPlayerID NOT LIKE 'fill%' ORDER BY playerID"),
            c.batters)
            << c.what;
    }
}
