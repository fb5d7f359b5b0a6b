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
#include "data/roster/TeamVsTeam.h"
#include "platform/db/TableDef.h"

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

    // The season's tables after a seeded run in batches of `postingBatch`, played by a program
    // started afresh on a copy of the season as it now stands.
    QStringList tablesAfterRun(const QString& copy, int postingBatch)
    {
        const QString path = db().path() + copy;
        db().execute(QStringLiteral("VACUUM INTO ?"), {path});
        auto fresh = folder.makeProgram();
        fresh->season.SeasonDb = Database::open(path);
        fresh->season.ActiveSeasonName = QStringLiteral("Replay");
        LoadPitcherRestRows(*fresh->season.SeasonDb, fresh->rules);
        CheckedRunOptions options;
        options.runSeed = 46;
        options.postingBatch = postingBatch;
        const CheckedRunResult run = PlayCheckedSeason(*fresh, options);
        EXPECT_EQ(run.posted, Teams / 2 * Rounds) << run.endMessage.toStdString();
        EXPECT_EQ(run.bookFaults.join('\n').toStdString(), "");
        return tableDigests(*fresh->season.SeasonDb);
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

    const QStringList gameByGame = tablesAfterRun(QStringLiteral(".one"), 1);
    const QStringList inBatches = tablesAfterRun(QStringLiteral(".batched"), 7);
    EXPECT_EQ(inBatches.join(u'\n').toStdString(), gameByGame.join(u'\n').toStdString());
    const auto batched = Database::open(db().path() + QStringLiteral(".batched"));
    EXPECT_GT(batched->scalar("SELECT G FROM ZOLTBatters WHERE playerID = ?", {movedBatter}).toInteger(), 30);
    EXPECT_GT(batched->scalar("SELECT Games FROM ZOLTPitchers WHERE playerID = ?", {movedPitcher}).toInteger(), 0);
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
