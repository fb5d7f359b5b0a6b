// The whole road on the real 1985 files: the Lahman import, the finish with the program's
// generators, the season made active, parks and the designated hitter, the game-log schedule,
// then the first scheduled game started. The season is built once per test program run, its
// computer managers read ahead on two threads.
#include "transfer/lahman/import/TeamHomeSettings.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include "game/pregame/GameStart.h"
#include "platform/db/Database.h"
#include "program/Program.h"
#include "state/game/GameState.h"
#include "state/season/LeagueRules.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/calibration/YearEffectCalibration.h"
#include "transfer/lahman/import/SeasonGenerators.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace road1985 {

// What Teams.csv says of one club, read apart from the import so that the two can be compared. A
// missing number stays 0 and then fails against the schedule's count.
struct RealTeam {
    QString lgID;
    QString divID;
    int games = 0;
    int homeGames = 0;
};

// Teams.csv's league, division and games, by the Retrosheet code the season gives each club.
std::map<QString, RealTeam> realTeams()
{
    QFile file(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QTextStream in(&file);
    // Columns are found by their header name, so their order in the file does not matter. A name
    // that is not in the header gives index -1, for which value() returns an empty text: the
    // comparison fails later instead of the read going out of range.
    const QStringList header = in.readLine().split(QLatin1Char(','));
    std::map<QString, RealTeam> teams;
    while (!in.atEnd()) {
        const QStringList items = in.readLine().split(QLatin1Char(','));
        const auto item = [&](const char* name) { return items.value(header.indexOf(QLatin1String(name))); };
        // A code that came twice would overwrite the earlier club, which the check for 26 clubs
        // would show as a smaller map.
        teams[item("teamIDretro")] = {item("lgID"), item("divID"), item("G").toInt(), item("Ghome").toInt()};
    }
    return teams;
}

// The tests share one built season through static members, so a test must leave it as it found it:
// a change stays visible to the tests that run after it. The one that blanks a column does so
// inside a transaction, and the one that writes year effects checks that no cell changed.
class SeasonRoad1985 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder comes first because the program is made from it. Both are raw pointers that
        // live until TearDownTestSuite.
        folder_ = new TestDataFolder;
        program_ = folder_->makeProgram().release();
        SeasonRoadProgress progress;
        // The lambda can do without a capture because captions_ is static. The captions pile up in
        // the order the steps start, which the first test compares.
        progress.stepStarted = [](const QString& caption) { captions_ << caption; };
        outcome_ = new SeasonRoadOutcome(
            buildSeasonFromLahman(*program_, request(), *standardSeasonGeneratorsWithReaders(2), progress));
    }
    static SeasonRoadRequest request()
    {
        SeasonRoadRequest request;
        request.lahmanFile = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv");
        request.year = 1985;
        request.seasonName = QStringLiteral("1985 Season");
        request.gameLog = QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/GL1985.TXT");
        return request;
    }
    static void TearDownTestSuite()
    {
        // The program goes before the folder it was made from.
        delete outcome_;
        delete program_;
        delete folder_;
        // With the suite repeated in one process, captions left here would make the next run's
        // list twelve long instead of six.
        captions_.clear();
    }
    // A fatal failure in SetUp keeps the test's body from running, so each test may rely on a
    // built season.
    void SetUp() override { ASSERT_TRUE(outcome_->built) << outcome_->error.toStdString(); }

    static Database& season() { return *program_->season.SeasonDb; }
    // Takes the first value of the result as a number, so it serves for count(*), but also for a
    // sum or a single stored column.
    static qint64 count(const QString& sql, const Params& params = {})
    {
        return season().scalar(sql, params).toInt64();
    }

    static TestDataFolder* folder_;
    static Program* program_;
    static SeasonRoadOutcome* outcome_;
    static QStringList captions_;
};

TestDataFolder* SeasonRoad1985::folder_ = nullptr;
Program* SeasonRoad1985::program_ = nullptr;
SeasonRoadOutcome* SeasonRoad1985::outcome_ = nullptr;
QStringList SeasonRoad1985::captions_;

TEST_F(SeasonRoad1985, BuildsTheRealSeasonActiveAlignedWithParksDHAndItsScheduleAsPlayed)
{
    EXPECT_EQ(captions_,
        QStringList({RoadStepRead, RoadStepCheck, RoadStepImport, RoadStepSchedule, RoadStepFinish, RoadStepActivate}));
    EXPECT_EQ(outcome_->steps.size(), 6u);
    EXPECT_TRUE(outcome_->yearEffectsAdded.isEmpty()) << "1985 is shipped";

    // Listed once, active, with no flag set.
    auto seasons = program_->CommonDb->openRecordset("SELECT * FROM SeasonsDB");
    ASSERT_EQ(seasons.recordCount(), 1);
    EXPECT_EQ(seasons["LeagueName"].toText(), "1985 Season");
    EXPECT_TRUE(seasons["Active"].toBool());
    EXPECT_FALSE(seasons["LRSplitsGenerated"].toBool());
    EXPECT_TRUE(program_->season.SeasonDbOpen);

    EXPECT_EQ(count("SELECT count(*) FROM ZOLTTeams"), 26);
    EXPECT_EQ(count("SELECT count(*) FROM ComputerManager"), 26);
    EXPECT_EQ(count("SELECT count(*) FROM Lineups"), 26 * 63);
    // 676 rows: as many as there are ordered pairs of 26 clubs, a club with itself included.
    EXPECT_EQ(count("SELECT count(*) FROM TeamVsTeam"), 26 * 26);
    EXPECT_EQ(count("SELECT count(*) FROM ZOLTBatters"), 445);
    EXPECT_EQ(count("SELECT count(*) FROM ZOLTPitchers"), 350);

    // The real leagues and divisions, each with its year effect.
    auto leagues = season().openRecordset("SELECT lgIdx, shortName, EraID FROM Leagues ORDER BY lgIdx");
    ASSERT_EQ(leagues.recordCount(), 2);
    // The names and the recordset advance together, so this also pins the order: AL has the lower
    // lgIdx. The year effect is looked up by name, such as "1985 AL", and its EraID must be the
    // one the league holds.
    for (const char* name : {"AL", "NL"}) {
        EXPECT_EQ(leagues["shortName"].toText(), name);
        EXPECT_EQ(leagues["EraID"].toLong(),
            program_->CommonDb->scalar(
                                  "SELECT EraID FROM ZOLTYears WHERE EraName = ?", {QStringLiteral("1985 ") + name})
                .toLong());
        leagues.moveNext();
    }
    EXPECT_EQ(count("SELECT count(*) FROM Divisions"), 4);

    // Every club: its league and division, the neutral park, the DH at home in the American
    // League, and its real games, home games included, on the schedule.
    const auto real = realTeams();
    ASSERT_EQ(real.size(), 26u);
    const qint32 neutral = *neutralParkId(*program_->CommonDb);
    // The inner joins drop a club whose league or division index matches no row, so the count of
    // 26 below also shows that every club has both.
    auto teams = season().openRecordset(
        "SELECT t.teamID, t.TeamIdx, t.ParkID, t.HomeDH, l.shortName AS league, d.divName FROM ZOLTTeams t "
        "JOIN Leagues l ON l.lgIdx = t.lgIdx JOIN Divisions d ON d.divIdx = t.divIdx ORDER BY t.teamID");
    ASSERT_EQ(teams.recordCount(), 26);
    for (; !teams.eof(); teams.moveNext()) {
        const QString id = teams["teamID"].toText().trimmed();
        SCOPED_TRACE(id.toStdString());
        // Fatal on purpose: at() below would throw for a code that Teams.csv does not have.
        ASSERT_EQ(real.count(id), 1u) << "the season uses the Retrosheet codes";
        const RealTeam& club = real.at(id);
        EXPECT_EQ(teams["league"].toText(), club.lgID);
        // Only the first letter is compared, since divID is a one-letter code: a division named
        // East would match E.
        EXPECT_EQ(teams["divName"].toText().left(1), club.divID);
        EXPECT_EQ(teams["ParkID"].toLong(), neutral);
        EXPECT_EQ(teams["HomeDH"].toBool(), club.lgID == "AL");
        const qint32 idx = qint32(teams["TeamIdx"].toLong());
        // The index is bound twice, once for each placeholder, to count the club's games on either
        // side. The next check counts the home side alone.
        EXPECT_EQ(count("SELECT count(*) FROM Schedule WHERE VisitorTeamIndex = ? OR HomeTeamIndex = ?", {idx, idx}),
            club.games);
        EXPECT_EQ(count("SELECT count(*) FROM Schedule WHERE HomeTeamIndex = ?", {idx}), club.homeGames);
        // The club's id is passed as stored, not the trimmed one used for the map. Two of the four
        // names are "#1 vs Left DH" and "#1 vs Right DH", which the platoon test reads.
        EXPECT_EQ(
            count("SELECT count(*) FROM Lineups WHERE teamID = ? AND LineupName LIKE '#1 vs %'", {teams["teamID"]}), 4)
            << "lineups with and without the designated hitter";
    }
    // Each game counts for two clubs, so 2103 games are 4206 club games, a little under the 26 *
    // 162 = 4212 of a full season.
    EXPECT_EQ(count("SELECT count(*) FROM Schedule"), 2103);
    EXPECT_EQ(outcome_->scheduledGames, 2103);

    // The designated hitter by the home team, as 1985 had it, in the rules the season loaded.
    EXPECT_EQ(program_->rules.HometeamDH, -1);
    EXPECT_EQ(program_->rules.LeagueDH, 0);
}

TEST_F(SeasonRoad1985, TheFirstScheduledGameStartsWithComputerManagersInTheHomeTeamsPark)
{
    // The lowest GameID stands for the first game. Its clubs and id come from the row, while the
    // date is set by hand below.
    auto first = season().openRecordset("SELECT * FROM Schedule ORDER BY GameID LIMIT 1");
    ASSERT_FALSE(first.eof());
    SelectedGame game;
    game.SelVisitorTeamIdx = qint32(first["VisitorTeamIndex"].toLong());
    game.SelHomeTeamIdx = qint32(first["HomeTeamIndex"].toLong());
    game.SelGameID = qint32(first["GameID"].toLong());
    game.SelGameDate = QDate(1985, 4, 8);
    // The context works on the shared program's own game and pregame state, which is why the park
    // and the designated hitter can be read from program_->pregame after the start.
    PreGameContext context{program_->game, program_->pregame, season(), program_->rules, ManagerRoles{}};

    const GameStart start = StartScheduledGame(context, game, ManagerRoles::all(true));
    // The refusal is read only when there is one, so the failure message works for other outcomes
    // too.
    ASSERT_EQ(start.outcome, GameStartOutcome::OpenLineups)
        << (start.refusal ? start.refusal->text.toStdString() : std::string());
    EXPECT_EQ(program_->pregame.GameParkID, *neutralParkId(*program_->CommonDb));
    EXPECT_TRUE(program_->pregame.UseDH) << "Texas at Baltimore, an American League park";
}

TEST_F(SeasonRoad1985, TheLeaguesYearEffectsGetCalibratedCellsAndAreSwitchedOn)
{
    EXPECT_EQ(program_->rules.UseYearEffects, -1);
    ASSERT_EQ(outcome_->yearEffectCells.size(), 2);
    for (const char* name : {"1985 AL", "1985 NL"}) {
        SCOPED_TRACE(name);
        auto era = program_->CommonDb->openRecordset(
            "SELECT * FROM ZOLTYears WHERE EraName = ?", {QString::fromLatin1(name)});
        ASSERT_EQ(era.recordCount(), 1);
        QStringList codes;
        // A blank cell may hold a space instead of nothing, hence the trimming before the test for
        // empty. Cells 10 to 15 and 38 must stay blank; the codes of the others are gathered
        // without regard to their place.
        for (int number = 10; number <= 39; ++number) {
            const QString text = era[QStringLiteral("Roll%1").arg(number)].toText().trimmed();
            if (number <= 15 || number == 38)
                EXPECT_TRUE(text.isEmpty()) << number;
            if (!text.isEmpty())
                codes << text;
        }
        // The charts fall short of the league's power and strikeouts.
        for (const char* code : {"HR", "2", "K"})
            EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
        // contains() compares whole entries, so the "HR" found above does not count as "(HR)".
        EXPECT_FALSE(codes.contains("(HR)"));
        EXPECT_FALSE(codes.contains("(2)"));
    }
    // The name begins with a space, which the equality in the query needs.
    auto baseline = program_->CommonDb->openRecordset("SELECT * FROM ZOLTYears WHERE EraName = ?", {" 1985 Combined"});
    for (int number = 10; number <= 39; ++number)
        EXPECT_TRUE(baseline[QStringLiteral("Roll%1").arg(number)].toText().trimmed().isEmpty())
            << "no league uses the combined year effect";
}

TEST_F(SeasonRoad1985, TheCalibratedModelMeetsTheLeaguesAndKeepsCellsAlreadyThere)
{
    // Takes the text and colour of all thirty cells of every year effect, not just those of 1985,
    // so a write to another year would show too. The order by EraId makes two snapshots comparable
    // place by place.
    const auto allCells = [] {
        QStringList cells;
        auto eras = program_->CommonDb->openRecordset("SELECT * FROM ZOLTYears ORDER BY EraId");
        for (; !eras.eof(); eras.moveNext())
            for (int number = 10; number <= 39; ++number)
                cells << eras[QStringLiteral("Roll%1").arg(number)].toText()
                        + eras[QStringLiteral("Roll%1Color").arg(number)].toText();
        return cells;
    };
    const QStringList before = allCells();

    // The build has already filled the cells, so this second calibration finds them there. Its
    // result is still written, to show that writing leaves kept cells alone.
    const std::vector<EraCalibration> eras = calibrateSeasonYearEffects(*program_->CommonDb, season());
    writeYearEffectCells(*program_->CommonDb, eras);
    ASSERT_EQ(eras.size(), 2u);
    for (const EraCalibration& era : eras) {
        SCOPED_TRACE(era.EraName.toStdString());
        EXPECT_TRUE(era.kept) << "the first calibration's cells stay";
        const auto aim = [&](PaResult result) { return share(era.real, result) / ReplayPlateAppearancesPerGame; };
        // Before the cells, the model must fall more than 7 percent short of the real figure: with
        // an aim of 0.100, a share of 0.092 passes and 0.094 does not.
        for (PaResult result : {PaResult::Double, PaResult::HomeRun, PaResult::Strikeout})
            EXPECT_LT(share(era.before, result) / aim(result), 0.93) << int(result);
        // No year code adds walks: the model's cells can only keep them from running over.
        for (PaResult result : CalibratedResults)
            if (result == PaResult::Walk)
                EXPECT_LT(share(era.after, result) / share(era.aims, result), 1.03);
            else
                EXPECT_NEAR(share(era.after, result) / share(era.aims, result), 1, 0.03) << int(result);
    }
    EXPECT_EQ(allCells(), before);
}

TEST_F(SeasonRoad1985, PitchersWithoutBattersFacedAreModelledAsTheirChartsWereMade)
{
    // Years before batters faced were counted: a pitcher's chart counts 30 a game, and so does
    // his weight in the model, or no league would be modelled and none calibrated.
    const std::vector<EraCalibration> counted = calibrateSeasonYearEffects(*program_->CommonDb, season());
    // Opened before the update and never committed, so the blanked column does not outlast this
    // test. The second calibration reads through the same database object and therefore sees the
    // change.
    Transaction undone(season());
    season().execute(QStringLiteral("UPDATE LahmanPitching SET BFP = NULL"));
    const std::vector<EraCalibration> uncounted = calibrateSeasonYearEffects(*program_->CommonDb, season());
    ASSERT_EQ(counted.size(), 2u);
    ASSERT_EQ(uncounted.size(), counted.size());
    // The two lists are paired by position, then compared as a ratio within 10 percent: 0.21
    // against 0.20 gives 1.05 and passes.
    for (std::size_t k = 0; k < counted.size(); ++k) {
        SCOPED_TRACE(counted[k].EraName.toStdString());
        for (PaResult result : {PaResult::Single, PaResult::HomeRun, PaResult::Walk, PaResult::Strikeout})
            EXPECT_NEAR(share(uncounted[k].before, result) / share(counted[k].before, result), 1, 0.1) << int(result);
    }
}

TEST_F(SeasonRoad1985, TheGameLogsStartersGiveEachClubItsPlatoons)
{
    // Baltimore played Roenicke in left against left-handers and Sheets as its designated hitter
    // against right-handers.
    const auto starts = [](const char* player) {
        // One player's line with Baltimore; the array keeps the query's order: starts against left
        // and right, then those as designated hitter against left and right.
        auto line = season().openRecordset(
            "SELECT GSvsL, GSvsR, DHvsL, DHvsR FROM LahmanBatting WHERE playerID = ? AND ZOLTTeamID = 'BAL'",
            {QString::fromLatin1(player)});
        return std::array<qint64, 4>{
            line["GSvsL"].toInt64(), line["GSvsR"].toInt64(), line["DHvsL"].toInt64(), line["DHvsR"].toInt64()};
    };
    EXPECT_EQ(starts("roeniga01"), (std::array<qint64, 4>{57, 0, 4, 0}));
    EXPECT_EQ(starts("sheetla01"), (std::array<qint64, 4>{0, 93, 0, 86}));
    // Of Roenicke's 57 starts against left-handers, 4 were as designated hitter, which leaves 53
    // in the field, 45 of them in left.
    EXPECT_EQ(count("SELECT GSvsL FROM LahmanFielding WHERE playerID = 'roeniga01' AND ZOLTTeamID = 'BAL' AND "
                    "POS = 'LF'"),
        45);
    // Every place of a club's starting nines belongs to one of its batters, but for those the
    // import left out.
    EXPECT_EQ(count("SELECT sum(GSvsL + GSvsR) FROM LahmanBatting WHERE ZOLTTeamID = 'BAL'"), 1426);
    // 162 games of nine places make 1458, the most the sum could reach.
    EXPECT_LE(1426, 162 * 9);

    // A lineup holds the season's own player ids, so the join goes through ZOLTBatters to reach
    // the Lahman id. An unknown lineup name also gives false; the EXPECT_TRUE on the same name
    // shows that the lineup exists.
    const auto holds = [](const char* lineup, const char* player) {
        return count("SELECT count(*) FROM Lineups l JOIN ZOLTBatters b ON b.playerID IN (l.playerID1, "
                     "l.playerID2, l.playerID3, l.playerID4, l.playerID5, l.playerID6, l.playerID7, l.playerID8, "
                     "l.playerID9) WHERE l.teamID = 'BAL' AND l.LineupName = ? AND b.LahmanPlayerID = ?",
                   {QString::fromLatin1(lineup), QString::fromLatin1(player)})
            == 1;
    };
    EXPECT_TRUE(holds("#1 vs Left DH", "roeniga01"));
    EXPECT_FALSE(holds("#1 vs Left DH", "sheetla01"));
    EXPECT_TRUE(holds("#1 vs Right DH", "sheetla01"));
    EXPECT_FALSE(holds("#1 vs Right DH", "roeniga01"));
}

// Every row of the table, in stored order, one text a row.
QStringList rowsOf(Database& db, const QString& table)
{
    QStringList rows;
    // A table name cannot be bound as a parameter, so it is put into the text. Ordering by _rowid_
    // makes the comparison cover the order of the rows as well as their content.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY _rowid_").arg(table));
    for (; !rs.eof(); rs.moveNext()) {
        QStringList fields;
        // Null gets a mark of its own, or it would look the same as an empty text.
        for (int i = 0; i < rs.fieldCount(); ++i)
            fields << (rs.field(i).isNull() ? QStringLiteral("<null>") : rs.field(i).toText());
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

TEST_F(SeasonRoad1985, ComputerManagersReadAheadOnThreadsAreThoseReadOneClubAfterAnother)
{
    // A folder of its own, because the request names the same season and a name already taken is
    // refused.
    TestDataFolder folder;
    const auto program = folder.makeProgram();
    // No readers this time, against two for the shared season. Without a progress argument,
    // captions_ is left as it was.
    const SeasonRoadOutcome alone = buildSeasonFromLahman(*program, request(), *standardSeasonGeneratorsWithReaders(0));
    ASSERT_TRUE(alone.built) << alone.error.toStdString();
    for (const char* table : {"Lineups", "ComputerManager"}) {
        const QStringList threaded = rowsOf(season(), QLatin1String(table));
        // Guards the comparison below, which two empty tables would pass.
        EXPECT_GE(threaded.size(), 26); // a row or more a club
        EXPECT_EQ(rowsOf(*program->season.SeasonDb, QLatin1String(table)), threaded) << table;
    }
    EXPECT_EQ(alone.problems, outcome_->problems);
}

} // namespace road1985
