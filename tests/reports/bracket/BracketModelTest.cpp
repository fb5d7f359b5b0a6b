// The bracket's layout rule and its texts before any game.
#include "reports/bracket/BracketModel.h"

#include <gtest/gtest.h>

namespace {

QStringList names(int count)
{
    QStringList list;
    for (int at = 1; at <= count; ++at)
        list << QStringLiteral("Team %1").arg(at);
    return list;
}

// Copies the whole array, empty slots included, so a comparison also proves which slots stay
// blank.
template <std::size_t N> QStringList listOf(const std::array<QString, N>& texts)
{
    return QStringList(texts.begin(), texts.end());
}

} // namespace

TEST(BracketModel, LayoutByTeamCountAndKind)
{
    struct Case {
        int teams;
        bool doubleElimination;
        std::optional<BracketLayout> layout;
        bool fullFirstColumn;
    };
    // In double elimination the losers' series need room, so 4 teams move up to the eight-team
    // layout and 8 to the sixteen-team one, and their first column is not full. 2 and 16 teams
    // keep the same layout in both kinds. The last value of a row without a layout is a filler
    // that the loop does not read.
    const Case cases[] = {
        {2, false, BracketLayout::TwoTeams, true},
        {2, true, BracketLayout::TwoTeams, true},
        {4, false, BracketLayout::FourTeams, true},
        {4, true, BracketLayout::EightTeams, false},
        {8, false, BracketLayout::EightTeams, true},
        {8, true, BracketLayout::SixteenTeams, false},
        {16, false, BracketLayout::SixteenTeams, true},
        {16, true, BracketLayout::SixteenTeams, true},
        {0, false, std::nullopt, true},
        {3, false, std::nullopt, true},
        {6, true, std::nullopt, true},
        {32, false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.teams << (c.doubleElimination ? " double" : " single"));
        EXPECT_EQ(bracketLayout(c.teams, c.doubleElimination), c.layout);
        const BracketModel model = startingBracket(c.teams, c.doubleElimination, names(c.teams));
        // A count without a layout leaves teamCount at 0: asked for 6 teams and given six names,
        // startingBracket() still returns a model for which the writers draw nothing.
        EXPECT_EQ(model.teamCount, c.layout ? c.teams : 0);
        if (c.layout)
            EXPECT_EQ(fullFirstColumn(model), c.fullFirstColumn);
    }
}

TEST(BracketModel, SingleEliminationNumbersTheSeriesColumnByColumn)
{
    const BracketModel two = startingBracket(2, true, {"Boston", "New York"});
    EXPECT_EQ(listOf(two.teams).mid(0, 3), (QStringList{"Boston", "New York", ""}));
    EXPECT_EQ(two.round1Series[0], "Championship");
    EXPECT_EQ(two.round2[0], "");

    const BracketModel sixteen = startingBracket(16, false, names(16));
    EXPECT_EQ(sixteen.teams[15], "Team 16");
    EXPECT_EQ(sixteen.round1Series[7], "Series 8");
    EXPECT_EQ(sixteen.round2[7], "Winner Series 8");
    // The numbers run on from column to column: 1 to 8 in the first, 9 to 12 in the second, 13 and
    // 14 in the third. The fifteenth series is named Championship instead of getting a number.
    EXPECT_EQ(listOf(sixteen.round2Series), (QStringList{"Series 9", "Series 10", "Series 11", "Series 12"}));
    EXPECT_EQ(listOf(sixteen.round3),
        (QStringList{"Winner Series 9", "Winner Series 10", "Winner Series 11", "Winner Series 12"}));
    EXPECT_EQ(listOf(sixteen.round3Series), (QStringList{"Series 13", "Series 14"}));
    EXPECT_EQ(listOf(sixteen.round4), (QStringList{"Winner Series 13", "Winner Series 14", "", ""}));
    EXPECT_EQ(listOf(sixteen.round4Series), (QStringList{"Championship", ""}));
}

TEST(BracketModel, DoubleEliminationHasTheLosersBracket)
{
    // The losers of series 1 and 2 meet in series 3 while the winners meet in series 4. Series 5
    // pairs the winner of 3 with the loser of 4, and its winner plays the winner of 4 for the
    // championship.
    const BracketModel four = startingBracket(4, true, names(4));
    EXPECT_EQ(listOf(four.teams).mid(0, 7),
        (QStringList{"Team 1", "Team 2", "Team 3", "Team 4", "Loser Series 1", "Loser Series 2", ""}));
    EXPECT_EQ(listOf(four.round1Series).mid(0, 4), (QStringList{"Series 1", "Series 2", "Series 3", ""}));
    EXPECT_EQ(listOf(four.round2).mid(0, 4),
        (QStringList{"Winner Series 1", "Winner Series 2", "Winner Series 3", "Loser Series 4"}));
    EXPECT_EQ(listOf(four.round2Series).mid(0, 2), (QStringList{"Series 4", "Series 5"}));
    EXPECT_EQ(listOf(four.round3).mid(0, 2), (QStringList{"Winner Series 5", "Winner Series 4"}));
    EXPECT_EQ(listOf(four.round3Series), (QStringList{"Championship", ""}));

    const BracketModel eight = startingBracket(8, true, names(8));
    EXPECT_EQ(listOf(eight.teams).mid(7, 6),
        (QStringList{"Team 8", "Loser Series 1", "Loser Series 2", "Loser Series 3", "Loser Series 4", ""}));
    EXPECT_EQ(listOf(eight.round1Series).mid(4), (QStringList{"Series 5", "Series 6", "", ""}));
    // The losers of series 7 and 8 cross over: the winner of 5, a team beaten in series 1 or 2,
    // meets the loser of 8, which came through series 3 or 4. Two teams that met in the first
    // round are so kept apart here.
    EXPECT_EQ(listOf(eight.round2).mid(4),
        (QStringList{"Winner Series 5", "Loser Series 8", "Winner Series 6", "Loser Series 7"}));
    EXPECT_EQ(listOf(eight.round2Series), (QStringList{"Series 7", "Series 8", "Series 9", "Series 10"}));
    EXPECT_EQ(listOf(eight.round3),
        (QStringList{"Winner Series 7", "Winner Series 8", "Winner Series 9", "Winner Series 10"}));
    EXPECT_EQ(listOf(eight.round3Series), (QStringList{"Series 11", "Series 12"}));
    // The slots are not in playing order. Slots 2 and 3 hold series 13, the losers' final, and its
    // winner goes to slot 0 for the championship against the winner of 11 in slot 1.
    EXPECT_EQ(listOf(eight.round4),
        (QStringList{"Winner Series 13", "Winner Series 11", "Winner Series 12", "Loser Series 11"}));
    EXPECT_EQ(listOf(eight.round4Series), (QStringList{"Championship", "Series 13"}));
}
