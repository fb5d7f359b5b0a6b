// A game posted on its own keeps the season rows it read and wrote for the next posting, and the
// game screen reads them ahead when a game starts. The next game posts as it would with nothing
// kept, whatever changed the season in between.
#include "EngineGameSeason.h"

#include "data/SeasonDatabaseUpgrade.h"
#include "data/TeamStreaks.h"
#include "data/schema/RowJournal.h"
#include "game/posting/HeldRows.h"
#include "game/posting/PostingDriver.h"
#include "support/DatabaseDump.h"

#include <map>
#include <set>

namespace posting_tests {
namespace {

class KeptRows : public EngineGameSeason {
protected:
    // The team's streak fields as the posting left them and as worked out afresh from the schedule.
    std::pair<QString, QString> streaksAndRecount(qint32 teamIdx)
    {
        const auto fields = [&] {
            const Recordset row = db().openRecordset(
                "SELECT Game1WL || Game2WL || Game3WL || Game4WL || Game5WL || Game6WL || Game7WL || Game8WL || "
                "Game9WL || Game10WL, WinLossStreak, StreakNumberGames FROM ZOLTTeams WHERE TeamIdx = ?",
                {teamIdx});
            return row.field(0).toText() + u'/' + row.field(1).toText() + u'/' + row.field(2).toText();
        };
        const QString posted = fields();
        UpdateTeamStreaks(db(), teamIdx);
        return {posted, fields()};
    }

    // Each row's value of `field` in the club's rows of `table`, by rowid.
    std::map<qint64, qint64> values(const QString& table, const QString& field, const QString& teamId)
    {
        std::map<qint64, qint64> byRow;
        Recordset rows = db().openRecordset(
            QStringLiteral("SELECT rowid, %1 FROM %2 WHERE teamID = ?").arg(field, table), {teamId});
        for (; !rows.eof(); rows.moveNext())
            byRow[rows.field(0).toInt64()] = rows.field(1).orIfNull(0).toInt64();
        return byRow;
    }
};

enum class Kept { FromTheLastPosting, ReadAheadOnly, Nothing };

// Played out of schedule order, so that a game's result goes before results already posted.
TEST_F(KeptRows, GamesPostedOneAfterAnotherLeaveTheSeasonPostingsWithNothingKeptLeave)
{
    SeasonBuilder schedule(db());
    std::vector<qint32> games;
    for (const char* day : {"05/10/1985", "05/11/1985", "05/12/1985", "05/13/1985", "05/14/1985"})
        games.push_back(schedule.addScheduledGame(day, visitors.teamIdx, home.teamIdx));
    const QString original = db().path();
    const auto postAll = [&](Kept kept) {
        const QString copy = original + QString::number(int(kept));
        Database::open(original)->execute("VACUUM INTO ?", {copy});
        program->season.SeasonDb = Database::open(copy);
        program->season.KeptRows.reset();
        program->gameOver = GameOver{};
        std::uint64_t seed = 7;
        for (qint32 gameId : {games[2], games[0], games[4], games[1], games[3]}) {
            SCOPED_TRACE(gameId);
            play(gameId, ++seed);
            if (kept != Kept::FromTheLastPosting)
                program->season.KeptRows.reset();
            if (kept == Kept::ReadAheadOnly) {
                ReadAheadPostingRows(*program);
                ASSERT_TRUE(program->season.KeptRows);
                EXPECT_EQ(program->season.KeptRows->rows.batters.size(), 2u);
            }
            ASSERT_TRUE(PostGameStats(*program).posted());
            for (qint32 teamIdx : {visitors.teamIdx, home.teamIdx}) {
                const auto [posted, recount] = streaksAndRecount(teamIdx);
                EXPECT_EQ(posted.toStdString(), recount.toStdString());
            }
        }
    };
    // The rows still in the journal are written before the season is read, as when the window that
    // posted closes.
    postAll(Kept::Nothing);
    WriteKeptPostingRows(*program);
    const QString withNothingKept = dumpDatabase(db());
    for (Kept kept : {Kept::FromTheLastPosting, Kept::ReadAheadOnly}) {
        postAll(kept);
        WriteKeptPostingRows(*program);
        EXPECT_EQ(dumpDatabase(db()), withNothingKept) << int(kept);
    }
}

// Between two postings, or while a game whose rows were read ahead is played, the season is changed
// by this program's connection or by another one (another program, or a window with its own), each
// after the rows the last posting left in the journal reached their tables (the close of the window
// that posted, the other's opening of the season): the next posting adds its game to the changed
// rows, and the streaks count a game marked played in between.
TEST_F(KeptRows, WhatChangedTheSeasonSinceTheLastPostingIsPostedOnto)
{
    SeasonBuilder schedule(db());
    play(schedule.addScheduledGame("05/10/1985", visitors.teamIdx, home.teamIdx), 1);
    ASSERT_TRUE(PostGameStats(*program).posted());
    const auto other = Database::open(db().path());
    std::uint64_t seed = 1;
    for (Database* editor : {&db(), other.get(), &db(), other.get()}) {
        const bool readAhead = seed > 2;
        SCOPED_TRACE(editor == other.get() ? "another connection" : "the program's connection");
        SCOPED_TRACE(readAhead ? "rows read ahead" : "rows kept by the last posting");
        if (readAhead) {
            program->season.KeptRows.reset();
            ReadAheadPostingRows(*program);
            ASSERT_TRUE(program->season.KeptRows);
            ASSERT_EQ(program->season.KeptRows->rows.fielding.size(), 2u);
        }
        if (editor == other.get())
            WriteJournalledRows(*other);
        else
            WriteKeptPostingRows(*program);
        SeasonBuilder editing(*editor);
        const QString day = QStringLiteral("05/%1/1985").arg(11 + 2 * seed);
        const qint32 next = editing.addScheduledGame(day, visitors.teamIdx, home.teamIdx);
        // A later game, won by the visitors 9-0, marked played.
        editing.addScheduledGame(
            day, visitors.teamIdx, home.teamIdx, {{"Played", true}, {"VisitorScore", 9}, {"HomeScore", 0}});
        editor->execute("UPDATE ZOLTBatters SET G = G + 100 WHERE teamID = ?", {visitors.teamId});
        editor->execute("UPDATE ZOLTPitchers SET Games = Games + 100 WHERE teamID = ?", {home.teamId});
        editor->execute("UPDATE FieldingStats SET GamesAtPos = GamesAtPos + 100 WHERE TeamID = ?", {visitors.teamId});
        const std::map<qint64, qint64> edited[] = {values("ZOLTBatters", "G", visitors.teamId),
            values("ZOLTPitchers", "Games", home.teamId), values("FieldingStats", "GamesAtPos", visitors.teamId)};

        play(next, ++seed);
        ASSERT_TRUE(PostGameStats(*program).posted());
        WriteKeptPostingRows(*program);

        const std::map<qint64, qint64> posted[] = {values("ZOLTBatters", "G", visitors.teamId),
            values("ZOLTPitchers", "Games", home.teamId), values("FieldingStats", "GamesAtPos", visitors.teamId)};
        for (size_t table = 0; table < std::size(edited); ++table) {
            int counted = 0;
            for (const auto& [rowId, before] : edited[table]) {
                ASSERT_TRUE(posted[table].count(rowId));
                const qint64 after = posted[table].at(rowId);
                EXPECT_TRUE(after == before || after == before + 1) << table << ": row " << rowId;
                counted += after == before + 1 ? 1 : 0;
            }
            EXPECT_GT(counted, 0) << table << ": the game counted on the edited rows";
        }
        for (qint32 teamIdx : {visitors.teamIdx, home.teamIdx}) {
            const auto [afterPosting, recount] = streaksAndRecount(teamIdx);
            EXPECT_EQ(afterPosting.toStdString(), recount.toStdString());
        }
    }
}

// After some of the games, what a run does between a game's commit and the next: it is killed
// there (nothing more runs, and the season is opened again), or the window that posted closes, or
// another copy of the program opens the season and reads it. Whichever it was, the season read
// there and at the end is the one the window's close leaves, each game's rows written with it.
TEST_F(KeptRows, ARunKilledBetweenAGamesCommitAndTheWritingOfItsRowsLosesNothing)
{
    enum class After { Killed, WindowClosed, OpenedElsewhere };
    SeasonBuilder schedule(db());
    std::vector<qint32> games;
    for (const char* day : {"05/10/1985", "05/11/1985", "05/12/1985", "05/13/1985"})
        games.push_back(schedule.addScheduledGame(day, visitors.teamIdx, home.teamIdx));
    const QString original = db().path();
    const auto journalled = [&] {
        return number("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'PostedRowsJournal'") == 0
            ? 0
            : number("SELECT count(*) FROM PostedRowsJournal");
    };
    int runs = 0;
    const auto run = [&](const std::set<size_t>& points, After after) {
        const QString copy = original + QStringLiteral(".run%1").arg(++runs);
        Database::open(original)->execute("VACUUM INTO ?", {copy});
        program->season.SeasonDb = Database::open(copy);
        program->season.KeptRows.reset();
        program->gameOver = GameOver{};
        std::vector<QString> seen; // the season as read at each point, then at the end
        std::uint64_t seed = 11;
        for (size_t i = 0; i < games.size(); ++i) {
            play(games[i], ++seed);
            EXPECT_TRUE(PostGameStats(*program).posted());
            if (!points.count(i))
                continue;
            EXPECT_EQ(journalled(), 0) << "the game's rows are written with it";
            switch (after) {
            case After::Killed:
                program->season.SeasonDb.reset();
                program->season.KeptRows.reset();
                program->season.SeasonDb = Database::open(copy);
                UpgradeSeasonDatabase(db());
                seen.push_back(dumpDatabase(db()));
                break;
            case After::WindowClosed:
                WriteKeptPostingRows(*program);
                seen.push_back(dumpDatabase(db()));
                break;
            case After::OpenedElsewhere: {
                auto other = Database::open(copy);
                UpgradeSeasonDatabase(*other);
                seen.push_back(dumpDatabase(*other));
                break;
            }
            }
            EXPECT_EQ(journalled(), 0);
        }
        WriteKeptPostingRows(*program);
        seen.push_back(dumpDatabase(db()));
        return seen;
    };
    for (const std::set<size_t>& points : std::vector<std::set<size_t>>{{0, 1, 2}, {1}, {0, 2}}) {
        const std::vector<QString> closed = run(points, After::WindowClosed);
        EXPECT_EQ(run(points, After::Killed), closed) << *points.begin() << " of " << points.size();
        EXPECT_EQ(run(points, After::OpenedElsewhere), closed) << *points.begin() << " of " << points.size();
    }
}

} // namespace
} // namespace posting_tests
