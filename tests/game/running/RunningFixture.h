// Base-running tests on the play-resolution fixture: bases written and read as short texts, the
// manager-decision chart filled by each test, the visitors batting in the 1st with batter 9 up.
#pragma once

#include "game/play/PlayFixture.h"
#include "game/running/Bases.h"

#include <QStringList>

namespace runningtest {

using playtest::Green;
using playtest::quietDice;
using playtest::Red;
using playtest::White;
using playtest::Yellow;

class RunningFixture : public playtest::PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        game().HalfInning = Side::Visitor;
        game().Inning = 1;
        for (Side side : BothSides)
            lineup(side).BatterUp = 9;
    }

    // A settled result on the rolled chart number 20 with quiet play dice, the rest of the play's
    // state as it is.
    void settled(const char* code, const char* kind = "")
    {
        play().ResultCode = QLatin1String(code);
        play().ErrorCode = QLatin1String(kind);
        play().ChartRoll = 20;
        play().Dice = quietDice();
    }

    // Bases as "first second third": a slot, "-" for an empty base, "e" after a runner who
    // reached on an error: "4 - 2e".
    void setBases(Side side, const QString& text)
    {
        const QStringList bases = text.split(' ');
        Bases moves(*engine, side);
        for (int base = 1; base <= 3; ++base) {
            moves.out(base);
            const QString& at = bases.value(base - 1);
            if (at == QLatin1String("-"))
                continue;
            const std::uint8_t batter = lineup(side).BatterUp;
            lineup(side).BatterUp = std::uint8_t(at.left(1).toInt());
            moves.batterTo(base, at.endsWith('e'));
            lineup(side).BatterUp = batter;
            // The pitcher answers for each runner he let on.
            ++game().side(opposite(side)).UsedPitchers.back().RunnersOnBase;
        }
    }
    QString bases(Side side) const
    {
        const Bases moves(*engine, side);
        QStringList texts;
        for (int base = 1; base <= 3; ++base)
            texts << (moves.on(base) ? QString::number(moves.runner(base)) + (moves.mark(base) ? "e" : "")
                                     : QStringLiteral("-"));
        return texts.join(' ');
    }
    // The play's runs as "runs/earned/RBI" and the scorers' slots in order: "2/1/2 31".
    QString runs() const
    {
        const Play& p = program.game.play;
        QString scorers;
        const LineupDetails& details = program.game.batting().LineupDetails;
        for (int k = 1; k <= p.RunsOnPlay && k <= 4; ++k)
            scorers += QString::number(details.ScoredOnPlay[k]);
        return QStringLiteral("%1/%2/%3 %4").arg(p.RunsOnPlay).arg(p.EarnedRunsOnPlay).arg(p.RBIOnPlay).arg(scorers);
    }

    // Every cell of the manager-decision chart's row for run rating `rating` is `text` on `colour`.
    void mgrDecRow(int rating, const char* text, std::uint32_t colour)
    {
        MgrDecChartRecord& row = program.gameData.MgrDecChart[rating + 1];
        row.RunRating = QString::number(rating);
        row.Roll.fill(QLatin1String(text));
        row.RollColor.fill(std::int32_t(colour));
        row.SuccessChance = 0.66;
    }
};

} // namespace runningtest
