// A posting that is refused by its check, or fails part-way, leaves the season exactly as it was,
// says why, and ends a play-to run.
#include "PostingFixture.h"

#include "platform/db/WriteAheadLog.h"
#include "support/DatabaseDump.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace posting_tests {
namespace {

struct FailureCase {
    const char* name;
    std::function<void(PostingFixture&, Database&, GameState&)> sabotage;
    const char* id;
    const char* text; // empty: the database's own message follows
    const char* title;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostingFailureTest : public PostingFixture, public ::testing::WithParamInterface<FailureCase> {
protected:
    void sabotage() { GetParam().sabotage(*this, db(), game()); }
};

TEST_P(PostingFailureTest, LeavesTheSeasonAsItWasAndSaysWhy)
{
    const FailureCase& c = GetParam();
    auto g = newGame(gameId);
    playTypicalGame(g);
    sabotage();
    program->pregame.PlayToActive = true;
    const QString before = dumpDatabase(db());

    const PostingOutcome outcome = PostGameStats(*program);

    EXPECT_FALSE(outcome.posted());
    EXPECT_EQ(outcome.reason.id, c.id);
    if (*c.text)
        EXPECT_EQ(outcome.reason.text, c.text);
    EXPECT_EQ(outcome.reason.title, c.title);
    EXPECT_EQ(outcome.reason.tone, PromptTone::Refusal);
    EXPECT_EQ(dumpDatabase(db()), before);
    EXPECT_FALSE(program->pregame.PlayToActive) << "a play-to run ends";
    EXPECT_TRUE(program->gameOver.Visitor.PostedBatterLines.empty());
    EXPECT_EQ(game().Visitor.Team.W, 0) << "the game's records are left as they were";
}

INSTANTIATE_TEST_SUITE_P(Cases, PostingFailureTest,
    ::testing::Values(FailureCase{"NoScheduleRow",
                          [](PostingFixture&, Database& db, GameState&) { db.execute("DELETE FROM Schedule"); },
                          "ScheduleDataError", "Schedule data error - contact Tarquel", "Save Game Stats"},
        FailureCase{"HomeTeamRowMissing", [](PostingFixture&, Database&, GameState& game) { game.Home.TeamIdx = 999; },
            "TeamDataError", "Team data error - contact Tarquel", "Save Game Stats"},
        // The home pitchers' log cannot take a row: the visitors and the home team's rows and
        // batters are written by then, and are undone.
        FailureCase{"FailurePartWay",
            [](PostingFixture&, Database& db, GameState&) {
                db.execute("CREATE TRIGGER LogFull BEFORE INSERT ON ZOLTPitcherResultsLog WHEN NEW.TeamID = 'HOM' "
                           "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
            },
            "PostingFailed", "", "Save Game Stats"},
        // The season's folder renamed while the program has it open, in the log's mode it is played
        // in: the game is not posted into a file the program no longer reads.
        FailureCase{"SeasonFolderRenamed",
            [](PostingFixture&, Database& db, GameState&) {
                ASSERT_TRUE(useWriteAheadLog(db).inMode);
                db.scalar("SELECT count(*) FROM Schedule"); // read in the mode, as the season is played
                const QString folder = QFileInfo(db.path()).path();
                ASSERT_TRUE(QDir().rename(folder, folder + " (old)"));
            },
            "PostingFailed", "", "Save Game Stats"},
        // A counter that would outgrow its field stops the posting instead of storing nonsense.
        FailureCase{"CounterOverflow",
            [](PostingFixture& f, Database& db, GameState&) {
                db.execute("UPDATE ZOLTBatters SET AB = 32766 WHERE playerID = ?", {f.visitors.batters.at("CF")});
            },
            "PostingFailed", "", "Save Game Stats"},
        // The same for a team total, though the team row is written with the held rows.
        FailureCase{"TeamCounterOverflow",
            [](PostingFixture&, Database& db, GameState& game) {
                db.execute("UPDATE ZOLTTeams SET GS = 32767 WHERE TeamIdx = ?", {game.Home.TeamIdx});
            },
            "PostingFailed", "", "Save Game Stats"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace posting_tests
