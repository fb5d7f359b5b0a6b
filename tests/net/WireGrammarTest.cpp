// The wire grammar: frames, the value forms of the fields, and every message's round trip.
#include "SampleMessages.h"

#include "net/protocol/FieldCodec.h"
#include "net/protocol/Frame.h"
#include "net/protocol/MessageCodec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Returns the messages' frames joined in one stream and appends each encoded text to `texts`. The
// texts lack the frame end, which makes them the exact result a splitter should give back for the
// stream; `texts` is not cleared first.
QByteArray streamOf(const std::vector<Message>& messages, std::vector<QByteArray>* texts)
{
    QByteArray stream;
    for (const Message& message : messages) {
        const QByteArray text = encodeMessage(message);
        texts->push_back(text);
        stream += encodeFrame(text);
    }
    return stream;
}

} // namespace

TEST(Frames, SplitAtEveryByteOrJoinedGiveTheSameFrames)
{
    std::vector<QByteArray> texts;
    const QByteArray stream = streamOf(sampleMessages(), &texts);
    // Each cut point: the stream in two pieces; and every byte on its own.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        // A splitter holds an unfinished frame between calls, so each cut needs a fresh one. At
        // cut 0 and at the full size one of the two pieces is empty, and an empty piece must
        // neither yield a frame nor disturb the next.
        FrameSplitter splitter;
        auto frames = splitter.take(stream.left(cut));
        for (const QByteArray& frame : splitter.take(stream.mid(cut)))
            frames.push_back(frame);
        // The order counts as well as the content. Stopping at the first bad cut keeps one fault
        // from being reported again for each later cut.
        ASSERT_EQ(frames, texts) << "cut at " << cut;
        // The stream closes with a frame end, so bytes still held here would mean the splitter had
        // lost its place.
        EXPECT_EQ(splitter.pendingBytes(), 0);
    }
    FrameSplitter bytewise;
    std::vector<QByteArray> frames;
    for (char c : stream)
        for (const QByteArray& frame : bytewise.take(QByteArray(1, c)))
            frames.push_back(frame);
    EXPECT_EQ(frames, texts);
}

// Overflow is a lasting state: once the held bytes pass the limit without a frame end, later input
// yields nothing, even a newline followed by a well-formed frame.
TEST(Frames, MoreThanTheLimitWithoutAnEndIsRefusedForGood)
{
    FrameSplitter splitter;
    // A complete frame taken first shows that the splitter worked until the oversized bytes
    // arrived.
    EXPECT_EQ(splitter.take("ACK,\n").size(), 1u);
    const QByteArray big(kMaxFrameBytes + 1, 'x');
    EXPECT_TRUE(splitter.take(big).empty());
    EXPECT_TRUE(splitter.overflowed());
    EXPECT_TRUE(splitter.take("\nACK,\n").empty());

    FrameSplitter atLimit;
    // The limit counts the bytes before the newline: exactly kMaxFrameBytes of them still make a
    // frame, one more does not.
    EXPECT_EQ(atLimit.take(QByteArray(kMaxFrameBytes, 'x') + '\n').size(), 1u);
    EXPECT_FALSE(atLimit.overflowed());
}

// A comma ends a field, a newline ends a frame and a percent sign opens an escape, so these travel
// as % and two hex digits, as do the other control characters. Text beyond ASCII goes as plain
// UTF-8 bytes.
TEST(FieldValues, EscapingKeepsEveryTextWhole)
{
    const struct {
        QString text;
        QByteArray wire;
    } cases[] = {
        {QStringLiteral("plain name"), "plain name"},
        {QStringLiteral("a,b"), "a%2Cb"},
        {QStringLiteral("100%"), "100%25"},
        {QStringLiteral("line\r\nbreak"), "line%0D%0Abreak"},
        {QString(QChar(0)) + QChar(0x7F) + QChar('\t'), "%00%7F%09"},
        {QStringLiteral("?cell?"), "?cell?"},
        {QStringLiteral("Jos\u00e9"), "Jos\xc3\xa9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeField(c.text), c.wire) << c.text.toStdString();
        EXPECT_EQ(unescapeField(c.wire), c.text) << c.wire.toStdString();
    }
    // The first five have an escape cut short or a digit that is not hex. The last three stand for
    // bytes that are not whole UTF-8: FF never occurs in it, and C3 needs a second byte.
    for (const char* bad : {"%", "%4", "%G1", "%4g", "abc%", "%FF", "\xc3", "%C3"})
        EXPECT_FALSE(unescapeField(bad).has_value()) << bad;
}

TEST(FieldValues, NumbersDatesAndFlagsAreReadOnlyInTheirOneForm)
{
    // Runs one read on a message of a single field and tells whether it was accepted. Only
    // ProtocolFailure counts as a refusal; another exception would fail the test.
    auto read = [](const char* field, auto take) {
        FieldReader reader(QStringLiteral("T"), {QByteArray(field)});
        try {
            take(reader);
            return true;
        } catch (const ProtocolFailure& failure) {
            // Fields are numbered from 1, the code not counted.
            EXPECT_EQ(failure.error().field, 1);
            return false;
        }
    };
    auto number = [](FieldReader& r) { r.number(-100, 100); };
    for (const char* good : {"0", "7", "-7", "100", "-100"})
        EXPECT_TRUE(read(good, number)) << good;
    // A value has one spelling, so leading zeros, a plus sign, minus zero and spaces are refused
    // even where the number itself is in range. 101 and -101 lie just past the inclusive bounds,
    // and the last text is too long for the integer types.
    for (const char* bad : {"", "07", "-0", "+7", " 7", "7 ", "1.0", "101", "-101", "1e2", "99999999999999999999999"})
        EXPECT_FALSE(read(bad, number)) << bad;

    auto date = [](FieldReader& r) { r.date(); };
    EXPECT_TRUE(read("02/29/2000", date));
    // 2000 was a leap year and 2001 was not, so the same day is read in one and refused in the
    // other: the calendar is checked as well as the pattern.
    for (const char* bad : {"02/29/2001", "2/3/1998", "1998-02-03", "13/01/1998", ""})
        EXPECT_FALSE(read(bad, date)) << bad;

    auto flag = [](FieldReader& r) { r.flag(); };
    EXPECT_TRUE(read("Y", flag));
    for (const char* bad : {"y", "Yes", "-1", ""})
        EXPECT_FALSE(read(bad, flag)) << bad;

    auto real = [](FieldReader& r) { r.real(); };
    for (const char* bad : {"", "1,5", "nan", "inf", "1.5x", " 1"})
        EXPECT_FALSE(read(bad, real)) << bad;
}

TEST(FieldValues, RealsAndDatesComeBackExactly)
{
    for (double value : {0.1, 1.0 / 3.0, -0.5, 123456.789, 1e-300, 6.02214076e23, 0.0}) {
        const QByteArray text = FieldWriter("T").real(value).message();
        // The message is the code, a comma, the value and a comma. Skipping two bytes and taking
        // three off the length leaves the value: "T,-0.5," has 7 bytes, and the 4 from position 2
        // are "-0.5".
        FieldReader reader(QStringLiteral("T"), {text.mid(2, text.size() - 3)});
        const double back = reader.real();
        // Comparing bytes demands the very same double; == would let 0.0 come back as -0.0.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text.toStdString();
    }
    EXPECT_EQ(FieldWriter("S1").date(QDate(1998, 3, 31)).message(), QByteArray("S1,03/31/1998,"));
    // Fixed text is filled with spaces to its width, so "C" at width 2 travels as "C ".
    EXPECT_EQ(FieldWriter("T").fixedText(QStringLiteral("C"), 2).message(), QByteArray("T,C ,"));
}

TEST(Messages, EveryCodeRoundTrips)
{
    for (const Message& message : sampleMessages()) {
        const MessageCode code = codeOf(message);
        const QByteArray text = encodeMessage(message);
        // Decoding is tied to a channel, so each message is read on the one its catalogue entry
        // names.
        auto back = decodeMessage(catalogueEntry(code).channel, text);
        ASSERT_TRUE(back.ok()) << text.toStdString() << ": " << back.error().reason.toStdString();
        EXPECT_EQ(back.value(), message) << text.toStdString();
    }
    // The texts the other copy reads stay those bytes.
    EXPECT_EQ(encodeMessage(BaseRunners{3, 0, 1}), QByteArray("GBR,3,0,1,"));
    // A message without fields still carries the comma after its code.
    EXPECT_EQ(encodeMessage(BareMessage{MessageCode::ACK}), QByteArray("ACK,"));
    EXPECT_EQ(encodeMessage(Hello{}), QByteArray("OK,1,"));
    EXPECT_EQ(
        encodeMessage(TextMessageFields{MessageCode::CW, QStringLiteral("hi, there")}), QByteArray("CW,hi%2C there"));
}

TEST(Messages, ACodeOnTheOtherChannelOrOutsideTheCatalogueIsRefused)
{
    // The fields are complete and in range, so the channel alone is the reason for refusal.
    EXPECT_FALSE(decodeMessage(NetChannel::Side, "GPR,27,B,2,3,4,1,1,1,10,1,1,1,1,1,10,10,,,").ok());
    EXPECT_FALSE(decodeMessage(NetChannel::Main, "RCG,").ok());
    EXPECT_FALSE(decodeMessage(NetChannel::Main, "XYZ,1,").ok());
    EXPECT_FALSE(decodeMessage(NetChannel::Main, "ack,").ok());
    EXPECT_FALSE(decodeMessage(NetChannel::Main, "ACK").ok());
    // The code is the text before the first comma: without a comma, or with nothing before it, the
    // result is empty.
    EXPECT_EQ(receivedCode("ACK"), QByteArray());
    EXPECT_EQ(receivedCode(",x,"), QByteArray());
}

// Each bad value is refused with the number of its field, and nothing of the message is kept.
TEST(Messages, BadValuesOfEveryFieldAreRefusedByNumber)
{
    // `field` is the number the refusal must name. A missing field is named by its own place and a
    // surplus one by the first place past the end: GPR has 18 fields, so 17 give 18 and 19 give
    // 19. Where values disagree, one field answers for them: dice that do not make the roll in
    // field 1 are reported at field 3.
    const struct {
        const char* wire;
        int field;
    } cases[] = {
        {"GPR,27,B,2,3,4,1,1,1,10,1,1,1,1,1,10,10,,", 18}, // a field missing
        {"GDV,G,Y", 2}, // the last field without its comma
        {"GPR,27,B,2,3,4,1,1,1,10,1,1,1,1,1,10,10,,,,", 19},
        {"GPR,9,B,2,3,4,1,1,1,10,1,1,1,1,1,10,10,,,", 1},
        {"GPR,27,Q,2,3,4,1,1,1,10,1,1,1,1,1,10,10,,,", 2},
        {"GPR,27,B,2,3,5,1,1,1,10,1,1,1,1,1,10,10,,,", 3}, // the dice make 30
        {"GPR,27,B,4,3,4,1,1,1,10,1,1,1,1,1,10,10,,,", 3},
        {"GPR,27,B,2,6,4,1,1,1,10,1,1,1,1,1,10,10,,,", 4},
        {"GPR,27,B,2,3,4,0,1,1,10,1,1,1,1,1,10,10,,,", 6},
        {"GPR,27,B,2,3,4,1,101,1,10,1,1,1,1,1,10,10,,,", 7},
        {"GPR,27,B,2,3,4,1,1,1,40,1,1,1,1,1,10,10,,,", 9},
        {"GPR,27,B,2,3,4,1,1,1,10,1,1,1,1,6,10,10,,,", 14},
        {"GPR,27,B,2,3,4,1,1,1,10,1,1,1,1,1,10,9,,,", 16},
        {"GPR,27,B,2,3,4,1,1,1,10,1,1,1,1,1,10,10,XX,,", 17},
        {"GPR,27,BBSO,2,3,4,1,1,1,10,1,1,1,1,1,10,10,,,", 17}, // the walk sheet needs BB or SO
        {"GPR,27,B,2,3,4,1,1,1,10,1,1,1,1,1,10,10,,3,", 18},
        {"GSR,P,X,1,0,1,0,0,0,N,N,0,0,0,0,0,0,0,", 2},
        {"GSR,P,V,0,0,1,0,0,0,N,N,0,0,0,0,0,0,0,", 3},
        {"GSR,P,V,1,4,1,0,0,0,N,N,0,0,0,0,0,0,0,", 4},
        {"GSR,P,V,1,0,1,1,0,0,N,N,0,0,0,0,0,0,0,", 6}, // the batter on first
        {"GSR,P,V,1,0,2,3,0,3,N,N,0,0,0,0,0,0,0,", 8}, // one runner on two bases
        {"GSR,P,V,1,0,1,0,0,0,-1,N,0,0,0,0,0,0,0,", 9},
        {"GSR,P,V,1,0,1,0,0,0,N,N,0,0,0,0,0,0,32768,", 17},
        {"GDV,GB,Y,", 1},
        {"GDH,G,y,", 2},
        {"GBR,3,3,1,", 2},
        {"GBR,10,0,1,", 1},
        {"GBT,5,S,", 1},
        {"GBT,1,Q,", 2},
        {"GSB,0,2,", 1},
        {"GSB,1,1,", 2},
        {"GMD,7,1,", 1},
        {"GMD,1,3,", 2},
        {"LCC,2,3,", 3}, // fewer slots than the count
        {"LCC,1,3,4,", 3},
        {"LCC,21,", 1},
        {"LCC,1,11,", 2},
        {"LVL,0,57,1,CF,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,P,0,2,", 1},
        {"LVL,1,57,1,CFX,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,P,0,2,", 4},
        {"LVL,1,57,1,CF,X,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,P,0,2,", 5},
        {"LHL,1,57,1,CF,B,40000,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,P,0,2,", 6},
        {"LHL,1,57,1,CF,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,B,0,1,1 ,P,0,", 39},
        {"OK,x,", 1},
        {"OK,1,2,", 2},
        {"ACK,1,", 1},
        {"CG,bad %escape", 1},
        {"SLR,1,", 2},
        {"BLD,a,b,", 2},
        {"RSD,1,", 2},
    };
    for (const auto& c : cases) {
        const QByteArray wire(c.wire);
        const QByteArray code = receivedCode(wire);
        const CatalogueEntry* entry = findCatalogueEntry(NetChannel::Main, code);
        // The code must be known on this channel, or the row would be refused for its code and its
        // bad value never reached.
        ASSERT_NE(entry, nullptr) << c.wire;
        auto result = decodeMessage(NetChannel::Main, wire);
        ASSERT_FALSE(result.ok()) << c.wire;
        EXPECT_EQ(result.error().field, c.field) << c.wire << ": " << result.error().reason.toStdString();
        EXPECT_EQ(result.error().code, QString::fromLatin1(code));
    }
    // The pair differs by one character, so the length alone decides.
    EXPECT_FALSE(decodeMessage(NetChannel::Side, "CW," + QByteArray(kMaxChatChars + 1, 'x')).ok());
    EXPECT_TRUE(decodeMessage(NetChannel::Side, "CW," + QByteArray(kMaxChatChars, 'x')).ok());
}
