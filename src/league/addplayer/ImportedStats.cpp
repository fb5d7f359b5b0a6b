// The imported player's LahmanBatting, LahmanPitching and LahmanFielding rows.
#include "league/addplayer/ImportedStats.h"

#include "league/addplayer/NewPlayerRows.h"
#include "platform/db/Database.h"
#include "vocabulary/DiceThrows.h"

#include <cmath>

namespace {

// Sums the selected seasons of a player and stores the sums as his statistics rows for one team.
// Each item of `selected` is an index into the pitching lines for a pitcher and into the batting
// lines for a batter. ImportBatterStats divides the totals into left and right parts, while
// ImportPitcherStats writes a pitching and a batting row and may add a second pitcher. Both also
// produce position totals, which have to be passed to ImportFieldingStats to replace the fielding
// rows.
qint32 roundEven(double value)
{
    return qint32(std::nearbyint(value));
}

// The slot of a position text, 0..8, or -1 for a text that has none.
int slotOf(const QString& pos, ImportKind kind)
{
    // Slot 0 is "P" for a pitcher and "C" for a batter, so a batter's "P" line has no slot. The
    // rest follow from 1, which puts "SS" at 4 and "DH" at 8.
    static const char* const others[] = {"1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    const char* first = kind == ImportKind::Pitcher ? "P" : "C";
    if (pos == QLatin1String(first) || pos == QLatin1String(first) + u' ')
        return 0;
    for (int slot = 0; slot < 8; ++slot)
        if (pos == QLatin1String(others[slot]))
            return slot + 1;
    return -1;
}

// Year and stint together tie a season line to its fielding lines.
struct LineKey {
    qint32 yearID;
    qint16 stint;
};

// The list that item indexes depends on the kind; at() throws for an index outside it.
LineKey listedKey(const PlayerSeasons& seasons, int item)
{
    if (seasons.kind == ImportKind::Pitcher) {
        const PitchingSeasonLine& line = seasons.pitching.at(size_t(item));
        return {line.yearID, line.stint};
    }
    const BattingSeasonLine& line = seasons.batting.at(size_t(item));
    return {line.yearID, line.stint};
}

// Adds counts only. Averages, year, stint, team and position of the sum keep the values they had.
void addInto(BattingSeasonLine& sum, const BattingSeasonLine& line)
{
    sum.G += line.G;
    sum.AB += line.AB;
    sum.R += line.R;
    sum.H += line.H;
    sum.Doubles += line.Doubles;
    sum.Triples += line.Triples;
    sum.HR += line.HR;
    sum.RBI += line.RBI;
    sum.SB += line.SB;
    sum.CS += line.CS;
    sum.BB += line.BB;
    sum.IBB += line.IBB;
    sum.SO += line.SO;
    sum.HBP += line.HBP;
    sum.SH += line.SH;
    sum.SF += line.SF;
    sum.GIDP += line.GIDP;
}

SplitPair basicSplit(qint32 total)
{
    // Three tenths go to the left and the right takes the remainder, so rounding never changes the
    // total: 101 gives 30 and 71.
    const qint32 left = roundEven(total * 0.3);
    return {left, total - left};
}

// Moves part of a total from one side to the other. With 30 and 70, the factor 0.875 gives 26.25,
// so the pair becomes 26 and 74.
void adjust(SplitPair& pair, double factor)
{
    const qint32 total = pair.left + pair.right;
    pair.left = roundEven(pair.left * factor);
    pair.right = total - pair.left;
}

// The player's first row of the table for the team, open for editing, or a new row with its key.
Recordset statisticsRow(Database& season, const QString& table, const ImportedStatsTarget& target)
{
    Recordset rows = season.openTable(
        table, {QStringLiteral("playerID = ? AND ZOLTTeamID = ?"), {target.ImportPlayerID, target.teamID}, {}});
    // An existing row is reused, so a repeated import overwrites its statistics instead of adding
    // a second row. Its year and stint are left as they are, and fields the caller does not set
    // keep their old values.
    if (!rows.empty()) {
        rows.moveFirst();
        rows.edit();
        return rows;
    }
    // The caller still has to fill in the statistics and call update on either kind of row.
    rows.addNew();
    rows.setField(QStringLiteral("playerID"), target.ImportPlayerID);
    rows.setField(QStringLiteral("yearID"), target.yearID);
    rows.setField(QStringLiteral("stint"), target.stint);
    rows.setField(QStringLiteral("teamID"), target.teamID);
    rows.setField(QStringLiteral("ZOLTTeamID"), target.teamID);
    return rows;
}

void setSplit(Recordset& row, const char* name, const SplitPair& pair)
{
    const QString field = QString::fromLatin1(name);
    row.setField(QStringLiteral("vsLeft") + field, pair.left);
    row.setField(QStringLiteral("vsRight") + field, pair.right);
    // The plain field is written as the sum of the two parts, so the three fields always agree.
    row.setField(field, pair.left + pair.right);
}

} // namespace

PositionTotals sumPositionTotals(const PlayerSeasons& seasons, const std::vector<int>& selected)
{
    PositionTotals totals{};
    // A slot that receives no line keeps an empty position and 0 games, which ImportFieldingStats
    // uses to skip it.
    for (FieldingEntry& slot : totals)
        slot = FieldingEntry{0, 0, QString(), 0, 0, 0, 0, 0, 0};
    for (const int item : selected) {
        const LineKey key = listedKey(seasons, item);
        for (const FieldingEntry& entry : seasons.fielding) {
            // A season may have several fielding lines, one for each position, so the search goes
            // on after a match.
            if (entry.yearID != key.yearID || entry.stint != key.stint)
                continue;
            const int slot = slotOf(entry.POS, seasons.kind);
            if (slot < 0)
                break;
            FieldingEntry& sum = totals[size_t(slot)];
            sum.POS = entry.POS;
            sum.G += entry.G;
            sum.PO += entry.PO;
            sum.A += entry.A;
            sum.DP += entry.DP;
            sum.E += entry.E;
            sum.PB += entry.PB;
        }
    }
    return totals;
}

SplitAdjustment splitAdjustmentFor(qint32 batsColour, int roll)
{
    // A roll of 40 to 50 reverses the usual direction and one of 150 to 170 cancels the
    // adjustment. A roll of 0 is in neither range, so left-handed batters get Lower and
    // right-handed ones Raise.
    const bool towardsLeft = roll >= 40 && roll <= 50;
    const bool plain = roll >= 150 && roll <= 170;
    if (plain)
        return SplitAdjustment::None;
    if (batsColour == HandLeft)
        return towardsLeft ? SplitAdjustment::Raise : SplitAdjustment::Lower;
    if (batsColour == HandRight)
        return towardsLeft ? SplitAdjustment::Lower : SplitAdjustment::Raise;
    // Other colours, such as that of a batter who hits from both sides, keep the basic split.
    return SplitAdjustment::None;
}

BattingSplits splitBatting(const BattingSeasonLine& totals, qint32 batsColour, bool randomExceptions, Dice& dice)
{
    // The pairs are filled by position, so their order has to follow the members of BattingSplits.
    BattingSplits splits{basicSplit(totals.AB), basicSplit(totals.SH), basicSplit(totals.SF), basicSplit(totals.H),
        basicSplit(totals.Doubles), basicSplit(totals.Triples), basicSplit(totals.HR), basicSplit(totals.RBI),
        basicSplit(totals.BB), basicSplit(totals.HBP), basicSplit(totals.SO)};
    // Without random exceptions no die is thrown here and 0 stands for the usual direction.
    const int roll = randomExceptions ? RandomRoll216(dice) : 0;
    const SplitAdjustment adjustment = splitAdjustmentFor(batsColour, roll);
    if (adjustment == SplitAdjustment::None)
        return splits;
    const bool lower = adjustment == SplitAdjustment::Lower;
    // At-bats and sacrifices keep the basic split; only results move between the sides, and their
    // totals stay the same.
    for (SplitPair* pair :
        {&splits.H, &splits.Doubles, &splits.Triples, &splits.HR, &splits.RBI, &splits.BB, &splits.HBP})
        adjust(*pair, lower ? 0.875 : 1.065);
    // This roll is made whenever an adjustment applies, even with random exceptions off, so it
    // affects the sequence of dice. Strikeouts move opposite to the hits: when those are lowered
    // on the left, strikeouts there rise by an eighth.
    if (RandomRoll216(dice) <= 85)
        adjust(splits.SO, lower ? 1.125 : 0.935);
    return splits;
}

QChar pitcherTypeOf(qint32 games, qint32 gamesStarted)
{
    // With 30 games the limits are 20.1 and 7.5: 21 starts give S, 8 to 20 give B and 7 or fewer
    // give R. No games and no starts also give S, since 0 >= 0.
    if (gamesStarted >= 0.67 * games)
        return u'S';
    if (gamesStarted > 0.25 * games)
        return u'B';
    return u'R';
}

// An empty selection gives a line of default values, and an item selected twice is counted twice.
BattingSeasonLine sumBattingLines(const PlayerSeasons& seasons, const std::vector<int>& selected)
{
    BattingSeasonLine sum;
    for (const int item : selected)
        addInto(sum, seasons.batting.at(size_t(item)));
    return sum;
}

PositionTotals ImportBatterStats(Database& season, const ImportedStatsTarget& target, const PlayerSeasons& seasons,
    const std::vector<int>& selected, qint32 batsColour, bool randomExceptions, Dice& dice)
{
    const BattingSeasonLine totals = sumBattingLines(seasons, selected);
    const PositionTotals positions = sumPositionTotals(seasons, selected);
    const BattingSplits splits = splitBatting(totals, batsColour, randomExceptions, dice);
    Recordset row = statisticsRow(season, QStringLiteral("LahmanBatting"), target);
    row.setField(QStringLiteral("G"), totals.G);
    setSplit(row, "AB", splits.AB);
    setSplit(row, "H", splits.H);
    setSplit(row, "2B", splits.Doubles);
    setSplit(row, "3B", splits.Triples);
    setSplit(row, "HR", splits.HR);
    setSplit(row, "RBI", splits.RBI);
    setSplit(row, "BB", splits.BB);
    row.setField(QStringLiteral("IBB"), totals.IBB);
    setSplit(row, "SO", splits.SO);
    setSplit(row, "HBP", splits.HBP);
    setSplit(row, "SH", splits.SH);
    setSplit(row, "SF", splits.SF);
    row.setField(QStringLiteral("R"), totals.R);
    row.setField(QStringLiteral("SB"), totals.SB);
    row.setField(QStringLiteral("CS"), totals.CS);
    // This field receives the number of seasons summed, as text.
    row.setField(QStringLiteral("HitRunRating"), QString::number(selected.size()));
    row.update();
    return positions;
}

PitcherStatsResult ImportPitcherStats(Database& season, const ImportedStatsTarget& target, const PlayerSeasons& seasons,
    const std::vector<int>& selected, const SecondPitcherRow& newRow, PositionTotals& totals)
{
    PitchingSeasonLine sum;
    BattingSeasonLine batting;
    double eraSum = 0;
    for (const int item : selected) {
        const PitchingSeasonLine& line = seasons.pitching.at(size_t(item));
        // Each pair holds a pointer into the sum and the line's value, so adding through a copy of
        // the pair still changes the sum. Naming std::pair in the first entry sets the type for
        // the others.
        for (auto [into, from] : {std::pair{&sum.Games, line.Games}, {&sum.GS, line.GS}, {&sum.CG, line.CG},
                 {&sum.SHO, line.SHO}, {&sum.SV, line.SV}, {&sum.IPOuts, line.IPOuts}, {&sum.OppHits, line.OppHits},
                 {&sum.OppHR, line.OppHR}, {&sum.ER, line.ER}, {&sum.OppBB, line.OppBB}, {&sum.OppSO, line.OppSO},
                 {&sum.BF, line.BF}, {&sum.OppRuns, line.OppRuns}, {&sum.W, line.W}, {&sum.L, line.L}})
            *into += from;
        // Kept only for the mean used when the selected seasons have no outs.
        eraSum += line.ERA;
        // Pitching and batting lines pair by year and stint.
        for (const BattingSeasonLine& bat : seasons.batting)
            if (bat.yearID == line.yearID && bat.stint == line.stint) {
                addInto(batting, bat);
                // One batting line at most is taken for each pitching line; a pitching season
                // without a match adds no batting.
                break;
            }
    }
    // The totals go back through the parameter because the return value carries the pitcher's type
    // and second ID.
    totals = sumPositionTotals(seasons, selected);
    PitcherStatsResult result;
    const int seasonCount = int(selected.size());
    result.ImportPitcherType = pitcherTypeOf(sum.Games, sum.GS);

    Recordset pitching = statisticsRow(season, QStringLiteral("LahmanPitching"), target);
    for (auto [field, value] :
        {std::pair{"IPOuts", sum.IPOuts}, {"BFP", sum.BF}, {"BB", sum.OppBB}, {"SO", sum.OppSO}, {"H", sum.OppHits},
            {"HR", sum.OppHR}, {"CG", sum.CG}, {"G", sum.Games}, {"GS", sum.GS}, {"W", sum.W}, {"L", sum.L}})
        pitching.setField(QString::fromLatin1(field), value);
    // The seasons' earned runs over their innings; lines without an out keep their own ERA.
    const double era = sum.IPOuts > 0 ? sum.ER * 27.0 / sum.IPOuts : seasonCount > 0 ? eraSum / seasonCount : 0.0;
    // 27 outs make nine innings, so 60 earned runs in 540 outs give 60 * 27 / 540 = 3.00. An empty
    // selection gives 0.
    pitching.setField(QStringLiteral("ERA"), era);
    for (auto [field, value] : {std::pair{"SV", sum.SV}, {"SHO", sum.SHO}, {"R", sum.OppRuns}, {"ER", sum.ER}})
        pitching.setField(QString::fromLatin1(field), value);
    // Here too the number of seasons summed is stored as text.
    pitching.setField(QStringLiteral("EPC"), QString::number(seasonCount));
    pitching.update();

    // G comes from the pitching sum, not from the batting lines. A pitcher's batting is stored
    // without the left and right fields that a batter's row gets.
    Recordset hitting = statisticsRow(season, QStringLiteral("LahmanBatting"), target);
    for (auto [field, value] :
        {std::pair{"G", sum.Games}, {"AB", batting.AB}, {"H", batting.H}, {"2B", batting.Doubles},
            {"3B", batting.Triples}, {"HR", batting.HR}, {"RBI", batting.RBI}, {"BB", batting.BB}, {"SO", batting.SO},
            {"HBP", batting.HBP}, {"SH", batting.SH}, {"R", batting.R}, {"SB", batting.SB}, {"CS", batting.CS}})
        hitting.setField(QString::fromLatin1(field), value);
    hitting.update();

    // The pitcher's own row is found by firstPlayerID, whereas the statistics rows use
    // ImportPlayerID. If it does not exist, this update is skipped but a second pitcher can still
    // be added.
    Recordset own = season.openTable(QStringLiteral("ZOLTPitchers"),
        {QStringLiteral("playerID = ? AND teamID = ?"), {newRow.firstPlayerID, target.teamID}, {}});
    if (!own.empty()) {
        own.moveFirst();
        own.edit();
        own.setField(QStringLiteral("pitcherType"),
            result.ImportPitcherType == u'B' ? QStringLiteral("S") : QString(result.ImportPitcherType));
        own.update();
    }
    if (result.ImportPitcherType == u'B') {
        // The condition "0" matches no row, so the recordset is opened only for adding.
        Recordset second = season.openTable(QStringLiteral("ZOLTPitchers"), {QStringLiteral("0"), {}, {}});
        second.addNew();
        // The ID is read between addNew and update, so it relies on the new record already having
        // its key at that point.
        result.SecondPitcherID = second.field("playerID").toLong();
        second.setField(QStringLiteral("teamID"), target.teamID);
        second.setField(QStringLiteral("playerName"), newRow.playerName);
        // The second pitcher points to the same imported player, so both rows share one set of
        // statistics.
        second.setField(QStringLiteral("LahmanPlayerID"), target.ImportPlayerID);
        // Only known hand colours are written; otherwise the field is left unset. Both hands are
        // accepted for batting but not for throwing.
        if (newRow.bats && (*newRow.bats == HandLeft || *newRow.bats == HandRight || *newRow.bats == HandBoth))
            second.setField(QStringLiteral("bats"), *newRow.bats);
        if (newRow.throws && (*newRow.throws == HandLeft || *newRow.throws == HandRight))
            second.setField(QStringLiteral("throws"), *newRow.throws);
        second.setField(QStringLiteral("pitcherType"), QStringLiteral("R"));
        second.setField(QStringLiteral("lgIdx"), newRow.lgIdx);
        second.update();
    }
    return result;
}

void ImportFieldingStats(Database& season, const ImportedStatsTarget& target, const PositionTotals& totals)
{
    // Deleting first makes a repeated import replace the fielding rows, including those for
    // positions he no longer has. Rows of the same player for other teams stay.
    season.execute(QStringLiteral("DELETE FROM LahmanFielding WHERE playerID = ? AND ZOLTTeamID = ?"),
        {target.ImportPlayerID, target.teamID});
    Recordset rows = season.openTable(QStringLiteral("LahmanFielding"), {QStringLiteral("0"), {}, {}});
    for (const FieldingEntry& slot : totals) {
        // A designated hitter has no fielding row, and slots that collected no games are skipped.
        if (slot.POS == QLatin1String("DH") || slot.G <= 0)
            continue;
        rows.addNew();
        rows.setField(QStringLiteral("playerID"), target.ImportPlayerID);
        rows.setField(QStringLiteral("yearID"), target.yearID);
        rows.setField(QStringLiteral("stint"), target.stint);
        rows.setField(QStringLiteral("teamID"), target.teamID);
        rows.setField(QStringLiteral("ZOLTTeamID"), target.teamID);
        for (auto [field, value] :
            {std::pair{"G", slot.G}, {"PO", slot.PO}, {"A", slot.A}, {"DP", slot.DP}, {"E", slot.E}, {"PB", slot.PB}})
            rows.setField(QString::fromLatin1(field), value);
        rows.setField(QStringLiteral("POS"), slot.POS);
        rows.update();
    }
}
