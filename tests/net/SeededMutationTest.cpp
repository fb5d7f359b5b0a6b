// Seeded mutations of well-formed frames, run in every build: the splitter and the decoder take
// whatever arrives without failing, and a mutated text they accept is a message that encodes and
// decodes to itself. The libFuzzer target (tests/fuzz) runs the same property unseeded.
#include "SampleMessages.h"

#include "net/protocol/Frame.h"
#include "net/protocol/MessageCodec.h"
#include "net/protocol/WireCheck.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray mutate(QByteArray text, std::mt19937& random)
{
    static const char interesting[] = {',', '%', '\n', '\r', '\0', '-', '0', '9', 'Y', 'V', ' ', '\xc3', '\xff'};
    const int edits = 1 + int(random() % 4);
    for (int i = 0; i < edits; ++i) {
        const qsizetype at = text.isEmpty() ? 0 : qsizetype(random() % quint32(text.size()));
        switch (random() % 6) {
        case 0:
            if (!text.isEmpty())
                text[at] = char(random() % 256);
            break;
        case 1:
            text.insert(at, interesting[random() % sizeof interesting]);
            break;
        case 2:
            text.remove(at, 1 + qsizetype(random() % 3));
            break;
        case 3:
            text.truncate(at);
            break;
        case 4:
            text.insert(at, text.mid(at, 1 + qsizetype(random() % 8)));
            break;
        default:
            if (!text.isEmpty())
                text[at] = interesting[random() % sizeof interesting];
            break;
        }
    }
    return text;
}

} // namespace

TEST(SeededMutation, FramesAndMessagesSurviveAnyBytes)
{
    std::vector<QByteArray> texts;
    for (const Message& message : sampleMessages())
        texts.push_back(encodeMessage(message));
    std::mt19937 random(20261217);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray stream;
        for (int k = 0; k < 3; ++k)
            stream += encodeFrame(mutate(texts[random() % texts.size()], random));
        const std::size_t chunk = 1 + random() % 64;
        QByteArray sent;
        for (qsizetype at = 0; at < stream.size(); at += qsizetype(chunk))
            sent += stream.mid(at, qsizetype(chunk));
        const WireCheck check = checkWireBytes(sent);
        ASSERT_TRUE(check.consistent) << "round " << round << ": " << sent.toPercentEncoding().toStdString();
        accepted += check.accepted;
    }
    // The mutations leave some messages well formed, so the round trip is exercised.
    EXPECT_GT(accepted, 100);
}
