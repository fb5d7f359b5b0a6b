// One club's entry in the journal a killed batched run left, damaged as an edit of the season file
// could damage it: the opening writes the other clubs' entries and says what it could not write;
// no batched run or game-over posting builds on the club's rows or replaces its entry until the
// person discards it, told what that costs, and then only those games' player rows are lost.
#include "game/posting/EngineGameSeason.h"

#include "data/SeasonActivation.h"
#include "data/UnwrittenJournal.h"
#include "data/roster/TeamList.h"
#include "game/gameover/GameOverRunner.h"
#include "game/posting/PostingDriver.h"
#include "game/pregame/ScheduleList.h"
#include "game/record/BoxScoreProof.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "support/DatabaseDump.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <functional>

namespace damaged_journal_tests {
namespace {

QByteArray utf16(const char* text)
{
    const QString value = QString::fromLatin1(text);
    QByteArray bytes(reinterpret_cast<const char*>(value.utf16()), value.size() * 2);
    return bytes;
}

QByteArray journalText(const char* text)
{
    const quint32 size = quint32(qstrlen(text));
    return QByteArray(reinterpret_cast<const char*>(&size), 4) + utf16(text);
}

// Where the first row's id of the entry's first group lies: after the group count, the table's
// name, the column count and names and the row count.
qsizetype firstRowIdAt(const QByteArray& entry)
{
    qsizetype at = 4;
    const auto number = [&] {
        quint32 value = 0;
        std::memcpy(&value, entry.constData() + at, 4);
        at += 4;
        return value;
    };
    const auto text = [&] { at += qsizetype(number()) * 2; };
    text();
    for (quint32 columns = number(); columns > 0; --columns)
        text();
    number();
    return at;
}

struct Books {
    qint64 teamAB = 0;
    qint64 playersAB = 0;
    qint64 teamW = 0;
    qint64 pitchersW = 0;
};

class DamagedJournal : public posting_tests::EngineGameSeason {
protected:
    void SetUp() override
    {
        EngineGameSeason::SetUp();
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        SeasonBuilder schedule(db());
        for (const char* day : {"05/10/1985", "05/11/1985", "05/12/1985", "05/13/1985", "05/14/1985"})
            games.push_back(schedule.addScheduledGame(day, visitors.teamIdx, home.teamIdx));
        readLists();
        // A batched run killed in its second batch: the first two games are in, their player and
        // fielding rows only in the journal.
        SeasonRunOptions run = options();
        auto killed = std::make_unique<SeasonRunner>(*program, run);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(killed->playNext());
        (void)killed.release();
        path = db().path();
        program.reset();
        snapshot = folder.path() + "/killed run.mdb";
        Database::open(path)->execute("VACUUM INTO ?", {snapshot});
    }

    SeasonRunOptions options()
    {
        SeasonRunOptions run;
        run.runSeed = 3;
        run.postingBatch = 2;
        run.rereadLists = false;
        run.endWhenNotPosted = false;
        run.finish.SaveStats = true;
        run.today = QDate(2024, 6, 1);
        run.proveGame = FinishedGameFaults;
        return run;
    }

    void readLists()
    {
        program->roster.TeamList = readAllTeams(db(), 0);
        DiskGameFiles files;
        GetSchedData(pregame(), db(), false, SeasonFolder{program->app.DataPath, QStringLiteral("Replay")}, files,
            QDate(2024, 6, 1));
    }

    // The season as the killed run left it, with `damage` done to the home club's entry.
    void restore(const std::function<void(Database&)>& damage)
    {
        program.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        Database::open(snapshot)->execute("VACUUM INTO ?", {path});
        damage(*Database::open(path));
        program = folder.makeProgram();
        folder.fakes.messages->shown.clear();
    }

    Books books(const QString& teamId)
    {
        const auto sum = [&](const char* sql) { return number(QString::fromLatin1(sql), {teamId}); };
        return {sum("SELECT AB FROM ZOLTTeams WHERE teamID = ?"),
            sum("SELECT (SELECT IFNULL(SUM(AB), 0) FROM ZOLTBatters WHERE teamID = ?1) + "
                "(SELECT IFNULL(SUM(AB), 0) FROM ZOLTPitchers WHERE teamID = ?1)"),
            sum("SELECT W FROM ZOLTTeams WHERE teamID = ?"),
            sum("SELECT IFNULL(SUM(W), 0) FROM ZOLTPitchers WHERE teamID = ?")};
    }

    // The at-bats the club's players had in the games already posted.
    qint64 loggedAB(const QString& teamId)
    {
        return number("SELECT (SELECT IFNULL(SUM(AB), 0) FROM ZOLTBatterResultsLog WHERE TeamID = ?1) + "
                      "(SELECT IFNULL(SUM(AB), 0) FROM ZOLTPitcherResultsLog WHERE TeamID = ?1)",
            {teamId});
    }

    QByteArray entry(const QString& club)
    {
        return db().scalar("SELECT Rows FROM PostedRowsJournal WHERE Club = ?", {club}).toBytes();
    }

    std::vector<qint32> games;
    QString path;
    QString snapshot;
};

} // namespace

TEST_F(DamagedJournal, IsToldOnceAndHoldsOffEveryPostingUntilDiscardedAtTheCostOfItsClubsRows)
{
    const auto edited = [](const QByteArray& from, const QByteArray& to) {
        return [from, to](Database& season) {
            QByteArray bytes = season.scalar("SELECT Rows FROM PostedRowsJournal WHERE Club = 'HOM'").toBytes();
            const qsizetype at = bytes.indexOf(from);
            ASSERT_GE(at, 0);
            bytes.replace(at, from.size(), to);
            season.execute("UPDATE PostedRowsJournal SET Rows = ? WHERE Club = 'HOM'", {bytes});
        };
    };
    const struct {
        const char* damage;
        std::function<void(Database&)> edit;
        const char* club; // as the message names it
        const char* why;
    } cases[] = {
        {"the table's name", edited(utf16("ZOLTBatters"), utf16("ZOLTBattxrs")), "HOM", "ZOLTBattxrs"},
        {"a column named rowid", edited(journalText("Games"), journalText("rowid")), "HOM", "\"rowid\""},
        {"a row of the other club",
            [](Database& season) {
                QByteArray bytes = season.scalar("SELECT Rows FROM PostedRowsJournal WHERE Club = 'HOM'").toBytes();
                const qint64 visitorsRow
                    = season.scalar("SELECT MIN(rowid) FROM ZOLTBatters WHERE teamID = 'VIS'").toInt64();
                std::memcpy(bytes.data() + firstRowIdAt(bytes), &visitorsRow, sizeof visitorsRow);
                season.execute("UPDATE PostedRowsJournal SET Rows = ? WHERE Club = 'HOM'", {bytes});
            },
            "HOM", "is not a row of HOM"},
        {"the entry cut short",
            [](Database& season) {
                season.execute("UPDATE PostedRowsJournal SET Rows = substr(Rows, 1, length(Rows) / 2) "
                               "WHERE Club = 'HOM'");
            },
            "HOM", "cut short"},
        {"the entry under another club",
            [](Database& season) { season.execute("UPDATE PostedRowsJournal SET Club = 'XXX' WHERE Club = 'HOM'"); },
            "XXX", "is not a row of XXX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        restore(c.edit);
        RecordingMessageBoxes& boxes = *folder.fakes.messages;

        // The opening: the visitors' entry written, the home club's told and kept as it was.
        ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
        ASSERT_EQ(boxes.shown.size(), 1u);
        const QString told = boxes.last().text;
        EXPECT_EQ(boxes.last().title, UnwrittenJournalTitle);
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("%1: its entry is damaged").arg(c.club))) << told.toStdString();
        EXPECT_TRUE(told.contains(c.why)) << told.toStdString();
        EXPECT_TRUE(told.contains("Discard the damaged entries?")) << told.toStdString();
        EXPECT_EQ(boxes.last().buttons, MsgButtons::YesNo);
        EXPECT_EQ(JournalledClubs(db()), QStringList{c.club});
        const QByteArray damaged = entry(c.club);
        const Books visitorsBooks = books("VIS");
        EXPECT_GT(visitorsBooks.teamAB, 0);
        EXPECT_EQ(visitorsBooks.playersAB, visitorsBooks.teamAB);
        EXPECT_EQ(visitorsBooks.pitchersW, visitorsBooks.teamW);
        EXPECT_GT(books("HOM").teamAB, 0);
        EXPECT_EQ(books("HOM").playersAB, 0) << "the home players' rows are as before the run";
        const QString opened = dumpDatabase(db());

        // A batched run plays nothing and says why.
        LoadPitcherRestRows(db(), program->rules);
        readLists();
        {
            SeasonRunner run(*program, options());
            run.run();
            EXPECT_EQ(run.endReason(), RunEnd::JournalNotWritten);
            EXPECT_EQ(run.gamesPlayed(), 0);
            ASSERT_TRUE(run.endMessage());
            EXPECT_EQ(run.endMessage()->text, told.left(told.indexOf("\n\nDiscard")));
        }
        EXPECT_EQ(dumpDatabase(db()), opened);

        // The game-over posting of a game played all the same: refused while the person keeps the
        // entry, posted once it is discarded.
        game().Roles = ManagerRoles::all(true);
        LoadErrorRatingChart(*program->CommonDb, program->gameData);
        LoadFieldingChart(*program->CommonDb, program->gameData);
        LoadMgrDecChart(*program->CommonDb, program->gameData);
        play(games[2], 7);
        MemoryGameFiles files;
        RecordingPrompter person;
        person.answers = {PromptAnswer::No};
        GameOverOptions choices;
        choices.SaveStats = true;
        {
            GameOverRunner runner(*program, files);
            runner.setPrompter(&person);
            const GameOverOutcome refused = runner.finish(choices);
            EXPECT_FALSE(refused.posted());
            EXPECT_FALSE(refused.completed);
            EXPECT_EQ(refused.reason.id, JournalNotWritten);
            EXPECT_TRUE(refused.reason.text.contains(QStringLiteral("%1: its entry is damaged").arg(c.club)));
        }
        ASSERT_EQ(person.asked.size(), 1u);
        EXPECT_TRUE(person.asked[0].text.contains("Discarding them loses the player and fielding statistics"));
        EXPECT_EQ(dumpDatabase(db()), opened);
        EXPECT_EQ(entry(c.club), damaged);

        person.answers = {PromptAnswer::Yes};
        {
            GameOverRunner runner(*program, files);
            runner.setPrompter(&person);
            const GameOverOutcome posted = runner.finish(choices);
            EXPECT_TRUE(posted.posted()) << posted.reason.text.toStdString();
        }
        WriteKeptPostingRows(*program);
        EXPECT_TRUE(JournalledClubs(db()).isEmpty());
        // What the discarding cost: the home players' rows of the two games in the journal.
        const qint64 lost = loggedAB("HOM") - (books("HOM").playersAB);
        EXPECT_GT(lost, 0);
        EXPECT_EQ(books("HOM").teamAB - books("HOM").playersAB, lost);
        EXPECT_EQ(number("SELECT COUNT(*) FROM Schedule WHERE Played <> 0"), 3);
        const Books after = books("VIS");
        EXPECT_EQ(after.playersAB, after.teamAB);
    }
}

} // namespace damaged_journal_tests
