// A two-sheet stand-in for the real charts, so that the driver loop, the seams and the models run
// a game end to end: the pitcher's chart sends 30..39 to the batter's chart, "K" is an out, "1B"
// a hit and "HR" a run. A side managed by the computer throws automatically.
#pragma once

#include "game/engine/GameEngine.h"
#include "state/game/GameState.h"

#include <QStringList>

#include <cstdint>
#include <functional>

struct StubLog {
    QStringList settled; // "P23 1B", "B35 HR", ...
    std::vector<std::uintptr_t> settleStack; // where each settle's frame stood
    int innings = 2; // the game ends after this many innings
    int autoRequestsPerSheet = 1;
    // Called in the middle of every settle, as a pause or an animation would be.
    std::function<void(GameEngine&)> duringSettle;
};

class StubSheet : public Sheet {
public:
    StubSheet(StubLog& log, QString label, std::function<QString(int chartNumber)> cellFor)
        : log_(log)
        , label_(std::move(label))
        , cellFor_(std::move(cellFor))
    {
    }

    void putInForce(GameEngine& engine) override
    {
        engine.keepPreviousChart();
        ActiveChart& chart = engine.game().activeChart;
        chart.startSheet(2, 31);
        chart.grid().setText(1, 0, label_);
        for (int number = 10; number <= 39; ++number)
            chart.grid().setText(1, number - 9, cellFor_(number));
        chart.setHeader(engine.game().play.SheetCode, QString(), false, false);
        const GameState& game = engine.game();
        if (game.Roles.side(game.battingSide()).Game || game.Modes.QuickPlayActive)
            for (int k = 0; k < log_.autoRequestsPerSheet; ++k)
                engine.requestAutoThrow();
    }

    void settle(GameEngine& engine) override
    {
        volatile char frame = 0;
        log_.settleStack.push_back(reinterpret_cast<std::uintptr_t>(&frame));
        GameState& game = engine.game();
        const QString code = game.activeChart.cellText(1, game.play.ChartRoll);
        log_.settled
            << QStringLiteral("%1%2 %3").arg(sheetCode(game.play.SheetCode)).arg(game.play.ChartRoll).arg(code);
        if (log_.duringSettle)
            log_.duringSettle(engine);
        if (code == QLatin1String("B")) {
            engine.putSheet(ChartSheet::Batter);
            return;
        }
        settlePlay(engine, code);
    }

private:
    void settlePlay(GameEngine& engine, const QString& code)
    {
        GameState& game = engine.game();
        GameSide& batting = game.batting();
        if (code == QLatin1String("K")) {
            ++game.Outs;
        } else if (code == QLatin1String("1B")) {
            ++batting.Hits;
        } else if (code == QLatin1String("HR")) {
            ++batting.Hits;
            ++batting.Runs;
            batting.setRunsInInning(game.Inning, std::int16_t(batting.runsInInning(game.Inning) + 1));
        }
        LineupDetails& lineup = batting.LineupDetails;
        lineup.BatterUp = std::uint8_t(lineup.BatterUp % 9 + 1);
        if (game.Outs == 3) {
            game.Outs = 0;
            if (game.HalfInning == Side::Home) {
                game.HalfInning = Side::Visitor;
                ++game.Inning;
            } else {
                game.HalfInning = Side::Home;
            }
            if (game.Inning > log_.innings) {
                engine.endGame();
                return;
            }
        }
        engine.putSheet(ChartSheet::Pitcher);
    }

    StubLog& log_;
    QString label_;
    std::function<QString(int)> cellFor_;
};

inline void registerStubSheets(GameEngine& engine, StubLog& log)
{
    engine.registerSheet(ChartSheet::Pitcher, std::make_unique<StubSheet>(log, QStringLiteral("Pitcher"), [](int n) {
        return n < 20 ? QStringLiteral("K") : n < 30 ? QStringLiteral("1B") : QStringLiteral("B");
    }));
    engine.registerSheet(ChartSheet::Batter, std::make_unique<StubSheet>(log, QStringLiteral("Batter"), [](int n) {
        return n < 15 ? QStringLiteral("K") : QStringLiteral("HR");
    }));
}
