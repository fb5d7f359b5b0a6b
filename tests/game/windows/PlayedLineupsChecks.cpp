// The checks of the played-lineup tests: what a side's lineup, box score and score sheet may not
// hold, and what a change taken back must leave as it found it.
#include "game/windows/PlayedLineupsFixture.h"

namespace lineupsplayed {

// The eight fielding positions without the pitcher, spelled without padding; held adds the pitcher
// and the designated hitter.
const QStringList Fielders{"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The match is exact: "P" passes, while the padded "P " that sideFaults compares against does not.
bool held(const QString& position)
{
    return Fielders.contains(position) || position == QLatin1String("DH") || position == QLatin1String("P");
}

// Gathers a message for each broken rule instead of stopping at the first, so one call shows
// everything wrong with the side. An empty list means that no rule was broken.
QStringList sideFaults(const GameState& game, Side side, bool useDH)
{
    QStringList faults;
    const GameSide& team = game.side(side);
    const LineupDetails& details = team.LineupDetails;
    const QString name = team.Team.shortName + QLatin1Char(' ');
    std::set<std::int32_t> seen;
    for (int slot = 1; slot <= 9; ++slot) {
        const std::int32_t id = details.PlayerID[slot];
        // Id 0 marks a slot without a player, so several empty slots are not taken for duplicates.
        if (id != 0 && !seen.insert(id).second)
            faults << name + QStringLiteral("player %1 in two slots").arg(id);
        // With the DH in use, the man pitching may stand in a batting slot only as "P ", with the
        // trailing blank. A pitcher listed at "1B", for instance, is a fault.
        if (useDH && id != 0 && id == details.PitcherID && details.Position[slot] != QLatin1String("P "))
            faults << name + QStringLiteral("the pitcher also plays %1").arg(details.Position[slot]);
        // This is checked for empty slots too: a slot with id 0 still needs an active line, and
        // that line must carry id 0.
        const std::optional<std::size_t> line = FindGameBatter(team, slot);
        if (!line)
            faults << name + QStringLiteral("no active batting line in slot %1").arg(slot);
        else if (team.GameBatters[*line].PlayerID != id)
            faults << name
                    + QStringLiteral("slot %1's batting line is %2's, not %3's")
                          .arg(slot)
                          .arg(team.GameBatters[*line].PlayerID)
                          .arg(id);
    }
    // The last entry of UsedPitchers has to be the man now pitching. An empty list is a fault in
    // itself and is reported as credited to 0.
    if (team.UsedPitchers.empty() || team.UsedPitchers.back().PitcherID != details.PitcherID)
        faults << name
                + QStringLiteral("pitching: %1, credited: %2")
                      .arg(details.PitcherID)
                      .arg(team.UsedPitchers.empty() ? 0 : team.UsedPitchers.back().PitcherID);
    // One batting line a man, whatever positions he played, and the box score's fielding of them
    // all of the side's fielding.
    std::set<std::pair<QString, std::int32_t>> batters;
    int putOuts = 0;
    for (const GameBatterEntry& line : team.GameBatters) {
        // The key pairs the player type with the id, so equal ids under different types count as
        // different men.
        if (!batters.insert({line.PlayerType, line.PlayerID}).second)
            faults << name + QStringLiteral("player %1 has two batting lines").arg(line.PlayerID);
        // Fielding is reached through the batting lines here and summed directly below. If a man
        // has 2 putouts at one position and 1 at another but only the first is matched, the
        // message reads "2 of 3".
        if (const auto fielding = matchingFielder(team, line))
            putOuts += fielding->PutOuts;
    }
    int fielded = 0;
    for (const GameFielderEntry& line : team.GameFielders)
        fielded += line.PutOuts;
    if (putOuts != fielded)
        faults << name + QStringLiteral("the box score shows %1 putouts of %2").arg(putOuts).arg(fielded);
    std::set<std::int32_t> pitchers;
    for (const UsedPitcherSlot& used : team.UsedPitchers)
        if (!pitchers.insert(used.PitcherID).second)
            faults << name + QStringLiteral("pitcher %1 has two pitching lines").arg(used.PitcherID);
    // The score sheet names each man of a slot once, "Starter, Second(3), Third(7)".
    const GridModel& sheet = game.scoreSheet.batters(side);
    static const QRegularExpression entered(QStringLiteral("\\(\\d+\\)$"));
    for (int row = 1; row < sheet.rows(); ++row) {
        QStringList names;
        // Each entry is a copy because remove edits it in place. With the position suffix gone,
        // "Starter, Second(3), Second(7)" becomes Starter, Second, Second, and removeDuplicates
        // returns 1.
        for (QString entry : sheet.text(row, 5).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            names << entry.remove(entered);
        if (names.removeDuplicates() != 0)
            faults << name + QStringLiteral("the score sheet names a man twice: %1").arg(sheet.text(row, 5));
    }
    return faults;
}

// Takes copies, so the result keeps the old state while the game goes on changing. Of the batting
// and fielding lines it keeps player, position and active flag, not the statistics.
SideAsFound asFound(const GameSide& side)
{
    SideAsFound found;
    found.details = side.LineupDetails;
    // LineupIdx counts from 1 and must be at least 1 here: index 1 reads Lineups[0].
    const LineupRecord& lineup = side.Lineups[std::size_t(side.LineupIdx - 1)];
    found.ids = lineup.playerID;
    found.positions = lineup.Position;
    found.pitcher = lineup.playerIDP;
    for (const GameBatterEntry& line : side.GameBatters)
        found.batters.emplace_back(line.PlayerID, line.Position, line.Active);
    for (const GameFielderEntry& line : side.GameFielders)
        found.fielders.emplace_back(line.PlayerID, line.Position, line.Active);
    for (const UsedPitcherSlot& used : side.UsedPitchers)
        found.pitchers.push_back(used.PitcherID);
    found.defenseChanged = side.DefenseChanged;
    found.staminaPending = side.StaminaCheckPending;
    found.drTotal = side.DRTotal;
    found.autoOuts = side.AutoOutsText;
    return found;
}

// The visitors' snapshot must be at index 0 of before and the home team's at index 1. An empty
// result means that nothing compared has changed.
QStringList changedSince(const GameState& game, const SideAsFound (&before)[2], bool staminaDue)
{
    QStringList changed;
    for (Side side : BothSides) {
        const SideAsFound now = asFound(game.side(side));
        const SideAsFound& was = before[side == Side::Visitor ? 0 : 1];
        const QString name = game.side(side).Team.shortName + QLatin1Char(' ');
        if (now.details != was.details)
            changed << name + "lineup details";
        if (now.ids != was.ids || now.positions != was.positions || now.pitcher != was.pitcher)
            changed << name + "lineup";
        // These lists compare in order, so a line added, dropped or moved counts as a change even
        // if the same men remain.
        if (now.batters != was.batters || now.fielders != was.fielders || now.pitchers != was.pitchers)
            changed << name + "box score lines";
        if (now.defenseChanged != was.defenseChanged)
            changed << name + "defence flag";
        if (now.staminaPending != was.staminaPending)
            changed << name + "stamina check pending";
        if (now.drTotal != was.drTotal || now.autoOuts != was.autoOuts)
            changed << name + "automatic outs";
    }
    // This flag belongs to the game, not to a side, so the caller passes its earlier value
    // separately and it is compared once, outside the loop.
    if (game.StaminaCheckDue != staminaDue)
        changed << "stamina check due";
    return changed;
}

} // namespace lineupsplayed
