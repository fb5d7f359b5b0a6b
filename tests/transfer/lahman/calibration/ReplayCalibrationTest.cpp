// The passes of the calibration by replay over a replay stood in for: how the aims, the scales
// and the charts follow what the replays make of a league, when the passes stop, which state they
// keep, and a replay that cannot be played.
#include "transfer/lahman/calibration/ReplayCalibration.h"
#include "transfer/lahman/calibration/EraCorrection.h"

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
    t.errorsAt = {70 * scale, 70 * scale, 70 * scale, 100 * scale, 130 * scale, 140 * scale, 120 * scale};
    t.E = 700 * scale;
    return t;
}

// The same figures from a replay of 10^12 times the games: no luck in them.
LeagueTotals withoutLuck(LeagueTotals totals)
{
    totals.divideBy(1e-12);
    return totals;
}

EraCalibration era(const char* name, const char* lgID)
{
    EraCalibration e;
    e.EraName = QLatin1String(name);
    e.lgIDs = {QLatin1String(lgID)};
    e.lgIdxs = {QLatin1String(lgID) == QLatin1String("AL") ? 1 : 2};
    e.aims.fill(0.1);
    e.outErrorShare = 0.5;
    e.positionOutErrorShares.fill(0.5);
    return e;
}

// A replay whose leagues come out as `results` makes them, pass by pass; each pass is recorded.
// Its figures carry no luck unless `seasonsLuck` says so: then their counts are one season's.
struct StandIn {
    std::vector<std::function<LeagueTotals(const LeagueTotals& real)>> results;
    bool seasonsLuck = false;
    std::vector<std::vector<EraCalibration>> tried;
    std::vector<ChartsToPlace> placed;
    int kept = 0;
    int restored = 0;
    std::vector<int> restoredLeagues;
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
                result.leagues.push_back(seasonsLuck ? make(l) : withoutLuck(make(l)));
            return result;
        };
        r.placeCharts
            = [this](const std::vector<EraCalibration>&, const ChartsToPlace& place) { placed.push_back(place); };
        r.keepCharts = [this] { ++kept; };
        r.restoreCharts = [this](const std::vector<int>& lgIdxs) {
            ++restored;
            restoredLeagues = lgIdxs;
        };
        r.recalibrate = [this](EraCalibration& era) {
            ++recalibrated;
            era.row[0] = YearCode(recalibrated % int(YearCodeCount)); // a mark of the state
        };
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
    ASSERT_EQ(replays.placed.size(), 1u) << "the sacrifice flies moved";
    EXPECT_TRUE(replays.placed[0].batters);
    EXPECT_FALSE(replays.placed[0].pitchers);
    EXPECT_FALSE(replays.placed[0].ratings);
    EXPECT_EQ(replays.kept, 1) << "the measured rows are kept before they are placed again";
    EXPECT_EQ(replays.recalibrated, 1);
    ASSERT_EQ(outcome.kept.size(), 1u);
    EXPECT_EQ(outcome.kept[0].pass, 2);
    EXPECT_NEAR(replays.tried[1].front().sfScale, 2, 1e-9) << "the second replay plays the new scales";
}

TEST(ReplayCalibration, AtMostFourReplaysTheLastOneMeasuringTheLastCorrection)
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
    ASSERT_EQ(replays.tried.size(), size_t(MostReplayPasses));
    EXPECT_EQ(replays.recalibrated, MostReplayPasses - 1) << "no correction after the last replay";
    const double walks = 1 / 0.95;
    EXPECT_NEAR(replays.tried[1][0].walkScale, walks, 1e-9);
    EXPECT_NEAR(replays.tried.back()[0].walkScale, std::pow(walks, MostReplayPasses - 1), 1e-9)
        << "the last correction goes the whole way";
    EXPECT_EQ(eras[0].row, replays.tried.back()[0].row) << "the season keeps a state that a replay measured";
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

TEST(ReplayCalibration, AnEraWhoseCellsAreKeptFitsItsErrorsAloneAndStandsByThem)
{
    std::vector<EraCalibration> eras{era("AL era", "AL")};
    eras[0].errorsOnly = true;
    StandIn replays;
    // Walks, home runs and sacrifice flies far out in every replay; the outfield's errors 30% over
    // in the first replay, right in the second.
    const auto offTheRest = [](LeagueTotals r) {
        r.BB += 0.1 * (r.BB - r.IBB);
        r.HR *= 1.1;
        r.SF *= 0.5;
        return r;
    };
    replays.results = {[&](const LeagueTotals& real) {
                           LeagueTotals r = offTheRest(real);
                           r.E += 0.3 * r.errorsAt[6];
                           r.errorsAt[6] *= 1.3;
                           return r;
                       },
        [&](const LeagueTotals& real) { return offTheRest(real); }};
    const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, replays.request({league("AL")}));
    ASSERT_EQ(outcome.passes.size(), 2u) << "the errors are within their tolerance in the second replay";
    EXPECT_TRUE(outcome.passes[1].withinTolerance);
    EXPECT_EQ(replays.recalibrated, 0) << "its cells are kept";
    ASSERT_EQ(replays.placed.size(), 1u);
    EXPECT_TRUE(replays.placed[0].ratings);
    EXPECT_FALSE(replays.placed[0].batters);
    EXPECT_FALSE(replays.placed[0].pitchers);
    const EraCalibration& done = eras.front();
    EXPECT_LT(done.errorScales[6], 0.9) << "the outfield's letters take its errors down";
    EXPECT_NEAR(done.walkScale, 1, 1e-9);
    EXPECT_NEAR(done.sfScale, 1, 1e-9);
    for (double aim : done.aims)
        EXPECT_NEAR(aim, 0.1, 1e-9);
    ASSERT_EQ(outcome.kept.size(), 1u);
    EXPECT_EQ(outcome.kept[0].pass, 2);
    const QStringList lines = describeCalibration(eras);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("AL era: its year-effect cells were kept; scales: out errors ")))
        << lines[0].toStdString();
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

TEST(ReplayCalibration, TheSeasonKeepsTheBetterOfTheLastTwoMeasuredStates)
{
    const auto walksShort = [](double share) {
        return [share](const LeagueTotals& real) {
            LeagueTotals r = real;
            r.BB -= share * (real.BB - real.IBB);
            return r;
        };
    };
    // The second replay's walks are 4% short, the third's 8%: the second state is kept, its rows
    // put back. With the third at 3.5% the third is kept as it is.
    for (const double third : {0.08, 0.035}) {
        SCOPED_TRACE(third);
        std::vector<EraCalibration> eras{era("AL era", "AL")};
        StandIn replays;
        replays.results = {walksShort(0.1), walksShort(0.04), walksShort(third)};
        ReplayCalibrationRequest request = replays.request({league("AL")});
        request.passes = 3;
        const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, request);
        ASSERT_EQ(outcome.passes.size(), 3u);
        ASSERT_EQ(replays.tried.size(), 3u);
        const bool secondBetter = third > 0.04;
        ASSERT_EQ(outcome.kept.size(), 1u);
        EXPECT_EQ(outcome.kept[0].pass, secondBetter ? 2 : 3);
        EXPECT_EQ(replays.restored, secondBetter ? 1 : 0);
        const EraCalibration& measured = replays.tried[secondBetter ? 1 : 2].front();
        EXPECT_EQ(eras.front().row, measured.row);
        EXPECT_DOUBLE_EQ(eras.front().walkScale, measured.walkScale);
        EXPECT_EQ(describeKept(outcome),
            QStringList{secondBetter
                    ? QStringLiteral("AL era: kept replay 2, closer to its real leagues than replay 3")
                    : QStringLiteral("AL era: kept replay 3, closer to its real leagues than replay 2")});
    }
}

TEST(ReplayCalibration, TheBetterStateWeighsEachMissByTheReplaysLuckInIt)
{
    // The second replay's first basemen's errors 25% short (of 70: 2.1 times their luck), the
    // third's walks 3% (of 3,000: 1.6 times their luck) or 5% (2.7 times): the third state is the
    // nearer at 3%, the second at 5%. Over their tolerances (10% and 2%) the walks' 3% weighed the
    // more, and a position's errors a seventh.
    const auto firstBasemenShort = [](const LeagueTotals& real) {
        LeagueTotals r = real;
        r.errorsAt[2] *= 0.75;
        r.E -= 0.25 * real.errorsAt[2];
        return r;
    };
    for (const double walks : {0.03, 0.05}) {
        SCOPED_TRACE(walks);
        std::vector<EraCalibration> eras{era("AL era", "AL")};
        StandIn replays;
        replays.seasonsLuck = true;
        replays.results = {firstBasemenShort, firstBasemenShort, [walks](const LeagueTotals& real) {
                               LeagueTotals r = real;
                               r.BB -= walks * (real.BB - real.IBB);
                               return r;
                           }};
        ReplayCalibrationRequest request = replays.request({league("AL")});
        request.passes = 3;
        const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, request);
        ASSERT_EQ(outcome.passes.size(), 3u);
        ASSERT_EQ(outcome.kept.size(), 1u);
        EXPECT_EQ(outcome.kept[0].pass, walks < 0.04 ? 3 : 2);
    }
}

TEST(ReplayCalibration, EachEraKeepsItsOwnBetterStateWithItsLeaguesRows)
{
    std::vector<EraCalibration> eras{era("AL era", "AL"), era("NL era", "NL")};
    StandIn replays;
    // The AL's walks 4% short in the second replay and 8% in the third; the NL's the other way.
    const auto replayOf = [](double american, double national) {
        return [american, national](const LeagueTotals& real) {
            LeagueTotals r = real;
            r.BB -= (real.lgID == QLatin1String("AL") ? american : national) * (real.BB - real.IBB);
            return r;
        };
    };
    replays.results = {replayOf(0.1, 0.1), replayOf(0.04, 0.08), replayOf(0.08, 0.04)};
    ReplayCalibrationRequest request = replays.request({league("AL"), league("NL")});
    request.passes = 3;
    const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, request);
    ASSERT_EQ(outcome.kept.size(), 2u);
    EXPECT_EQ(outcome.kept[0].pass, 2);
    EXPECT_EQ(outcome.kept[1].pass, 3);
    EXPECT_EQ(replays.restoredLeagues, std::vector<int>{1}) << "only the AL's players' rows go back";
    EXPECT_EQ(eras[0].row, replays.tried[1][0].row);
    EXPECT_EQ(eras[1].row, replays.tried[2][1].row);
}

TEST(ReplayCalibration, RowsGeneratedWithOtherScalesThanTheStartingOnesArePlacedBeforeTheFirstReplay)
{
    std::vector<EraCalibration> eras{era("AL era", "AL")};
    eras.front().placeFirst.batters = true;
    StandIn replays;
    replays.results = {[](const LeagueTotals& real) { return real; }};
    ReplayCalibrationRequest request = replays.request({league("AL")});
    const auto played = request.replay;
    request.replay = [&](const std::vector<EraCalibration>& tried) {
        EXPECT_EQ(replays.placed.size(), 1u) << "placed before the replay";
        return played(tried);
    };
    const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, request);
    ASSERT_EQ(replays.placed.size(), 1u);
    EXPECT_TRUE(replays.placed[0].batters);
    EXPECT_FALSE(replays.placed[0].pitchers);
    ASSERT_EQ(outcome.kept.size(), 1u);
    EXPECT_EQ(outcome.kept[0].pass, 1);
    EXPECT_EQ(describeKept(outcome), QStringList{QStringLiteral("AL era: kept replay 1, within every tolerance")});
}

TEST(ReplayCalibration, AReplayThatFailsLaterLeavesTheLastMeasuredState)
{
    std::vector<EraCalibration> eras{era("AL era", "AL")};
    StandIn replays;
    replays.results = {[](const LeagueTotals& real) {
        LeagueTotals r = real;
        r.SF *= 0.5;
        return r;
    }};
    ReplayCalibrationRequest request = replays.request({league("AL")});
    const auto played = request.replay;
    request.replay = [&](const std::vector<EraCalibration>& tried) {
        if (!replays.tried.empty()) {
            replays.tried.push_back(tried);
            SeasonReplayResult failed;
            failed.error = QStringLiteral("the disk is full");
            return failed;
        }
        return played(tried);
    };
    const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, request);
    EXPECT_EQ(outcome.error, QStringLiteral("the disk is full"));
    ASSERT_EQ(outcome.kept.size(), 1u);
    EXPECT_EQ(outcome.kept[0].pass, 1);
    EXPECT_EQ(replays.restored, 1) << "the batters' charts were placed again for the second replay";
    EXPECT_DOUBLE_EQ(eras.front().sfScale, 1);
    EXPECT_EQ(describeKept(outcome), QStringList{QStringLiteral("AL era: kept replay 1, the last one played")});
}

TEST(EraCorrection, WalksHitBattersStealSuccessAndTheirRows)
{
    const struct {
        const char* what;
        std::function<void(LeagueTotals&)> replayed;
        double walkScale, hbpScale, stealSuccessScale;
        bool pitchers, batters;
        double realHitBatters = 300;
    } cases[] = {
        {"walks 4% short", [](LeagueTotals& r) { r.BB -= 0.04 * (r.BB - r.IBB); }, 1 / 0.96, 1, 1, true, false},
        {"walks 1.5% short: within", [](LeagueTotals& r) { r.BB -= 0.015 * (r.BB - r.IBB); }, 1, 1, 1, false, false},
        // 300 real hit batters a thousand games, 150 of them the Yellow X's (see below); 250
        // replayed: the batters' own 100 against 150.
        {"hit batters a sixth short", [](LeagueTotals& r) { r.HBP = 250; }, 1, std::sqrt(1.5), 1, false, true},
        {"hit batters by the Yellow X alone", [](LeagueTotals& r) { r.HBP = 140; }, 1, 2, 1, false, true},
        // A league whose real hit batters are fewer than the X's, replayed at the X's rate and
        // below: the batters get the smallest scale, never a larger one.
        {"the Yellow X beyond the real", [](LeagueTotals& r) { r.HBP = 140; }, 1, 0.2, 1, false, true, 100},
        // 70% real success against 75% replayed
        {"steals too successful", [](LeagueTotals& r) { r.SB = 750, r.CS = 250; }, 1, 1, 0.7 / 0.75, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EraCalibration e = era("AL era", "AL");
        LeagueTotals real = league("AL");
        real.HBP = c.realHitBatters;
        const double plateAppearances = (real.AB + real.BB + 300 + real.SF + real.SH) / real.games;
        e.yellowXHitBatters = 0.15 / plateAppearances;
        EraPass pass{e.EraName, real, real};
        c.replayed(pass.replayed);
        pass.replayed = withoutLuck(pass.replayed);
        ChartsToPlace place;
        correctEra(e, pass, place);
        EXPECT_NEAR(e.walkScale, c.walkScale, 1e-9);
        EXPECT_NEAR(e.hbpScale, c.hbpScale, 0.005); // the Yellow X's part follows the plate appearances
        EXPECT_NEAR(e.stealSuccessScale, c.stealSuccessScale, 1e-9);
        EXPECT_EQ(place.pitchers, c.pitchers);
        EXPECT_EQ(place.batters, c.batters);
        EXPECT_FALSE(place.ratings);
    }
}

// Lahman leaves CS empty for many early seasons: a steal success of 100% and attempts of the
// steals alone are no league's, so the passes aim at the steals per game and leave the success.
TEST(EraCorrection, WithoutTheRealCaughtStealingTheStealsPerGameAreAimedAtAndTheSuccessLeft)
{
    EraCalibration e = era("AL era", "AL");
    LeagueTotals real = league("AL");
    real.CS = 0;
    real.caughtStealingKnown = false;
    EraPass pass{e.EraName, real, real};
    // replayed: 560 steals in 800 attempts, a fifth of the real steals short
    pass.replayed.SB = 560;
    pass.replayed.CS = 240;
    pass.replayed.caughtStealingKnown = true;
    pass.replayed = withoutLuck(pass.replayed);
    ChartsToPlace place;
    correctEra(e, pass, place);
    EXPECT_NEAR(e.stealScale, 0.8, 1e-9) << "more attempts, for real ÷ replayed steals per game";
    EXPECT_DOUBLE_EQ(e.stealSuccessScale, 1);

    const QString line = describePass({1, {pass}, false}).join(QString());
    EXPECT_TRUE(line.contains(QStringLiteral("SB/G 0.560 (0.700, -20.0%)"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("SB% 0.700 (unknown)"))) << line.toStdString();

    // a replay with the real steals per game stands within the steals' tolerances
    std::vector<EraCalibration> eras{era("AL era", "AL")};
    StandIn replays;
    replays.results = {[](const LeagueTotals& r) {
        LeagueTotals replayed = r;
        replayed.CS = 300;
        replayed.caughtStealingKnown = true;
        return replayed;
    }};
    const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, replays.request({real}));
    ASSERT_FALSE(outcome.passes.empty());
    EXPECT_TRUE(outcome.passes[0].withinTolerance);
    EXPECT_DOUBLE_EQ(eras.front().stealScale, 1);
    EXPECT_DOUBLE_EQ(eras.front().stealSuccessScale, 1);
}

// Files without intentional walks aim at every walk, and the pass's line names them so.
TEST(EraCorrection, WithoutTheRealIntentionalWalksTheLineNamesEveryWalk)
{
    for (const double ibb : {300.0, 0.0}) {
        LeagueTotals real = league("AL");
        real.IBB = ibb;
        LeagueTotals replayed = withoutLuck(real);
        const EraPass pass{QStringLiteral("AL era"), real, replayed};
        const QString line = describePass({1, {pass}, false}).join(QString());
        const QString expected
            = ibb > 0 ? QStringLiteral("(BB-IBB)/G 3.000 (3.000, +0.0%)") : QStringLiteral("BB/G 3.300 (3.300, +0.0%)");
        EXPECT_TRUE(line.contains(expected)) << line.toStdString();
    }
}

// Older years' files leave HBP and SF empty, for some clubs or all: the clubs without them are
// no clubs that had none, and a league without them has no figure to chase.
TEST(EraCorrection, HitBatsmenOrSacrificeFliesAreAimedAtThoseOfTheClubsThatCountThem)
{
    const struct {
        double LeagueTotals::*without;
        double LeagueTotals::*count;
        double EraCalibration::*scale;
        const char* name;
    } cases[] = {
        {&LeagueTotals::gamesWithoutHBP, &LeagueTotals::HBP, &EraCalibration::hbpScale, "HBP/G"},
        {&LeagueTotals::gamesWithoutSF, &LeagueTotals::SF, &EraCalibration::sfScale, "SF/G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const double share : {0.4, 1.0}) { // two clubs of five without them, then all
            EraCalibration e = era("AL era", "AL");
            LeagueTotals real = league("AL");
            real.*c.count *= 1 - share;
            real.*c.without = share * real.games;
            const LeagueTotals replayed = withoutLuck(league("AL"));
            EraPass pass{e.EraName, real, replayed};
            ChartsToPlace place;
            correctEra(e, pass, place);
            EXPECT_DOUBLE_EQ(e.*c.scale, 1) << share;
            EXPECT_FALSE(place.batters) << share;
            const QString shown = QString::number(
                passFigure(replayed,
                    c.name == std::string("SF/G") ? PassFigure::SacrificeFliesPerGame : PassFigure::HitBatsmenPerGame),
                'f', 3);
            const QString line = describePass({1, {pass}, false}).join(QString());
            const QString expected = QStringLiteral("%1 %2 (%3)")
                                         .arg(QLatin1String(c.name), shown,
                                             share < 1 ? shown + QStringLiteral(", +0.0%") : QStringLiteral("unknown"));
            EXPECT_TRUE(line.contains(expected)) << line.toStdString();
        }
    }
}

namespace {

// real ÷ replayed errors per game
double errorsLevel(const LeagueTotals& real, const EraPass& pass)
{
    return real.E / real.games / (pass.replayed.E / pass.replayed.games);
}

} // namespace

TEST(EraCorrection, ErrorsLevelByTheOutsChancesAndSplitByThePositionsLetters)
{
    const LeagueTotals real = league("AL");
    const auto replayedWith = [&](const std::array<double, ErrorPositionCount>& shares) {
        EraPass pass{QStringLiteral("AL era"), real, real};
        pass.replayed.E = 0;
        for (std::size_t k = 0; k < ErrorPositionCount; ++k) {
            pass.replayed.errorsAt[k] = real.errorsAt[k] * shares[k];
            pass.replayed.E += pass.replayed.errorsAt[k];
        }
        pass.replayed = withoutLuck(pass.replayed);
        return pass;
    };
    // Every infielder 10% short, the outfield twice its real errors: the chances take the level
    // (the outs make half of them), the letters the split (without fielders to read, in
    // proportion).
    EraCalibration e = era("AL era", "AL");
    EraPass pass = replayedWith({0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 2});
    ChartsToPlace place;
    correctEra(e, pass, place);
    EXPECT_TRUE(place.ratings);
    const double level = errorsLevel(real, pass);
    EXPECT_NEAR(e.outErrorScale, 1 + (level - 1) / 0.5, 1e-9);
    EXPECT_NEAR(e.errorScales[0], 1 / 0.9 / level, 1e-9);
    EXPECT_NEAR(e.errorScales[6], 0.5 / level, 1e-9);

    // Catchers at half their errors, everyone else right: the chances still take the level
    // alone, the catchers' letters the rest.
    EraCalibration catchers = era("AL era", "AL");
    place = {};
    const EraPass halfCatchers = replayedWith({1, 0.5, 1, 1, 1, 1, 1});
    correctEra(catchers, halfCatchers, place);
    const double catchersLevel = errorsLevel(real, halfCatchers);
    EXPECT_NEAR(catchers.outErrorScale, 1 + (catchersLevel - 1) / 0.5, 1e-9);
    EXPECT_NEAR(catchers.errorScales[1], 2 / catchersLevel, 1e-9);
    EXPECT_NEAR(catchers.errorScales[0], 1 / catchersLevel, 1e-9);
    // Catchers whose outs make a tenth of their chances gain little from the chances' rise:
    // their letters carry nearly all of it.
    EraCalibration fewOuts = era("AL era", "AL");
    fewOuts.positionOutErrorShares[1] = 0.1;
    place = {};
    correctEra(fewOuts, halfCatchers, place);
    const double outErrorScale = 1 + (catchersLevel - 1) / 0.5;
    EXPECT_NEAR(fewOuts.errorScales[1], 2 / (0.9 + 0.1 * outErrorScale), 1e-9);

    // Catchers at a quarter of their errors, beyond what their letters carry, and the outfield's
    // letters already at their smallest: the chances rise only part of the way that would carry
    // the catchers, as the outfield takes all of a rise.
    EraCalibration floored = era("AL era", "AL");
    floored.errorScales[6] = SmallestErrorIndexScale;
    place = {};
    const EraPass quarterCatchers = replayedWith({1, 0.25, 1, 1, 1, 1, 1});
    correctEra(floored, quarterCatchers, place);
    const double flooredLevel = 1 + (errorsLevel(real, quarterCatchers) - 1) / 0.5;
    const double carryingCatchers = 1 + (4.0 / 3 - 1) / 0.5;
    EXPECT_GT(floored.outErrorScale, flooredLevel + 0.05);
    EXPECT_LT(floored.outErrorScale, carryingCatchers - 0.2);
    EXPECT_DOUBLE_EQ(floored.errorScales[1], 3);
    EXPECT_DOUBLE_EQ(floored.errorScales[6], SmallestErrorIndexScale);
    // The outfield's letters free to fall: the chances carry the catchers, the others' letters
    // take the rise back.
    EraCalibration free = era("AL era", "AL");
    place = {};
    correctEra(free, quarterCatchers, place);
    EXPECT_NEAR(free.outErrorScale, carryingCatchers, 0.02);
    EXPECT_NEAR(free.errorScales[6], 1 / (0.5 + 0.5 * free.outErrorScale), 1e-9);

    // The outfield 40% over at a fifth of its index: its letters have room below that still.
    EraCalibration lowOutfield = era("AL era", "AL");
    lowOutfield.errorScales[6] = 0.2;
    place = {};
    correctEra(lowOutfield, replayedWith({1, 1, 1, 1, 1, 1, 1.4}), place);
    EXPECT_LT(lowOutfield.errorScales[6], 0.2 / 1.2);

    // Pitchers 30% over, everyone else right: their letters are not read, so the chances fall
    // as far as carries them, the others' letters taking the fall back, and their scale stays.
    EraCalibration pitchers = era("AL era", "AL");
    RatingEraRates rates;
    rates.PPORate = 0.2;
    rates.PARate = 0.4;
    rates.PErrorsRate = 0.04;
    ErrorRowStanding rows(24, 0.5);
    rows[19] = 0.75;
    pitchers.letterResponses[0] = ErrorLetterResponse({{"P", 34, 20, 40, 3, 4}}, rates, rows, false);
    place = {};
    correctEra(pitchers, replayedWith({1.3, 1, 1, 1, 1, 1, 1}), place);
    EXPECT_NEAR(pitchers.outErrorScale, (1 / 1.3 - 0.5) / 0.5, 0.01);
    EXPECT_EQ(pitchers.errorScales[0], 1);
    EXPECT_NEAR(pitchers.errorScales[6], 1 / (0.5 + 0.5 * pitchers.outErrorScale), 1e-9);

    // Within every tolerance: nothing moves.
    EraCalibration right = era("AL era", "AL");
    place = {};
    correctEra(right, replayedWith({1.05, 0.95, 1, 1, 1.08, 1, 0.93}), place);
    EXPECT_FALSE(place.ratings);
    EXPECT_EQ(right.outErrorScale, 1);
}

TEST(EraCorrection, AScaleMovesByThePartOfItsMissThatTheReplaysLuckDoesNotExplain)
{
    // One season's replay: 2880 walks, 4% short of the real 3000, are off by about 1.9% by luck
    // alone; 250 sacrifice flies against 280, 11% short, by 6%; 25 against 28 by 20%, as much as
    // they miss: they stay.
    const LeagueTotals real = league("AL");
    EraCalibration e = era("AL era", "AL");
    EraPass pass{e.EraName, real, real};
    pass.replayed.BB -= 0.04 * (real.BB - real.IBB);
    pass.replayed.SF = 250;
    ChartsToPlace place;
    correctEra(e, pass, place);
    const auto moved = [](double factor, double events) {
        return std::pow(factor, 1 - 1 / (events * std::log(factor) * std::log(factor)));
    };
    EXPECT_NEAR(e.walkScale, moved(1 / 0.96, 2880), 1e-9);
    EXPECT_NEAR(e.sfScale, moved(280.0 / 250, 250), 1e-9);
    EXPECT_TRUE(place.pitchers);
    EXPECT_TRUE(place.batters);

    LeagueTotals fewFlies = real;
    fewFlies.SF = 28;
    EraCalibration few = era("AL era", "AL");
    EraPass fewPass{few.EraName, fewFlies, fewFlies};
    fewPass.replayed.SF = 25;
    place = {};
    correctEra(few, fewPass, place);
    EXPECT_DOUBLE_EQ(few.sfScale, 1);
    EXPECT_FALSE(place.batters);
}
