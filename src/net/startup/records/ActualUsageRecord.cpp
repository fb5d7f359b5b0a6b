/*
 * Turns batting and pitching usage lines into start-up records and back. Fields are known by
 * position alone, so each decoder must read in exactly the order its encoder writes. Some batting
 * figures travel twice, and the decoder compares the copies. The left and right splits share one
 * pair of helpers, which leave out the figures that can be worked out again on arrival.
 */
#include "net/startup/records/ActualUsageRecord.h"

#include "net/startup/records/RecordFields.h"

namespace {

// Real-life identifiers and position codes are short; these bound what a peer may send.
constexpr int kMaxLahmanId = 32;
constexpr int kPositionWidth = 2;

// The range keeps the cast lossless: 40000, for instance, would turn into -25536 in 16 bits.
qint16 readCount(RecordReader& r)
{
    return qint16(r.number(0, 32767));
}

// A field the record carries a second time: both copies must agree.
void readAgain(RecordReader& r, qint16 expected)
{
    // Reading the second copy also moves the reader past it, which keeps the fields after it in
    // place.
    if (readCount(r) != expected)
        r.fail(QStringLiteral("differs from its first copy"));
}

// OPS and RC are not sent, since readSplit works them out. HBP is not written here either; the
// batting record carries both splits' values at its very end.
void writeSplit(RecordWriter& w, const ActualSplitFigures& s)
{
    w.integer(s.AB).real(s.Avg).real(s.HRRate).integer(s.HR).real(s.OBP).integer(s.PA).real(s.SLG);
    for (qint16 value : {s.H, s.Doubles, s.Triples, s.RBI, s.BB, s.SO, s.SH, s.SF, s.GIDP})
        w.integer(value);
}

void readSplit(RecordReader& r, ActualSplitFigures& s)
{
    s.AB = readCount(r);
    s.Avg = r.real();
    s.HRRate = r.real();
    s.HR = readCount(r);
    s.OBP = r.real();
    s.PA = readCount(r);
    s.SLG = r.real();
    for (qint16* value : {&s.H, &s.Doubles, &s.Triples, &s.RBI, &s.BB, &s.SO, &s.SH, &s.SF, &s.GIDP})
        *value = readCount(r);
    // As the loader forms them from the same figures.
    s.OPS = s.SLG + s.OBP;
    // For example, SLG 0.500, OBP 0.400 and 100 AB give an RC of 20. All three factors must have
    // been read by now.
    s.RC = s.SLG * s.OBP * s.AB;
}

} // namespace

// HR, BB, SB and SH are each written twice, and the decoder relies on both places.
StartupRecord encodeActualBatting(MessageCode code, int index, const ActualBattingUsage& a)
{
    RecordWriter w(code);
    w.integer(index).text(a.playerID).text(a.teamID);
    w.integer(a.SB).integer(a.SH).integer(a.AB).integer(a.BB).integer(a.HBP).integer(a.PA);
    w.real(a.OBP).real(a.SLG).real(a.Avg).integer(a.HR).integer(a.G).integer(a.R).integer(a.H);
    w.integer(a.Doubles).integer(a.Triples).integer(a.HR).integer(a.RBI).integer(a.BB).integer(a.SO);
    w.integer(a.SB).integer(a.CS).integer(a.SH).integer(a.SF).integer(a.GIDP).real(a.OPS).real(a.RC);
    writeSplit(w, a.vsLeft);
    writeSplit(w, a.vsRight);
    // The number of pairs is not sent, so both sides must be built with the same array size.
    for (std::size_t k = 0; k < a.FieldingPOS.size(); ++k)
        w.text(a.FieldingPOS[k]).integer(a.FieldingG[k]);
    w.integer(a.vsLeft.HBP).integer(a.vsRight.HBP);
    return w.take();
}

ProtocolResult<ActualBattingMessage> decodeActualBatting(const StartupRecord& record, int count)
{
    return readRecord<ActualBattingMessage>(record, [&](RecordReader& r) {
        ActualBattingMessage m;
        // An index counts from 1, so a count of 0 leaves no valid index.
        m.index = int(r.number(1, count));
        ActualBattingUsage& a = m.line;
        a.playerID = r.text(kMaxLahmanId);
        a.teamID = r.text(kMaxLahmanId);
        a.SB = readCount(r);
        a.SH = readCount(r);
        a.AB = readCount(r);
        a.BB = readCount(r);
        a.HBP = readCount(r);
        a.PA = readCount(r);
        a.OBP = r.real();
        a.SLG = r.real();
        a.Avg = r.real();
        a.HR = readCount(r);
        a.G = readCount(r);
        a.R = readCount(r);
        a.H = readCount(r);
        a.Doubles = readCount(r);
        a.Triples = readCount(r);
        // Compared with the HR read earlier: 30 followed by 31 fails the record.
        readAgain(r, a.HR);
        a.RBI = readCount(r);
        readAgain(r, a.BB);
        a.SO = readCount(r);
        readAgain(r, a.SB);
        a.CS = readCount(r);
        readAgain(r, a.SH);
        a.SF = readCount(r);
        a.GIDP = readCount(r);
        // The whole line's OPS and RC are taken as sent, unlike those of the splits.
        a.OPS = r.real();
        a.RC = r.real();
        readSplit(r, a.vsLeft);
        readSplit(r, a.vsRight);
        for (std::size_t k = 0; k < a.FieldingPOS.size(); ++k) {
            a.FieldingPOS[k] = r.text(kPositionWidth);
            a.FieldingG[k] = readCount(r);
        }
        // These come after the fielding pairs, so they cannot be read together with the rest of
        // each split.
        a.vsLeft.HBP = readCount(r);
        a.vsRight.HBP = readCount(r);
        return m;
    });
}

// No figure is repeated here, so the decoder has no second copy to compare.
StartupRecord encodeActualPitching(MessageCode code, int index, const ActualPitchingUsage& a)
{
    RecordWriter w(code);
    w.integer(index).text(a.playerID).text(a.teamID);
    for (qint16 value : {a.G, a.GS, a.IPOuts, a.BFP, a.SV, a.W, a.L})
        w.integer(value);
    w.real(a.ERA).real(a.OppAvg);
    for (qint16 value : {a.CG, a.SHO, a.H, a.HR, a.SO, a.BB, a.ER, a.R})
        w.integer(value);
    w.real(a.WHIP).real(a.Pct).integer(a.HBP);
    return w.take();
}

ProtocolResult<ActualPitchingMessage> decodeActualPitching(const StartupRecord& record, int count)
{
    return readRecord<ActualPitchingMessage>(record, [&](RecordReader& r) {
        ActualPitchingMessage m;
        m.index = int(r.number(1, count));
        ActualPitchingUsage& a = m.line;
        a.playerID = r.text(kMaxLahmanId);
        a.teamID = r.text(kMaxLahmanId);
        // The order must match the encoder's list. Two swapped counts would still pass the range
        // check and end up in the wrong fields unnoticed.
        for (qint16* value : {&a.G, &a.GS, &a.IPOuts, &a.BFP, &a.SV, &a.W, &a.L})
            *value = readCount(r);
        a.ERA = r.real();
        a.OppAvg = r.real();
        for (qint16* value : {&a.CG, &a.SHO, &a.H, &a.HR, &a.SO, &a.BB, &a.ER, &a.R})
            *value = readCount(r);
        a.WHIP = r.real();
        a.Pct = r.real();
        a.HBP = readCount(r);
        return m;
    });
}
