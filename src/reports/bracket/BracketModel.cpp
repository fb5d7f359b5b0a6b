// The bracket's texts, its layout, and its texts before any game.
#include "reports/bracket/BracketModel.h"

namespace {

// The index is checked while it is still an int, since a negative one would become a huge number
// as a size_t. Anything outside the array gives an empty text, so the writers may ask for slots
// the bracket does not have.
template <std::size_t N> QString textAt(const std::array<QString, N>& texts, int index)
{
    return index >= 0 && index < int(N) ? texts[std::size_t(index)] : QString();
}

QString seriesName(int number)
{
    return QStringLiteral("Series %1").arg(number);
}

QString winnerOf(int number)
{
    return QStringLiteral("Winner Series %1").arg(number);
}

QString loserOf(int number)
{
    return QStringLiteral("Loser Series %1").arg(number);
}

// QStringList::value gives an empty string past the end, so a short list of names leaves the last
// slots empty, and names beyond `count` are ignored.
void placeTeams(BracketModel& bracket, int count, const QStringList& fullNames)
{
    for (int at = 0; at < count; ++at)
        bracket.teams[std::size_t(at)] = fullNames.value(at);
}

// Single elimination: each column's slots are the winners of the column before, in order.
void singleElimination(BracketModel& bracket, const QStringList& fullNames)
{
    placeTeams(bracket, bracket.teamCount, fullNames);
    // The columns' arrays differ in length and therefore in type; pointers to their first elements
    // let one loop walk all four.
    std::array<QString*, 4> seriesOf{bracket.round1Series.data(), bracket.round2Series.data(),
        bracket.round3Series.data(), bracket.round4Series.data()};
    std::array<QString*, 4> slotsOf{
        bracket.teams.data(), bracket.round2.data(), bracket.round3.data(), bracket.round4.data()};
    int number = 0;
    int column = 0;
    // Halves the number of series from column to column while `number` runs on. Four teams: the
    // first pass names Series 1 and 2 and puts their winners in slots 0 and 1 of the second
    // column, the second pass has one series left and names it Championship.
    for (int series = bracket.teamCount / 2; series >= 1; series /= 2, ++column) {
        const int first = number + 1;
        for (int at = 0; at < series; ++at) {
            ++number;
            seriesOf[std::size_t(column)][at] = series == 1 ? QStringLiteral("Championship") : seriesName(number);
            // The championship feeds no further slot. With sixteen teams it stands in column 3,
            // and slotsOf has no entry 4 to write to.
            if (series > 1)
                slotsOf[std::size_t(column) + 1][at] = winnerOf(first + at);
        }
    }
}

void doubleEliminationOfFour(BracketModel& b, const QStringList& fullNames)
{
    placeTeams(b, 4, fullNames);
    // The losers of the first two series fill slots 4 and 5 and so meet in Series 3, the third
    // series of the first column.
    b.teams[4] = loserOf(1);
    b.teams[5] = loserOf(2);
    b.round1Series = {seriesName(1), seriesName(2), seriesName(3)};
    // Slots 0 and 1 meet in Series 4, the winners' final, and slots 2 and 3 in Series 5. The loser
    // of Series 4 drops into Series 5 for a second chance at the championship.
    b.round2 = {winnerOf(1), winnerOf(2), winnerOf(3), loserOf(4)};
    b.round2Series = {seriesName(4), seriesName(5)};
    b.round3 = {winnerOf(5), winnerOf(4)};
    b.round3Series = {QStringLiteral("Championship")};
}

void doubleEliminationOfEight(BracketModel& b, const QStringList& fullNames)
{
    placeTeams(b, 8, fullNames);
    // Series 1 to 4 send their losers to slots 8 to 11, where the pairs (8, 9) and (10, 11) play
    // Series 5 and 6.
    for (int series = 1; series <= 4; ++series)
        b.teams[std::size_t(7 + series)] = loserOf(series);
    for (int at = 0; at < 6; ++at)
        b.round1Series[std::size_t(at)] = seriesName(at + 1);
    // The losers of Series 7 and 8 cross over. Series 5 is played by the losers of Series 1 and 2,
    // whose winners meet in Series 7, so the loser of Series 7 goes to the winner of Series 6 and
    // cannot meet a first-round opponent again at once.
    b.round2 = {winnerOf(1), winnerOf(2), winnerOf(3), winnerOf(4), winnerOf(5), loserOf(8), winnerOf(6), loserOf(7)};
    b.round2Series = {seriesName(7), seriesName(8), seriesName(9), seriesName(10)};
    b.round3 = {winnerOf(7), winnerOf(8), winnerOf(9), winnerOf(10)};
    b.round3Series = {seriesName(11), seriesName(12)};
    // Slots 0 and 1 are the championship, slots 2 and 3 the losers' final. The losers' final
    // stands second in the column but is Series 13, since its winner has to be known before the
    // championship.
    b.round4 = {winnerOf(13), winnerOf(11), winnerOf(12), loserOf(11)};
    b.round4Series = {QStringLiteral("Championship"), seriesName(13)};
}

} // namespace

QString BracketModel::slot(int column, int index) const
{
    switch (column) {
    case 1:
        return textAt(teams, index);
    case 2:
        return textAt(round2, index);
    case 3:
        return textAt(round3, index);
    case 4:
        return textAt(round4, index);
    }
    return {};
}

QString BracketModel::series(int column, int index) const
{
    switch (column) {
    case 1:
        return textAt(round1Series, index);
    case 2:
        return textAt(round2Series, index);
    case 3:
        return textAt(round3Series, index);
    case 4:
        return textAt(round4Series, index);
    }
    return {};
}

std::optional<BracketLayout> bracketLayout(int teamCount, bool doubleElimination)
{
    switch (teamCount) {
    case 2:
        return BracketLayout::TwoTeams;
    case 4:
        return doubleElimination ? BracketLayout::EightTeams : BracketLayout::FourTeams;
    case 8:
        return doubleElimination ? BracketLayout::SixteenTeams : BracketLayout::EightTeams;
    case 16:
        return BracketLayout::SixteenTeams;
    }
    return std::nullopt;
}

std::optional<BracketLayout> bracketLayout(const BracketModel& model)
{
    return bracketLayout(model.teamCount, model.doubleElimination);
}

bool fullFirstColumn(const BracketModel& model)
{
    // Double elimination with 2 or 16 teams counts as full, because bracketLayout gives those
    // counts the same layout as single elimination.
    return !model.doubleElimination || (model.teamCount != 4 && model.teamCount != 8);
}

BracketModel startingBracket(int teamCount, bool doubleElimination, const QStringList& fullNames)
{
    BracketModel bracket;
    // The model goes back with teamCount still 0, for which bracketLayout finds no layout, so the
    // writers write nothing for it.
    if (!bracketLayout(teamCount, doubleElimination))
        return bracket;
    bracket.teamCount = teamCount;
    bracket.doubleElimination = doubleElimination;
    // Only 4 and 8 teams have a double-elimination plan here; 2 and 16 teams are laid out as
    // single elimination, in step with fullFirstColumn.
    if (doubleElimination && teamCount == 4)
        doubleEliminationOfFour(bracket, fullNames);
    else if (doubleElimination && teamCount == 8)
        doubleEliminationOfEight(bracket, fullNames);
    else
        singleElimination(bracket, fullNames);
    return bracket;
}
