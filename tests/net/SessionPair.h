// Two copies of the program in one process, a host and a guest, each with its session, joined
// by in-memory pipes or by local TCP connections, on one manual clock.
#pragma once

#include "ManualTimers.h"

#include "net/session/NetSession.h"
#include "platform/net/MemoryPipe.h"
#include "program/Program.h"
#include "support/FakeServices.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

struct NetCopy {
    NetCopy(Timers& timers, const QString& dataPath, NetTimings timings);

    FakeServices fakes;
    Program program;
    NetSession session;
    // The wire text of every message a handler got, in order.
    std::vector<QByteArray> handled;
    std::vector<SessionEnd> ended;
    int guestHellos = 0;
    int pitcherSheetsSet = 0;
    int pitcherSheetsSent = 0;
    int sanityResultsSent = 0;

    // A handler for every code that has one, recording what it got.
    void recordEveryCode();
    QString logText() const;
};

class SessionPair {
public:
    enum class Link { Pipe, Tcp };
    explicit SessionPair(Link link = Link::Pipe, NetTimings timings = {}, int chunkSize = 0);

    // Pumps the pipes and runs the timers, moving the clock to the next timer when nothing else
    // is left, until nothing at all is left.
    void settle();
    // Pumps the pipes and runs what is due now, without moving the clock.
    void pumpNow();
    // TCP: handles events and moves the clock a second at a time until `done` holds (false when
    // it never did within a generous bound).
    bool runUntil(const std::function<bool()>& done);

    ManualTimers timers;
    QTemporaryDir folder;
    std::unique_ptr<NetCopy> host;
    std::unique_ptr<NetCopy> guest;
    MemoryPipe mainPipe; // end 0 the host's, end 1 the guest's
    MemoryPipe sidePipe;
};
