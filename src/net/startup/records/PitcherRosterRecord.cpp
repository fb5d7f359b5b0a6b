/*
 * Turns one pitcher of a roster into a start-up record and back, with his pitching and his batting
 * figures. As for batters, lists of member pointers shared by both directions fix the order inside
 * each run of figures, while the order of the runs and of the single fields must be kept equal by
 * hand in the two functions. One pair of rest fields serves both the season's and the tournament's
 * rest; the sender chooses which, and the reader fills the season members either way.
 */
#include "net/startup/records/PitcherRosterRecord.h"

#include "net/startup/records/PlayerRecordParts.h"

#include <array>

namespace {
template <typename Pitcher> auto pitchingChances(Pitcher& p)
{
    return std::array{&p.SOChance, &p.OutChance, &p.RunnerAdvanceChance, &p.BBorHBPChance, &p.HRReduceChance,
        &p.HRIncreaseChance, &p.AllowHitChance, &p.GreenKChance};
}
template <typename Pitcher> auto battingChances(Pitcher& p)
{
    return std::array{&p.BatSinglesChance, &p.BatDoublesChance, &p.BatTriplesChance, &p.BatHRChance,
        &p.BatBBorHBPChance, &p.BatSOChance};
}
// Not in the order of the stored columns.
template <typename Pitcher> auto pitchingCounts(Pitcher& p)
{
    // This list alone sets the order of the 19 counts on the wire. All pass the same 16-bit check,
    // so two sides with different orders would exchange values without an error.
    return std::array{&p.Games, &p.GS, &p.CG, &p.SHO, &p.SV, &p.IPOuts, &p.OppHits, &p.OppHR, &p.ER, &p.OppBB, &p.OppSO,
        &p.OppIBB, &p.OppHBP, &p.WP, &p.OppRuns, &p.OppAB, &p.BF, &p.W, &p.L};
}
template <typename Pitcher> auto pitchingRates(Pitcher& p)
{
    return std::array{&p.Pct, &p.ERA, &p.WHIP, &p.OppAvg};
}
template <typename Pitcher> auto battingCounts(Pitcher& p)
{
    // Not the batters' order: walks come second, games are missing and intentional walks close the
    // list. The two lists cannot stand in for each other.
    return std::array{&p.AB, &p.BB, &p.R, &p.H, &p.Doubles, &p.Triples, &p.HR, &p.RBI, &p.SB, &p.CS, &p.SO, &p.HBP,
        &p.SH, &p.SF, &p.GIDP, &p.IBB};
}
template <typename Pitcher> auto battingRates(Pitcher& p)
{
    return std::array{&p.Avg, &p.OBP, &p.SLG, &p.OPS, &p.RC};
}
} // namespace

StartupRecord encodePitcher(
    MessageCode code, int index, const PitcherRecord& p, bool sendLahmanLinks, bool tourneyRestInForce)
{
    RecordWriter w(code);
    // The start matches the batter's record up to `bats`; then the throwing hand and pitcher type
    // come in, and there are no catcher flags. A pitcher's record must therefore be read by
    // decodePitcher.
    w.integer(index).flag(p.Inactive).flag(p.NoLongerWithTeam).integer(p.playerID).integer(p.runRating);
    w.text(p.BuntRating).text(p.playerName).integer(p.bats).integer(p.Throws).text(p.pitcherType);
    w.integer(p.InjuredDaysRemaining);
    writePositions(w, p.Position, p.PositionRating, p.ErrorRating);
    writeChart(w, p.PitchCell, p.PitchColor);
    writeChart(w, p.BatCell, p.BatColor);
    w.integer(p.BBRating).integer(p.SORating).integer(p.tiredRating).integer(p.secondWindRating);
    w.flag(p.PitchLessRest).flag(p.PitchLessRest2);
    // Day and rest days must come from the same copy, so both lines test the same condition.
    // Nothing in the record tells the guest which copy was sent.
    w.integer(tourneyRestInForce ? p.TourneyPitchedOnDay : p.PitchedOnDay);
    w.integer(tourneyRestInForce ? p.TourneyPitcherRestDays : p.PitcherRestDays);
    // From here 58 figures follow: 14 chances, 23 pitching figures and 21 batting figures.
    // decodePitcher runs its loops in the same order.
    for (const double* chance : pitchingChances(p))
        w.real(*chance);
    for (const double* chance : battingChances(p))
        w.real(*chance);
    for (const qint16* count : pitchingCounts(p))
        w.integer(*count);
    for (const double* rate : pitchingRates(p))
        w.real(*rate);
    for (const qint16* count : battingCounts(p))
        w.integer(*count);
    for (const double* rate : battingRates(p))
        w.real(*rate);
    w.text(p.ImageFile).text(lahmanLinkText(p.LahmanPlayerID, sendLahmanLinks));
    return w.take();
}

ProtocolResult<PitcherMessage> decodePitcher(
    const StartupRecord& record, int count, qint16 useErrorRatings, PlayerPictureFolder& pictures)
{
    return readRecord<PitcherMessage>(record, [&](RecordReader& r) {
        PitcherMessage m;
        m.index = int(r.number(1, count));
        PitcherRecord& p = m.pitcher;
        p.Inactive = r.flag();
        p.NoLongerWithTeam = r.flag();
        // Zero and negative IDs are refused.
        p.playerID = qint32(r.number(1, INT32_MAX));
        p.runRating = quint8(r.number(0, 255));
        p.BuntRating = r.text(kMaxRatingText);
        p.playerName = r.text();
        p.bats = r.integer32();
        p.Throws = r.integer32();
        p.pitcherType = r.text(kMaxRatingText);
        p.InjuredDaysRemaining = r.integer16();
        readPositions(r, p.Position, p.PositionRating, p.ErrorRating);
        // The record has no catcher ratings for a pitcher, so both are given as 0 and a slot at
        // catcher gets neither " I" nor " O". The positions must have been read by now.
        const DefenceSummary defence
            = defenceSummary(p.Position, p.PositionRating, p.ErrorRating, qint16(0), qint16(0), useErrorRatings);
        p.DefText = defence.text;
        p.PositionCount = defence.count;
        readChart(r, p.PitchCell.edit(), p.PitchColor);
        readChart(r, p.BatCell.edit(), p.BatColor);
        // These four ratings are held in one byte each; checking 0 to 255 before the cast keeps a
        // value such as 300 from being cut down to 44.
        p.BBRating = quint8(r.number(0, 255));
        p.SORating = quint8(r.number(0, 255));
        p.tiredRating = quint8(r.number(0, 255));
        p.secondWindRating = quint8(r.number(0, 255));
        p.PitchLessRest = r.flag();
        p.PitchLessRest2 = r.flag();
        // The day may be any 16-bit value, negative ones included, while the rest days must fit a
        // byte.
        p.PitchedOnDay = r.integer16();
        p.PitcherRestDays = quint8(r.number(0, 255));
        for (double* chance : pitchingChances(p))
            *chance = r.real();
        for (double* chance : battingChances(p))
            *chance = r.real();
        for (qint16* count : pitchingCounts(p))
            *count = r.integer16();
        for (double* rate : pitchingRates(p))
            *rate = r.real();
        for (qint16* count : battingCounts(p))
            *count = r.integer16();
        for (double* rate : battingRates(p))
            *rate = r.real();
        // The name is taken from the record and the path found on the guest; the link must be read
        // after it, as it was written.
        const PlayerPicture picture = readPlayerPicture(r, pictures);
        p.ImageFile = picture.imageFile;
        p.ImagePath = picture.imagePath;
        p.LahmanPlayerID = r.text(kMaxLahmanLink);
        return m;
    });
}
