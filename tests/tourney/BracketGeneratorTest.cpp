// The bracket generator: the series of every kind of bracket, their days, game numbers and
// advancement, and the games of one series.
#include "tourney/BracketGenerator.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

// Checks the generator by folding its rows into short strings, one entry a series, and comparing
// them with tables written out by hand; another test runs through every mix of round lengths and
// checks rules instead of fixed results. The remaining tests look at single rows, at settings that
// must throw, and at appendSeriesGames called directly. Dates are mostly counted from Day0, so the
// expected values are small day numbers. The folding relies on the rows of a series standing next
// to each other.
const QDate Day0(2017, 5, 1);

// Gives settings that are valid for a supported team count: slot 1 holds team 101, slot 2 team 102
// and so on, none of them zero. Rounds the bracket does not have are passed as length 0.
BracketSettings bracket(int teams, bool doubleElimination, std::array<int, 4> games)
{
    BracketSettings settings{teams, doubleElimination, games, Day0, {}};
    for (int slot = 1; slot <= teams; ++slot)
        settings.pairings.TeamIdx.push_back(100 + slot);
    return settings;
}

// Each series as "number:day,day,..." (days counted from Day0), in the order written.
QString seriesDays(const std::vector<TourneyGameRow>& rows)
{
    QStringList series;
    // No series has this number, so the first row always opens an entry.
    int current = -1;
    for (const auto& row : rows) {
        // A change of number opens a new entry and any other row adds a comma: rows of series 1 on
        // days 0, 2 and 3 become "1:0,2,3". A series split in two would show up twice and fail the
        // comparison.
        if (row.SeriesNbr != current) {
            series << QStringLiteral("%1:").arg(row.SeriesNbr);
            current = row.SeriesNbr;
        } else {
            series.last() += QLatin1Char(',');
        }
        series.last() += QString::number(Day0.daysTo(row.GameDate));
    }
    return series.join(u' ');
}

// Each series as "number>winner/loser", with an "L" for the losers' bracket.
QString advancement(const std::vector<TourneyGameRow>& rows)
{
    QStringList series;
    int current = -1;
    for (const auto& row : rows) {
        // Only the first row of a series is read. "1>7/5" sends the winner of series 1 to series 7
        // and its loser to series 5, and a 0 means no further series.
        if (row.SeriesNbr == current)
            continue;
        current = row.SeriesNbr;
        series << QStringLiteral("%1>%2/%3%4")
                      .arg(row.SeriesNbr)
                      .arg(row.AdvanceToSeriesNbr)
                      .arg(row.AdvanceToSeriesNbrL)
                      .arg(row.LosersBracket ? "L" : "");
    }
    return series.join(u' ');
}

// The next round starts two days after the last game of the one before. In the 1-3-5 case round
// one is day 0, round two plays on days 2, 4 and 5, and the final begins on day 7. With seven
// games first in double elimination, series 5 and 6 also play seven, since they belong to round
// one.
TEST(BracketGenerator, SeriesDaysOfEachKindOfBracket)
{
    const struct {
        const char* name;
        BracketSettings settings;
        const char* days;
    } cases[] = {
        {"two teams, three games", bracket(2, false, {3, 0, 0, 0}), "1:0,2,3"},
        {"eight teams 1-3-5", bracket(8, false, {1, 3, 5, 0}), "1:0 2:0 3:0 4:0 5:2,4,5 6:2,4,5 7:7,8,10,11,13"},
        {"sixteen teams, single games", bracket(16, false, {1, 1, 1, 1}),
            "1:0 2:0 3:0 4:0 5:0 6:0 7:0 8:0 9:2 10:2 11:2 12:2 13:4 14:4 15:6"},
        {"four teams double, single games", bracket(4, true, {1, 1, 1, 0}), "1:0 2:0 3:2 4:2 5:4 6:6"},
        {"eight teams double, single games", bracket(8, true, {1, 1, 1, 1}),
            "1:0 2:0 3:0 4:0 5:2 6:2 7:2 8:2 9:4 10:4 11:4 12:6 13:8 14:10"},
        {"eight teams double, three games", bracket(8, true, {3, 3, 3, 3}),
            "1:0,2,3 2:0,2,3 3:0,2,3 4:0,2,3 5:5,7,8 6:5,7,8 7:5,7,8 8:5,7,8 9:10,12,13 10:10,12,13 "
            "11:10,12,13 12:15,17,18 13:20,22,23 14:25,27,28"},
        {"eight teams double, seven games first", bracket(8, true, {7, 1, 1, 1}),
            "1:0,1,3,4,5,7,8 2:0,1,3,4,5,7,8 3:0,1,3,4,5,7,8 4:0,1,3,4,5,7,8 5:11,12,14,15,16,18,19 "
            "6:11,12,14,15,16,18,19 7:10 8:10 9:21 10:21 11:12 12:23 13:25 14:27"},
        // A round of no valid length: its series keep their numbers and its days pass.
        {"a round without games", bracket(8, false, {1, 0, 1, 0}), "1:0 2:0 3:0 4:0 7:4"},
        // After a long first round the losers' series wait for the series feeding them.
        {"four teams double, nine then one", bracket(4, true, {9, 1, 1, 0}),
            "1:0,1,3,4,5,7,8,10,11 2:0,1,3,4,5,7,8,10,11 3:13,14,16,17,18,20,21,23,24 4:13 5:26 6:28"},
    };
    // The starting game number does not matter here, as seriesDays leaves it out. A failing case
    // prints its name and the others still run.
    for (const auto& c : cases)
        EXPECT_EQ(seriesDays(generateBracket(c.settings, 1)), c.days) << c.name;
}

TEST(BracketGenerator, AdvancementOfEachKindOfBracket)
{
    // A single series is the final at once, so neither side advances.
    EXPECT_EQ(advancement(generateBracket(bracket(2, false, {1, 0, 0, 0}), 1)), "1>0/0");
    EXPECT_EQ(advancement(generateBracket(bracket(4, false, {1, 1, 0, 0}), 1)), "1>3/0 2>3/0 3>0/0");
    EXPECT_EQ(
        advancement(generateBracket(bracket(8, false, {1, 1, 1, 0}), 1)), "1>5/0 2>5/0 3>6/0 4>6/0 5>7/0 6>7/0 7>0/0");
    EXPECT_EQ(advancement(generateBracket(bracket(16, false, {1, 1, 1, 1}), 1)),
        "1>9/0 2>9/0 3>10/0 4>10/0 5>11/0 6>11/0 7>12/0 8>12/0 9>13/0 10>13/0 11>14/0 12>14/0 13>15/0 14>15/0 "
        "15>0/0");
    // The losers of series 1 and 2 meet in 3, whose winner meets the loser of 4 in series 5. The
    // winner of 5 then plays the winner of 4 in the final, series 6.
    EXPECT_EQ(advancement(generateBracket(bracket(4, true, {1, 1, 1, 0}), 1)), "1>4/3 2>4/3 3>5/0L 4>6/5 5>6/0L 6>0/0");
    // The losers cross over: series 5 holds the losers of 1 and 2 and leads to 9, while the loser
    // of 7, who came through 1 or 2, goes to 10. Teams that have just met are thus kept apart for
    // a round.
    EXPECT_EQ(advancement(generateBracket(bracket(8, true, {1, 1, 1, 1}), 1)),
        "1>7/5 2>7/5 3>8/6 4>8/6 5>9/0L 6>10/0L 7>11/10 8>11/9 9>12/0L 10>12/0L 11>14/13 12>13/0L 13>14/0L "
        "14>0/0");
    // Double elimination is offered for four and eight teams only; other counts play single.
    EXPECT_EQ(advancement(generateBracket(bracket(2, true, {1, 0, 0, 0}), 1)), "1>0/0");
    EXPECT_EQ(bracketRounds(16, true), 4);
}

TEST(BracketGenerator, TeamsRoundsAndNumbersOfTheRows)
{
    BracketSettings settings = bracket(8, true, {3, 3, 3, 3});
    // Slots past the bracket, left from a larger one, take no part.
    settings.pairings.TeamIdx = {11, 12, 13, 14, 15, 16, 17, 18};
    // Starts at 163 instead of 1 to show that game numbers continue from the number given.
    const auto rows = generateBracket(settings, 163);
    // Fourteen series of three games each. It is an ASSERT because rows are read by index further
    // down.
    ASSERT_EQ(rows.size(), 42u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const TourneyGameRow& row = rows[i];
        EXPECT_EQ(row.GameID, 163 + int(i)); // in series order, not date order
        EXPECT_EQ(row.NbrOfRounds, 4);
        EXPECT_EQ(row.GamesNeededToWin, 2);
        // Only series 1 to 4 know their teams beforehand. The rest, including the losers' series
        // of round one, carry 0 on both sides.
        const bool pairing = row.SeriesNbr <= 4;
        EXPECT_EQ(row.VisitorTeamIndex != 0, pairing) << "series " << int(row.SeriesNbr);
        EXPECT_EQ(row.HomeTeamIndex != 0, pairing) << "series " << int(row.SeriesNbr);
    }
    // Series 3 pairs slots 5 and 6: slot 5's team at home in game 1, then the visitor.
    EXPECT_EQ(rows[6].HomeTeamIndex, 15);
    // Slot 5 holds team 15 and slot 6 team 16. Two series of three rows come before, so series 3
    // occupies rows 6 to 8.
    EXPECT_EQ(rows[7].VisitorTeamIndex, 15);
    EXPECT_EQ(rows[8].HomeTeamIndex, 16);
    // Indexed by series number less one. The losers' series 5 and 6 count as round one, 9 and 10
    // as round two, 12 and 13 as round three.
    const int rounds[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4};
    for (const auto& row : rows)
        EXPECT_EQ(row.TourneyRound, rounds[row.SeriesNbr - 1]) << "series " << int(row.SeriesNbr);
}

// Each case begins again from valid settings and breaks one thing, so that the exception can come
// only from that.
TEST(BracketGenerator, SettingsThatMakeNoBracketAreRefused)
{
    BracketSettings settings = bracket(8, false, {1, 1, 1, 0});
    settings.BracketTeams = 6;
    EXPECT_THROW(generateBracket(settings, 1), std::invalid_argument);
    settings = bracket(8, false, {1, 1, 1, 0});
    // Leaves seven teams for a bracket of eight.
    settings.pairings.TeamIdx.pop_back();
    EXPECT_THROW(generateBracket(settings, 1), std::invalid_argument);
    settings = bracket(8, false, {1, 1, 1, 0});
    // A team index of 0 stands for no team, so slot 4 is vacant.
    settings.pairings.TeamIdx[3] = 0;
    EXPECT_THROW(generateBracket(settings, 1), std::invalid_argument);
    settings = bracket(8, false, {1, 1, 1, 0});
    // A default QDate is invalid, so there is no day to count from.
    settings.FirstRoundDate = QDate();
    EXPECT_THROW(generateBracket(settings, 1), std::invalid_argument);
}

// Every bracket with every mix of round lengths: series numbered from 1 without a gap, game
// numbers without a gap, each series fed by exactly two earlier ones (a first-round pairing by
// none) and starting at least two days after they have ended.
TEST(BracketGenerator, EveryBracketIsWellFormed)
{
    const int lengths[] = {1, 3, 5, 7, 9};
    const struct {
        int teams;
        bool doubleElimination;
    } kinds[] = {{2, false}, {4, false}, {8, false}, {16, false}, {4, true}, {8, true}};
    for (const auto& kind : kinds) {
        const int rounds = bracketRounds(kind.teams, kind.doubleElimination);
        // Five lengths in each round: one round gives 5 mixes, four rounds give 625.
        int mixes = 1;
        for (int r = 0; r < rounds; ++r)
            mixes *= 5;
        for (int mix = 0; mix < mixes; ++mix) {
            std::array<int, 4> games{};
            // Reads mix as a number in base 5, one digit a round. Mix 7 over three rounds has the
            // digits 2, 1, 0 and gives lengths 5, 3, 1; rounds beyond the bracket's keep 0.
            for (int r = 0, m = mix; r < rounds; ++r, m /= 5)
                games[size_t(r)] = lengths[m % 5];
            const auto rows = generateBracket(bracket(kind.teams, kind.doubleElimination, games), 20);
            const std::string name = std::to_string(kind.teams) + (kind.doubleElimination ? " double " : " single ")
                + std::to_string(games[0]) + std::to_string(games[1]) + std::to_string(games[2])
                + std::to_string(games[3]);

            struct Series {
                QDate first, last;
                int winnerTo = 0, loserTo = 0;
                bool pairing = false;
            };
            std::map<int, Series> series;
            for (size_t i = 0; i < rows.size(); ++i) {
                const auto& row = rows[i];
                // An ASSERT ends the whole test at the first wrong row, before the checks on
                // series that build on this order.
                ASSERT_EQ(row.GameID, 20 + int(i)) << name;
                ASSERT_TRUE(i == 0 || row.SeriesNbr >= rows[i - 1].SeriesNbr) << name;
                Series& s = series[row.SeriesNbr];
                // The map creates an entry with invalid dates, which marks the series' first row.
                // The losers' series of round one are not pairings, because earlier series feed
                // them.
                if (!s.first.isValid())
                    s = {row.GameDate, row.GameDate, row.AdvanceToSeriesNbr, row.AdvanceToSeriesNbrL,
                        row.TourneyRound == 1 && !row.LosersBracket};
                // Overwritten by each row, so it ends as the date of the series' last game.
                s.last = row.GameDate;
            }
            // The map is sorted, so with numbers from 1 up the largest equals the count only if
            // none is missing.
            ASSERT_EQ(series.rbegin()->first, int(series.size())) << name;
            for (const auto& [number, s] : series) {
                // Compares two truths, so it fails both when the final leads on to another series
                // and when an earlier one leads nowhere.
                EXPECT_EQ(s.winnerTo == 0, number == int(series.size())) << name << " series " << number;
                int feeds = 0;
                for (const auto& [feederNumber, feeder] : series) {
                    // A feeder counts once whichever way it leads here, so the two feeds required
                    // below must be two different series.
                    if (feeder.winnerTo != number && feeder.loserTo != number)
                        continue;
                    ++feeds;
                    // Two days leave at least one free day: a feeder that ends on day 3 allows a
                    // start on day 5 at the earliest.
                    EXPECT_GE(feeder.last.daysTo(s.first), 2)
                        << name << " series " << number << " fed by " << feederNumber;
                }
                EXPECT_EQ(feeds, s.pairing ? 0 : 2) << name << " series " << number;
            }
        }
    }
}

TEST(SeriesGames, VisitorsDaysAndWinsNeededOfEachLength)
{
    const struct {
        int games;
        const char* visitors; // 'F' the first team visits
        const char* dates;
    } cases[] = {
        {1, "F", "05/01"},
        {3, "SFF", "05/01 05/03 05/04"},
        {5, "FFSSF", "05/01 05/02 05/04 05/05 05/07"},
        {7, "FFSSSFF", "05/01 05/02 05/04 05/05 05/06 05/08 05/09"},
        {9, "SSFFFSSFF", "05/01 05/02 05/04 05/05 05/06 05/08 05/09 05/11 05/12"},
    };
    for (const auto& c : cases) {
        std::vector<TourneyGameRow> rows;
        std::int32_t next = 20;
        // Teams 7 and 8 are told apart by index below: 7 is the first team, F, and 8 the second,
        // S.
        const SeriesPlace place{.TourneyRound = 1, .NbrOfRounds = 2, .SeriesNbr = 2, .FirstTeam = 7, .SecondTeam = 8};
        const QDate lastDate = appendSeriesGames(rows, place, c.games, next, Day0);
        QString visitors;
        QStringList dates;
        for (const auto& row : rows) {
            visitors += row.VisitorTeamIndex == 7 ? 'F' : 'S';
            EXPECT_EQ(row.HomeTeamIndex, row.VisitorTeamIndex == 7 ? 8 : 7);
            // A majority of the games: five games need (5 + 1) / 2 = 3 wins.
            EXPECT_EQ(row.GamesNeededToWin, (c.games + 1) / 2);
            dates << row.GameDate.toString("MM/dd");
        }
        EXPECT_EQ(visitors, c.visitors) << c.games;
        EXPECT_EQ(dates.join(' '), c.dates) << c.games;
        // The call moves next past the numbers it used, so the following series can carry on from
        // there.
        EXPECT_EQ(next, 20 + c.games);
        EXPECT_EQ(lastDate, rows.back().GameDate);
        // The span is the distance from first to last game, not the number of days touched: five
        // games from 05/01 to 05/07 span 6.
        EXPECT_EQ(Day0.daysTo(lastDate), seriesSpanDays(c.games));
    }

    // Across the year end; a fed series has no teams; no valid length, no games.
    std::vector<TourneyGameRow> rows;
    std::int32_t next = 1;
    const QDate last = appendSeriesGames(rows, {.SeriesNbr = 5}, 5, next, QDate(2017, 12, 30));
    QStringList dates;
    for (const auto& row : rows) {
        dates << row.GameDate.toString("MM/dd/yyyy");
        // With neither team given both indexes stay 0.
        EXPECT_EQ(row.VisitorTeamIndex + row.HomeTeamIndex, 0);
    }
    EXPECT_EQ(dates.join(' '), "12/30/2017 12/31/2017 01/02/2018 01/03/2018 01/05/2018");
    EXPECT_EQ(last, QDate(2018, 1, 5));
    // Four games is no valid length: no row is added, next stays at 6 after the five games above,
    // and the start date comes back unchanged.
    EXPECT_EQ(appendSeriesGames(rows, {.SeriesNbr = 6}, 4, next, Day0), Day0);
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(next, 6);
}

} // namespace
