// The 1985 Lahman files imported whole: the season's counts, its statistics against the clubs'
// real totals, and the finished season's leagues and divisions.
#include "ImportFixture.h"
#include "RecordingGenerators.h"

#include "support/TestDataFolder.h"
#include "transfer/lahman/CsvRecords.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/FinishSeason.h"

#include <QHash>

namespace {

// One complete import of the 1985 files, run by the constructor, with everything the tests look at
// afterwards. Each test builds its own, so changes to a season do not reach another test. A
// constructor cannot stop a test with ASSERT, so the tests check outcome.ok() themselves before
// they read the season.
struct Import1985 {
    explicit Import1985(int minIPOuts = 90, int minAB = 50)
    {
        auto opened = openLahmanSource(lahman1985Folder() + "/Teams.csv");
        // The source is moved into the member so that the staging database it owns outlives the
        // constructor.
        source = std::move(opened.source);
        list = LoadLahmanTeams(*source);
        selectAll(list);
        outcome = importLahmanSeason(
            *program, source->db(), list, importOptions("1985 Season", minIPOuts, minAB), progressRecorder());
    }

    LahmanProgress progressRecorder()
    {
        LahmanProgress progress;
        // Both callbacks write to members through this. The members are initialized before the
        // constructor's body runs, so captions and yields are ready when the import first reports.
        progress.show = [this](const ImportProgress& p) { captions << p.caption; };
        progress.yieldToEvents = [this] { ++yields; };
        return progress;
    }

    // Dereferences the build, so it may be called only after outcome.ok() has been asserted.
    Database& season() { return outcome.build->db(); }

    // The folder must stay declared above the program: members are initialized in this order, and
    // the program is made from the folder.
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    std::unique_ptr<LahmanSource> source;
    LahmanTeamList list;
    LahmanImportOutcome outcome;
    QStringList captions;
    int yields = 0;
};

// The Teams.csv columns of each club, by its Lahman teamID.
QHash<QString, QHash<QString, qint64>> teamTotals()
{
    // The expected totals are read straight from the CSV file, not from the staging tables, so an
    // error in filling those tables cannot hide on both sides of the comparison.
    QFile file(lahman1985Folder() + "/Teams.csv");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    CsvRecords records(file.readAll());
    // The first record is the header. Its names become the keys, so the columns are found by name
    // wherever they stand in the file.
    records.next();
    QStringList header;
    for (int i = 0; i < records.fieldCount(); ++i)
        header << records.field(i);
    QHash<QString, QHash<QString, qint64>> totals;
    while (records.next()) {
        // Text columns are converted too and come out as 0, which does no harm because the test
        // asks only for the numeric ones.
        auto& club = totals[records.field(int(header.indexOf("teamID")))];
        for (int i = 0; i < header.size(); ++i)
            club[header[i]] = records.field(i).toLongLong();
    }
    return totals;
}

} // namespace

TEST(Lahman1985Import, DefaultFiltersGiveTheSeasonsCounts)
{
    Import1985 run;
    ASSERT_TRUE(run.outcome.ok()) << run.outcome.error.toStdString();
    Database& db = run.season();
    // The counts hang together. The 180 starter and 170 reliever rows make 350, which is 309
    // pitching lines plus the 41 pitchers with a row of each kind. The 754 batting lines equal 445
    // batters plus 309 pitchers. Leagues is still empty because leagues and divisions come with
    // finishLahmanSeason.
    const struct {
        const char* table;
        const char* where;
        qint64 rows;
    } counts[] = {
        {"ZOLTTeams", "", 26},
        {"ComputerManager", "", 26},
        {"Lineups", "", 26 * 63},
        {"TeamVsTeam", "", 26 * 26},
        {"ZOLTBatters", "", 445},
        {"ZOLTPitchers", "", 350},
        {"ZOLTPitchers", "pitcherType = 'S'", 180},
        {"ZOLTPitchers", "pitcherType = 'R'", 170},
        {"LahmanPitching", "", 309},
        {"LahmanBatting", "", 754},
        {"LahmanFielding", "", 1312},
        {"Leagues", "", 0},
    };
    for (const auto& c : counts)
        EXPECT_EQ(countRows(db, c.table, c.where), c.rows) << c.table << " " << c.where;
    // Pitchers of both kinds have a starter and a reliever row for one pitching line.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM (SELECT LahmanPlayerID FROM ZOLTPitchers GROUP BY teamID, "
                        "LahmanPlayerID HAVING count(*) = 2)")
                  .toInt64(),
        41);
    EXPECT_TRUE(run.outcome.build->summary.lines().isEmpty())
        << run.outcome.build->summary.lines().join('\n').toStdString();
    // After the import the season exists only as a temporary file; the file under its own name
    // must not appear before the season is finished.
    EXPECT_TRUE(QFileInfo(run.outcome.build->temporaryPath()).isFile());
    EXPECT_FALSE(QFileInfo::exists(run.folder.seasonDbPath("1985 Season")));
}

TEST(Lahman1985Import, RostersKeepBattersAndPitchersApartAndMilwaukeeTakesItsRetrosheetCode)
{
    Import1985 run;
    ASSERT_TRUE(run.outcome.ok()) << run.outcome.error.toStdString();
    Database& db = run.season();
    // The join matches club and player together, so it finds anyone listed as both batter and
    // pitcher of the same club.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM ZOLTBatters b JOIN ZOLTPitchers p ON p.teamID = b.teamID "
                        "AND p.LahmanPlayerID = b.LahmanPlayerID")
                  .toInt64(),
        0);
    auto sizes = db.openRecordset("SELECT teamID, count(*) FROM ZOLTBatters GROUP BY teamID");
    EXPECT_EQ(sizes.recordCount(), 26);
    // The bounds apply to each club by itself; the average is 445 / 26, about 17 batters.
    for (; !sizes.eof(); sizes.moveNext()) {
        EXPECT_GE(sizes.field(1).toInt64(), 13) << sizes.field(0).toText().toStdString();
        EXPECT_LE(sizes.field(1).toInt64(), 20) << sizes.field(0).toText().toStdString();
    }
    // Milwaukee's Lahman rows (ML4) are read; the season calls the club MIL.
    EXPECT_EQ(countRows(db, "ZOLTTeams", "teamID = 'MIL' AND fullName = 'Milwaukee Brewers'"), 1);
    // The counts are equal only if every row given to MIL came from ML4. Two empty results would
    // be equal as well, so the check after this one asks that the club really has batters.
    EXPECT_EQ(countRows(db, "LahmanBatting", "teamID = 'ML4' AND ZOLTTeamID = 'MIL'"),
        countRows(db, "LahmanBatting", "ZOLTTeamID = 'MIL'"));
    EXPECT_GT(countRows(db, "ZOLTBatters", "teamID = 'MIL'"), 0);

    // Don Aase: a reliever with his line's estimates, a batting line without a batter's row.
    auto aase = db.openRecordset("SELECT playerName, bats, Throws, pitcherType FROM ZOLTPitchers "
                                 "WHERE LahmanPlayerID = 'aasedo01'");
    ASSERT_EQ(aase.recordCount(), 1);
    EXPECT_EQ(aase["playerName"].toText(), "Don Aase");
    EXPECT_EQ(aase["bats"].toLong(), 65280);
    EXPECT_EQ(aase["Throws"].toLong(), 65280);
    EXPECT_EQ(aase["pitcherType"].toText(), "R");
    auto line = db.openRecordset("SELECT OppAB, BFP, R FROM LahmanPitching WHERE playerID = 'aasedo01'");
    // Opponents' at-bats are worked out as hits divided by the average against: 83 / 0.258 is
    // about 321.7. The small tolerance shows that the fraction is kept and not rounded to a whole
    // number.
    EXPECT_NEAR(line["OppAB"].toDouble(), 83 / 0.258, 1e-9);
    EXPECT_EQ(line["BFP"].toDouble(), 366);
    EXPECT_EQ(line["R"].toDouble(), 44);
    // A pitcher's batting line is kept even with 0 at-bats and the filter at 50, but it does not
    // make him a batter.
    EXPECT_EQ(countRows(db, "LahmanBatting", "playerID = 'aasedo01' AND AB = 0"), 1);
    EXPECT_EQ(countRows(db, "ZOLTBatters", "LahmanPlayerID = 'aasedo01'"), 0);
    auto fielding = db.openRecordset("SELECT POS, G, PO, A, E, DP FROM LahmanFielding WHERE playerID = 'aasedo01'");
    ASSERT_EQ(fielding.recordCount(), 1);
    EXPECT_EQ(fielding["POS"].toText(), "P");
    EXPECT_EQ(fielding["G"].toInt64(), 54);
    EXPECT_EQ(fielding["PO"].toDouble(), 8);
    EXPECT_EQ(fielding["A"].toDouble(), 10);
}

TEST(Lahman1985Import, TeamRowsTakeNamesColoursAndProgressCaptions)
{
    Import1985 run;
    ASSERT_TRUE(run.outcome.ok()) << run.outcome.error.toStdString();
    Database& db = run.season();
    auto white = db.openRecordset("SELECT * FROM ZOLTTeams WHERE teamID = 'CHA'");
    EXPECT_EQ(white["shortName"].toText(), "White Sox");
    EXPECT_EQ(white["fullName"].toText(), "Chicago White Sox");
    EXPECT_EQ(white["ActualWins"].toInt64(), 85);
    EXPECT_EQ((std::vector<qint64>{white["HmBackClr"].toInt64(), white["HmForeClr"].toInt64(),
                  white["RdBackClr"].toInt64(), white["RdForeClr"].toInt64()}),
        (std::vector<qint64>{0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000}));
    auto padres = db.openRecordset("SELECT HmForeClr, RdForeClr FROM ZOLTTeams WHERE teamID = 'SDN'");
    EXPECT_EQ(padres["HmForeClr"].toInt64(), 4194368);
    EXPECT_EQ(padres["RdForeClr"].toInt64(), 32896);
    // Every 1985 franchise has colours of its own.
    EXPECT_EQ(countRows(db, "ZOLTTeams", "HmBackClr = 16777215 AND HmForeClr = 0 AND RdBackClr = 0"), 0);

    // The captions come in order: the start, the club, then the club with a player's name. value()
    // gives an empty string when there are too few captions, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(run.captions.value(0), "Import starting - please wait ... ");
    EXPECT_EQ(run.captions.value(1), "Importing  1985 Atlanta Braves - Please Wait");
    EXPECT_TRUE(run.captions.contains("Importing  1985 Atlanta Braves - Dale Murphy - Please Wait"));
    EXPECT_GT(run.yields, 0);
}

TEST(Lahman1985Import, WithoutFiltersEveryClubsStatisticsAddUpToItsTotals)
{
    // With the default filters the sums would fall short of the clubs' totals, so both are set to
    // 0. A player still needs more than the filter's value, which is why someone without a single
    // at-bat stays out even here.
    Import1985 run(0, 0);
    ASSERT_TRUE(run.outcome.ok()) << run.outcome.error.toStdString();
    Database& db = run.season();
    // The sums hold as they do with filters: 557 batters and 438 pitchers make the 995 batting
    // lines, and 217 + 283 = 500 pitcher rows are 62 more than the pitching lines, one for each
    // pitcher who has both kinds.
    EXPECT_EQ(countRows(db, "ZOLTBatters"), 557);
    EXPECT_EQ(countRows(db, "ZOLTPitchers", "pitcherType = 'S'"), 217);
    EXPECT_EQ(countRows(db, "ZOLTPitchers", "pitcherType = 'R'"), 283);
    EXPECT_EQ(countRows(db, "LahmanPitching"), 438);
    EXPECT_EQ(countRows(db, "LahmanBatting"), 995);
    EXPECT_EQ(countRows(db, "LahmanFielding"), 1511);

    const auto totals = teamTotals();
    const QStringList batting{"AB", "R", "H", "2B", "3B", "HR", "BB", "SO", "SB", "CS", "HBP", "SF"};
    // Teams.csv names what a club's pitchers allowed differently from the pitching table, so each
    // pair gives the column summed here and then the one it must equal.
    const std::pair<const char*, const char*> pitching[] = {{"H", "HA"}, {"HR", "HRA"}, {"BB", "BBA"}, {"SO", "SOA"},
        {"IPOuts", "IPouts"}, {"W", "W"}, {"L", "L"}, {"SV", "SV"}, {"CG", "CG"}};
    for (const auto& club : run.list) {
        // The real totals are keyed by the Lahman ID and the imported rows are summed by the
        // season's ID; for Milwaukee these are ML4 and MIL.
        const auto& real = totals[club.teamID];
        for (const QString& column : batting) {
            // The pinch-runners left out for want of an at-bat scored once each.
            const qint64 unscored = column == "R" && (club.teamID == "NYA" || club.teamID == "CHA") ? 1 : 0;
            // Names such as 2B and 3B begin with a digit and have to be quoted to serve as SQL
            // column names. For NYA and CHA the sum of R is one below the club's total, and
            // unscored makes up the difference.
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT sum(%1) FROM LahmanBatting WHERE ZOLTTeamID = ?")
                                    .arg(quoteIdentifier(column)),
                            {club.SeasonTeamID})
                          .toInt64()
                    + unscored,
                real[column])
                << club.teamID.toStdString() << " " << column.toStdString();
        }
        for (const auto& [ours, theirs] : pitching)
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT sum(%1) FROM LahmanPitching WHERE ZOLTTeamID = ?").arg(ours),
                            {club.SeasonTeamID})
                          .toInt64(),
                real[theirs])
                << club.teamID.toStdString() << " " << ours;
    }
}

TEST(Lahman1985Import, FinishedSeasonHasTheRealLeaguesAndDivisionsAndTakesItsPlace)
{
    Import1985 run;
    ASSERT_TRUE(run.outcome.ok()) << run.outcome.error.toStdString();
    SeasonBuild& build = *run.outcome.build;
    FinishOptions options;
    options.chkAlign = true;
    // One entry for each league in order: 7 goes to the American League and 8 to the National, as
    // the EraID column shows below. The third list is not visible and its 0 is not used by either
    // league.
    options.LeagueEraID = {7, 8, 0};
    options.eraListVisible = {true, true, false};
    options.chkDHAndNoDH = true;
    // Records the names of the generator calls, so that their order and number can be checked at
    // the end.
    RecordingGenerators generators;
    const FinishOutcome finished = finishLahmanSeason(*run.program, build, options, {}, generators);
    ASSERT_TRUE(finished.ok()) << finished.error.toStdString();
    EXPECT_TRUE(finished.problems.isEmpty()) << finished.problems.join('\n').toStdString();

    // Opening the season by its final path shows that the finished build has left its temporary
    // name.
    auto db = Database::open(run.folder.seasonDbPath("1985 Season"));
    auto leagues = db->openRecordset("SELECT lgIdx, lgName, shortName, EraID FROM Leagues ORDER BY _rowid_");
    EXPECT_EQ((StagingRow{leagues.field(0), leagues.field(1), leagues.field(2), leagues.field(3)}),
        (StagingRow{1, "American League", "AL", 7}));
    leagues.moveNext();
    EXPECT_EQ((StagingRow{leagues.field(0), leagues.field(1), leagues.field(2), leagues.field(3)}),
        (StagingRow{2, "National League", "NL", 8}));
    QStringList divisions;
    for (auto rs = db->openRecordset("SELECT lgIdx, divIdx, divName FROM Divisions ORDER BY _rowid_"); !rs.eof();
         rs.moveNext())
        divisions << QStringLiteral("%1,%2,%3").arg(rs.field(0).toText(), rs.field(1).toText(), rs.field(2).toText());
    // The National League's divisions start at 5, not 3. A divIdx therefore belongs to one league
    // only, and the query for the members below needs no lgIdx.
    EXPECT_EQ(divisions, (QStringList{"1,1,East", "1,2,West", "2,5,East", "2,6,West"}));
    // The four divisions have 7, 7, 6 and 6 clubs, 26 in all. The IDs are the season's own, so
    // Milwaukee is listed as MIL.
    const std::pair<int, const char*> members[] = {{1, "BAL BOS CLE DET MIL NYA TOR"},
        {2, "CAL CHA KCA MIN OAK SEA TEX"}, {5, "CHN MON NYN PHI PIT SLN"}, {6, "ATL CIN HOU LAN SDN SFN"}};
    for (const auto& [divIdx, teams] : members) {
        QStringList ids;
        for (auto rs = db->openRecordset("SELECT teamID FROM ZOLTTeams WHERE divIdx = ? ORDER BY teamID", {divIdx});
             !rs.eof(); rs.moveNext())
            ids << rs.field(0).toText();
        EXPECT_EQ(ids.join(' '), teams) << divIdx;
    }
    // Player rows carry a league index of their own, which has to agree with their club's once the
    // leagues are set up.
    for (const char* players : {"ZOLTBatters", "ZOLTPitchers"})
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM %1 p JOIN ZOLTTeams t ON t.teamID = p.teamID "
                                            "WHERE p.lgIdx <> t.lgIdx")
                                 .arg(players))
                      .toInt64(),
            0)
            << players;

    // Two manager passes per team: lineups 1 and 2 with the DH, then 3 and 4 without.
    EXPECT_EQ(generators.calls.mid(0, 4), (QStringList{"splits", "ratings", "batter cells", "pitcher cells"}));
    EXPECT_EQ(generators.calls.mid(4, 2), (QStringList{"manager ATL 1 DH", "manager ATL 3 No DH"}));
    EXPECT_EQ(generators.calls.size(), 4 + 2 * 26);

    // Finishing also enters the season in the common database, exactly once and with Active at 0.
    auto seasons = run.program->CommonDb->openRecordset("SELECT LeagueName, Active FROM SeasonsDB");
    ASSERT_EQ(seasons.recordCount(), 1);
    EXPECT_EQ(seasons["LeagueName"].toText(), "1985 Season");
    EXPECT_EQ(seasons["Active"].toFlag(), 0);
    EXPECT_TRUE(temporaryBuildFiles(run.folder.data08()).isEmpty());
}
