// A saved lineup's details and automatic outs.
#include "league/team/TeamLineupDetails.h"

#include "game/setup/LineupDetailsBuild.h"
#include "state/season/LeagueRules.h"

#include <span>

namespace {

// Turns a saved lineup into the details of its nine slots and its pitcher, and works out the
// automatic outs. teamLineupDetails looks up the player of a slot by the slot's type, copies his
// data and adds his fielding rating to a running total. That total must be stored in drTotal
// before setAutoOuts runs, which reads it to choose the charts. Slots count from 1 in the details
// but from 0 in the record.
const BatterRecord* findBatter(const std::vector<BatterRecord>& batters, qint32 playerID)
{
    for (const BatterRecord& batter : batters)
        if (batter.playerID == playerID)
            return &batter;
    return nullptr;
}

const PitcherRecord* findPitcher(const std::vector<PitcherRecord>& pitchers, qint32 playerID)
{
    for (const PitcherRecord& pitcher : pitchers)
        if (pitcher.playerID == playerID)
            return &pitcher;
    return nullptr;
}

// The league's rating for a player out of position; none for "DH", "P " or a blank.
qint16 outOfPositionRating(const QString& position, const LeagueRules& rules)
{
    if (position == QLatin1String("LF") || position == QLatin1String("RF"))
        return rules.OFOutOfPos;
    if (position == QLatin1String("CF"))
        return rules.CFOutOfPos;
    if (position == QLatin1String("2B") || position == QLatin1String("SS") || position == QLatin1String("3B"))
        return rules.IFOutOfPos;
    if (position == QLatin1String("C "))
        return rules.COutOfPos;
    if (position == QLatin1String("1B"))
        return rules.FirstBaseOutOfPos;
    return 0;
}

// The two spans run in parallel, so ratings needs an entry for each position. The first match
// wins, and a position the player does not list falls back to the league's out-of-position rating.
qint16 ratingAt(const QString& position, std::span<const QString> positions, std::span<const qint16> ratings,
    const LeagueRules& rules)
{
    for (std::size_t n = 0; n < positions.size(); ++n)
        if (positions[n] == position)
            return ratings[n];
    return outOfPositionRating(position, rules);
}

template <class Player> void fillSlot(LineupDetails& details, int slot, const Player& player, const QString& position)
{
    details.PlayerID[slot] = player.playerID;
    details.PlayerName[slot] = player.playerName;
    details.BuntRating[slot] = player.BuntRating;
    details.RunRating[slot] = player.runRating;
    details.Bats[slot] = player.bats;
    details.Position[slot] = position;
}

void setPitcher(LineupDetails& details, const PitcherRecord& pitcher)
{
    details.PitcherID = pitcher.playerID;
    details.PitcherName = pitcher.playerName;
    details.PitcherPositionRating = pitcher.PositionRating[0];
}

void setAutoOuts(TeamLineupDetails& details)
{
    LineupDetails& lineup = details.lineup;
    bool* const flags[] = {&lineup.AutoOutRoll10, &lineup.AutoOutRoll11, &lineup.AutoOutRoll12, &lineup.AutoOutRoll13,
        &lineup.AutoOutRoll14, &lineup.AutoOutRoll15};
    for (bool* flag : flags)
        *flag = false;
    // Chart 10 belongs to index 0, so chart 12 sets flags[2], AutoOutRoll12. The numbers must lie
    // between 10 and 15 to stay within the array. Charts 10 and 11 give the text "10 11 ", with a
    // trailing blank.
    for (int chart : AutoOutChartNumbers(details.drTotal)) {
        *flags[chart - 10] = true;
        details.autoOutsText += QString::number(chart) + QLatin1Char(' ');
    }
}

} // namespace

TeamLineupDetails teamLineupDetails(const LineupRecord& lineup, const std::vector<BatterRecord>& batters,
    const std::vector<PitcherRecord>& pitchers, const LeagueRules& rules, bool useDH)
{
    TeamLineupDetails result;
    LineupDetails& details = result.lineup;
    // Defaults for slots that stay unfilled, because their player is not found or their type is
    // neither "B" nor "P".
    for (int slot = 1; slot <= 9; ++slot) {
        details.PlayerType[slot] = QStringLiteral("B");
        details.BuntRating[slot] = QStringLiteral("0");
    }
    int total = 0;
    for (int slot = 1; slot <= 9; ++slot) {
        const std::size_t k = static_cast<std::size_t>(slot - 1);
        const QString& position = lineup.Position[k];
        if (lineup.PlayerType[k] == QLatin1String("B")) {
            const BatterRecord* batter = findBatter(batters, lineup.playerID[k]);
            // A player missing from the roster adds nothing to the total, not even an
            // out-of-position rating.
            if (!batter)
                continue;
            fillSlot(details, slot, *batter, position);
            if (position == QLatin1String("C ")) {
                details.CatcherIRating = batter->CatcherIRating != 0;
                details.CatcherORating = batter->CatcherORating != 0;
            }
            details.PositionRating[slot] = ratingAt(position, batter->Position, batter->PositionRating, rules);
            total += details.PositionRating[slot];
        } else if (lineup.PlayerType[k] == QLatin1String("P")) {
            const PitcherRecord* pitcher = findPitcher(pitchers, lineup.playerID[k]);
            if (!pitcher)
                continue;
            fillSlot(details, slot, *pitcher, position);
            // Stored positions are padded, so the comparison needs "P " with its blank. A pitcher
            // at another position is rated there like a fielder.
            if (position == QLatin1String("P ")) {
                setPitcher(details, *pitcher);
                total += details.PitcherPositionRating;
            } else {
                details.PositionRating[slot] = ratingAt(position, pitcher->Position, pitcher->PositionRating, rules);
                total += details.PositionRating[slot];
            }
        }
    }
    // With the DH the pitcher is taken from playerIDP and his rating joins the total: slots adding
    // up to 30 and a pitcher rated 2 give 32. An ID of no listed pitcher changes nothing.
    if (useDH)
        if (const PitcherRecord* pitcher = findPitcher(pitchers, lineup.playerIDP)) {
            setPitcher(details, *pitcher);
            total += details.PitcherPositionRating;
        }
    result.drTotal = total;
    setAutoOuts(result);
    return result;
}
