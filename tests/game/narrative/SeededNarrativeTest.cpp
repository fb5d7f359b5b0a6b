// Whole seeded games played by the computer managers with the narrative switched on: every event
// told is a key of the table, and every closed play reads as whole sentences, line by line.
#include "game/data/GameRosters.h"
#include "game/narrative/NarrativeTable.h"
#include "game/record/BoxScoreProof.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SeededGameFixture.h"

#include <set>

namespace {

// Reads the text of every closed play and each key as it is told.
class NarrativeProofView : public GameView {
public:
    // The view keeps a reference to the game and not a copy, so it reads the state as it stands at
    // each call, and the game has to outlive the view.
    explicit NarrativeProofView(const GameState& game)
        : game_(game)
    {
    }
    QStringList faults;
    // A set, so a key told many times in a game is held once; the test later joins the sets of its
    // games.
    std::set<QString> keysTold;
    int plays = 0;

    // The text passed in is ignored. The key is read from the game's state, so this check holds
    // only while PlayByPlayEvent still carries the key being told at the moment of the call.
    void narrative(const QString&) override
    {
        const QString& key = game_.pbp.PlayByPlayEvent;
        keysTold.insert(key);
        if (!findNarrativeEvent(key))
            faults << QStringLiteral("unknown key \"%1\"").arg(key);
    }
    // Each call is counted as one closed play, and the text is judged right here, before the next
    // play can replace it.
    void panelsChanged() override
    {
        ++plays;
        checkText();
    }
    // The text of the play that ended the game, which closes no further play.
    void checkText()
    {
        const QString& text = game_.pbp.PlayByPlayText;
        const QString where
            = QStringLiteral("inning %1 %2 (%3): ").arg(game_.Inning).arg(game_.HalfInning, game_.play.ResultCode);
        if (text.isEmpty()) {
            faults << where + QStringLiteral("no text");
            return;
        }
        // The text is split at its line breaks with empty parts kept, so two breaks in a row, or
        // one at the very end, give an empty line and are reported as a fault.
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            const QString sentence = line.trimmed();
            // A line made up of asterisks alone is a divider and needs no full stop. Without the
            // test for emptiness an empty line would count as one too, since it has 0 asterisks
            // and size 0.
            const bool separator = !sentence.isEmpty() && sentence.count(QLatin1Char('*')) == sentence.size();
            if (sentence.isEmpty())
                faults << where + QStringLiteral("an empty line in: ") + text;
            else if (!separator && !sentence.endsWith(QLatin1Char('.')) && !sentence.endsWith(QLatin1Char('!')))
                faults << where + QStringLiteral("an unfinished sentence: ") + line;
        }
    }

private:
    const GameState& game_;
};

class SeededNarrative : public SeededGameFixture {
protected:
    NarrativeProofView& play(std::uint64_t seed)
    {
        NarrativeProofView& checked
            = SeededGameFixture::play(seed, SeededPlay{.choices = RunnerChoices::Given, .stream = 7, .narrate = true},
                std::make_unique<NarrativeProofView>(game()));
        // The last play is followed by no further panelsChanged, so its text is checked by hand.
        // This adds to the faults but not to the count of plays.
        checked.checkText();
        return checked;
    }
};

} // namespace

TEST_F(SeededNarrative, EveryClosedPlayOfAFewHundredGamesReadsAsSentences)
{
    const struct {
        const char* name;
        void (*rules)(Program&);
    } ruleSets[] = {
        {"plain", [](Program&) {}},
        {"error ratings with the special rule, the DH",
            [](Program& p) {
                p.rules.UseErrorRatings = p.rules.SpecialErrorRule = -1;
                p.pregame.UseDH = -1;
            }},
    };
    std::set<QString> keysTold;
    int plays = 0;
    for (const auto& set : ruleSets) {
        // The rules and the DH are put back before each set, so a set added later does not inherit
        // the flags of the one before it. In these flags -1 is on and 0 is off.
        program->rules = LeagueRules{};
        pregame().UseDH = 0;
        set.rules(*program);
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            SCOPED_TRACE(QStringLiteral("%1, seed %2").arg(set.name).arg(seed).toStdString());
            const NarrativeProofView& view = play(seed);
            ASSERT_TRUE(game().GameIsOver != 0);
            // At most five faults are shown per game; a game without faults joins to the empty
            // string.
            EXPECT_EQ(view.faults.mid(0, 5).join('\n').toStdString(), "");
            keysTold.insert(view.keysTold.begin(), view.keysTold.end());
            plays += view.plays;
        }
    }
    // Two rule sets of 100 seeds make 200 games, so this asks for more than 50 plays a game on
    // average. It keeps the test from passing on a view that was hardly called.
    EXPECT_GT(plays, 10000);
    // The keys of all 200 games are taken together, so a key told under only one of the rule sets
    // is enough.
    for (const char* family : {"PitcherThrow", "PitcherResult", "Single", "ExtraBaseHit2", "HomeRun2", "GroundOut2",
             "FlyOut2", "DoublePlay2", "Error2", "OutIsError", "MDPlay", "MDSafe", "MDOut", "HomeRunRBI", "RunsScored",
             "EndOfInningMiddle", "EndOfInning"})
        EXPECT_EQ(keysTold.count(QLatin1String(family)), 1u) << family << " was told in some game";
}
