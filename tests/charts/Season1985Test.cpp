// The charts of the imported 1985 season: every player's charts complete and consistent, and the
// charts of a few real players against what the formulas aim at.
#include "charts/Imported1985Season.h"
#include "charts/generation/BatterChartChances.h"
#include "state/game/ActiveChart.h"
#include "vocabulary/ChartNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Season1985Charts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { season_ = new Imported1985Season(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985")); }
    static void TearDownTestSuite() { delete season_; }

    static Recordset player(const char* table, const char* lahmanId, const char* teamId)
    {
        auto rs = season_->season().openTable(QLatin1String(table),
            {.where = QStringLiteral("LahmanPlayerID = ? AND teamID = ?"), .params = {lahmanId, teamId}});
        EXPECT_EQ(rs.recordCount(), 1) << lahmanId;
        return rs;
    }

    // The summed weight of the chart's cells whose text is one of `texts` (or, with no texts,
    // whose colour is `colour`).
    static int cellWeight(const Recordset& rs, const QString& prefix, const QStringList& texts, qint32 colour = -1)
    {
        int weight = 0;
        for (int number = 10; number <= 39; ++number) {
            const QString text = rs.field(prefix + QString::number(number)).toText();
            const qint32 cellColour = rs.field(prefix + QString::number(number) + QStringLiteral("Color")).toLong();
            if (texts.isEmpty() ? cellColour == colour : texts.contains(text))
                weight += chartNumberWeight(number);
        }
        return weight;
    }

    static Imported1985Season* season_;
};

Imported1985Season* Season1985Charts::season_ = nullptr;

std::array<QString, 30> texts(const Recordset& rs, const QString& prefix)
{
    std::array<QString, 30> cells;
    for (int number = 10; number <= 39; ++number)
        cells[size_t(number - 10)] = rs.field(prefix + QString::number(number)).toText();
    return cells;
}

std::array<qint32, 30> colours(const Recordset& rs, const QString& prefix)
{
    std::array<qint32, 30> cells{};
    for (int number = 10; number <= 39; ++number)
        cells[size_t(number - 10)] = rs.field(prefix + QString::number(number) + QStringLiteral("Color")).toLong();
    return cells;
}

} // namespace

TEST_F(Season1985Charts, EveryPlayerHasACompleteChartWhoseChancesAreItsCells)
{
    // Nothing to report: no player without a chart, none given a default.
    EXPECT_TRUE(season_->problems().isEmpty()) << season_->problems().join('\n').toStdString();
    EXPECT_EQ(season_->season().scalar("SELECT count(*) FROM ZOLTBatters").toInteger(), 445);
    EXPECT_EQ(season_->season().scalar("SELECT count(*) FROM ZOLTPitchers").toInteger(), 350);

    auto batters = season_->season().openTable(QStringLiteral("ZOLTBatters"));
    for (; !batters.eof(); batters.moveNext()) {
        const std::string name = batters.field("playerName").toText().toStdString();
        for (const char* side : {"vsL", "vsR"}) {
            const QString prefix = QLatin1String(side);
            const auto cellColours = colours(batters, prefix);
            EXPECT_EQ(std::count(cellColours.begin(), cellColours.end(), 0), 0) << name;
            const ChartChances cells = recountChartChances(texts(batters, prefix), cellColours);
            EXPECT_DOUBLE_EQ(batters.field(prefix + "SinglesChance").toDouble(), cells.singles) << name;
            EXPECT_DOUBLE_EQ(batters.field(prefix + "DoublesChance").toDouble(), cells.doubles) << name;
            EXPECT_DOUBLE_EQ(batters.field(prefix + "TriplesChance").toDouble(), cells.triples) << name;
            EXPECT_DOUBLE_EQ(batters.field(prefix + "HRChance").toDouble(), cells.homeRuns) << name;
            EXPECT_DOUBLE_EQ(batters.field(prefix + "BBorHBPChance").toDouble(), cells.walksOrHitByPitch) << name;
            EXPECT_DOUBLE_EQ(batters.field(prefix + "SOChance").toDouble(), cells.strikeouts) << name;
        }
        EXPECT_GE(batters.field("BBRating").toInteger(), 10) << name;
    }

    auto pitchers = season_->season().openTable(QStringLiteral("ZOLTPitchers"));
    for (; !pitchers.eof(); pitchers.moveNext()) {
        const std::string name = pitchers.field("playerName").toText().toStdString();
        const auto pitchColours = colours(pitchers, QStringLiteral("pitch"));
        const auto pitchTexts = texts(pitchers, QStringLiteral("pitch"));
        EXPECT_EQ(std::count(pitchColours.begin(), pitchColours.end(), 0), 0) << name;
        for (size_t at = 0; at < 6; ++at)
            EXPECT_EQ(pitchTexts[at], QStringLiteral("D")) << name;
        EXPECT_EQ(pitchTexts[28], QStringLiteral("X")) << name;
        const auto batColours = colours(pitchers, QStringLiteral("Bat"));
        EXPECT_EQ(std::count(batColours.begin(), batColours.end(), 0), 0) << name;
        // The pitching chart holds what its chances ask, less a rest no cell could take, or one
        // 216th more after a loose fit.
        const int strikeouts = cellWeight(pitchers, "pitch", {}, ChartColour::Blue);
        const int asked = int(std::lround(pitchers.field("SOChance").toDouble() * 210));
        EXPECT_LE(strikeouts, asked + 1) << name;
        EXPECT_GE(strikeouts, asked - 2) << name;
        const int tired = pitchers.field("tiredRating").toInteger();
        EXPECT_TRUE(tired >= 13 && tired <= 40) << name;
    }
}

TEST_F(Season1985Charts, RealPlayersChartsGiveWhatTheFormulasAimAt)
{
    // Don Aase (BAL, AL): 366 batters faced, 35 walks of which 7 intentional, 67 strikeouts,
    // 83 hits, 6 home runs, 264 outs in 54 games, no complete game, no at-bats.
    auto aase = player("ZOLTPitchers", "aasedo01", "BAL");
    // 28 / 366 x 216 = 16.5, times the 1985 AL's walk scale
    EXPECT_DOUBLE_EQ(aase.field("BBorHBPChance").toDouble(), 17 / 210.0);
    EXPECT_DOUBLE_EQ(aase.field("SOChance").toDouble(), 12 / 210.0); // 193 x 0.0468 / 0.7638 = 11.8
    EXPECT_DOUBLE_EQ(aase.field("OutChance").toDouble(), 2 / 210.0);
    EXPECT_DOUBLE_EQ(aase.field("AllowHitChance").toDouble(), 0);
    EXPECT_DOUBLE_EQ(aase.field("HRReduceChance").toDouble(), 2 / 210.0);
    EXPECT_EQ(aase.field("tiredRating").toInteger(), 25); // 1.63 innings a game, t = 14
    EXPECT_EQ(aase.field("secondWindRating").toInteger(), 10);
    EXPECT_DOUBLE_EQ(aase.field("BatSinglesChance").toDouble(), 19 / 216.0); // the default batting chart
    // Less the X cell: the 17 asked, less a rest no cell could take or one more after a loose fit.
    const int walkCells = cellWeight(aase, "pitch", {}, ChartColour::Yellow) - 6;
    EXPECT_TRUE(walkCells >= 16 && walkCells <= 18) << walkCells;
    // The 2 asked, or one more after a loose fit.
    const int homeRunCells = cellWeight(aase, "pitch", {"(HR)"});
    EXPECT_TRUE(homeRunCells == 2 || homeRunCells == 3) << homeRunCells;

    // Batters, side by side: what their cells hold against what their split lines ask for (the
    // 1985 AL or NL era, a PA factor of 0.892). A loose fit adds one 216th to a group; a rest
    // that finds no light enough cell free is dropped, and by the time the singles and
    // strikeouts are placed the driver's symbols hold most of the light cells (weights 1 to 3).
    // The five kinds of single are rounded one by one.
    const struct {
        const char* id;
        const char* team;
        double eraPAFactor;
    } batters[] = {{"mattido01", "NYA", 0.893692}, {"murphda05", "ATL", 0.891142}, {"colemvi01", "SLN", 0.891142},
        {"boggswa01", "BOS", 0.893692}};
    for (const auto& b : batters) {
        auto row = player("ZOLTBatters", b.id, b.team);
        auto line = season_->season().openRecordset(
            QStringLiteral("SELECT * FROM LahmanBatting WHERE playerID = ? AND ZOLTTeamID = ?"), {b.id, b.team});
        for (const char* side : {"Left", "Right"}) {
            const QString split = QStringLiteral("vs") + QLatin1String(side);
            const QString chart = QStringLiteral("vs") + QLatin1Char(side[0]);
            const auto count = [&](const char* name) { return line.field(split + QLatin1String(name)).toDouble(); };
            const double atBats = count("AB");
            ASSERT_GE(atBats, 50);
            const auto asked
                = [&](double number, double factor) { return int(std::nearbyint(number / atBats * factor * 216)); };
            const struct {
                const char* what;
                int cells;
                int asked;
                int over;
            } checks[] = {
                {"HR", cellWeight(row, chart, {"HR"}), asked(count("HR"), 0.892), 1},
                {"3B", cellWeight(row, chart, {"3"}), asked(count("3B"), 0.892), 1},
                {"SO", cellWeight(row, chart, {}, ChartColour::Blue), asked(count("SO"), b.eraPAFactor), 0},
                {"1B", cellWeight(row, chart, {"(1+)", "1+", "(1)", "1*", "1"}),
                    asked(count("H") - count("2B") - count("3B") - count("HR"), 0.892), 5},
            };
            for (const auto& c : checks) {
                EXPECT_LE(c.cells, c.asked + c.over) << b.id << " " << side << " " << c.what;
                EXPECT_GE(c.cells, c.asked - (c.over == 5 ? 8 : 3)) << b.id << " " << side << " " << c.what;
            }
        }
    }
}

TEST_F(Season1985Charts, StrikeoutChancesFollowThePitchersStrikeoutRates)
{
    // Pitchers above their era's strikeout rate: their chances rise with the rate.
    auto rows = season_->season().openRecordset(
        QStringLiteral("SELECT p.SOChance, l.SO * 1.0 / l.BFP AS rate, p.lgIdx FROM ZOLTPitchers p "
                       "JOIN LahmanPitching l ON l.playerID = p.LahmanPlayerID AND l.ZOLTTeamID = p.teamID"));
    std::vector<std::pair<double, double>> above[3];
    int below = 0;
    for (; !rows.eof(); rows.moveNext()) {
        const double chance = rows.field("SOChance").toDouble();
        const double rate = rows.field("rate").toDouble();
        const double eraRate = rows.field("lgIdx").toInteger() == 1 ? 0.136218 : 0.144511;
        if (rate > eraRate + 0.0005)
            above[rows.field("lgIdx").toInteger()].push_back({rate, chance});
        else if (rate < eraRate - 0.0005) {
            EXPECT_EQ(chance, 0);
            ++below;
        }
    }
    EXPECT_GT(below, 50);
    for (auto& league : {above[1], above[2]}) {
        ASSERT_GT(league.size(), 30u);
        int discordant = 0;
        for (size_t i = 0; i < league.size(); ++i)
            for (size_t j = i + 1; j < league.size(); ++j)
                if ((league[i].first - league[j].first) * (league[i].second - league[j].second) < 0)
                    ++discordant;
        // A strikeout chance is the rate's distance from the era, scaled by what walks leave and
        // rounded: pairs in the wrong order come only from those two.
        EXPECT_LT(discordant, int(league.size() * (league.size() - 1) / 2 / 20));
    }
}

TEST_F(Season1985Charts, EveryTeamGetsItsComputerManagersLineupsWithAndWithoutTheDesignatedHitter)
{
    Database& season = season_->season();
    const int teams = season.scalar(QStringLiteral("SELECT COUNT(*) FROM ZOLTTeams")).toLong();
    ASSERT_EQ(teams, 26);
    for (const char* name : {"#1 vs Left DH", "#1 vs Right DH", "#1 vs Left No DH", "#1 vs Right No DH"}) {
        const int withNine = season
                                 .scalar(QStringLiteral("SELECT COUNT(*) FROM Lineups WHERE LineupName = ? AND "
                                                        "playerID1 <> 0 AND playerID8 <> 0"),
                                     {QString::fromLatin1(name)})
                                 .toLong();
        EXPECT_EQ(withNine, teams) << name;
    }
    EXPECT_EQ(season.scalar(QStringLiteral("SELECT COUNT(*) FROM Lineups WHERE LineupType = 'S' AND playerID5 <> 0"))
                  .toLong(),
        teams);
}
