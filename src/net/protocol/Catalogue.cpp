/*
 * Holds one table row per message code and derives from the code how it is sent. Receiving looks a
 * row up by channel and text, while sending indexes the table directly with the enum value, which
 * is why the row order is checked at compile time. sendSpecFor then combines the row's start-up
 * flag with a switch over the codes and takes its waits and pauses from the NetTimings it is
 * given. The table is constant, and each call builds a fresh SendSpec that the caller may change.
 */
#include "net/protocol/Catalogue.h"

#include <array>
#include <stdexcept>

namespace {

using C = MessageCode;
using D = Delivery;
using L = HandlerLog;
using F = MessageForm;
constexpr NetChannel M = NetChannel::Main;
constexpr NetChannel S = NetChannel::Side;

// A start-up record differs from the others only in code, text and field count, and in whether
// more fields may follow. The startup flag set here also decides the sending: sendSpecFor gives
// these records the acknowledged start-up send without a case of their own.
constexpr CatalogueEntry record(C code, const char* text, int fields, bool openEnded = false)
{
    return {code, text, M, D::Queued, L::Plain, F::Record, fields, openEnded, true};
}

// In the order of MessageCode.
constexpr std::array entries{
    CatalogueEntry{C::OK, "OK", M, D::Queued, L::None, F::Fields, 1, false, false},
    record(C::S1, "S1", 40),
    record(C::SLR, "SLR", 32),
    record(C::SBP, "SBP", 100),
    record(C::SYE, "SYE", 64),
    record(C::SVB, "SVB", 226),
    record(C::SHB, "SHB", 226),
    record(C::SVP, "SVP", 211),
    record(C::SHP, "SHP", 211),
    record(C::SVL, "SVL", 35),
    record(C::SHL, "SHL", 35),
    record(C::BLD, "BLD", 1),
    record(C::PLD, "PLD", 1),
    record(C::STN, "STN", 1),
    record(C::LGS, "LGS", 1),
    record(C::TMS, "TMS", 1),
    record(C::VLB, "VLB", 79),
    record(C::VLP, "VLP", 23),
    record(C::HLB, "HLB", 79),
    record(C::HLP, "HLP", 23),
    record(C::RGD, "RGD", 91, true),
    record(C::RBD, "RBD", 49),
    record(C::RFD, "RFD", 16),
    record(C::RPD, "RPD", 26),
    record(C::RSD, "RSD", 3, true),
    CatalogueEntry{C::Done, "Done", M, D::Queued, L::Plain, F::Bare, 0, false, true},
    CatalogueEntry{C::ACK, "ACK", M, D::Immediate, L::None, F::Bare, 0, false, false},
    CatalogueEntry{C::AKG, "AKG", M, D::Queued, L::None, F::Bare, 0, false, false},
    CatalogueEntry{C::LVL, "LVL", M, D::Queued, L::InPlay, F::Fields, 39, false, false},
    CatalogueEntry{C::LHL, "LHL", M, D::Queued, L::InPlay, F::Fields, 39, false, false},
    CatalogueEntry{C::LCC, "LCC", M, D::Queued, L::Plain, F::Fields, 1, true, false},
    CatalogueEntry{C::PSV, "PSV", M, D::Queued, L::InPlay, F::Bare, 0, false, false},
    CatalogueEntry{C::PSH, "PSH", M, D::Queued, L::InPlay, F::Bare, 0, false, false},
    CatalogueEntry{C::GGS, "GGS", M, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::VPR, "VPR", M, D::Queued, L::None, F::Bare, 0, false, false},
    CatalogueEntry{C::HPR, "HPR", M, D::Queued, L::None, F::Bare, 0, false, false},
    CatalogueEntry{C::GDV, "GDV", M, D::Queued, L::InPlay, F::Fields, 2, false, false},
    CatalogueEntry{C::GDH, "GDH", M, D::Queued, L::InPlay, F::Fields, 2, false, false},
    CatalogueEntry{C::GBR, "GBR", M, D::Queued, L::InPlay, F::Fields, 3, false, false},
    CatalogueEntry{C::IBB, "IBB", M, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::GPS, "GPS", M, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::SPS, "SPS", M, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::GSR, "GSR", M, D::Queued, L::InPlay, F::Fields, 17, false, false},
    // The GPR line adds the play's result code, so its handler writes it.
    CatalogueEntry{C::GPR, "GPR", M, D::Queued, L::None, F::Fields, 18, false, false},
    CatalogueEntry{C::GBT, "GBT", M, D::Queued, L::Plain, F::Fields, 2, false, false},
    CatalogueEntry{C::GSB, "GSB", M, D::Queued, L::Plain, F::Fields, 2, false, false},
    CatalogueEntry{C::GMD, "GMD", M, D::Queued, L::Plain, F::Fields, 2, false, false},
    CatalogueEntry{C::GXB, "GXB", M, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::GXI, "GXI", M, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::GBS, "GBS", M, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::CG, "CG", M, D::Queued, L::Plain, F::Text, 0, false, false},
    CatalogueEntry{C::CL, "CL", M, D::Passive, L::Plain, F::Text, 0, false, false},
    CatalogueEntry{C::QG, "QG", M, D::Queued, L::None, F::Text, 0, false, false},
    CatalogueEntry{C::RCG, "RCG", S, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::GCY, "GCY", S, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::RCL, "RCL", S, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::LCY, "LCY", S, D::Queued, L::Plain, F::Bare, 0, false, false},
    CatalogueEntry{C::CW, "CW", S, D::Passive, L::Plain, F::Text, 0, false, false},
};

// catalogueEntry uses the code as an index, so a row in the wrong place would silently give one
// message the channel and form of another. This turns such a slip into a compile error.
constexpr bool inCodeOrder()
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (std::size_t(entries[i].code) != i)
            return false;
    return true;
}
static_assert(inCodeOrder(), "the catalogue lists the codes in the order of MessageCode");
// The order check alone would pass if rows were missing at the end of the table. CW is the last
// code; a code added after it must take its place in this line, along with a new row.
static_assert(entries.size() == std::size_t(MessageCode::CW) + 1, "every code has its entry");

// Fills in the rule for a message that waits for the socket's completion. Such a send always takes
// a sequence number; the start-up time-out and both pauses stay off. The two reasons come in the
// order connection, then time-out, and swapping them would still compile.
SendSpec completion(double seconds, bool waitForEarlier, bool socketTest, const char* connectionReason,
    const char* timeoutReason, bool logSent)
{
    SendSpec spec;
    spec.pattern = SendPattern::Completion;
    spec.waitSeconds = seconds;
    spec.waitForEarlier = waitForEarlier;
    spec.socketTest = socketTest;
    spec.connectionReason = QString::fromLatin1(connectionReason);
    spec.timeoutReason = QString::fromLatin1(timeoutReason);
    spec.logSent = logSent;
    spec.counted = true;
    return spec;
}

} // namespace

// The span points at the constant table itself, so it stays valid for the whole run.
std::span<const CatalogueEntry> catalogue()
{
    return entries;
}

// No bounds check is needed for a named code, since the two assertions above prove that each one
// has its row at its own index. A number cast to MessageCode from outside the enum would read past
// the table.
const CatalogueEntry& catalogueEntry(MessageCode code)
{
    return entries[std::size_t(code)];
}

// Both channel and text must match exactly. "GCY" is found on the side channel, but the same text
// on the main channel gives null, as does an unknown code; callers have to handle the null.
const CatalogueEntry* findCatalogueEntry(NetChannel channel, QByteArrayView code)
{
    for (const CatalogueEntry& entry : entries)
        if (entry.channel == channel && code == QByteArrayView(entry.text))
            return &entry;
    return nullptr;
}

QByteArray codeText(MessageCode code)
{
    return QByteArray(catalogueEntry(code).text);
}

SendSpec sendSpecFor(MessageCode code, const NetTimings& t)
{
    SendSpec spec;
    const CatalogueEntry& entry = catalogueEntry(code);
    // Start-up records leave here, before the switch: an S1 waits up to 5 seconds for its ACK with
    // the default timings and takes no sequence number. Done is a start-up code too, but it is let
    // through to its own case.
    if (entry.startup && code != C::Done) {
        spec.pattern = SendPattern::Ack;
        spec.waitSeconds = t.startupAck;
        spec.startupTimeout = true;
        return spec;
    }
    switch (code) {
    // Done keeps the bare pattern and waits for no answer; only the pauses, 1 second before and
    // 1.15 after by default, set it apart from the start-up records.
    case C::Done:
        spec.pauseBefore = t.beforeDone;
        spec.pauseAfter = t.afterDone;
        return spec;
    case C::LVL:
    case C::LHL:
    case C::LCC:
    case C::PSV:
    case C::PSH:
        // Lineup messages wait for an ACK as the start-up records do, but for 20 seconds by
        // default, with a socket test and a sequence number. A lost connection and a time-out
        // share one reason code.
        spec.pattern = SendPattern::Ack;
        spec.waitSeconds = t.lineupAck;
        spec.socketTest = true;
        spec.connectionReason = spec.timeoutReason = QStringLiteral("GL");
        spec.logSent = true;
        spec.counted = true;
        return spec;
    case C::GGS:
        return completion(t.completion, true, true, "", "IS", false);
    case C::VPR:
    case C::HPR:
        return completion(t.completion, true, false, "", "NP", false);
    case C::GDV:
        return completion(t.completion, true, true, "SV", "SV", true);
    case C::GDH:
        return completion(t.completion, true, true, "SH", "SH", true);
    case C::GBR:
        // Unlike the two cases above, this one does not wait for earlier sends, and its two
        // failures carry different reason codes.
        return completion(t.completion, false, true, "MD", "SM", true);
    case C::IBB:
        return completion(t.completion, true, true, "IB", "IB", false);
    case C::GPS:
        return completion(t.completion, false, true, "RP", "SR", false);
    case C::SPS:
        return completion(t.completion, true, true, "SP", "SP", false);
    case C::GSR:
        // The state check has its own, longer wait, 15 seconds against the usual 10 by default,
        // and goes out without a socket test.
        return completion(t.sanityCompletion, true, false, "", "RS", true);
    case C::GPR:
        // The play result gets the longest completion wait, 30 seconds by default.
        return completion(t.playCompletion, true, true, "SR", "SR", true);
    case C::GBT:
        return completion(t.completion, true, true, "ST", "ST", false);
    case C::GSB:
        return completion(t.completion, true, true, "SS", "SR", false);
    case C::GMD:
        return completion(t.completion, true, true, "SM", "SR", false);
    case C::RCG:
    case C::GCY:
        return completion(t.completion, true, true, "RC", "GG", false);
    case C::RCL:
        // RCL goes out without waiting for earlier sends, whereas RCG and GCY on the same channel
        // wait for them.
        return completion(t.completion, false, true, "", "LG", false);
    case C::CG:
    case C::CL:
    case C::QG:
    case C::CW:
        // Nothing is waited for here, so neither a wait time nor a time-out reason is set; the
        // sender just pauses, 2.5 seconds by default.
        spec.pattern = SendPattern::Pause;
        spec.counted = true;
        spec.pauseAfter = t.noticePause;
        // Of these four, only CW and CL test the socket, and only CW brings its own reason code
        // for a lost connection.
        spec.socketTest = code == C::CW || code == C::CL;
        spec.connectionReason = code == C::CW ? QStringLiteral("CW") : QString();
        return spec;
    default:
        return spec; // OK, ACK, AKG, LCY and the codes no one sends: a bare send
    }
}
