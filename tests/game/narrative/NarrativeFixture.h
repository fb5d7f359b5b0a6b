// A game laid out by hand for the narrative's tests: the visitors bat against the home team, every
// player has a surname of his own, and the narrative is told one event at a time.
#pragma once

#include "game/play/PlayFixture.h"

#include "game/narrative/Narrative.h"

namespace narrativetest {

// Records what the narrative tells the view, and with a game the key of each event told.
class NarrativeView : public GameView {
public:
    const GameState* game = nullptr;
    QStringList told;
    QStringList keys;
    void narrative(const QString& textAppended) override
    {
        told << textAppended;
        if (game)
            keys << game->pbp.PlayByPlayEvent;
    }
};

// Batting slots 1..9 by position (the pitcher bats ninth): CF SS 1B RF LF 3B 2B C P.
inline constexpr const char* VisitorSurnames[9]
    = {"Adams", "Baker", "Clark", "Davis", "Evans", "Foster", "Grant", "Hayes", "Irwin"};
inline constexpr const char* HomeSurnames[9]
    = {"Jones", "King", "Lewis", "Moore", "Nash", "Owens", "Price", "Quinn", "Reed"};

// The batting side's runners, by slot (0 for an empty base).
inline void onBase(Program& program, int first, int second, int third)
{
    LineupDetails& batting = program.game.batting().LineupDetails;
    batting.RunnerOnFirst = std::uint8_t(first);
    batting.RunnerOnSecond = std::uint8_t(second);
    batting.RunnerOnThird = std::uint8_t(third);
}

class NarrativeFixture : public playtest::PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        GameSeams seams = FakeGameSeams::make(fakes);
        auto recording = std::make_unique<NarrativeView>();
        view = recording.get();
        view->game = &program.game;
        seams.view = std::move(recording);
        engine = std::make_unique<GameEngine>(program, std::move(seams));
        registerPlayResolution(*engine);
        nameSide(Side::Visitor, VisitorSurnames);
        nameSide(Side::Home, HomeSurnames);
        game().HalfInning = Side::Visitor;
        game().Inning = 1;
        lineup(Side::Visitor).BatterUp = 1;
        lineup(Side::Home).BatterUp = 1;
        play().SheetCode = ChartSheet::Pitcher;
        program.gameData.ParkStadium = QStringLiteral("Fenway Park");
        program.gameData.EraName = QStringLiteral("Deadball");
    }

    // The text after `key` is told on top of "Before." with the wording throw `percentile`.
    QString tell(const char* key, int percentile = 1)
    {
        play().Dice.PlayPercent1 = std::uint8_t(percentile);
        game().pbp.PlayByPlayText = QStringLiteral("Before.");
        Narrate(*engine, key);
        return game().pbp.PlayByPlayText;
    }
    // What `key` adds to the text: its join and its sentence.
    QString added(const char* key, int percentile = 1)
    {
        const QString text = tell(key, percentile);
        return text.startsWith(QLatin1String("Before.")) ? text.mid(7) : QStringLiteral("<new>") + text;
    }
    void bases(int first, int second, int third) { onBase(program, first, second, third); }

    // One event told in a state of the play: what it adds to the text ("<new>" first when it
    // starts the text afresh).
    struct Case {
        const char* name;
        const char* key;
        int percentile;
        void (*arrange)(Program&);
        QString text;
    };
    // Tells each case on a fresh play in the top of the first: nobody on or out, no runs, the
    // pitcher's chart in force.
    template <std::size_t N> void check(const Case (&cases)[N])
    {
        for (const Case& c : cases) {
            play() = Play{};
            play().SheetCode = ChartSheet::Pitcher;
            bases(0, 0, 0);
            game().Visitor.Runs = game().Home.Runs = 0;
            game().HalfInning = Side::Visitor;
            game().Inning = 1;
            game().Outs = 0;
            game().pbp.RunnerName.clear();
            c.arrange(program);
            EXPECT_EQ(added(c.key, c.percentile).toStdString(), c.text.toStdString()) << c.name;
        }
    }

    NarrativeView* view = nullptr;

private:
    void nameSide(Side side, const char* const (&surnames)[9])
    {
        LineupDetails& details = lineup(side);
        for (int slot = 1; slot <= 9; ++slot)
            details.PlayerName[slot] = QStringLiteral("Joe ") + QLatin1String(surnames[slot - 1]);
        details.PitcherName = details.PlayerName[9];
    }
};

} // namespace narrativetest
