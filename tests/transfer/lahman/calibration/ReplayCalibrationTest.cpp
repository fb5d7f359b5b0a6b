// The passes of the calibration by replay over a replay stood in for: how the aims, the scales
// and the charts follow what the replays make of a league, when the passes stop, and a replay
// that cannot be played.
#include "transfer/lahman/calibration/ReplayCalibration.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

LeagueTotals league(const char* lgID, double scale = 1)
{
    LeagueTotals t;
    t.lgID = QLatin1String(lgID);
    t.games = 1000;
    t.AB = 34000 * scale;
    t.H = 9000 * scale;
    t.Doubles = 1600 * scale;
    t.Triples = 200 * scale;
    t.HR = 1000 * scale;
    t.BB = 3300 * scale;
    t.IBB = 300 * scale;
    t.SO = 5500 * scale;
    t.HBP = 300 * scale;
    t.SF = 280 * scale;
    t.SB = 700 * scale;
    t.CS = 300 * scale;
    t.R = 4500 * scale;
    return t;
}

EraCalibration era(const char* name, const char* lgID)
{
    EraCalibration e;
    e.EraName = QLatin1String(name);
    e.lgIDs = {QLatin1String(lgID)};
    e.aims.fill(0.1);
    return e;
}

// A replay whose leagues come out as `results` makes them, pass by pass; each pass is recorded.
struct StandIn {
    std::vector<std::function<LeagueTotals(const LeagueTotals& real)>> results;
    std::vector<std::vector<EraCalibration>> tried;
    int placed = 0;
    int recalibrated = 0;

    ReplayCalibrationRequest request(const std::vector<LeagueTotals>& real)
    {
        ReplayCalibrationRequest r;
        r.realTotals = real;
        r.replay = [this, real](const std::vector<EraCalibration>& eras) {
            tried.push_back(eras);
            SeasonReplayResult result;
            result.played = true;
            const auto& make = results.at(std::min(tried.size(), results.size()) - 1);
            for (const LeagueTotals& l : real)
                result.leagues.push_back(make(l));
            return result;
        };
        r.placeBatterCharts = [this](const std::vector<EraCalibration>&) { ++placed; };
        r.recalibrate = [this](EraCalibration&) { ++recalibrated; };
        return r;
    }
};

} // namespace

TEST(ReplayCalibration, AimsFollowTheSquareRootOfRealOverReplayedAndScalesTheirRatio)
{
    std::vector<EraCalibration> eras{era("AL era", "AL")};
    StandIn replays;
    // The first replay: singles 4% short per at-bat, home runs 10% over, sacrifice flies at half,
    // steal attempts 20% over; the second one right.
    replays.results = {[](const LeagueTotals& real) {
                           LeagueTotals r = real;
                           r.H -= 0.04 * real.singles();
                           r.HR *= 1.1;
                           r.H += 0.1 * real.HR;
                           r.SF *= 0.5;
                           r.SB *= 1.2;
                           r.CS *= 1.2;
                           return r;
                       },
        [](const LeagueTotals& real) { return real; }};
    const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, replays.request({league("AL")}));
    ASSERT_TRUE(outcome.error.isEmpty());
    ASSERT_EQ(outcome.passes.size(), 2u) << "the second pass is within every tolerance";
    EXPECT_FALSE(outcome.passes[0].withinTolerance);
    EXPECT_TRUE(outcome.passes[1].withinTolerance);
    const EraCalibration& done = eras.front();
    EXPECT_NEAR(share(done.aims, PaResult::Single), 0.1 * std::sqrt(1 / 0.96), 1e-9);
    EXPECT_NEAR(share(done.aims, PaResult::HomeRun), 0.1 * std::sqrt(1 / 1.1), 1e-9);
    EXPECT_NEAR(share(done.aims, PaResult::Double), 0.1, 1e-9);
    EXPECT_NEAR(done.sfScale, 2, 1e-9);
    EXPECT_NEAR(done.stealScale, 1.2, 1e-9);
    EXPECT_EQ(replays.placed, 1) << "the sacrifice flies moved";
    EXPECT_EQ(replays.recalibrated, 1);
    EXPECT_NEAR(replays.tried[1].front().sfScale, 2, 1e-9) << "the second replay plays the new scales";
}

TEST(ReplayCalibration, AtMostThreePassesAndTheChartsStayWhileTheSacrificeFliesAreRight)
{
    std::vector<EraCalibration> eras{era("AL era", "AL"), era("NL era", "NL")};
    eras[1].kept = true; // another calibration's cells: left alone
    StandIn replays;
    // Walks always 5% short: no pass reaches them.
    replays.results = {[](const LeagueTotals& real) {
        LeagueTotals r = real;
        r.BB -= 0.05 * (real.BB - real.IBB);
        return r;
    }};
    const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, replays.request({league("AL"), league("NL")}));
    EXPECT_EQ(outcome.passes.size(), size_t(MostReplayPasses));
    EXPECT_EQ(replays.placed, 0);
    EXPECT_EQ(replays.recalibrated, MostReplayPasses);
    for (const CalibrationPass& pass : outcome.passes)
        EXPECT_EQ(pass.eras.size(), 1u) << "the kept era is not reported";
    EXPECT_NEAR(eras[1].stealScale, 1, 1e-9);
    EXPECT_NEAR(share(eras[1].aims, PaResult::Walk), 0.1, 1e-9);
    const QStringList lines = describePass(outcome.passes.front());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("AL era, replay 1: AVG "))) << lines.front().toStdString();
    EXPECT_TRUE(lines.front().contains(QStringLiteral("(BB-IBB)/G 2.850 (3.000, -5.0%)")))
        << lines.front().toStdString();
}

TEST(ReplayCalibration, AReplayThatCannotBePlayedEndsThePassesAndSaysWhy)
{
    std::vector<EraCalibration> eras{era("AL era", "AL")};
    ReplayCalibrationRequest request;
    request.realTotals = {league("AL")};
    request.replay = [](const std::vector<EraCalibration>&) {
        SeasonReplayResult result;
        result.error = QStringLiteral("no schedule");
        return result;
    };
    request.recalibrate = [](EraCalibration&) { FAIL() << "nothing is calibrated again"; };
    const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, request);
    EXPECT_EQ(outcome.error, QStringLiteral("no schedule"));
    EXPECT_TRUE(outcome.passes.empty());
    EXPECT_NEAR(share(eras.front().aims, PaResult::Single), 0.1, 1e-9);
}

TEST(ReplayCalibration, FiguresOfALeague)
{
    const LeagueTotals t = league("AL");
    EXPECT_NEAR(passFigure(t, PassFigure::SinglesPerAB), 6200.0 / 34000, 1e-12);
    EXPECT_NEAR(passFigure(t, PassFigure::WalksPerGame), 3.0, 1e-12);
    EXPECT_NEAR(passFigure(t, PassFigure::StealAttemptsPerGame), 1.0, 1e-12);
    EXPECT_NEAR(passFigure(LeagueTotals{}, PassFigure::HomeRunsPerGame), 0, 1e-12) << "no games";
}
