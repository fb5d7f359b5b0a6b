// Two transports joined in memory, for tests: what one end writes the other receives when the
// pipe is pumped, in pieces of `chunkSize` bytes (0: as written); bytes wait until the other end
// has a receiver, and an end closed tells the other once what it wrote has arrived, as a socket
// does. A frame can be lost on the way, completions held back, and the connection broken.
#pragma once

#include "platform/net/Transport.h"

#include <memory>

class MemoryPipe {
public:
    MemoryPipe();
    ~MemoryPipe();

    // The two ends; each may be taken once. They stay usable while the pipe lives.
    std::unique_ptr<Transport> takeEnd(int end);

    int chunkSize = 0;
    // No written event is reported while set (a send that never completes).
    bool holdCompletions = false;
    // The frame numbered `frame` (from 1) that `end` writes never arrives; it counts as written.
    void dropFrame(int end, int frame);
    // The frames `end` has begun to write so far, dropped ones included.
    int framesWritten(int end) const;
    // Delivers what is waiting and reports the written totals; false when nothing happened.
    bool pump();
    // Both ends report not connected; nothing more is delivered.
    void breakConnection();

    struct State;

private:
    std::shared_ptr<State> state_;
};
