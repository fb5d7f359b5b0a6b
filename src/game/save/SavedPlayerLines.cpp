// Reading the players, lineups and box-score lines of a saved game, one record a call.
#include "game/save/SavedPlayerLines.h"

#include "game/save/SaveFileLines.h"
#include "vocabulary/ChartNumbers.h"

namespace {

// The trailing items of a version-2 line; a version-1 line ends before them.
bool hasVersion2Items(SaveLineReader& in, int version)
{
    // The version is asked first, so a version 1 line is never searched for more items. A version
    // 2 line that ends early also gives false, and the record keeps its initial values for them.
    return version >= 2 && in.hasItem();
}

// Reads back what writePositions wrote, one line a slot. The number of lines comes from the array
// in the record, not from the file, so changing the array's size changes the format.
void readPositions(SaveLineReader& in, auto& positions, auto& ratings, auto& errors)
{
    for (std::size_t j = 0; j < positions.size(); ++j) {
        in.nextLine();
        positions[j] = in.fixedText(2);
        ratings[j] = in.integer<qint16>();
        errors[j] = in.fixedText(1);
        in.endLine();
    }
}

// Reads ChartCells lines into arrays that start at 0, the text first and then its colour.
void readChart(SaveLineReader& in, auto& cells, auto& colours)
{
    for (std::size_t k = 0; k < std::size_t(ChartCells); ++k) {
        in.nextLine();
        cells[k] = in.text();
        colours[k] = in.integer<qint32>();
        in.endLine();
    }
}

// Box-score lines name a batting slot: 1..9, or 10 for the pitcher under the DH rule.
std::uint8_t battingSlot(SaveLineReader& in)
{
    // The requested range fits a byte, so the cast loses nothing. It admits 0 as well as the slots
    // named above.
    return std::uint8_t(in.number(0, 10));
}

} // namespace

namespace savedgame {

// Takes the items strictly in the order writeBatter puts them out; each call consumes one, so an
// item may be skipped only by reading and dropping it. The caller gets the finished record, charts
// included.
BatterRecord readBatter(SaveLineReader& in, int version)
{
    BatterRecord b;
    in.nextLine();
    b.Inactive = in.flag();
    b.NoLongerWithTeam = in.flag();
    b.CatcherIRating = in.flag();
    b.CatcherORating = in.flag();
    b.playerID = in.integer<qint32>();
    // The template argument gives the width of the field, so it has to change along with the
    // field's type.
    b.runRating = in.integer<quint8>();
    b.BuntRating = in.text();
    b.DefText = in.text();
    b.playerName = in.text();
    b.bats = in.integer<qint32>();
    b.InjuredDaysRemaining = in.integer<qint16>();
    b.InjuryDate = in.text();
    b.InjuryNbrDate = in.integer<qint16>();
    b.InjuredDays = in.integer<qint16>();
    b.BBRating = in.integer<quint8>();
    b.SORating = in.integer<quint8>();
    // The list holds addresses so that the loop can fill the fields in place. Its order has to
    // equal the value list in writeBatter; a swap would still compile and silently exchange two
    // chances.
    for (double* value : {&b.vsLSinglesChance, &b.vsLDoublesChance, &b.vsLTriplesChance, &b.vsLHRChance,
             &b.vsLBBorHBPChance, &b.vsLSOChance, &b.vsRSinglesChance, &b.vsRDoublesChance, &b.vsRTriplesChance,
             &b.vsRHRChance, &b.vsRBBorHBPChance, &b.vsRSOChance})
        *value = in.real();
    for (qint16* value : {&b.G, &b.AB, &b.R, &b.H, &b.Doubles, &b.Triples, &b.HR, &b.RBI, &b.SB, &b.CS, &b.BB, &b.SO,
             &b.HBP, &b.SH, &b.SF, &b.GIDP})
        *value = in.integer<qint16>();
    for (double* value : {&b.Avg, &b.OBP, &b.SLG, &b.OPS, &b.RC})
        *value = in.real();
    // Each split has 12 counts followed by five rates, first against the left and then against the
    // right.
    for (qint16* value : {&b.vsLeftAB, &b.vsLeftH, &b.vsLeft2B, &b.vsLeft3B, &b.vsLeftHR, &b.vsLeftRBI, &b.vsLeftBB,
             &b.vsLeftSO, &b.vsLeftHBP, &b.vsLeftSH, &b.vsLeftSF, &b.vsLeftGIDP})
        *value = in.integer<qint16>();
    for (double* value : {&b.vsLeftAvg, &b.vsLeftOBP, &b.vsLeftSLG, &b.vsLeftOPS, &b.vsLeftRC})
        *value = in.real();
    for (qint16* value : {&b.vsRightAB, &b.vsRightH, &b.vsRight2B, &b.vsRight3B, &b.vsRightHR, &b.vsRightRBI,
             &b.vsRightBB, &b.vsRightSO, &b.vsRightHBP, &b.vsRightSH, &b.vsRightSF, &b.vsRightGIDP})
        *value = in.integer<qint16>();
    for (double* value : {&b.vsRightAvg, &b.vsRightOBP, &b.vsRightSLG, &b.vsRightOPS, &b.vsRightRC})
        *value = in.real();
    b.ImagePath = in.text();
    b.ImageFile = in.text();
    b.LahmanPlayerID = in.text();
    // The check is made once for the group: when the first of the nine items is there, the other
    // eight are read without asking again.
    if (hasVersion2Items(in, version)) {
        b.lgIdx = in.integer<quint8>();
        b.CombinedPlayerID = in.integer<qint32>();
        b.teamID = in.text();
        b.vsLPowerRating = in.integer<quint8>();
        b.vsRPowerRating = in.integer<quint8>();
        b.SBRating = in.integer<quint8>();
        b.IBB = in.integer<qint16>();
        b.PositionCount = in.integer<quint8>();
        b.GameCounted = in.integer<qint16>();
    }
    in.endLine();
    // These helpers begin by moving to the next line, so the record's own line has to be finished
    // before them.
    readPositions(in, b.Position, b.PositionRating, b.ErrorRating);
    readChart(in, b.vsLCell, b.vsLColor);
    readChart(in, b.vsRCell, b.vsRColor);
    return b;
}

// Follows writePitcher item by item. The order differs from readBatter in several places: Throws
// and pitcherType come after bats, and DefText is read only with the version 2 items.
PitcherRecord readPitcher(SaveLineReader& in, int version)
{
    PitcherRecord p;
    in.nextLine();
    p.Inactive = in.flag();
    p.NoLongerWithTeam = in.flag();
    p.PitchLessRest = in.flag();
    p.PitchLessRest2 = in.flag();
    p.playerID = in.integer<qint32>();
    p.runRating = in.integer<quint8>();
    p.BuntRating = in.text();
    p.playerName = in.text();
    p.bats = in.integer<qint32>();
    p.Throws = in.integer<qint32>();
    p.pitcherType = in.text();
    p.InjuredDaysRemaining = in.integer<qint16>();
    p.InjuryDate = in.text();
    p.InjuryNbrDate = in.integer<qint16>();
    p.InjuredDays = in.integer<qint16>();
    p.BBRating = in.integer<quint8>();
    p.SORating = in.integer<quint8>();
    p.tiredRating = in.integer<quint8>();
    p.secondWindRating = in.integer<quint8>();
    p.PitchedOnDay = in.integer<qint16>();
    p.PitcherRestDays = in.integer<quint8>();
    // 14 reals, the pitching chances before those of his batting.
    for (double* value : {&p.SOChance, &p.OutChance, &p.RunnerAdvanceChance, &p.BBorHBPChance, &p.HRReduceChance,
             &p.HRIncreaseChance, &p.AllowHitChance, &p.GreenKChance, &p.BatSinglesChance, &p.BatDoublesChance,
             &p.BatTriplesChance, &p.BatHRChance, &p.BatBBorHBPChance, &p.BatSOChance})
        *value = in.real();
    for (qint16* value : {&p.Games, &p.GS, &p.CG, &p.SHO, &p.SV, &p.IPOuts, &p.OppHits, &p.OppHR, &p.ER, &p.OppBB,
             &p.OppSO, &p.OppIBB, &p.OppHBP, &p.WP, &p.OppRuns, &p.OppAB, &p.BF, &p.W, &p.L})
        *value = in.integer<qint16>();
    for (double* value : {&p.Pct, &p.ERA, &p.WHIP, &p.OppAvg})
        *value = in.real();
    // BB is second here but eleventh in the batter's list, and IBB closes the group instead of
    // being a version 2 item.
    for (qint16* value : {&p.AB, &p.BB, &p.R, &p.H, &p.Doubles, &p.Triples, &p.HR, &p.RBI, &p.SB, &p.CS, &p.SO, &p.HBP,
             &p.SH, &p.SF, &p.GIDP, &p.IBB})
        *value = in.integer<qint16>();
    for (double* value : {&p.Avg, &p.OBP, &p.SLG, &p.OPS, &p.RC})
        *value = in.real();
    p.ImagePath = in.text();
    p.ImageFile = in.text();
    p.LahmanPlayerID = in.text();
    // Twelve items of mixed widths. IPOutsToday is one byte while its neighbour PitcherAutoOuts
    // has two, so the types cannot be copied from one line to the next.
    if (hasVersion2Items(in, version)) {
        p.lgIdx = in.integer<quint8>();
        p.CombinedPlayerID = in.integer<qint32>();
        p.teamID = in.text();
        p.PowerRating = in.integer<quint8>();
        p.SBRating = in.integer<quint8>();
        p.PitcherAutoOuts = in.integer<qint16>();
        p.IPOutsToday = in.integer<quint8>();
        p.DefText = in.text();
        p.PositionCount = in.integer<quint8>();
        p.TourneyGames = in.integer<qint16>();
        p.TourneyPitcherRestDays = in.integer<quint8>();
        p.TourneyPitchedOnDay = in.integer<qint16>();
    }
    in.endLine();
    readPositions(in, p.Position, p.PositionRating, p.ErrorRating);
    // Pitching chart first, then the batting chart; both have the same form, so nothing in the
    // lines would reveal a swap.
    readChart(in, p.PitchCell, p.PitchColor);
    readChart(in, p.BatCell, p.BatColor);
    return p;
}

// Reads a head line and then the nine places of the order. Position and type are taken with fixed
// widths of two and one, the name as free text.
LineupRecord readLineup(SaveLineReader& in, int version)
{
    LineupRecord l;
    in.nextLine();
    l.BattingvsL = in.flag();
    l.BattingvsR = in.flag();
    l.lineupID = in.integer<qint32>();
    l.DepthType = in.fixedText(2);
    l.LineupType = in.fixedText(1);
    l.LineupName = in.text();
    l.playerIDP = in.integer<qint32>();
    if (hasVersion2Items(in, version)) {
        // The flag is read as a number, and anything but 0 counts as true.
        l.DH = in.flag() != 0;
        l.GameID = in.integer<qint32>();
    }
    in.endLine();
    for (std::size_t n = 0; n < 9; ++n) {
        in.nextLine();
        l.playerID[n] = in.integer<qint32>();
        l.Position[n] = in.fixedText(2);
        l.PlayerType[n] = in.fixedText(1);
        in.endLine();
    }
    return l;
}

// Needs no version, because writeBattingLine adds nothing to this line in version 2. The numbers
// go into the record in the writer's order, down to the two spares.
GameBatterEntry readBattingLine(SaveLineReader& in)
{
    GameBatterEntry e;
    in.nextLine();
    e.Active = in.flag() != 0;
    e.PlayerID = in.integer<std::int32_t>();
    e.PlayerType = in.text();
    e.PlayerName = in.text();
    e.Position = in.text();
    e.BattingSlot = battingSlot(in);
    for (std::int16_t* value : {&e.AB, &e.BB, &e.R, &e.H, &e.Doubles, &e.Triples, &e.HR, &e.RBI, &e.SO, &e.HBP, &e.SH,
             &e.SF, &e.GIDP, &e.SB, &e.CS, &e.vsLeftAB, &e.vsLeftH, &e.vsLeft2B, &e.vsLeft3B, &e.vsLeftHR, &e.vsLeftRBI,
             &e.vsLeftBB, &e.vsLeftSO, &e.vsLeftHBP, &e.vsLeftSH, &e.vsLeftSF, &e.vsLeftGIDP, &e.vsRightAB, &e.vsRightH,
             &e.vsRight2B, &e.vsRight3B, &e.vsRightHR, &e.vsRightRBI, &e.vsRightBB, &e.vsRightSO, &e.vsRightHBP,
             &e.vsRightSH, &e.vsRightSF, &e.vsRightGIDP, &e.Spare1, &e.Spare2})
        *value = in.integer<std::int16_t>();
    in.endLine();
    return e;
}

// Reads name before type, the reverse of readBattingLine, and takes the position after the slot.
GameFielderEntry readFieldingLine(SaveLineReader& in, int version)
{
    GameFielderEntry e;
    in.nextLine();
    e.Active = in.flag() != 0;
    e.PlayerID = in.integer<std::int32_t>();
    e.PlayerName = in.text();
    e.PlayerType = in.text();
    e.BattingSlot = battingSlot(in);
    e.Position = in.text();
    in.integer<std::int32_t>(); // the player's number again
    for (std::int16_t* value :
        {&e.PutOuts, &e.Assists, &e.DoublePlays, &e.Errors, &e.OpponentCS, &e.OpponentSB, &e.PassBalls})
        *value = in.integer<std::int16_t>();
    // A version 1 line has no such count, and the field then keeps its initial value.
    if (hasVersion2Items(in, version))
        e.GreatDefensivePlays = in.integer<std::int16_t>();
    in.endLine();
    return e;
}

// Returns one pitcher's line and, besides, sets the tiredness of the whole side in details. Each
// call overwrites those fields, so after several lines the last one stands; a side without lines
// leaves them as they were.
UsedPitcherSlot readPitcherLine(SaveLineReader& in, int version, LineupDetails& details)
{
    UsedPitcherSlot e;
    in.nextLine();
    e.WinFlag = in.flag() != 0;
    e.LossFlag = in.flag() != 0;
    e.SaveFlag = in.flag() != 0;
    // The side's current pitcher's tiredness, the same on every line of the side.
    const QString tired = in.text();
    // Undoes tiredCode: 1 sets the first flag, 2 the second, and 0 or other text clears both. One
    // code can never set both.
    details.PitcherTired = tired == QLatin1String("1");
    details.PitcherIntermediateTired = tired == QLatin1String("2");
    details.PitcherTiredRating = in.integer<std::uint8_t>();
    details.PitcherSecondWindRating = in.integer<std::uint8_t>();
    e.PitcherName = in.text();
    e.PitcherID = in.integer<std::int32_t>();
    for (std::int16_t* value :
        {&e.IPOuts, &e.OppHits, &e.OppBB, &e.OppSO, &e.OppHR, &e.OppHBP, &e.OppRuns, &e.ER, &e.BF})
        *value = in.integer<std::int16_t>();
    // Read only to move past it; otherwise the number would be taken for the runners on base.
    in.integer<std::int16_t>(); // hit batters again
    // At most three bases can be occupied, so 0 to 3 is asked for, which fits the byte.
    e.RunnersOnBase = std::uint8_t(in.number(0, 3));
    e.StarterRecordIdx = in.integer<std::uint16_t>();
    e.PitcherType = in.text();
    e.InjuredDaysRemaining = in.integer<std::int16_t>();
    e.InjuryDate = in.integer<std::int16_t>();
    // The automatic outs and three reminder or replacement flags end the line, in the order
    // writePitcherLine gives them.
    if (hasVersion2Items(in, version)) {
        e.PitcherAutoOuts = in.integer<std::int16_t>();
        e.MustBeReplaced = in.flag() != 0;
        e.RestReminderShown = in.flag() != 0;
        e.BattingReminderShown = in.flag() != 0;
    }
    in.endLine();
    return e;
}

} // namespace savedgame
