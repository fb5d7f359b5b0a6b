// The computer manager's readiness checks and their messages.
#include "game/pregame/ReadinessChecks.h"

#include "game/codes/TextCode.h"

#include <algorithm>
#include <span>

namespace {

constexpr std::size_t StandardLineups = 4;
const QString LineupsTitle = QStringLiteral("Computer Manager Lineups");
const QString GoSetLineups
    = QStringLiteral("Go to Team Management screen to set lineups or use Generate Computer Manager.");
const QString GoSetDepth
    = QStringLiteral("Go to Team Management screen to set Depth or use Generate Computer Manager.");
const QString FieldingPositions[] = {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

QString sideName(Side side)
{
    return side == Side::Visitor ? QStringLiteral("Visitor") : QStringLiteral("Home");
}

QString linesPrefix(Side side)
{
    return sideName(side) + QStringLiteral(" Lineups - ");
}

PreGameRefusal refusal(const QString& text, const QString& title = LineupsTitle)
{
    return {text, title, true};
}

std::size_t standardCount(const std::vector<LineupRecord>& lineups)
{
    return std::min(lineups.size(), StandardLineups);
}

const LineupRecord* firstOfType(const std::vector<LineupRecord>& lineups, TextCode type)
{
    const auto found = std::find_if(
        lineups.begin(), lineups.end(), [type](const LineupRecord& lineup) { return lineup.LineupType == type; });
    return found == lineups.end() ? nullptr : &*found;
}

// Batters and pitchers are numbered apart: a pitcher saved in the field may carry the number of a
// batter beside him and is still another man.
bool hasDuplicate(const LineupRecord& lineup, bool useDH)
{
    const int slotCount = useDH ? 9 : 8;
    for (std::size_t i = 0; i < std::size_t(slotCount); ++i)
        for (std::size_t j = i + 1; j < std::size_t(slotCount); ++j)
            if (lineup.playerID[i] > 0 && lineup.playerID[i] == lineup.playerID[j]
                && lineup.PlayerType[i].trimmed() == lineup.PlayerType[j].trimmed())
                return true;
    return false;
}

PreGameRefusal duplicateRefusal(PreGameWindow window, Side side, const QString& lineupName)
{
    const QString lead = sideName(side) + QStringLiteral(" team has duplicate player in saved lineup. ");
    return refusal(window == PreGameWindow::Scheduled
            ? lead.trimmed() + QStringLiteral(" (%1)\n").arg(lineupName) + GoSetLineups
            : lead + GoSetLineups);
}

bool allPositionsFilled(const LineupRecord& lineup)
{
    const auto holds = [&](const QString& position) {
        return std::find(lineup.Position.begin(), lineup.Position.end(), position) != lineup.Position.end();
    };
    if (!std::all_of(std::begin(FieldingPositions), std::end(FieldingPositions), holds))
        return false;
    return !lineup.DH || holds(QStringLiteral("DH"));
}

// A place with neither player, position nor kind: where a player the club traded or released
// stood, or the pitcher's place of a lineup saved without him.
bool emptiedPlace(const LineupRecord& lineup, std::size_t slot)
{
    return lineup.playerID[slot] == 0 && lineup.Position[slot].trimmed().isEmpty()
        && lineup.PlayerType[slot].trimmed().isEmpty();
}

// The computer manager, setting the game's lineup, gives the emptied places the fielding
// positions the lineup lacks, keeping the last one for the pitcher without the DH; a lineup that
// lost regulars to roster moves is played as long as its emptied places are enough.
bool positionsFilledOrFillable(const LineupRecord& lineup, bool useDH)
{
    if (allPositionsFilled(lineup))
        return true;
    const auto holds = [&](const QString& position) {
        return std::any_of(lineup.Position.begin(), lineup.Position.end(),
            [&](const QString& held) { return held.trimmed() == position.trimmed(); });
    };
    const auto missing = std::count_if(std::begin(FieldingPositions), std::end(FieldingPositions),
                             [&](const QString& position) { return !holds(position); })
        + (lineup.DH && !holds(QStringLiteral("DH")) ? 1 : 0);
    std::ptrdiff_t emptied = 0;
    for (std::size_t slot = 0; slot < lineup.Position.size(); ++slot)
        emptied += emptiedPlace(lineup, slot) ? 1 : 0;
    const std::ptrdiff_t pitchersPlace = !useDH && !holds(QStringLiteral("P")) ? 1 : 0;
    return missing + pitchersPlace <= emptied;
}

PreGameRefusal standardLineupRefusal(PreGameWindow window, Side side, const QString& lineupName)
{
    QString text = linesPrefix(side)
        + QStringLiteral(
            "Computer Manager requires all positions to be filled for at least one vs Left and vs Right Saved "
            "Lineup.\n");
    if (window == PreGameWindow::Scheduled)
        text += QStringLiteral("(%1)\n").arg(lineupName);
    return refusal(text + GoSetLineups);
}

} // namespace

std::optional<PreGameRefusal> CheckCompLineups(PreGameWindow window, Side side,
    const std::vector<LineupRecord>& lineups, bool useDH, std::int32_t scheduledLineupNbr)
{
    const std::span<const LineupRecord> standard(lineups.data(), standardCount(lineups));

    const bool vsLeft = std::any_of(standard.begin(), standard.end(), [](const auto& l) { return l.BattingvsL != 0; });
    const bool vsRight = std::any_of(standard.begin(), standard.end(), [](const auto& l) { return l.BattingvsR != 0; });
    if (!vsLeft || !vsRight)
        return refusal(linesPrefix(side)
            + QStringLiteral("Computer Manager requires at least one vs Left and vs Right Saved Lineup.\n")
            + GoSetLineups);

    for (const LineupRecord& lineup : standard)
        if (hasDuplicate(lineup, useDH))
            return duplicateRefusal(window, side, lineup.LineupName);

    const LineupRecord* starters = firstOfType(lineups, "S");
    if (starters == nullptr
        || std::any_of(starters->playerID.begin(), starters->playerID.begin() + 4, [](qint32 id) { return id == 0; }))
        return refusal(linesPrefix(side)
            + QStringLiteral("Computer Manager require at least four pitchers saved in Starters chart.\n")
            + GoSetLineups);

    const LineupRecord* relievers = firstOfType(lineups, "R");
    if (relievers == nullptr || relievers->playerID[0] == 0 || relievers->playerID[1] == 0)
        return refusal(linesPrefix(side)
                + QStringLiteral("Computer Manager requires at least two pitchers saved in Relievers chart.\n")
                + GoSetDepth,
            QStringLiteral("Computer Manager Relievers"));

    if (useDH && std::none_of(standard.begin(), standard.end(), [](const auto& l) { return l.DH; }))
        return refusal(sideName(side)
            + QStringLiteral(" Lineups is missing the DH position. go to Team Management screen to set lineups or use "
                             "Generate Lineups option on Computer Manager screen with DH option selected."));

    if (window == PreGameWindow::Scheduled && scheduledLineupNbr != 0) {
        const auto scheduled = std::find_if(lineups.begin(), lineups.end(),
            [&](const LineupRecord& lineup) { return lineup.lineupID == scheduledLineupNbr; });
        // The game plays the scheduled lineup as saved, and the lineup window does not check a side
        // whose lineup and changes the computer makes.
        if (scheduled != lineups.end() && hasDuplicate(*scheduled, useDH))
            return duplicateRefusal(window, side, scheduled->LineupName);
        if (scheduled != lineups.end() && positionsFilledOrFillable(*scheduled, useDH))
            return std::nullopt;
        if (scheduled != lineups.end())
            return refusal(linesPrefix(side)
                + QStringLiteral("Computer Manager requires all positions to be filled for Scheduled Lineup.\n")
                + QStringLiteral("Go to Team Management screen to set scheduled lineup or remove scheduled lineup."));
    }

    // The vs Left and vs Right lineups of the game's DH setting stand next to each other.
    const auto first = std::find_if(
        standard.begin(), standard.end(), [useDH](const LineupRecord& lineup) { return lineup.DH == useDH; });
    if (first == standard.end())
        return standardLineupRefusal(window, side, relievers->LineupName);
    const auto a = std::size_t(first - standard.begin());
    for (std::size_t k = a; k <= a + 1; ++k) {
        if (k >= lineups.size())
            return standardLineupRefusal(window, side, QString());
        if (!positionsFilledOrFillable(lineups[k], useDH))
            return standardLineupRefusal(window, side, lineups[k].LineupName);
    }
    return std::nullopt;
}

std::optional<PreGameRefusal> CheckDepthCharts(Side side, const std::vector<LineupRecord>& lineups, bool useDH)
{
    // The empty chart is named: after Generate Computer Manager on a trimmed roster a person
    // cannot otherwise tell which position has nobody left to play it.
    const auto failure = [side](const QString& emptyChart) {
        return refusal(linesPrefix(side)
                + QStringLiteral("Computer Manager requires at least one player for each Depth Chart position.\n")
                + (emptyChart.isEmpty() ? QString() : QStringLiteral("(%1)\n").arg(emptyChart)) + GoSetDepth,
            QStringLiteral("Computer Manager Substitution"));
    };
    const auto first = std::find_if(
        lineups.begin(), lineups.end(), [](const LineupRecord& lineup) { return lineup.LineupType == TextCode("D"); });
    const std::size_t rows = useDH ? 11 : 10;
    if (first == lineups.end() || std::size_t(lineups.end() - first) < rows)
        return failure({});
    const auto empty
        = std::find_if(first, first + long(rows), [](const LineupRecord& lineup) { return lineup.playerID[0] == 0; });
    if (empty != first + long(rows))
        return failure(empty->LineupType == TextCode("D") ? empty->DepthType.trimmed() : QString());
    return std::nullopt;
}
