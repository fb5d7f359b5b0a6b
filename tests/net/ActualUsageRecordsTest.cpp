// The real-life batting and pitching lines: every value goes over the wire and back, and a line
// cut short, out of range or whose doubled fields disagree is refused whole.
#include "net/protocol/MessageCodec.h"
#include "net/startup/records/ActualUsageRecord.h"

#include <gtest/gtest.h>

namespace {

// The record goes through encodeMessage and decodeMessage on the main channel, so the tests read
// what a receiver would hold and not the sender's own object. A decode error is reported with its
// description, and std::get then demands that the message came back as a StartupRecord and no
// other kind.
StartupRecord overTheWire(const StartupRecord& sent)
{
    auto received = decodeMessage(NetChannel::Main, encodeMessage(sent));
    EXPECT_TRUE(received.ok()) << received.error().describe().toStdString();
    return std::get<StartupRecord>(received.value());
}

ActualBattingUsage sampleBatting()
{
    ActualBattingUsage a;
    a.playerID = QStringLiteral("ripkeca01");
    a.teamID = QStringLiteral("BAL");
    a.G = 161;
    a.AB = 640;
    a.PA = 700;
    a.R = 116;
    a.H = 181;
    a.Doubles = 32;
    a.Triples = 5;
    a.HR = 26;
    a.RBI = 110;
    a.SB = 2;
    a.CS = 3;
    a.BB = 67;
    a.SO = 68;
    a.HBP = 1;
    a.SH = 0;
    a.SF = 8;
    // The largest value a signed 16-bit count can hold, so the upper limit itself must pass; the
    // refusal test sends 32768, one more.
    a.GIDP = 32767;
    a.Avg = 181.0 / 640;
    // In doubles this sum is 0.30000000000000004 and not 0.3, so a rate written with too few
    // digits would come back changed and fail the exact comparison.
    a.OBP = 0.1 + 0.2;
    a.SLG = 1.0 / 3.0;
    a.OPS = a.OBP + a.SLG;
    a.RC = 87.35;
    // Both splits get the same figures, with the last ones derived from the others: OPS is 0.49 +
    // 0.37 = 0.86 and RC is 0.49 * 0.37 * 200 = 36.26.
    for (ActualSplitFigures* split : {&a.vsLeft, &a.vsRight}) {
        split->AB = 200;
        split->H = 61;
        split->HR = 9;
        split->HBP = 1;
        split->PA = 230;
        split->Avg = 61.0 / 200;
        split->HRRate = 9.0 / 200;
        split->OBP = 0.37;
        split->SLG = 0.49;
        split->OPS = split->SLG + split->OBP;
        split->RC = split->SLG * split->OBP * split->AB;
        split->GIDP = 4;
    }
    // The one figure in which the two splits differ; without it, left and right swapped on the way
    // would go unnoticed.
    a.vsRight.HBP = 0;
    a.FieldingPOS[0] = QStringLiteral("SS");
    a.FieldingG[0] = 161;
    // The trailing space is part of the value and must survive the trip, so nothing on the way may
    // trim it. The slots after this one stay empty and must arrive empty.
    a.FieldingPOS[1] = QStringLiteral("C ");
    a.FieldingG[1] = 2;
    return a;
}

ActualPitchingUsage samplePitching()
{
    ActualPitchingUsage a;
    a.playerID = QStringLiteral("flanami01");
    a.teamID = QStringLiteral("BAL");
    a.G = 15;
    a.GS = 15;
    a.IPOuts = 260;
    a.BFP = 380;
    a.W = 4;
    a.L = 5;
    a.CG = 1;
    a.H = 101;
    a.BB = 28;
    a.SO = 39;
    a.R = 50;
    a.ER = 48;
    a.HR = 11;
    a.HBP = 3;
    a.ERA = 4.98;
    a.OppAvg = 0.999;
    // Walks and hits per inning: 28 + 101 = 129 over 260 outs, three to an inning, about 1.488.
    a.WHIP = 3.0 * 129 / 260;
    a.Pct = 4.0 / 9.0;
    return a;
}

} // namespace

TEST(ActualUsageRecords, ABattingAndAPitchingLineArriveWhole)
{
    const ActualBattingUsage batting = sampleBatting();
    const StartupRecord sent = encodeActualBatting(MessageCode::HLB, 3, batting);
    // Asserted and not just expected, because the lines below index into the fields.
    ASSERT_EQ(sent.fields.size(), 79u);
    // The steals, sacrifices, walks and home runs travel twice, in the same places as ever.
    EXPECT_EQ(sent.fields[22], sent.fields[3]);
    EXPECT_EQ(sent.fields[24], sent.fields[4]);
    EXPECT_EQ(sent.fields[20], sent.fields[6]);
    EXPECT_EQ(sent.fields[18], sent.fields[12]);
    // The second argument is the highest slot accepted, so slot 3 of 3 tests the upper edge.
    auto got = decodeActualBatting(overTheWire(sent), 3);
    ASSERT_TRUE(got.ok()) << got.error().describe().toStdString();
    EXPECT_EQ(got->index, 3);
    const ActualBattingUsage& a = got->line;
    // Encoding the decoded line again compares all 79 fields at once; the single checks below tie
    // chosen values to the originals, which a mistake mirrored in encoder and decoder could
    // otherwise hide.
    EXPECT_EQ(encodeActualBatting(MessageCode::HLB, 3, a), sent);
    EXPECT_EQ(a.RC, 87.35);
    EXPECT_EQ(a.OBP, 0.1 + 0.2);
    EXPECT_EQ(a.vsLeft.OPS, batting.vsLeft.OPS);
    EXPECT_EQ(a.vsLeft.RC, batting.vsLeft.RC);
    EXPECT_EQ(a.vsLeft.HBP, 1);
    EXPECT_EQ(a.vsRight.HBP, 0);
    EXPECT_EQ(a.FieldingPOS[1], QStringLiteral("C "));
    EXPECT_TRUE(a.FieldingPOS[2].isEmpty());
    EXPECT_EQ(a.FieldingG[0], 161);

    const StartupRecord pitched = encodeActualPitching(MessageCode::VLP, 1, samplePitching());
    ASSERT_EQ(pitched.fields.size(), 23u);
    auto p = decodeActualPitching(overTheWire(pitched), 1);
    ASSERT_TRUE(p.ok()) << p.error().describe().toStdString();
    EXPECT_EQ(encodeActualPitching(MessageCode::VLP, 1, p->line), pitched);
    EXPECT_EQ(p->line.OppAvg, 0.999);
    EXPECT_EQ(p->line.HBP, 3);
    EXPECT_EQ(p->line.teamID, QStringLiteral("BAL"));
}

TEST(ActualUsageRecords, ALineOutOfRangeCutShortOrDisagreeingWithItselfIsRefused)
{
    const StartupRecord batting = encodeActualBatting(MessageCode::VLB, 2, sampleBatting());
    const StartupRecord pitching = encodeActualPitching(MessageCode::VLP, 2, samplePitching());
    const struct {
        const char* what;
        bool isBatting;
        // Counted from 1 as the decoders' errors do, so field 19 here is index 18 in the record; 0
        // marks the cut-short cases.
        std::size_t field; // from 1
        QString value; // empty: the record loses its last field
        // The field the error must name. When two copies disagree it is the later one: with home
        // runs 26 in field 13 and 27 in field 19, the refusal names 19. A record missing its last
        // field is refused at that field's number.
        int refusedAt;
    } cases[] = {
        {"slot past the count", true, 1, QStringLiteral("3"), 1},
        {"slot 0", false, 1, QStringLiteral("0"), 1},
        {"negative count", true, 6, QStringLiteral("-1"), 6},
        {"count beyond 16 bits", false, 6, QStringLiteral("32768"), 6},
        {"rate not a number", true, 10, QStringLiteral("nan"), 10},
        {"second home-run copy differs", true, 19, QStringLiteral("27"), 19},
        {"second steal copy differs", true, 23, QStringLiteral("3"), 23},
        {"position longer than two", true, 62, QStringLiteral("SS "), 62},
        {"identifier too long", false, 2, QString(40, QLatin1Char('x')), 2},
        {"batting cut short", true, 0, {}, 79},
        {"pitching cut short", false, 0, {}, 23},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one case's damage never reaches the next.
        StartupRecord record = c.isBatting ? batting : pitching;
        if (c.field == 0)
            record.fields.pop_back();
        else
            record.fields[c.field - 1] = c.value;
        // Generic because the two decoders return different result types. An accepted record gives
        // 0, which no case expects, so wrongly accepting one fails the comparison.
        const auto refusedField = [](const auto& result) { return result.ok() ? 0 : result.error().field; };
        EXPECT_EQ(
            c.isBatting ? refusedField(decodeActualBatting(record, 2)) : refusedField(decodeActualPitching(record, 2)),
            c.refusedAt)
            << c.what;
    }
}
