/*
 * Turns one batter of a roster into a start-up record and back. The long runs of figures come from
 * small lists of member pointers that both directions share, so the order inside a run cannot
 * drift apart; the order of the runs, and of the single fields before and after them, is written
 * out in both functions and must be kept equal by hand. What can be worked out from other fields,
 * such as the defence text, is not sent but rebuilt while reading.
 */
#include "net/startup/records/BatterRosterRecord.h"

#include "net/startup/records/PlayerRecordParts.h"

#include <array>

namespace {
// The chances of one chart, in their order on the wire.
template <typename Batter> auto vsLeftChances(Batter& b)
{
    // The array's type is deduced from its elements, so the members in a list must share one type.
    // The same function serves a const batter when writing and a mutable one when reading.
    return std::array{&b.vsLSinglesChance, &b.vsLDoublesChance, &b.vsLTriplesChance, &b.vsLHRChance,
        &b.vsLBBorHBPChance, &b.vsLSOChance};
}
template <typename Batter> auto vsRightChances(Batter& b)
{
    return std::array{&b.vsRSinglesChance, &b.vsRDoublesChance, &b.vsRTriplesChance, &b.vsRHRChance,
        &b.vsRBBorHBPChance, &b.vsRSOChance};
}
template <typename Batter> auto seasonCounts(Batter& b)
{
    // These 16 counts are read back as 16-bit integers under one and the same check, so swapping
    // two of them on one side alone would go unnoticed and put the values in the wrong members.
    return std::array{&b.G, &b.AB, &b.R, &b.H, &b.Doubles, &b.Triples, &b.HR, &b.RBI, &b.SB, &b.CS, &b.BB, &b.SO,
        &b.HBP, &b.SH, &b.SF, &b.GIDP};
}
template <typename Batter> auto seasonRates(Batter& b)
{
    return std::array{&b.Avg, &b.OBP, &b.SLG, &b.OPS, &b.RC};
}
template <typename Batter> auto vsLeftCounts(Batter& b)
{
    // A split has 12 counts against the season's 16: games, runs, steals and times caught stealing
    // have no split.
    return std::array{&b.vsLeftAB, &b.vsLeftH, &b.vsLeft2B, &b.vsLeft3B, &b.vsLeftHR, &b.vsLeftRBI, &b.vsLeftBB,
        &b.vsLeftSO, &b.vsLeftHBP, &b.vsLeftSH, &b.vsLeftSF, &b.vsLeftGIDP};
}
template <typename Batter> auto vsLeftRates(Batter& b)
{
    return std::array{&b.vsLeftAvg, &b.vsLeftOBP, &b.vsLeftSLG, &b.vsLeftOPS, &b.vsLeftRC};
}
template <typename Batter> auto vsRightCounts(Batter& b)
{
    return std::array{&b.vsRightAB, &b.vsRightH, &b.vsRight2B, &b.vsRight3B, &b.vsRightHR, &b.vsRightRBI, &b.vsRightBB,
        &b.vsRightSO, &b.vsRightHBP, &b.vsRightSH, &b.vsRightSF, &b.vsRightGIDP};
}
template <typename Batter> auto vsRightRates(Batter& b)
{
    return std::array{&b.vsRightAvg, &b.vsRightOBP, &b.vsRightSLG, &b.vsRightOPS, &b.vsRightRC};
}

template <typename Fields> void writeIntegers(RecordWriter& w, const Fields& fields)
{
    for (const auto* field : fields)
        w.integer(*field);
}
template <typename Fields> void writeReals(RecordWriter& w, const Fields& fields)
{
    for (const auto* field : fields)
        w.real(*field);
}
template <typename Fields> void readIntegers(RecordReader& r, const Fields& fields)
{
    // The range is that of a qint16 and nothing narrower: -1 is accepted as a count, 32768 is
    // refused.
    for (auto* field : fields)
        *field = r.integer16();
}
template <typename Fields> void readReals(RecordReader& r, const Fields& fields)
{
    for (auto* field : fields)
        *field = r.real();
}
} // namespace

StartupRecord encodeBatter(MessageCode code, int index, const BatterRecord& b, bool sendLahmanLinks)
{
    RecordWriter w(code);
    w.integer(index).flag(b.Inactive).flag(b.NoLongerWithTeam).integer(b.playerID).integer(b.runRating);
    w.text(b.BuntRating).text(b.playerName).integer(b.bats).integer(b.InjuredDaysRemaining);
    w.flag(b.CatcherIRating).flag(b.CatcherORating);
    writePositions(w, b.Position, b.PositionRating, b.ErrorRating);
    writeChart(w, b.vsLCell, b.vsLColor);
    writeChart(w, b.vsRCell, b.vsRColor);
    w.integer(b.BBRating).integer(b.SORating);
    // From here 67 figures follow without a break: 12 chances, 21 season figures, then 17 for each
    // split. The calls must stay in step with those in decodeBatter, as a list read out of turn
    // would take its neighbour's values.
    writeReals(w, vsLeftChances(b));
    writeReals(w, vsRightChances(b));
    writeIntegers(w, seasonCounts(b));
    writeReals(w, seasonRates(b));
    writeIntegers(w, vsLeftCounts(b));
    writeReals(w, vsLeftRates(b));
    writeIntegers(w, vsRightCounts(b));
    writeReals(w, vsRightRates(b));
    w.text(b.ImageFile).text(lahmanLinkText(b.LahmanPlayerID, sendLahmanLinks));
    return w.take();
}

ProtocolResult<BatterMessage> decodeBatter(
    const StartupRecord& record, int count, qint16 useErrorRatings, PlayerPictureFolder& pictures)
{
    return readRecord<BatterMessage>(record, [&](RecordReader& r) {
        BatterMessage m;
        m.index = int(r.number(1, count));
        // A reference into the message, so filling `b` fills what is returned.
        BatterRecord& b = m.batter;
        b.Inactive = r.flag();
        b.NoLongerWithTeam = r.flag();
        // An ID of 0 or below is refused, so a decoded batter has a positive one.
        b.playerID = qint32(r.number(1, INT32_MAX));
        // The range is checked before the value is narrowed: 256 is refused and does not wrap to
        // 0.
        b.runRating = quint8(r.number(0, 255));
        b.BuntRating = r.text(kMaxRatingText);
        b.playerName = r.text();
        b.bats = r.integer32();
        b.InjuredDaysRemaining = r.integer16();
        b.CatcherIRating = r.flag();
        b.CatcherORating = r.flag();
        readPositions(r, b.Position, b.PositionRating, b.ErrorRating);
        // This must come after both catcher flags and the positions have been read, as the text is
        // formed from them. It takes no field from the record, so it does not disturb the reading
        // order.
        const DefenceSummary defence = defenceSummary(
            b.Position, b.PositionRating, b.ErrorRating, b.CatcherIRating, b.CatcherORating, useErrorRatings);
        b.DefText = defence.text;
        b.PositionCount = defence.count;
        readChart(r, b.vsLCell.edit(), b.vsLColor);
        readChart(r, b.vsRCell.edit(), b.vsRColor);
        b.BBRating = quint8(r.number(0, 255));
        b.SORating = quint8(r.number(0, 255));
        readReals(r, vsLeftChances(b));
        readReals(r, vsRightChances(b));
        readIntegers(r, seasonCounts(b));
        readReals(r, seasonRates(b));
        readIntegers(r, vsLeftCounts(b));
        readReals(r, vsLeftRates(b));
        readIntegers(r, vsRightCounts(b));
        readReals(r, vsRightRates(b));
        // Takes one field, the picture's name; the path comes from the guest's own folder and the
        // link is the next field.
        const PlayerPicture picture = readPlayerPicture(r, pictures);
        b.ImageFile = picture.imageFile;
        b.ImagePath = picture.imagePath;
        b.LahmanPlayerID = r.text(kMaxLahmanLink);
        return m;
    });
}
