// The pitcher each base names for its runner: who loses a runner caught by the defence alone, and
// how the names follow the counts after a play.
#include "game/record/RunnerPitchers.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Bases written lead runner first, "third second first": "-" an empty base, else the pitcher the
// base names (0 for none); the runners' slots are 1, 2, 3 from first base.
LineupDetails basesOf(const char* text)
{
    // The text must hold three marks parted by single spaces, because `marks[k]` is read for k =
    // 0, 1 and 2 without a check on the list's length.
    const QStringList marks = QString::fromLatin1(text).split(QLatin1Char(' '));
    LineupDetails bases;
    std::uint8_t LineupDetails::*runners[]
        = {&LineupDetails::RunnerOnThird, &LineupDetails::RunnerOnSecond, &LineupDetails::RunnerOnFirst};
    std::uint8_t LineupDetails::*pitchers[] = {&LineupDetails::RunnerOnThirdPitcher,
        &LineupDetails::RunnerOnSecondPitcher, &LineupDetails::RunnerOnFirstPitcher};
    for (int k = 0; k < 3; ++k)
        if (marks[k] != QLatin1String("-")) {
            // The slot falls as k rises: the mark for third (k = 0) sets runner 3 and the mark for
            // first (k = 2) sets runner 1. A runner is set even for the mark "0", so that a base
            // whose runner names no pitcher still counts as occupied.
            bases.*runners[k] = std::uint8_t(3 - k);
            bases.*pitchers[k] = std::uint8_t(marks[k].toInt());
        }
    return bases;
}

QString marksOf(const LineupDetails& bases)
{
    const auto mark = [](std::uint8_t runner, std::uint8_t pitcher) {
        // The runner, not the pitcher, decides on the dash: an occupied base that names nobody
        // reads "0" and stays distinct from an empty one.
        return runner == 0 ? QStringLiteral("-") : QString::number(pitcher);
    };
    return QStringList{mark(bases.RunnerOnThird, bases.RunnerOnThirdPitcher),
        mark(bases.RunnerOnSecond, bases.RunnerOnSecondPitcher), mark(bases.RunnerOnFirst, bases.RunnerOnFirstPitcher)}
        .join(QLatin1Char(' '));
}

// One entry for each pitcher in order of appearance, so {1, 1} is two pitchers with a runner each.
// The names on the bases count from 1: name 1 is the entry at index 0.
std::vector<UsedPitcherSlot> answeringFor(std::initializer_list<int> runnersOn)
{
    std::vector<UsedPitcherSlot> pitchers;
    for (int on : runnersOn) {
        pitchers.emplace_back();
        pitchers.back().RunnersOnBase = std::uint8_t(on);
    }
    return pitchers;
}

QString countsOf(const std::vector<UsedPitcherSlot>& pitchers)
{
    QStringList counts;
    for (const UsedPitcherSlot& pitcher : pitchers)
        counts << QString::number(pitcher.RunnersOnBase);
    return counts.join(QLatin1Char(' '));
}

} // namespace

// The bases given are those left after the catch, while the counts still include the caught
// runner. The pitcher with one runner more than the bases name for him loses one: with {1, 1, 1}
// and "1 - 3" the names cover the first and third pitchers, so the second drops to 0.
TEST(CaughtRunnerPutOut, ThePitcherHisBaseNamedAnswersForOneFewer)
{
    const struct {
        const char* name;
        std::initializer_list<int> runnersOn; // before the runner was caught
        const char* basesLeft;
        // Runners ahead of the caught one, which decides when the names and counts don't agree.
        // With {1, 1}, "- 2 2" and 1 ahead, the first pitcher's count covers the runner ahead, so
        // the second loses his and "1 0" is left.
        int ahead;
        const char* after;
    } cases[] = {
        {"the reliever's runner caught ahead of the batter who took the starter's runner's place", {1, 1}, "- - 1", 0,
            "1 0"},
        {"the inherited lead runner caught", {1, 1}, "- - 2", 0, "0 1"},
        {"the middle pitcher's runner between two others", {1, 1, 1}, "1 - 3", 1, "1 0 1"},
        {"nobody named: the runners in the order they stand", {1, 1}, "- - 0", 0, "0 1"},
        {"one base named, one not: in the order they stand", {1, 1, 1}, "0 - 3", 1, "1 0 1"},
        {"a base names a pitcher beyond the lines: in the order they stand", {1, 1}, "- - 5", 0, "0 1"},
        {"a pitcher named for more runners than he answers for: in the order they stand", {1, 1}, "- 2 2", 1, "1 0"},
        {"the counts leave two pitchers short: in the order they stand", {1, 1, 1}, "- - 3", 0, "0 1 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UsedPitcherSlot> pitchers = answeringFor(c.runnersOn);
        CaughtRunnerPutOut(pitchers, basesOf(c.basesLeft), c.ahead);
        EXPECT_EQ(countsOf(pitchers), c.after);
    }
}

// The counts rule and the names give way. A name stays while its pitcher has runners left to
// answer for, taken from the lead runner back: in "- 2 2" with {1, 1} the runner on second uses up
// pitcher 2, so the one on first goes to pitcher 1. A runner left over when the counts run out is
// named 0.
TEST(MatchRunnerPitchers, EachPitcherIsNamedForAsManyRunnersAsHeAnswersFor)
{
    const struct {
        const char* name;
        std::initializer_list<int> runnersOn;
        const char* before;
        const char* after;
    } cases[] = {
        {"names that fit the counts stay", {1, 2}, "2 1 2", "2 1 2"},
        {"the batter safe as the starter's runner was put out takes his place", {1, 1}, "- 2 2", "- 2 1"},
        {"a reliever's runner scored first: the starter's runner left is the reliever's", {0, 1}, "- - 1", "- - 2"},
        {"runners nobody named: the lead ones the earliest pitcher's", {2, 1}, "0 0 2", "1 1 2"},
        {"a name beyond the lines", {1, 1}, "- 9 2", "- 1 2"},
        {"more runners than the pitchers answer for", {1}, "1 1 -", "1 0 -"},
        {"a pitcher with nobody on is passed over", {1, 0, 1}, "- 2 3", "- 1 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineupDetails bases = basesOf(c.before);
        MatchRunnerPitchers(bases, answeringFor(c.runnersOn));
        EXPECT_EQ(marksOf(bases), c.after);
    }
}
