// The score sheet's pitching lines against the game's own lines after every settled play of seeded
// games with daring runners: an out made between pitches (a pickoff) or by a pitcher relieved as
// his play was recorded stays on his line.
#include "support/HeadlessGame.h"
#include "support/PlayChecker.h"

#include "reports/kit/ReportFormat.h"
#include "state/game/GameState.h"

#include <gtest/gtest.h>

namespace record_tests {
namespace {

class PitchingLinesChecker : public PlayChecker {
public:
    QStringList afterPlay(const GameState& game) override { return faults(game); }
    QStringList gameEnded(const GameState& game) override { return faults(game); }

private:
    static QStringList faults(const GameState& game)
    {
        QStringList found;
        for (Side side : BothSides) {
            const GameSide& team = game.side(side);
            const GridModel& sheet = game.scoreSheet.pitchers(side);
            for (std::size_t k = 0; k < team.UsedPitchers.size(); ++k) {
                const int row = int(k) + 1;
                const QString want = inningsText(team.UsedPitchers[k].IPOuts);
                const QString shown = row < sheet.rowCount() ? sheet.text(row, 1) : QString();
                // A pitcher who has not yet faced a batter shows nothing.
                if (shown != want && !(shown.isEmpty() && want == QLatin1String("0")))
                    found << QStringLiteral("inning %1 outs %2: %3 pitches %4 on the score sheet, %5 in the box")
                                 .arg(game.Inning)
                                 .arg(game.Outs)
                                 .arg(team.UsedPitchers[k].PitcherName.trimmed(), shown, want);
            }
        }
        return found;
    }
};

TEST(ScoreSheetPitchingLines, ShowEveryOutOfEveryPitcher)
{
    PitchingLinesChecker checker;
    headless::HeadlessLeague league(4);
    league.setRunnerChoices(RunnerChoices::Given);
    league.addChecker(checker);
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        const headless::GameReport report = league.playNext(seed);
        EXPECT_EQ(report.violations.mid(0, 3).join('\n').toStdString(), "") << "seed " << seed;
    }
}

} // namespace
} // namespace record_tests
