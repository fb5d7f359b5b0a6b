// Every message code: its channel, how a received one is delivered, what its handler logs, the
// form of its fields, and how a sender sends it and waits.
#pragma once

#include <QByteArray>
#include <QString>

#include <span>

enum class MessageCode {
    OK,
    S1,
    SLR,
    SBP,
    SYE,
    SVB,
    SHB,
    SVP,
    SHP,
    SVL,
    SHL,
    BLD,
    PLD,
    STN,
    LGS,
    TMS,
    VLB,
    VLP,
    HLB,
    HLP,
    RGD,
    RBD,
    RFD,
    RPD,
    RSD,
    Done,
    ACK,
    AKG,
    LVL,
    LHL,
    LCC,
    PSV,
    PSH,
    GGS,
    VPR,
    HPR,
    GDV,
    GDH,
    GBR,
    IBB,
    GPS,
    SPS,
    GSR,
    GPR,
    GBT,
    GSB,
    GMD,
    GXB,
    GXI,
    GBS,
    CG,
    CL,
    QG,
    RCG,
    GCY,
    RCL,
    LCY,
    CW,
};

enum class NetChannel { Main, Side };

// Immediate: handled on arrival (ACK). Passive: handled on arrival, only chat widgets change (CW,
// CL). Queued: delivered one at a time while nothing else of the game is running.
enum class Delivery { Immediate, Passive, Queued };

// The line the receiving copy writes: none, the message ("plain"), or "R:" and the message.
enum class HandlerLog { None, Plain, InPlay };

// Bare: the code and its comma. Fields: a field message of its own codec. Text: one free text
// after the comma. Record: a start-up record, checked here for its field count and read by its
// record codec.
enum class MessageForm { Bare, Fields, Text, Record };

struct CatalogueEntry {
    MessageCode code;
    const char* text;
    NetChannel channel;
    Delivery delivery;
    HandlerLog log;
    MessageForm form;
    int fieldCount; // Record: the fields it carries; the least it carries when openEnded
    bool openEnded; // Record: more fields may follow (the resumed game's items, the score sheet's cells)
    bool startup; // part of the start-up transfer: a failure leaves it unacknowledged
};

std::span<const CatalogueEntry> catalogue();
const CatalogueEntry& catalogueEntry(MessageCode code);
// The entry of a code received on a channel; none for a code that channel does not carry.
const CatalogueEntry* findCatalogueEntry(NetChannel channel, QByteArrayView code);
QByteArray codeText(MessageCode code);

// The lengths of the waits and pauses, in seconds.
struct NetTimings {
    double startupAck = 5;
    double lineupAck = 20;
    // In all, while the link stays up: the transport's silence limit (TcpTransport).
    double lineupAckLiveLink = 120;
    double completion = 10;
    double sanityCompletion = 15;
    double playCompletion = 30;
    double earlierSends = 7.5;
    double noticePause = 2.5;
    double beforeDone = 1;
    double afterDone = 1.15;
};

// How a message is sent: wait for the socket's completion, wait for "ACK,", send and pause, or
// a bare send.
enum class SendPattern { Completion, Ack, Pause, Bare };

struct SendSpec {
    SendPattern pattern = SendPattern::Bare;
    double waitSeconds = 0;
    bool waitForEarlier = false; // WaitForInternetReply first
    bool socketTest = false;
    QString connectionReason; // ReasonCode when the socket is not connected
    QString timeoutReason; // ReasonCode when the wait runs out
    bool logSent = false; // the "S:" line once the wait has ended
    bool counted = false; // takes a sequence number of its channel
    bool startupTimeout = false; // a time-out is the start-up's, not the time-out box
    double pauseBefore = 0;
    double pauseAfter = 0;
};

// The usual way each code is sent; a caller with another way (the GCY that grants control, the
// lineup screen's LCY) changes the sending rule it gets.
SendSpec sendSpecFor(MessageCode code, const NetTimings& timings = {});
