// Building a player panel's lines.
#include "game/windows/PlayerPanel.h"

#include "platform/sys/NumberFormat.h"
#include "reports/kit/ReportFormat.h"
#include "state/game/GameState.h"
#include "state/game/PitchersGames.h"

#include <algorithm>

namespace {

// Builds one side's panel in a single pass: playerPanel asks which side bats and hands an empty
// panel to fillBatter or fillPitcher, which fill in the caption, headings and rows. Counts become
// cell text in battingRow and pitchingRow, with the rates worked out last by averageText and
// eraText. Today's line has to be gathered before the replay line, because outside an exhibition
// game it is added to the record's counts. When a record, its key or a real-life line is not
// found, the fill returns early and the rows it has not reached stay unset. The game state is only
// read.
constexpr std::int32_t Left = 255;
constexpr std::int32_t Right = 65280;
constexpr std::int32_t Both = 65535;

const PanelRow PitcherHeadings = {"G", "IP", "H", "BB", "SO", "R", "ER", "ERA", "BF"};
const PanelRow BatterHeadings = {"AB", "R", "H", "HR", "RBI", "BB", "SO", "SB", "Avg"};

QString n(int value)
{
    return QString::number(value);
}

// Innings are held as outs, so that two lines can be added without carrying thirds.
struct PitchingLine {
    int games = 0, outs = 0, hits = 0, walks = 0, strikeouts = 0, runs = 0, earned = 0, faced = 0;
};

// The cells match PitcherHeadings by position, so a change to one order needs the same change in
// the other.
PanelRow pitchingRow(const PitchingLine& p)
{
    return {n(p.games), inningsText(p.outs), n(p.hits), n(p.walks), n(p.strikeouts), n(p.runs), n(p.earned),
        eraText(p.earned, p.outs), n(p.faced)};
}

struct BattingLine {
    int ab = 0, r = 0, h = 0, hr = 0, rbi = 0, bb = 0, so = 0, sb = 0;
    // Only counts are added; the average has to be worked out again from the sums. 1 for 4 plus 2
    // for 4 is 3 for 8, which battingRow shows as .375.
    BattingLine& operator+=(const BattingLine& o)
    {
        ab += o.ab, r += o.r, h += o.h, hr += o.hr, rbi += o.rbi, bb += o.bb, so += o.so, sb += o.sb;
        return *this;
    }
};

PanelRow battingRow(const BattingLine& b)
{
    return {n(b.ab), n(b.r), n(b.h), n(b.hr), n(b.rbi), n(b.bb), n(b.so), n(b.sb), averageText(b.h, b.ab)};
}

// Serves game entries, season records and real-life lines alike, since it needs only the eight
// field names. The values fill BattingLine by position, so they must keep the order of its fields.
template <class Line> BattingLine battingOf(const Line& l)
{
    return {l.AB, l.R, l.H, l.HR, l.RBI, l.BB, l.SO, l.SB};
}

// Gives the first record with the id, or null when there is none. The pointer leads into the
// vector and holds only while that is not changed.
template <class Record> const Record* findRecord(const std::vector<Record>& records, std::int32_t id)
{
    const auto found = std::find_if(records.begin(), records.end(), [id](const Record& r) { return r.playerID == id; });
    return found == records.end() ? nullptr : &*found;
}

// Both team totals must be at least 1; with either at zero the real-life row is neither announced
// nor filled.
bool actualStatsLoaded(const GameState& game)
{
    return game.ActualTeamAB >= 1 && game.ActualTeamIPOuts >= 1;
}

void fillPitcher(PlayerPanel& panel, const GameState& game, const GameSide& team, bool exhibition)
{
    const LineupDetails& lineup = team.LineupDetails;
    panel.pitcherPicture = true;
    panel.headings = PitcherHeadings;
    panel.caption = lineup.PitcherName
        + (lineup.PitcherThrows == Left         ? QStringLiteral(" (L)")
                : lineup.PitcherThrows == Right ? QStringLiteral(" (R)")
                                                : QString());
    const UsedPitcherSlot* current = team.currentPitcher();
    // Without a current pitcher the line is all zeros, yet today still counts as one game.
    const UsedPitcherSlot line = current ? WholeGameOf(team.UsedPitchers, *current) : UsedPitcherSlot{};
    const PitchingLine today{1, line.IPOuts, line.OppHits, line.OppBB, line.OppSO, line.OppRuns, line.ER, line.BF};
    QString key;
    if (const PitcherRecord* p = findRecord(team.Pitchers, lineup.PitcherID)) {
        key = p->LahmanPlayerID;
        PitchingLine replay{p->Games, p->IPOuts, p->OppHits, p->OppBB, p->OppSO, p->OppRuns, p->ER, p->BF};
        // A record of 10 games and 60 outs with 7 outs today shows 11 games and 67 outs; in an
        // exhibition it stays at 10 and 60.
        if (!exhibition) {
            replay.games += 1, replay.outs += today.outs, replay.hits += today.hits, replay.walks += today.walks;
            replay.strikeouts += today.strikeouts, replay.runs += today.runs, replay.earned += today.earned;
            replay.faced += today.faced;
        }
        panel.replay = pitchingRow(replay);
        panel.recordFound = true;
        panel.picturePath = p->ImagePath;
    }
    // Written even when no record was found, since it needs only the game's own figures.
    panel.thisGame = pitchingRow(today);
    if (key.isEmpty() || !actualStatsLoaded(game))
        return;
    const auto& lines = team.ActualPitchingStats;
    const auto a
        = std::find_if(lines.begin(), lines.end(), [&](const ActualPitchingUsage& u) { return u.playerID == key; });
    if (a == lines.end())
        return;
    // The ERA is the one stored with the real-life line, not one worked out by eraText.
    panel.actual = PanelRow{n(a->G), inningsText(a->IPOuts), n(a->H), n(a->BB), n(a->SO), n(a->R), n(a->ER),
        formatNumber(a->ERA, u"#0.00"), n(a->BFP)};
}

void fillBatter(PlayerPanel& panel, const GameState& game, const GameSide& team, Side side, bool exhibition)
{
    const LineupDetails& lineup = team.LineupDetails;
    // This slot indexes the lineup arrays directly, so BatterUp must hold a valid slot whenever
    // the side bats.
    const int slot = lineup.BatterUp;
    panel.headings = BatterHeadings;
    const std::int32_t bats = lineup.Bats[slot];
    panel.caption = lineup.PlayerName[slot] + QLatin1Char(' ') + lineup.Position[slot] + QLatin1Char(' ')
        + (bats == Left         ? QStringLiteral(" (L)")
                : bats == Right ? QStringLiteral(" (R)")
                : bats == Both  ? QStringLiteral(" (S)")
                                : QString());

    BattingLine today;
    const auto& lines = team.GameBatters;
    const auto active = std::find_if(
        lines.begin(), lines.end(), [slot](const GameBatterEntry& b) { return b.BattingSlot == slot && b.Active; });
    if (active != lines.end()) {
        today = battingOf(*active);
        // The type is compared along with the id, so a batter and a pitcher who share a number are
        // not taken for one player.
        const auto sameId = [&](const GameBatterEntry& b) {
            return b.PlayerID == active->PlayerID && b.PlayerType == active->PlayerType;
        };
        // A player can have several entries in one game. The active one is already in today, so
        // only the inactive ones are added: 1 for 2 now and 1 for 1 earlier give 2 for 3.
        if (std::count_if(lines.begin(), lines.end(), sameId) > 1)
            for (const GameBatterEntry& b : lines)
                if (sameId(b) && !b.Active)
                    today += battingOf(b);
        // Without an active entry this row stays unset and today stays zero, so the replay line
        // below equals the season record.
        panel.thisGame = battingRow(today);
    }

    const QString& type = lineup.PlayerType[slot];
    const BattingCounts* season = nullptr;
    QString key;
    if (type == QLatin1String("B")) {
        if (const BatterRecord* b = findRecord(team.Batters, lineup.PlayerID[slot])) {
            season = b;
            key = b->LahmanPlayerID;
            panel.picturePath = b->ImagePath;
        }
    } else if (type == QLatin1String("P")) {
        if (const PitcherRecord* p = findRecord(team.Pitchers, lineup.PlayerID[slot])) {
            // Both record types convert to BattingCounts, so the code after this choice need not
            // know which kind of player was found.
            season = p;
            key = p->LahmanPlayerID;
            panel.picturePath = p->ImagePath;
            panel.pitcherPicture = true;
        }
    } else {
        // For any other player type the panel ends here, with its caption, headings and perhaps
        // this game's row.
        return;
    }
    if (!season)
        return;
    panel.recordFound = true;
    BattingLine replay = battingOf(*season);
    if (!exhibition)
        replay += today;
    panel.replay = battingRow(replay);
    if (key.isEmpty() || !actualStatsLoaded(game))
        return;
    // The visitors' panel shows the first real-life line of the player, the home panel the last.
    const auto& actual = team.ActualStats;
    const ActualBattingUsage* shown = nullptr;
    for (const ActualBattingUsage& u : actual)
        if (u.playerID == key) {
            shown = &u;
            if (side == Side::Visitor)
                break;
        }
    if (shown)
        panel.actual = battingRow(battingOf(*shown));
}

} // namespace

PlayerPanel playerPanel(const GameState& game, Side side, bool exhibition)
{
    PlayerPanel panel;
    panel.actualRow = actualStatsLoaded(game);
    const GameSide& team = game.side(side);
    if (game.battingSide() != side)
        fillPitcher(panel, game, team, exhibition);
    else
        fillBatter(panel, game, team, side, exhibition);
    return panel;
}

// The whole innings come from integer division and the remainder adds the fraction. 3 earned runs
// in 19 outs are 3 / 6.333 * 9, shown as 4.26.
QString eraText(int earnedRuns, int outs)
{
    const double innings = outs / 3 + (outs % 3 == 1 ? 0.333 : outs % 3 == 2 ? 0.667 : 0.0);
    return formatNumber(innings > 0 ? earnedRuns / innings * 9 : 0.0, u"#0.00");
}

QString averageText(int hits, int atBats)
{
    // The cast makes the division a real one; as integers, 1 hit in 3 at-bats would give 0 instead
    // of .333.
    return formatNumber(hits != 0 && atBats != 0 ? double(hits) / atBats : 0.0, u"#.000");
}
