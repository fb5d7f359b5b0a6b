// A seeded run of a small season against a golden record of every season table it leaves: the
// same seed must replay the same season, table for table, whatever is cached or batched on the
// way. Each table is kept as its row count and a digest of its rows, so that a difference names
// the table. A change that is meant to change the games regenerates the record; read the
// difference before committing it:
//     TARQUEL_UPDATE_GOLDENS=1 build/tests/game_tests --gtest_filter='*SeasonTablesGolden.*'
#include "game/setup/SetupFixture.h"
#include "support/ChartRecipes.h"
#include "support/CheckedSeasonRun.h"
#include "support/SeasonBuilder.h"

#include "data/LeagueRulesLoader.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "data/roster/Lineups.h"
#include "data/roster/TeamVsTeam.h"
#include "league/team/SaveTeamLineups.h"
#include "platform/db/TableDef.h"
#include "settings/rules/LeagueRulesStore.h"
#include "settings/schedule/ComputerManagerSettings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

#include <algorithm>

namespace season_runner_tests {
namespace {

constexpr int Teams = 8;
constexpr int Rounds = 24; // each team plays 24 games: 96 in all, leaders counted from the second week

QString goldenPath()
{
    return QStringLiteral(TARQUEL_TEST_DATA "/golden/season-tables.txt");
}

// Per table: its name, its row count and a digest of its rows in rowid order.
QStringList tableDigests(Database& db)
{
    QStringList out;
    Recordset tables
        = db.openRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (; !tables.eof(); tables.moveNext()) {
        const QString name = tables.field(0).toText();
        Recordset rows = db.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoteIdentifier(name)));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (; !rows.eof(); rows.moveNext()) {
            QStringList values;
            for (int f = 0; f < rows.fieldCount(); ++f)
                values << (rows.field(f).isNull() ? QStringLiteral("<null>") : rows.field(f).toText());
            hash.addData(values.join(u'|').toUtf8());
            hash.addData("\n");
        }
        out << QStringLiteral("%1 %2 %3")
                   .arg(name)
                   .arg(rows.recordCount())
                   .arg(QString::fromLatin1(hash.result().toHex().left(16)));
    }
    return out;
}

class SeasonTablesSeason : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        teams = {visitors, home};
        for (int t = 2; t < Teams; ++t)
            teams.push_back(addGameReadyTeam(db(), QStringLiteral("T%1").arg(t), QStringLiteral("Club %1").arg(t),
                {{"ParkID", 3}, {"lgID", t < Teams / 2 ? QStringLiteral("AL") : QStringLiteral("NL")}}));
        for (const GameReadyTeam& team : teams)
            giveLeagueAverageCharts(db(), team.teamId);
        // Stronger and weaker players, so that the leaders and the choices differ from club to club.
        giveBatterRecipe(db(), teams[2].batters.at("CF"), ChartRecipe::Power);
        giveBatterRecipe(db(), teams[3].batters.at("SS"), ChartRecipe::Contact);
        givePitcherRecipe(db(), teams[4].starters.at(0), ChartRecipe::Ace);
        givePitcherRecipe(db(), teams[5].relievers.at(0), ChartRecipe::Reliever);
        SeasonBuilder schedule(db());
        QDate day(1985, 4, 1);
        std::vector<int> ring(Teams);
        for (int t = 0; t < Teams; ++t)
            ring[size_t(t)] = t;
        for (int round = 0; round < Rounds; ++round, day = day.addDays(1)) {
            for (int pair = 0; pair < Teams / 2; ++pair) {
                const GameReadyTeam& a = teams[size_t(ring[size_t(pair)])];
                const GameReadyTeam& b = teams[size_t(ring[size_t(Teams - 1 - pair)])];
                const bool swap = (round + pair) % 2 == 1;
                schedule.addScheduledGame(
                    day.toString(QStringLiteral("MM/dd/yyyy")), (swap ? b : a).teamIdx, (swap ? a : b).teamIdx);
            }
            std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
        }
        db().execute(QStringLiteral("UPDATE ZOLTTeams SET ParkID = 3"));
        RebuildTeamVsTeam(db());
        LoadPitcherRestRows(db(), program->rules);
        program->season.ActiveSeasonName = QStringLiteral("Replay");
    }

    // A copy of `from` (the fixture's season by default) as it now stands, beside the fixture's;
    // its path.
    QString copySeason(const QString& suffix, Database* from = nullptr)
    {
        const QString path = db().path() + suffix;
        (from ? *from : db()).execute(QStringLiteral("VACUUM INTO ?"), {path});
        return path;
    }

    // `target` made to play the season at `path`, with the rules it holds, as opening it does.
    static void openSeason(Program& target, const QString& path)
    {
        target.season.SeasonDb = Database::open(path);
        target.season.ActiveSeasonName = QStringLiteral("Replay");
        target.rules = storedLeagueRules(*target.season.SeasonDb);
    }

    // The season's tables after `target` played its open season's unplayed games (`gameLimit` of
    // them; 0 for all) in a seeded run in batches of `postingBatch`.
    static QStringList tablesAfterRun(Program& target, int postingBatch, int gameLimit = 0)
    {
        CheckedRunOptions options;
        options.runSeed = 46;
        options.postingBatch = postingBatch;
        options.gameLimit = gameLimit;
        const CheckedRunResult run = PlayCheckedSeason(target, options);
        EXPECT_EQ(run.endMessage.toStdString(), "");
        EXPECT_EQ(run.posted, gameLimit > 0 ? gameLimit : run.games);
        EXPECT_EQ(run.violations.mid(0, 5).join('\n').toStdString(), "");
        return tableDigests(*target.season.SeasonDb);
    }

    // The same played to the end by a program started afresh on a copy of `from` as it now stands.
    QStringList tablesAfterFreshRun(const QString& copy, int postingBatch, Database* from = nullptr)
    {
        auto fresh = folder.makeProgram();
        openSeason(*fresh, copySeason(copy, from));
        const QStringList tables = tablesAfterRun(*fresh, postingBatch);
        EXPECT_EQ(fresh->season.SeasonDb->scalar("SELECT COUNT(*) FROM Schedule WHERE Played = 0").toInteger(), 0);
        EXPECT_EQ(SeasonBookFaults(*fresh->season.SeasonDb, Teams / 2 * Rounds).join('\n').toStdString(), "");
        return tables;
    }

    std::vector<GameReadyTeam> teams;
};

// Players who changed teams add each game to their combined rows (team "998"); one combined row
// is found by the playerID of another club's player, so his own row takes the games. Played in
// batches, whose rows are held and written at each commit, the season is the one played game by
// game.
TEST_F(SeasonTablesSeason, TradedPlayersCombinedRowsComeOutAsGameByGameWhenPostedInBatches)
{
    SeasonBuilder builder(db());
    const qint32 movedBatter = builder.addBatter("998", "Moved Shortstop", {{"G", 30}, {"AB", 100}, {"H", 30}});
    const qint32 movedPitcher = builder.addPitcher("998", "Moved Closer", {{"W", 5}, {"L", 3}, {"IPOuts", 300}});
    db().execute(
        "UPDATE ZOLTBatters SET CombinedPlayerID = ? WHERE playerID = ?", {movedBatter, teams[2].batters.at("SS")});
    db().execute(
        "UPDATE ZOLTPitchers SET CombinedPlayerID = ? WHERE playerID = ?", {movedPitcher, teams[3].starters.at(0)});
    db().execute("UPDATE ZOLTBatters SET CombinedPlayerID = ? WHERE playerID = ?",
        {teams[5].batters.at("CF"), teams[4].batters.at("1B")});

    const QStringList gameByGame = tablesAfterFreshRun(QStringLiteral(".one"), 1);
    const QStringList inBatches = tablesAfterFreshRun(QStringLiteral(".batched"), 7);
    EXPECT_EQ(inBatches.join(u'\n').toStdString(), gameByGame.join(u'\n').toStdString());
    const auto batched = Database::open(db().path() + QStringLiteral(".batched"));
    EXPECT_GT(batched->scalar("SELECT G FROM ZOLTBatters WHERE playerID = ?", {movedBatter}).toInteger(), 30);
    EXPECT_GT(batched->scalar("SELECT Games FROM ZOLTPitchers WHERE playerID = ?", {movedPitcher}).toInteger(), 0);
}

// Clubs whose starters are all tired or injured have the rest and injury days counted down
// before their games, again and again; in batches the held rows take the count-down as the
// season's rows do, so the season is the one played game by game.
TEST_F(SeasonTablesSeason, DaysCountedDownWithinABatchComeOutAsGameByGame)
{
    LeagueRules rules = program->rules;
    rules.UseYellowXInjuryChart = -1;
    ASSERT_TRUE(saveActiveSeasonRules(*program, rules).ok());
    for (size_t t = 0; t < 4; ++t) {
        db().execute("UPDATE ZOLTPitchers SET PitcherRestDays = ? WHERE teamID = ?", {int(t) + 2, teams[t].teamId});
        db().execute("UPDATE ZOLTPitchers SET InjuredDaysRemaining = 3, InjuryDate = '04/01/1985', InjuredDays = 3 "
                     "WHERE teamID = ? AND pitcherType = 'S'",
            {teams[t + 4].teamId});
        db().execute("UPDATE ZOLTBatters SET InjuredDaysRemaining = ?, InjuryDate = '04/01/1985', InjuredDays = 9 "
                     "WHERE playerID = ?",
            {int(t) + 1, teams[t].batters.at("CF")});
    }

    const QStringList gameByGame = tablesAfterFreshRun(QStringLiteral(".one"), 1);
    const QStringList inBatches = tablesAfterFreshRun(QStringLiteral(".batched"), 7);
    EXPECT_EQ(inBatches.join(u'\n').toStdString(), gameByGame.join(u'\n').toStdString());
}

// In batches, a commit puts the rows still to be written into the season's journal and the run
// writes them once, at its end. A run killed after 17 games (two batches committed, a third under
// way) leaves the season, once opened again, as a run that ended after the 14 committed games,
// table for table; played on to the end, both seasons come out the same.
TEST_F(SeasonTablesSeason, ARunKilledAfterABatchsCommitLeavesItsRowsToTheNextOpening)
{
    const QString killedPath = copySeason(QStringLiteral(".killed"));
    auto killed = folder.makeProgram();
    openSeason(*killed, killedPath);
    CheckedRunOptions options;
    options.runSeed = 46;
    options.postingBatch = 7;
    options.killedAfter = 17;
    const CheckedRunResult run = PlayCheckedSeason(*killed, options);
    ASSERT_EQ(run.games, 17) << run.endMessage.toStdString();
    EXPECT_EQ(run.violations.mid(0, 5).join('\n').toStdString(), "");
    const auto left = Database::open(killedPath);
    EXPECT_GT(left->scalar("SELECT COUNT(*) FROM PostedRowsJournal").toInteger(), 0);
    EXPECT_EQ(left->scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toInteger(), 14);
    UpgradeSeasonDatabase(*left);
    EXPECT_EQ(left->scalar("SELECT COUNT(*) FROM PostedRowsJournal").toInteger(), 0);
    EXPECT_EQ(SeasonBookFaults(*left, 14).join('\n').toStdString(), "");

    auto ended = folder.makeProgram();
    openSeason(*ended, copySeason(QStringLiteral(".ended")));
    const QStringList endedTables = tablesAfterRun(*ended, 7, 14);
    EXPECT_EQ(tableDigests(*left).join(u'\n').toStdString(), endedTables.join(u'\n').toStdString());
    EXPECT_EQ(tablesAfterFreshRun(QStringLiteral(".killedOn"), 7, left.get()).join(u'\n').toStdString(),
        tablesAfterFreshRun(QStringLiteral(".endedOn"), 7, ended->season.SeasonDb.get()).join(u'\n').toStdString());
}

// A run leaves nothing behind in the program that plays it: the same seeded run made again in
// the same program, on a copy of the season as it was before the first, leaves the tables a
// program started afresh leaves. The first run played the whole season (its leaders would lead
// the second run's first week), or only the first game (which the second run plays first).
TEST_F(SeasonTablesSeason, ASecondRunInTheSameProgramPlaysAsAFreshProgramDoes)
{
    const std::string fresh = tablesAfterFreshRun(QStringLiteral(".fresh"), 7).join(u'\n').toStdString();
    for (const int firstRunGames : {0, 1}) {
        SCOPED_TRACE(firstRunGames);
        const QString suffix = QStringLiteral(".%1").arg(firstRunGames);
        const QString again = copySeason(suffix + QStringLiteral("again"));
        auto same = folder.makeProgram();
        openSeason(*same, copySeason(suffix + QStringLiteral("first")));
        tablesAfterRun(*same, 7, firstRunGames);
        openSeason(*same, again);
        EXPECT_EQ(tablesAfterRun(*same, 7).join(u'\n').toStdString(), fresh);
    }
}

// Nothing of a game but what it posts carries into the next game: the season played a game a
// run, each run by a program started afresh, is the season one run plays. (An error in the last
// half-inning of one game made the runs scored with two out in the next game's first half-inning
// unearned.)
TEST_F(SeasonTablesSeason, ASeasonPlayedAGameAProgramIsTheSeasonOfOneRun)
{
    // Fielders who make many errors, so that games end on a half-inning with an error.
    LeagueRules rules = program->rules;
    rules.UseErrorRatings = -1;
    ASSERT_TRUE(saveActiveSeasonRules(*program, rules).ok());
    for (const char* table : {"ZOLTBatters", "ZOLTPitchers"})
        for (int slot = 1; slot <= 4; ++slot)
            db().execute(QStringLiteral("UPDATE %1 SET Pos%2ErrorRating = 'Z'").arg(QLatin1String(table)).arg(slot));
    const QString path = copySeason(QStringLiteral(".gameAProgram"));
    for (int game = 0; game < Teams / 2 * Rounds; ++game) {
        auto fresh = folder.makeProgram();
        openSeason(*fresh, path);
        tablesAfterRun(*fresh, 7, 1);
    }
    const auto played = Database::open(path);
    EXPECT_EQ(tableDigests(*played).join(u'\n').toStdString(),
        tablesAfterFreshRun(QStringLiteral(".oneRun"), 7).join(u'\n').toStdString());
}

// Between two runs a person edits the season through the windows: a pitcher's ratings, a club's
// lineup and computer manager, the league's rules. The second run plays the season as edited, as
// a program started afresh on it plays it.
TEST_F(SeasonTablesSeason, ARunAfterAnEditPlaysTheEditedSeason)
{
    auto same = folder.makeProgram();
    openSeason(*same, copySeason(QStringLiteral(".played")));
    Database& season = *same->season.SeasonDb;
    tablesAfterRun(*same, 7, 40);
    const QStringList unedited = tablesAfterFreshRun(QStringLiteral(".unedited"), 7, &season);

    givePitcherRecipe(season, teams[6].starters.at(0), ChartRecipe::Ace);
    std::vector<LineupRecord> lineups = readTeamLineups(season, teams[1].teamId);
    for (LineupRecord& lineup : lineups)
        if (lineup.lineupID == teams[1].lineupIds.at(0)) {
            std::swap(lineup.playerID[0], lineup.playerID[3]);
            std::swap(lineup.Position[0], lineup.Position[3]);
        }
    ASSERT_TRUE(SaveTeamLineups(season, teams[1].teamId, lineups));
    ManagerTendencies eager;
    eager.CompMgrBunting = eager.CompMgrBaseStealing = eager.CompMgrPinchHitting = 1;
    ASSERT_TRUE(SaveComputerManager(season, teams[2].teamId, eager));
    LeagueRules rules = same->rules;
    rules.HitAndRun = rules.HitAndRun == 0 ? -1 : 0;
    rules.UseYellowXInjuryChart = rules.UseYellowXInjuryChart == 0 ? -1 : 0;
    ASSERT_TRUE(saveActiveSeasonRules(*same, rules).ok());

    const QStringList fresh = tablesAfterFreshRun(QStringLiteral(".edited"), 7, &season);
    const QStringList secondRun = tablesAfterRun(*same, 7);
    EXPECT_EQ(secondRun.join(u'\n').toStdString(), fresh.join(u'\n').toStdString());
    EXPECT_NE(fresh, unedited) << "the edits change the games";
}

// Game by game, or in batches whose rows are held and written at each commit (seven games: a
// batch ends within a day, and a club plays more than once in one), the season is the same.
class SeasonTablesGolden : public SeasonTablesSeason, public ::testing::WithParamInterface<int> { };

INSTANTIATE_TEST_SUITE_P(PostingBatch, SeasonTablesGolden, ::testing::Values(1, 7));

TEST_P(SeasonTablesGolden, ASeededRunLeavesEverySeasonTableAsRecorded)
{
    CheckedRunOptions options;
    options.runSeed = 46;
    options.postingBatch = GetParam();
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    ASSERT_EQ(run.games, Teams / 2 * Rounds) << run.endMessage.toStdString();
    EXPECT_EQ(run.posted, run.games);
    EXPECT_EQ(run.violations.mid(0, 5).join('\n').toStdString(), "");
    EXPECT_EQ(run.bookFaults.join('\n').toStdString(), "");

    const QStringList tables = tableDigests(db());
    QFile golden(goldenPath());
    if (qEnvironmentVariableIsSet("TARQUEL_UPDATE_GOLDENS") && GetParam() == 1) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Text));
        golden.write((tables.join(u'\n') + u'\n').toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text)) << "no record at " << goldenPath().toStdString();
    const QStringList recorded = QString::fromUtf8(golden.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& table : recorded)
        EXPECT_TRUE(tables.contains(table)) << "recorded " << table.toStdString() << ", now "
                                            << tables.filter(table.section(u' ', 0, 0) + u' ').join(", ").toStdString();
    EXPECT_EQ(tables.size(), recorded.size());
}

} // namespace
} // namespace season_runner_tests
