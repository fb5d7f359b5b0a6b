// The box-score writers' shared look-ups and formats.
#include "game/writers/ResultFigures.h"

#include "platform/sys/NumberFormat.h"
#include "platform/ui/GridModel.h"
#include "state/game/GameSide.h"

// Looks up and formats what a box score prints about its players, changing nothing in the game.
// The look-ups scan the side's lists from the front, and those for records stop at the first
// match. Batting lines and season records come back as pointers into the side passed in, so it
// must outlive them and its lists must not change while they are in use. The fielding look-up
// returns a summed copy instead, and the grid helpers give the bounds of a score sheet's filled
// part.
std::vector<const GameBatterEntry*> linesInBattingOrder(const GameSide& side, bool useDH)
{
    std::vector<const GameBatterEntry*> lines;
    // A line whose slot lies outside 1 to this count matches no pass and is left out.
    const int slotCount = useDH ? 10 : 9;
    for (int slot = 1; slot <= slotCount; ++slot)
        for (const GameBatterEntry& line : side.GameBatters)
            if (line.BattingSlot == slot)
                lines.push_back(&line);
    return lines;
}

std::optional<GameFielderEntry> matchingFielder(const GameSide& side, const GameBatterEntry& line)
{
    std::optional<GameFielderEntry> sum;
    // Tracked apart from the sum, since the line at his position may come anywhere in the list.
    // With 2 putouts at one position and 3 at the line's own, the result has 5, whichever is
    // stored first.
    bool atHisPosition = false;
    for (const GameFielderEntry& fielder : side.GameFielders) {
        if (!sameManInSlot(fielder, line))
            continue;
        atHisPosition = atHisPosition || fielder.Position == line.Position;
        // The first match is copied whole and skips the adding below, or it would count twice.
        // Fields not in that list, Position among them, keep the first match's values.
        if (!sum) {
            sum = fielder;
            continue;
        }
        for (std::int16_t GameFielderEntry::*count : {&GameFielderEntry::PutOuts, &GameFielderEntry::Assists,
                 &GameFielderEntry::DoublePlays, &GameFielderEntry::Errors, &GameFielderEntry::GreatDefensivePlays})
            (*sum).*count = std::int16_t((*sum).*count + fielder.*count);
    }
    // Also the way out when no fielder matched at all, as the flag is then still false.
    if (!atHisPosition)
        return std::nullopt;
    return sum;
}

const BattingCounts* battingRecordOf(const GameSide& side, const GameBatterEntry& line)
{
    // Either kind of record can be returned through the one pointer type because both derive from
    // BattingCounts.
    if (line.PlayerType != QLatin1String("P"))
        for (const BatterRecord& batter : side.Batters)
            if (batter.playerID == line.PlayerID)
                return &batter;
    if (line.PlayerType == QLatin1String("B"))
        return nullptr;
    return pitcherRecordOf(side, line.PlayerID);
}

const PitcherRecord* pitcherRecordOf(const GameSide& side, std::int32_t playerID)
{
    for (const PitcherRecord& pitcher : side.Pitchers)
        if (pitcher.playerID == playerID)
            return &pitcher;
    return nullptr;
}

QString averageText(double average)
{
    return formatNumber(average, u"#.000");
}

QString eraText(double era)
{
    return formatNumber(era, u"#0.00");
}

const std::vector<NoteCategory>& noteCategories()
{
    // Built once, on the first call. Each row must pair the same figure in both structures, since
    // noteEntries tests the first and prints the second.
    static const std::vector<NoteCategory> categories{
        {"2B", &GameBatterEntry::Doubles, &BattingCounts::Doubles},
        {"3B", &GameBatterEntry::Triples, &BattingCounts::Triples},
        {"HR", &GameBatterEntry::HR, &BattingCounts::HR},
        {"RBI", &GameBatterEntry::RBI, &BattingCounts::RBI},
        {"SB", &GameBatterEntry::SB, &BattingCounts::SB},
    };
    return categories;
}

QString noteEntries(const GameSide& side, const NoteCategory& category, QString (*nameText)(const QString&))
{
    QString entries;
    for (const GameBatterEntry& line : side.GameBatters) {
        // The game count only decides who is listed: a man with 1 home run today and 12 for the
        // season appears with 12.
        if (line.*category.gameCount <= 0)
            continue;
        entries += (nameText ? nameText(line.PlayerName) : line.PlayerName) + QStringLiteral(" (");
        if (const BattingCounts* record = battingRecordOf(side, line))
            entries += QString::number(record->*category.seasonTotal) + QStringLiteral(") ");
    }
    return entries;
}

Decision decisionOf(const UsedPitcherSlot& pitcher)
{
    if (pitcher.WinFlag)
        return Decision::Win;
    if (pitcher.LossFlag)
        return Decision::Loss;
    if (pitcher.SaveFlag)
        return Decision::Save;
    return Decision::None;
}

QString playTimeText(int hours, int minutes, int seconds)
{
    if (hours == 0 && minutes == 0 && seconds < 1)
        return QStringLiteral("Less than 1 second");
    // Nothing is carried over between the units, so 0 hours, 75 minutes and 0 seconds gives
    // "0:75:00".
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

int lastUsedRow(const GridModel& grid)
{
    // Searching upwards means the first text found is in the last used row, and empty rows above
    // it do not end the search.
    for (int row = grid.rows() - 1; row >= 1; --row)
        for (int col = 0; col < grid.cols(); ++col)
            if (!grid.text(row, col).isEmpty())
                return row;
    return 0;
}

int headedColumns(const GridModel& grid)
{
    for (int col = grid.cols() - 1; col >= 0; --col)
        if (!grid.text(0, col).isEmpty())
            return col + 1;
    return 0;
}

QString withDecision(
    QString name, const UsedPitcherSlot& pitcher, const DecisionMarks& marks, const PitcherRecord* record)
{
    switch (decisionOf(pitcher)) {
    case Decision::None:
        break;
    case Decision::Win:
    case Decision::Loss:
        name += QLatin1String(decisionOf(pitcher) == Decision::Win ? marks.win : marks.loss);
        // With no record the mark stands alone, which lets a caller leave out the season figures
        // by passing null.
        if (record)
            name += QStringLiteral("(%1-%2)").arg(record->W).arg(record->L);
        break;
    case Decision::Save:
        name += QLatin1String(marks.save);
        if (record)
            name += QStringLiteral("(%1)").arg(record->SV);
        break;
    }
    return name;
}
