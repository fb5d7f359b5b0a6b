// Who cannot be picked among a side's pitchers, and the rest caption.
#include "game/rostergrids/PitcherAvailability.h"

#include "game/setup/AppearanceLimit.h"
#include "state/game/OneMansLine.h"
#include "state/roster/OnePlayer.h"

#include <QStringList>

#include <algorithm>

namespace {

// Decides who cannot be picked among a side's pitchers and words the rest caption, reading a
// single RosterViewInput and changing nothing. pitcherUnavailable joins four tests, any of which
// is enough, while pitcherTakenOut stands apart and has to be asked separately. The used and
// resting lists are matched through OnePitcher, which is handed the side's pitchers and
// pitchersTold. pitcherOverused feeds both the test and the caption, so a change to it moves the
// two together.
bool pitchedInThisGame(const PitcherRecord& pitcher, const RosterViewInput& input)
{
    if (!input.InGameLineupChange)
        return false;
    for (const UsedPitcherSlot& slot : input.usedPitchers)
        if (OnePitcher(input.pitchers, slot.PitcherID, slot.PitcherName, pitcher, input.pitchersTold))
            return true;
    return false;
}

bool resting(const PitcherRecord& pitcher, const RosterViewInput& input)
{
    // A release switches off this test only; the caption still lists input.resting, and the
    // appearance limit still applies.
    if (input.restingReleased)
        return false;
    for (const RestingPitcherEntry& entry : input.resting)
        if (OnePitcher(input.pitchers, entry.playerID, entry.playerName, pitcher, input.pitchersTold))
            return true;
    return false;
}

} // namespace

bool pitcherOverused(const PitcherRecord& pitcher, const RosterViewInput& input)
{
    return PastAppearanceLimit(
        pitcher, input.teamGames, input.teamTourneyGames, input.TourneyMode, input.ExhibitionGame);
}

bool pitcherUnavailable(const PitcherRecord& pitcher, const RosterViewInput& input)
{
    return pitchedInThisGame(pitcher, input) || resting(pitcher, input) || pitcherOverused(pitcher, input)
        || (!input.ExhibitionGame && pitcher.InjuredDaysRemaining > 0);
}

bool pitcherTakenOut(const PitcherRecord& pitcher, const RosterViewInput& input)
{
    if (!input.InGameLineupChange)
        return false;
    if (std::find(input.pitchersInLineup.begin(), input.pitchersInLineup.end(), pitcher.playerID)
        != input.pitchersInLineup.end())
        return false;
    // His batter's record, if he holds one, leaves the game for him too; while it plays he may
    // still be moved to the mound.
    return std::any_of(input.battingLines.begin(), input.battingLines.end(), [&](const GameBatterEntry& line) {
        // A line with PlayerType "P" rules him out even while Active; a line of another type does
        // so only once it is no longer Active.
        return (line.PlayerType == QLatin1String("P") || !line.Active)
            && LineIsPlayers(
                line, input.batters, input.pitchers, pitcher.LahmanPlayerID, pitcher.playerName, input.pitchersTold);
    });
}

std::optional<QString> pitcherRestCaption(const RosterViewInput& input)
{
    QStringList entries;
    for (const RestingPitcherEntry& entry : input.resting)
        entries << entry.playerName + u'(' + QString::number(entry.RestDaysLeft) + u')';
    // Walks the whole side and not just the listed rows. A pitcher who both rests and is overused
    // gets two entries, as in "Smith(2), Smith(app)".
    for (const PitcherRecord& pitcher : input.pitchers)
        if (pitcherOverused(pitcher, input))
            entries << pitcher.playerName + QStringLiteral("(app)");
    if (entries.isEmpty())
        return std::nullopt;
    return QStringLiteral("Pitcher Rest: ") + entries.join(QStringLiteral(", "));
}
