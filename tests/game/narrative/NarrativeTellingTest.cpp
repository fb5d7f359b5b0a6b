// How the narrative tells an event: players' names as their labels give them, the join of each
// sentence, the wording bands of the percentile throw, and when nothing is told at all.
#include "NarrativeFixture.h"

#include "game/narrative/NarrativeContext.h"
#include "game/narrative/NarrativeTable.h"

using namespace narrativetest;

// A name is cut after its first word, so what remains can hold more than one: "Andy Van Slyke"
// becomes "Van Slyke" and "B. J. Surhoff" keeps its second initial. Blanks at the end don't count
// as a further word, a single word stays whole, and an empty label gives an empty name.
TEST(NarrativeNames, APlayerIsToldByHisLabelsWholeName)
{
    const struct {
        const char* player;
        const char* name;
    } players[] = {{"Dale Murphy", "Murphy"}, {"Rafael Ramirez Jr.", "Ramirez Jr."}, {"Andy Van Slyke", "Van Slyke"},
        {"B. J. Surhoff", "J. Surhoff"}, {"Dale Murphy ", "Murphy"}, {"Ichiro", "Ichiro"}, {"", ""}};
    for (const auto& p : players)
        EXPECT_EQ(narrativeName(QLatin1String(p.player)), QLatin1String(p.name)) << p.player;
}

// Guards the table against a key lost, added or entered twice. A new event has to raise the count
// here.
TEST(NarrativeTable, HoldsTheSeventyThreeKeysAndOursOnceEach)
{
    QStringList keys;
    for (const NarrativeEvent& event : narrativeEvents())
        keys << QLatin1String(event.key);
    // The size is checked before removeDuplicates, which shortens the list itself; after it, a
    // repeated key would show up as a wrong size too.
    EXPECT_EQ(keys.size(), 75)
        << "the 73 of the play-by-play, the injury replacement's last resort and the hurt man who plays on";
    // removeDuplicates returns how many entries it took out, so 0 proves that the keys differ from
    // each other.
    EXPECT_EQ(keys.removeDuplicates(), 0);
    // The key is matched letter by letter in the spelling the table uses, and steals are told
    // under it.
    EXPECT_TRUE(findNarrativeEvent(u"SBrror"));
    EXPECT_FALSE(findNarrativeEvent(u"SBError")) << "the animation's name is not a narrative key";
    EXPECT_FALSE(findNarrativeEvent(u"Done"));
}

namespace {

class NarrativeTelling : public NarrativeFixture { };

} // namespace

// Compares the whole text, not just the added part, so that the join is visible: a fresh start, a
// new line, a separator line or the same line.
TEST_F(NarrativeTelling, EachSentenceJoinsTheTextAsItsEventSays)
{
    // These three fields serve all the rows at once: K is for the strikeout, and P with a
    // sacrifice bunt makes Reed the man who catches the pop-up.
    play().ResultCode = QStringLiteral("K");
    play().PlayFielderPos = QStringLiteral("P");
    play().BuntTypeAtThrow = QStringLiteral("S");
    const QString stars62(62, QLatin1Char('*'));
    const struct {
        const char* key;
        QString text;
    } cases[] = {
        {"PitcherThrow", "Here's the pitch from Reed. "}, // the text starts afresh
        {"PitcherResult", "Before.\r\nHe strikes out Adams! "},
        {"PitcherTired", "Before.\r\n" + stars62 + "\r\nReed is fatigued and his performance might be impacted. "},
        {"OutIsError", "Before.What should have been a sure out turns into an error. "},
        {"BuntFlyOut2", "Before. Reed makes the catch for the out. "},
    };
    for (const auto& c : cases) {
        // The view collects what it is told, so the last row's sentence has to be cleared first.
        view->told.clear();
        EXPECT_EQ(tell(c.key), c.text) << c.key;
        // The view must be given only what is new. "Before." is 7 characters long, so for an
        // appended sentence those are cut off; when the text starts afresh nothing is cut.
        EXPECT_EQ(view->told.join('|'), c.text.mid(c.text.startsWith(QLatin1String("Before.")) ? 7 : 0)) << c.key;
    }
    // Set after the loop because its rows expect 62 stars; from here on the separator has 54.
    program.settings.PlayByPlayAndZOLTResults = -1;
    EXPECT_EQ(added("PitcherTired"),
        "\r\n" + QString(54, QLatin1Char('*')) + "\r\nReed is fatigued and his performance might be impacted. ")
        << "a shorter separator beside the charts";
}

// Silence is checked twice over: the text stays "Before." and the view is told nothing at all, not
// even an empty string.
TEST_F(NarrativeTelling, NothingIsToldWhereNobodyReadsIt)
{
    const struct {
        const char* name;
        const char* key;
        void (*arrange)(Program&);
    } cases[] = {
        {"the event Done", "Done", [](Program&) {}},
        {"a missed bunt on the pitcher's chart", "BuntMiss", [](Program&) {}},
        {"quick play", "PitcherThrow", [](Program& p) { p.game.Modes.QuickPlayActive = true; }},
        {"quick play stopped at its inning", "PitcherThrow",
            [](Program& p) {
                p.game.Modes.QuickPlayStopReached = true;
                // The switch for unattended games is on, and still nothing is told: reaching the
                // stop counts for more than the switch.
                p.game.pbp.NarrateUnattended = true;
            }},
        {"the narrative off in chart mode", "PitcherThrow",
            [](Program& p) {
                p.settings.PlayByPlayResults = 0;
                // Both settings are needed for silence. The loop doesn't reset them, so this row
                // has to stay last.
                p.settings.ChartMode = -1;
            }},
    };
    for (const auto& c : cases) {
        // Undoes the modes of the row before; otherwise quick play would silence the later rows
        // for the wrong reason.
        program.game.Modes = GameModes{};
        program.game.pbp.NarrateUnattended = false;
        c.arrange(program);
        view->told.clear();
        EXPECT_EQ(tell(c.key), "Before.") << c.name;
        EXPECT_TRUE(view->told.isEmpty()) << c.name;
    }

    program.game.Modes = GameModes{};
    // Ends the silence left by the last row. PlayByPlayResults stays 0, so the events told below
    // also show that it has no effect outside chart mode.
    program.settings.ChartMode = 0;
    view->told.clear();
    EXPECT_EQ(tell("NoSuchEvent"), "Before.");
    // Unlike the silent cases, an unknown key does reach the view, once and with an empty string.
    EXPECT_EQ(view->told, QStringList{QString()}) << "an unknown event shows the text unchanged";

    program.game.Modes.QuickPlayActive = true;
    // During quick play itself the switch does let the event be told, in contrast to the stopped
    // case in the table.
    program.game.pbp.NarrateUnattended = true;
    EXPECT_EQ(tell("PitcherThrow"), "Here's the pitch from Reed. ") << "the switch for unattended games";
    program.game.pbp.NarrateUnattended = false;
    program.game.Modes.QuickPlayActive = false;
    // The same key was silent in the table on the fixture's own sheet. Only the sheet has changed,
    // so it must be what decides.
    play().SheetCode = ChartSheet::Batter;
    EXPECT_EQ(
        added("BuntMiss"), "\r\nThe VIS are trying a suicide squeeze. Adams squares up to bunt but misses the pitch. ")
        << "a missed bunt is told on the bunt's own sheet";
}

// Each pair of throws sits on both sides of a boundary, so a band shifted by one makes a row fail.
TEST_F(NarrativeTelling, ThePercentileThrowPicksTheWordingAtTheEdgesOfItsBands)
{
    // The split belongs to the event: quarters at 25, 50 and 75 for PitcherThrow, thirds at 33 and
    // 67 for HomeRun2, halves that change at 50 for ErrorIsOut. Error has two splits, changing at
    // 50 for an infielder but at 51 and 67 for an outfielder.
    const struct {
        const char* key;
        const char* position;
        int percentile;
        const char* text;
    } cases[] = {
        {"PitcherThrow", "", 25, "Here's the pitch from Reed. "},
        {"PitcherThrow", "", 26, "Here comes the delivery from Reed. "},
        {"PitcherThrow", "", 50, "Here comes the delivery from Reed. "},
        {"PitcherThrow", "", 51, "Here comes the pitch from Reed. "},
        {"PitcherThrow", "", 75, "Here comes the pitch from Reed. "},
        {"PitcherThrow", "", 76, "Reed delivers the pitch. "},
        {"HomeRun2", "", 33, "\r\nThat ball is history, homerun for Adams! "},
        {"HomeRun2", "", 34, "\r\nIt's a homerun for Adams! "},
        {"HomeRun2", "", 67, "\r\nIt's a homerun for Adams! "},
        {"HomeRun2", "", 68, "\r\nIt's gone for a homerun! "},
        {"ErrorIsOut", "", 49, "What looked like it was going to be an error turns into an out. "},
        {"ErrorIsOut", "", 50,
            "That's a nice recovery on the play that originally looked like it was going to be an error. "},
        {"Error", "SS", 49, "\r\nA hard bouncer from Adams to King at SS. "},
        {"Error", "SS", 50, "\r\nAdams grounds to SS. "},
        {"Error", "LF", 50, "\r\n It's a fly to LF. "},
        {"Error", "LF", 51, "\r\n There's a drive to LF. "},
        {"Error", "LF", 66, "\r\n There's a drive to LF. "},
        {"Error", "LF", 67, "\r\n Fly Ball to LF. "},
        {"Error3B", "CF", 33, "\r\n It's a fly to CF. "},
        {"Error3B", "CF", 34, "\r\n There's a drive to CF. "},
        {"Error3B", "CF", 66, "\r\n There's a drive to CF. "},
        {"Error3B", "CF", 67, "\r\n Fly Ball to CF. "},
        {"ExtraBaseHit", "RF", 25, "\r\nAdams blasts it to RF and it's going to go for extra bases. "},
        {"ExtraBaseHit", "RF", 26, "\r\nSwung on and hit deep to RF. "},
        {"ExtraBaseHit", "RF", 75, "\r\nSwung on and hit deep to RF. "},
        {"ExtraBaseHit", "RF", 76, "\r\nThere's a drive by Adams to RF that's going to go for extra bases. "},
    };
    for (const auto& c : cases) {
        play().PlayFielderPos = QLatin1String(c.position);
        const QString text = added(c.key, c.percentile);
        // Only the wording matters here, so the 5 characters of "<new>" are dropped when an event
        // starts the text afresh. Line breaks are kept and still compared.
        EXPECT_EQ(text.startsWith(QLatin1String("<new>")) ? text.mid(5) : text, QLatin1String(c.text))
            << c.key << " at " << c.percentile;
    }
}
