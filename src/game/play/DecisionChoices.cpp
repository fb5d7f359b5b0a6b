// The bunt and steal choices with runners on first and third.
#include "game/play/DecisionChoices.h"

#include "game/codes/TextCode.h"

namespace {

constexpr int HighestRunRating = 5;
// Row for stealing home with run rating 0; ratings 1..5 take the rows after it.
constexpr int FirstStealHomeRow = 13;

} // namespace

ChoiceRequest BuntChoiceRequest(const QString& buntRating)
{
    return {QStringLiteral("Choose Bunt Option"), {Choice::Sacrifice, Choice::Squeeze},
        QStringLiteral("Base runners on 1B and 3B. Choose sacrifice bunt or suicide squeeze.\n Batter Bunt Rating: ")
            + buntRating + QStringLiteral("\nClick either Sacrifice or Squeeze, otherwise click Cancel.")};
}

ChoiceRequest StealChoiceRequest(int runRating1B, int runRating3B)
{
    return {QStringLiteral("Choose SB Option"), {Choice::Steal2B, Choice::StealHome},
        QStringLiteral("Base runners on 1B and 3B. Choose Steal 2B or Steal Home.\n1B Run Rating: ")
            + QString::number(runRating1B) + QStringLiteral("  3B Run Rating: ") + QString::number(runRating3B)
            + QStringLiteral("\nClick either Steal 2B or Steal Home, otherwise click Cancel.")};
}

std::optional<int> BuntChartColumnFor(Choice choice, const QString& buntRating)
{
    if (choice != Choice::Sacrifice && choice != Choice::Squeeze)
        return std::nullopt;
    // The squeeze rows follow the two sacrifice rows, hence the offset: rating "B" gives 2 for a
    // sacrifice and 2 + 2 = 4 for a squeeze.
    const int squeeze = choice == Choice::Squeeze ? 2 : 0;
    if (buntRating == TextCode("A"))
        return 1 + squeeze;
    if (buntRating == TextCode("B"))
        return 2 + squeeze;
    // A rating other than exactly "A" or "B" has no row, even when the choice itself was a bunt.
    return std::nullopt;
}

std::optional<int> StealChartColumnFor(Choice choice, int runRating)
{
    // The rating is checked before it is added to a row: a 6 would turn a steal of second into row
    // 7, past its block of 1..6.
    if ((choice != Choice::Steal2B && choice != Choice::StealHome) || runRating < 0 || runRating > HighestRunRating)
        return std::nullopt;
    // Run rating 3 gives row 1 + 3 = 4 for second and 13 + 3 = 16 for home.
    return (choice == Choice::Steal2B ? 1 : FirstStealHomeRow) + runRating;
}
