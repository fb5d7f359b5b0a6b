// A side's LineupDetails, DR total and automatic outs.
#include "game/setup/LineupDetailsBuild.h"

#include "game/codes/TextCode.h"
#include "platform/db/DbError.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "vocabulary/SameText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>

namespace {

// Turns a side's lineup in use into nine batting slots and a pitcher block, and adds the fielding
// ratings into the DR total that selects the automatic-out charts. GetLineupDetails runs
// SideBuilder, which looks up the players in the side's roster and writes straight into its
// LineupDetails, then adjusts the total and derives flags and text from one band table. The
// pitcher block is emptied before the slots are read, because some of its fields are only ever
// added to. An overflowing real-life figure leaves by exception before the total is stored.
constexpr std::int32_t Red = Palette::Red;
constexpr std::int32_t Blue = Palette::Blue;

// The automatic-out chart numbers of each band of DR totals, from the band's lowest total:
// bit k stands for chart number 10 + k.
struct AutoOutBand {
    // Lowest total of the band; the band runs up to the next entry's `from`, and the last one has
    // no upper end.
    int from;
    unsigned charts;
};
// A chart number's bit among the automatic outs' charts 10 to 15.
constexpr unsigned chartBit(int chart)
{
    // Chart 10 gives 1 and chart 15 gives 32. A number below 10 would shift by a negative amount,
    // so callers keep to 10 to 15.
    return 1u << (chart - 10);
}
constexpr unsigned chartBits(std::initializer_list<int> charts)
{
    unsigned bits = 0;
    for (int chart : charts)
        bits |= chartBit(chart);
    return bits;
}
// Must stay in ascending order of `from`, since bandOf stops at the first band that starts above
// the total. A total of 30 lies in the band from 28 and plays charts 11 and 12.
constexpr AutoOutBand AutoOutBands[] = {
    {0, chartBits({10})},
    {10, chartBits({11})},
    {14, chartBits({12})},
    {19, chartBits({13})},
    {23, chartBits({14})},
    {28, chartBits({11, 12})},
    {32, chartBits({11, 13})},
    {37, chartBits({12, 13})},
    {41, chartBits({12, 14})},
    {46, chartBits({13, 14})},
    {50, chartBits({11, 12, 13})},
    {55, chartBits({11, 12, 14})},
    {59, chartBits({11, 13, 14})},
    {64, chartBits({12, 13, 14})},
    {68, chartBits({12, 14, 15})},
    {73, chartBits({13, 14, 15})},
    {77, chartBits({10, 12, 14, 15})},
    {82, chartBits({11, 12, 14, 15})},
    {86, chartBits({11, 13, 14, 15})},
    {91, chartBits({12, 13, 14, 15})},
    {95, chartBits({10, 11, 13, 14, 15})},
    {100, chartBits({10, 12, 13, 14, 15})},
    {104, chartBits({11, 12, 13, 14, 15})},
    {109, chartBits({10, 11, 12, 13, 14, 15})},
};

constexpr std::size_t BandCount = std::size(AutoOutBands);

// The band of a DR total, none below the first band's.
std::optional<std::size_t> bandOf(int drTotal)
{
    // Stays empty for a negative total. For 18 the loop passes 0, 10 and 14 and stops at 19,
    // leaving index 2.
    std::optional<std::size_t> band;
    for (std::size_t n = 0; n < BandCount && drTotal >= AutoOutBands[n].from; ++n)
        band = n;
    return band;
}

unsigned autoOutBits(int drTotal)
{
    const std::optional<std::size_t> band = bandOf(drTotal);
    return band ? AutoOutBands[*band].charts : 0;
}

// A DR total's chart numbers as a side shows them ("11 12 "), made once for each band: a side's
// details are built again after every change of its lineup.
const QString& autoOutsText(int drTotal)
{
    static const QString none;
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<QString, BandCount> texts = [] {
        std::array<QString, BandCount> made;
        for (std::size_t n = 0; n < BandCount; ++n)
            for (int chart = 10; chart <= 15; ++chart)
                if (AutoOutBands[n].charts & chartBit(chart))
                    made[n] += QString::number(chart) + QLatin1Char(' ');
        return made;
    }();
    const std::optional<std::size_t> band = bandOf(drTotal);
    return band ? texts[*band] : none;
}

// A real-life count per game as a whole number, half to even.
std::uint8_t perGame(int count, int games)
{
    // Under the default rounding mode 5 in 2 games (2.5) gives 2 and 7 in 2 games (3.5) gives 4.
    // Callers must pass a non-zero number of games.
    const double ratio = std::nearbyint(double(count) / games);
    // Tested before the cast, because converting a double outside the byte's range is undefined.
    if (ratio < 0 || ratio > 255)
        throw DbError(
            DbErrorCode::Overflow, QStringLiteral("A real-life figure of %1 per game is too large").arg(ratio));
    return std::uint8_t(ratio);
}

// A player's positions with their ratings and error letters.
struct PositionList {
    // The three spans run in parallel: entry n of each describes one position. They only view the
    // record's arrays, so the record must outlive the list.
    std::span<const QString> positions;
    std::span<const qint16> ratings;
    std::span<const QString> letters;
};

PositionList positionsOf(const BatterRecord& batter)
{
    return {batter.Position, batter.PositionRating, batter.ErrorRating};
}

PositionList positionsOf(const PitcherRecord& pitcher)
{
    return {pitcher.Position, pitcher.PositionRating, pitcher.ErrorRating};
}

bool isDHOrPH(const QString& position)
{
    return position == TextCode("DH") || position == TextCode("PH");
}

// Rates slot `slot` at its position: the league's out-of-position rating of the position's
// group, then the player's own rating where he plays it. Answers whether the slot counts in the
// DR total. A position without a league default keeps the slot's rating and letter.
bool ratePosition(LineupDetails& details, int slot, const PositionList& player, const LeagueRules& rules)
{
    const QString& position = details.Position[slot];
    if (isDHOrPH(position)) {
        // The DH and the pinch hitter do not field, so they rate 0; the error letter is left as it
        // was.
        details.PositionRating[slot] = 0;
        return false;
    }
    const auto setDefault = [&](qint16 rating, const QString& letter) {
        details.PositionRating[slot] = rating;
        details.ErrorRating[slot] = letter;
    };
    // A slot whose position is still to be chosen in a change is not one of the player's empty
    // position entries: it keeps its letter, which a pitcher put there next bats with.
    if (std::all_of(position.cbegin(), position.cend(), [](QChar c) { return c.isSpace(); }))
        return true;
    // The player's own entry comes before any league default, and the first entry that matches
    // wins.
    for (size_t n = 0; n < player.positions.size(); ++n)
        if (sameText(player.positions[n], position)) {
            setDefault(player.ratings[n], player.letters[n]);
            return true;
        }
    // The corner outfielders share one league rating, as do 3B, 2B and SS; CF, C and 1B have one
    // of their own.
    if (position == TextCode("RF") || position == TextCode("LF"))
        setDefault(rules.OFOutOfPos, rules.OFOutOfPosErrorRating);
    else if (position == TextCode("CF"))
        setDefault(rules.CFOutOfPos, rules.CFOutOfPosErrorRating);
    else if (position == TextCode("3B") || position == TextCode("2B") || position == TextCode("SS"))
        setDefault(rules.IFOutOfPos, rules.IFOutOfPosErrorRating);
    else if (position == TextCode("C "))
        setDefault(rules.COutOfPos, rules.COutOfPosErrorRating);
    else if (position == TextCode("1B"))
        setDefault(rules.FirstBaseOutOfPos, rules.FirstBaseOutOfPosErrorRating);
    return true;
}

void resetSlot(LineupDetails& details, int slot)
{
    // An empty slot is typed as a batter with player ID 0, the value ValidateLineup reports as a
    // missing player. The slot's position rating and error letter are not touched here.
    details.PlayerType[slot] = QStringLiteral("B");
    details.PlayerID[slot] = 0;
    details.PlayerName[slot].clear();
    details.ImageFile[slot].clear();
    details.Position[slot].clear();
    details.RunRating[slot] = 0;
    details.BuntRating[slot] = QStringLiteral("0");
    details.Bats[slot] = 0;
    details.ActualABPerGame[slot] = 0;
}

// Empties the pitcher block; each slot is emptied or filled whole as the lineup is read.
void resetPitcherBlock(LineupDetails& details)
{
    // batterSlot only ever turns these two on, so without this a former catcher's ratings would
    // stay in force.
    details.CatcherIRating = details.CatcherORating = false;
    details.PitcherID = 0;
    details.PitcherName.clear();
    // fillPitcherBlock assigns an image only when the pitcher has one, so the previous pitcher's
    // would otherwise remain.
    details.PitcherImageFile.clear();
    details.PitcherType.clear();
    details.PitcherPositionRating = 0;
    details.PitcherThrows = 0;
    details.PitcherActualOutsPerGame = 0;
    details.PitcherActualBFPerGame = 0;
}

// Builds one side; the side's differences are the rule for a batter's real-life line.
class SideBuilder {
public:
    // The builder keeps references into the program, which must outlive it. Real-life usage
    // figures are worked out only when the game's team at-bats and team outs are both above 0.
    SideBuilder(Program& program, Side side)
        : program_(program)
        , game_(program.game)
        , side_(side)
        , team_(program.game.side(side))
        , details_(team_.LineupDetails)
        , rules_(program.rules)
        , actualUsage_(game_.ActualTeamAB > 0 && game_.ActualTeamIPOuts > 0)
    {
    }

    int build()
    {
        resetPitcherBlock(details_);
        int total = 0;
        // LineupIdx counts from 1. Zero, or an index past the saved lineups, means none is in use:
        // all nine slots are emptied and the total is 0.
        const bool hasLineup = team_.LineupIdx >= 1 && size_t(team_.LineupIdx) <= team_.Lineups.size();
        if (!hasLineup) {
            for (int slot = 1; slot <= 9; ++slot)
                resetSlot(details_, slot);
            return total;
        }
        const LineupRecord& lineup = team_.Lineups[size_t(team_.LineupIdx - 1)];
        // Declared outside the try block so that the handler knows which slot failed.
        int slot = 1;
        try {
            for (; slot <= 9; ++slot) {
                // The slots of LineupDetails count from 1, the arrays of the saved lineup from 0.
                const size_t k = size_t(slot - 1);
                // The saved type decides which table is searched, so a batter and a pitcher with
                // the same ID are not confused. An ID absent from its table leaves the slot empty.
                const BatterRecord* batter
                    = lineup.PlayerType[k] == TextCode("B") ? findBatter(lineup.playerID[k]) : nullptr;
                const PitcherRecord* pitcher
                    = lineup.PlayerType[k] == TextCode("P") ? findPitcher(lineup.playerID[k]) : nullptr;
                if (batter)
                    total += batterSlot(slot, *batter, lineup.Position[k]);
                else if (pitcher)
                    total += pitcherSlot(slot, *pitcher, lineup.Position[k]);
                else
                    resetSlot(details_, slot);
            }
        } catch (...) {
            // The slots after the one that failed are left empty.
            while (++slot <= 9)
                resetSlot(details_, slot);
            throw;
        }
        // Under the DH the pitcher holds no batting slot and comes from the lineup's separate
        // playerIDP, so his rating is added here. Without the DH pitcherSlot does both when it
        // meets position P. If his ID is not on the roster, the block stays as it was emptied.
        if (program_.pregame.UseDH)
            if (const PitcherRecord* pitcher = findPitcher(lineup.playerIDP)) {
                fillPitcherBlock(*pitcher);
                details_.PitcherChartHasRedOrBlue = chartHasRedOrBlue(*pitcher);
                total += details_.PitcherPositionRating;
            }
        return total;
    }

private:
    const BatterRecord* findBatter(std::int32_t id) const
    {
        for (const BatterRecord& batter : team_.Batters)
            if (batter.playerID == id)
                return &batter;
        return nullptr;
    }

    const PitcherRecord* findPitcher(std::int32_t id) const
    {
        for (const PitcherRecord& pitcher : team_.Pitchers)
            if (pitcher.playerID == id)
                return &pitcher;
        return nullptr;
    }

    // The batter's at-bats per game: the visitors' rule passes over lines without games, the
    // home team's gives 3 for a first line without games.
    std::uint8_t actualABPerGame(const BatterRecord& batter) const
    {
        // With a first line of 0 games and a second of 450 at-bats in 100 games, a visiting batter
        // gets 4 (4.5 to even) and a home batter gets 3. A player with no line gets 0.
        for (const ActualBattingUsage& line : team_.ActualStats) {
            if (!sameText(line.playerID, batter.LahmanPlayerID))
                continue;
            if (side_ == Side::Visitor) {
                if (line.G > 0)
                    return perGame(line.AB, line.G);
                continue;
            }
            return line.G < 1 ? 3 : perGame(line.AB, line.G);
        }
        return 0;
    }

    void fillSlot(int slot, std::int32_t id, const QString& type, const QString& name, const QString& imagePath,
        const QString& position)
    {
        details_.PlayerType[slot] = type;
        details_.PlayerID[slot] = id;
        details_.PlayerName[slot] = name;
        // A player without an image must not keep that of the slot's previous occupant.
        if (!imagePath.isEmpty())
            details_.ImageFile[slot] = imagePath;
        else
            details_.ImageFile[slot].clear();
        details_.Position[slot] = position;
    }

    int batterSlot(int slot, const BatterRecord& record, const QString& position)
    {
        const BatterRecord* batter = &record;
        fillSlot(slot, batter->playerID, QStringLiteral("B"), batter->playerName, batter->ImagePath, position);
        details_.RunRating[slot] = batter->runRating;
        details_.BuntRating[slot] = batter->BuntRating;
        details_.Bats[slot] = batter->bats;
        // Zeroed first, so the previous occupant's figure does not survive when usage is off or
        // perGame throws.
        details_.ActualABPerGame[slot] = 0;
        if (actualUsage_)
            details_.ActualABPerGame[slot] = actualABPerGame(*batter);
        // Only the man placed at catcher decides these flags; the same batter at another position
        // leaves them alone.
        if (position == TextCode("C ")) {
            if (batter->CatcherIRating != 0)
                details_.CatcherIRating = true;
            if (batter->CatcherORating != 0)
                details_.CatcherORating = true;
        }
        // ratePosition has to run first, since it writes the rating that is then read and added to
        // the total.
        return ratePosition(details_, slot, positionsOf(*batter), rules_) ? details_.PositionRating[slot] : 0;
    }

    int pitcherSlot(int slot, const PitcherRecord& record, const QString& position)
    {
        const PitcherRecord* pitcher = &record;
        details_.ActualABPerGame[slot] = 0;
        // The pitcher on the mound fills the pitcher block as well as his slot; one placed at
        // another position fills only the slot.
        const bool batsForHimself = position == TextCode("P ");
        int added = 0;
        if (batsForHimself) {
            // The block is filled before the slot, and its per-game figures can overflow. The slot
            // would then still show its former occupant, so it is emptied before the error goes on
            // to build, which empties the slots after it.
            try {
                fillPitcherBlock(*pitcher);
            } catch (...) {
                resetSlot(details_, slot);
                throw;
            }
            added = details_.PitcherPositionRating;
        }
        fillSlot(slot, pitcher->playerID, QStringLiteral("P"), pitcher->playerName, pitcher->ImagePath, position);
        details_.RunRating[slot] = pitcher->runRating;
        details_.BuntRating[slot] = pitcher->BuntRating;
        details_.Bats[slot] = pitcher->bats;
        // Final for the man on the mound. For a pitcher placed elsewhere, ratePosition below
        // replaces it when it finds a rating for his position.
        details_.PositionRating[slot] = details_.PitcherPositionRating;
        if (batsForHimself) {
            // Only the man pitching: a pitcher sent to the field does not mark the chart in force.
            details_.PitcherChartHasRedOrBlue = chartHasRedOrBlue(*pitcher);
            return added;
        }
        return ratePosition(details_, slot, positionsOf(*pitcher), rules_) ? details_.PositionRating[slot] : 0;
    }

    void fillPitcherBlock(const PitcherRecord& pitcher)
    {
        details_.PitcherID = pitcher.playerID;
        details_.PitcherName = pitcher.playerName;
        if (!pitcher.ImagePath.isEmpty())
            details_.PitcherImageFile = pitcher.ImagePath;
        // The first entry of the pitcher's position arrays is taken as his rating on the mound,
        // without a search by position name.
        details_.PitcherPositionRating = pitcher.PositionRating[0];
        details_.PitcherErrorRating = pitcher.ErrorRating[0];
        details_.PitcherThrows = pitcher.Throws;
        details_.PitcherType = pitcher.pitcherType;
        // Comes before the stamina step, so a figure that overflows leaves stamina and
        // StaminaCheckDue unchanged.
        if (actualUsage_)
            fillPitcherUsage(pitcher);
        // Before play the stamina ratings are always taken. During a change in the game they are
        // taken only if this side's defence changed; otherwise rebuilding the details would make a
        // tired pitcher fresh again.
        const bool staminaTaken = !game_.InGameLineupChange || (game_.InGameLineupChange && team_.DefenseChanged);
        if (rules_.PitcherStamina != 0 && staminaTaken) {
            // A rating of 0 counts as 10; any other value is used as it stands.
            details_.PitcherTiredRating = pitcher.tiredRating == 0 ? 10 : pitcher.tiredRating;
            details_.PitcherSecondWindRating = pitcher.secondWindRating == 0 ? 10 : pitcher.secondWindRating;
            game_.StaminaCheckDue = true;
            details_.PitcherTired = false;
            details_.PitcherIntermediateTired = false;
        }
    }

    void fillPitcherUsage(const PitcherRecord& pitcher)
    {
        details_.PitcherActualOutsPerGame = 0;
        details_.PitcherActualBFPerGame = 0;
        // The first line with the pitcher's ID settles the matter, even when it has no outs or
        // games and the figures stay 0. A line of 600 outs and 800 batters faced in 33 games gives
        // 18 and 24.
        for (const ActualPitchingUsage& line : team_.ActualPitchingStats) {
            if (!sameText(line.playerID, pitcher.LahmanPlayerID))
                continue;
            if (line.IPOuts > 0 && line.G > 0) {
                details_.PitcherActualOutsPerGame = perGame(line.IPOuts, line.G);
                details_.PitcherActualBFPerGame = perGame(line.BFP, line.G);
            }
            return;
        }
    }

    static bool chartHasRedOrBlue(const PitcherRecord& pitcher)
    {
        // One red or blue cell is enough.
        for (std::int32_t colour : pitcher.PitchColor)
            if (colour == Red || colour == Blue)
                return true;
        return false;
    }

    Program& program_;
    GameState& game_;
    Side side_;
    GameSide& team_;
    LineupDetails& details_;
    const LeagueRules& rules_;
    bool actualUsage_;
};

} // namespace

std::vector<int> AutoOutChartNumbers(int drTotal)
{
    // A total of 30 gives 11 and 12; a negative total gives an empty list.
    std::vector<int> charts;
    const unsigned bits = autoOutBits(drTotal);
    for (int chart = 10; chart <= 15; ++chart)
        if (bits & chartBit(chart))
            charts.push_back(chart);
    return charts;
}

void GetLineupDetails(Program& program, Side side)
{
    GameState& game = program.game;
    GameSide& team = game.side(side);
    // If this throws, the side keeps its former DR total, flags and text, although its slots may
    // already have changed.
    int total = SideBuilder(program, side).build();
    // The adjustments can move the total into another band: 44 plays charts 12 and 14, but with a
    // park adjustment of 3 it becomes 47 and plays 13 and 14.
    if (game.InGameLineupChange) {
        if (program.rules.UseParkEffects != 0)
            total += program.gameData.ParkDefAdjustment;
        if (program.rules.UseYearEffects != 0)
            total += program.gameData.EraDefAdjustment;
    }
    team.DRTotal = std::int16_t(total);

    LineupDetails& details = team.LineupDetails;
    // The order must follow the chart numbers, because the loop below finds a flag at chart minus
    // 10. Every flag is written, so none is left over from an earlier total.
    bool* flags[] = {&details.AutoOutRoll10, &details.AutoOutRoll11, &details.AutoOutRoll12, &details.AutoOutRoll13,
        &details.AutoOutRoll14, &details.AutoOutRoll15};
    const unsigned bits = autoOutBits(total);
    for (int chart = 10; chart <= 15; ++chart)
        *flags[chart - 10] = (bits & chartBit(chart)) != 0;
    // Must be set before the score sheet is written, which takes both sides' texts; the other
    // side's is the one from its own last build.
    team.AutoOutsText = autoOutsText(total);
    AppendScoreSheetAutoOuts(game.scoreSheet, game.Visitor.AutoOutsText, game.Home.AutoOutsText);
}
