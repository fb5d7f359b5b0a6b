// A game laid out by hand for box-score tests (the play-resolution fixture: two sides of nine, the
// pitcher batting ninth) with its score sheet built, the visitors at bat in the 1st, a view that
// records the error label, and short texts of lines and marks to compare with.
#pragma once

#include "game/lineup/InGameChange.h"
#include "game/play/PlayFixture.h"
#include "game/play/ResultFrame.h"
#include "game/record/BoxScore.h"
#include "state/game/ScoreSheet.h"

#include <initializer_list>
#include <utility>

namespace boxtest {

using playtest::PlayFixture;

class LabelView : public GameView {
public:
    QStringList labels; // each position shown, "hidden" when the label went away
    void errorFielder(const QString& position) override { labels << (position.isEmpty() ? "hidden" : position); }
};

// The counters that are not 0, in order: "AB1 H1 RBI2".
template <typename Record>
QString counters(const Record& record, std::initializer_list<std::pair<const char*, std::int16_t Record::*>> fields)
{
    QStringList texts;
    for (const auto& [name, field] : fields)
        if (record.*field != 0)
            texts << QStringLiteral("%1%2").arg(QLatin1String(name)).arg(record.*field);
    return texts.join(' ');
}

inline QString batterSummary(const GameBatterEntry& line)
{
    using L = GameBatterEntry;
    return counters<L>(line,
        {{"AB", &L::AB}, {"BB", &L::BB}, {"R", &L::R}, {"H", &L::H}, {"2B", &L::Doubles}, {"3B", &L::Triples},
            {"HR", &L::HR}, {"RBI", &L::RBI}, {"SO", &L::SO}, {"HBP", &L::HBP}, {"SH", &L::SH}, {"SF", &L::SF},
            {"GIDP", &L::GIDP}, {"SB", &L::SB}, {"CS", &L::CS}});
}

inline QString splitSummary(const GameBatterEntry& line, bool vsLeft)
{
    using L = GameBatterEntry;
    if (vsLeft)
        return counters<L>(line,
            {{"AB", &L::vsLeftAB}, {"H", &L::vsLeftH}, {"2B", &L::vsLeft2B}, {"3B", &L::vsLeft3B}, {"HR", &L::vsLeftHR},
                {"RBI", &L::vsLeftRBI}, {"BB", &L::vsLeftBB}, {"SO", &L::vsLeftSO}, {"HBP", &L::vsLeftHBP},
                {"SH", &L::vsLeftSH}, {"SF", &L::vsLeftSF}, {"GIDP", &L::vsLeftGIDP}});
    return counters<L>(line,
        {{"AB", &L::vsRightAB}, {"H", &L::vsRightH}, {"2B", &L::vsRight2B}, {"3B", &L::vsRight3B},
            {"HR", &L::vsRightHR}, {"RBI", &L::vsRightRBI}, {"BB", &L::vsRightBB}, {"SO", &L::vsRightSO},
            {"HBP", &L::vsRightHBP}, {"SH", &L::vsRightSH}, {"SF", &L::vsRightSF}, {"GIDP", &L::vsRightGIDP}});
}

inline QString pitcherSummary(const UsedPitcherSlot& pitcher)
{
    using P = UsedPitcherSlot;
    QString text = counters<P>(pitcher,
        {{"H", &P::OppHits}, {"R", &P::OppRuns}, {"IP", &P::IPOuts}, {"HR", &P::OppHR}, {"ER", &P::ER},
            {"BB", &P::OppBB}, {"SO", &P::OppSO}, {"BF", &P::BF}, {"HBP", &P::OppHBP}, {"AO", &P::PitcherAutoOuts}});
    if (pitcher.RunnersOnBase != 0)
        text += QStringLiteral(" ROB%1").arg(pitcher.RunnersOnBase);
    return text.trimmed();
}

// Every fielding line with a credit, in line order: "SS A1, 1B PO1".
inline QString fieldingSummary(const GameSide& side)
{
    using F = GameFielderEntry;
    QStringList lines;
    for (const GameFielderEntry& line : side.GameFielders) {
        const QString credits = counters<F>(line,
            {{"PO", &F::PutOuts}, {"A", &F::Assists}, {"E", &F::Errors}, {"DP", &F::DoublePlays}, {"PB", &F::PassBalls},
                {"SB", &F::OpponentSB}, {"CS", &F::OpponentCS}, {"GDP", &F::GreatDefensivePlays}});
        if (!credits.isEmpty())
            lines << line.Position.trimmed() + QLatin1Char(' ') + credits;
    }
    return lines.join(QStringLiteral(", "));
}

// Each pitcher's marks in order: "W", "L", "S" or "-", joined by commas ("-,W").
inline QString recordMarks(const GameSide& side)
{
    QStringList marks;
    for (const UsedPitcherSlot& pitcher : side.UsedPitchers) {
        QString mark;
        if (pitcher.WinFlag)
            mark += QLatin1Char('W');
        if (pitcher.LossFlag)
            mark += QLatin1Char('L');
        if (pitcher.SaveFlag)
            mark += QLatin1Char('S');
        marks << (mark.isEmpty() ? QStringLiteral("-") : mark);
    }
    return marks.join(QLatin1Char(','));
}

// The home side's reliever, 260, comes in for its pitcher in the ninth slot, of the pitcher type
// given (none leaves the starter's).
inline void bringInHomeReliever(GameEngine& engine, LineupDetails& home, const QString& pitcherType = {})
{
    home.PlayerID[9] = home.PitcherID = 260;
    home.PlayerName[9] = home.PitcherName = QStringLiteral("HOM Reliever");
    if (!pitcherType.isEmpty())
        home.PitcherType = pitcherType;
    RecordLineupChange(engine, Side::Home, 9);
}

class BoxFixture : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        GameSeams seams = FakeGameSeams::make(fakes);
        auto labels = std::make_unique<LabelView>();
        view = labels.get();
        seams.view = std::move(labels);
        engine = std::make_unique<GameEngine>(program, std::move(seams));
        registerPlayResolution(*engine);
        BuildScoreSheetGrids(game().scoreSheet, game(), false, false);
        game().HalfInning = Side::Visitor;
        game().Inning = 1;
        for (Side side : BothSides)
            lineup(side).BatterUp = 1;
    }

    // The visitors' batter in `slot` settles the play `code` and the box score records it.
    void record(const char* code, int slot = 1)
    {
        lineup(Side::Visitor).BatterUp = std::uint8_t(slot);
        play().ResultCode = QLatin1String(code);
        RecordPlay(*engine);
    }
    // The runs the base running scored on the next play: the slots that came home, in order,
    // the first `earned` of them earned, with the line score's runs.
    void scores(std::initializer_list<int> scorers, int earned, int battedIn)
    {
        int k = 0;
        for (int slot : scorers)
            lineup(Side::Visitor).ScoredOnPlay[++k] = std::uint8_t(slot);
        play().RunsOnPlay = std::int16_t(k);
        play().EarnedRunsOnPlay = std::int16_t(earned);
        play().EarnedRunsMask = std::uint8_t((1u << earned) - 1u); // the first ones
        play().RBIOnPlay = std::int16_t(battedIn);
        game().Visitor.Runs = std::int16_t(game().Visitor.Runs + k);
    }
    GameBatterEntry& line(Side side, int slot)
    {
        return game().side(side).GameBatters[*FindGameBatter(game().side(side), slot)];
    }
    UsedPitcherSlot& homePitcher(int number = 1) { return game().Home.UsedPitchers[std::size_t(number - 1)]; }
    GridModel& visitorBatters() { return game().scoreSheet.VisitorBatters; }

    LabelView* view = nullptr;
};

} // namespace boxtest
