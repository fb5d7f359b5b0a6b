/*
 * Writes a GameState out as plain lines, so that two copies can be compared as one string and a
 * mismatch shows the line it sits in. The state of the half inning comes first, then for each side
 * its totals, pitcher, batters, fielders and used pitchers, and last the five grids of the score
 * sheet. Entries keep the order in which the game holds them; nothing is sorted, so the same
 * entries in another order give a different text. The game is only read.
 */
#include "support/GameRecordText.h"

#include "state/game/GameState.h"
#include "state/game/StoredFlag.h"

#include <QStringList>

QString gameRecordText(const GameState& game)
{
    QStringList lines;
    lines << QStringLiteral("inning %1%2 outs %3 runs %4 sheet %5")
                 .arg(game.Inning)
                 .arg(sideLetter(game.HalfInning))
                 .arg(game.Outs)
                 .arg(game.HalfInningRuns)
                 .arg(sheetCode(game.play.SheetCode));
    for (Side side : BothSides) {
        const GameSide& s = game.side(side);
        // One number for each entry of RunsByInning, so copies that hold a different number of
        // innings differ here even when the extra innings are scoreless.
        QStringList innings;
        for (std::int16_t runs : s.RunsByInning)
            innings << QString::number(runs);
        const LineupDetails& d = s.LineupDetails;
        lines << QStringLiteral("R %1 H %2 E %3 LOB %4 | %5 | up %6 bases %7 %8 %9")
                     .arg(s.Runs)
                     .arg(s.Hits)
                     .arg(s.Errors)
                     .arg(s.LOB)
                     .arg(innings.join(' '))
                     .arg(d.BatterUp)
                     .arg(d.RunnerOnFirst)
                     .arg(d.RunnerOnSecond)
                     .arg(d.RunnerOnThird);
        lines << QStringLiteral("pitcher %1 tired %2 %3 ratings %4 %5")
                     .arg(d.PitcherID)
                     .arg(storedFlag(d.PitcherTired))
                     .arg(storedFlag(d.PitcherIntermediateTired))
                     .arg(d.PitcherTiredRating)
                     .arg(d.PitcherSecondWindRating);
        // A batter's line is built from two templates, each with its own numbering from %1, and
        // joined into one line of text.
        for (const GameBatterEntry& b : s.GameBatters)
            lines << QStringLiteral("bat %1 AB %2 R %3 H %4 2B %5 3B %6 HR %7 RBI %8 BB %9")
                         .arg(b.PlayerID)
                         .arg(b.AB)
                         .arg(b.R)
                         .arg(b.H)
                         .arg(b.Doubles)
                         .arg(b.Triples)
                         .arg(b.HR)
                         .arg(b.RBI)
                         .arg(b.BB)
                    + QStringLiteral(" SO %1 SH %2 SF %3 GIDP %4 SB %5 CS %6 HBP %7")
                          .arg(b.SO)
                          .arg(b.SH)
                          .arg(b.SF)
                          .arg(b.GIDP)
                          .arg(b.SB)
                          .arg(b.CS)
                          .arg(b.HBP);
        for (const GameFielderEntry& f : s.GameFielders)
            lines << QStringLiteral("field %1 %2 PO %3 A %4 E %5 DP %6")
                         .arg(f.PlayerID)
                         .arg(f.Position)
                         .arg(f.PutOuts)
                         .arg(f.Assists)
                         .arg(f.Errors)
                         .arg(f.DoublePlays);
        // The work of a pitcher is written in outs, not innings: 7 stands for two and a third
        // innings.
        for (const UsedPitcherSlot& p : s.UsedPitchers)
            lines << QStringLiteral("pitch %1 outs %2 H %3 R %4 ER %5 BB %6 SO %7 BF %8 W %9")
                         .arg(p.PitcherID)
                         .arg(p.IPOuts)
                         .arg(p.OppHits)
                         .arg(p.OppRuns)
                         .arg(p.ER)
                         .arg(p.OppBB)
                         .arg(p.OppSO)
                         .arg(p.BF)
                         .arg(storedFlag(p.WinFlag));
    }
    const ScoreSheet& sheet = game.scoreSheet;
    // The grids follow one another without headings, in this fixed order. Each row gives one line
    // from row 0 and column 0 on, blank cells included: a blank row of three columns gives "||". A
    // grid without rows adds nothing.
    for (const GridModel* grid :
        {&sheet.Teams, &sheet.VisitorBatters, &sheet.HomeBatters, &sheet.VisitorPitchers, &sheet.HomePitchers})
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << grid->text(r, c);
            lines << cells.join('|');
        }
    return lines.join('\n');
}
