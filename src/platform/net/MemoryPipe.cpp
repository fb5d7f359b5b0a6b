#include "platform/net/MemoryPipe.h"

#include <set>

struct MemoryPipe::State {
    struct End {
        Transport::Events events;
        bool open = true;
        bool closing = false; // closed by its owner; what it wrote still arrives
        QByteArray outgoing;
        qint64 written = 0;
        qint64 reported = 0;
        int framesStarted = 0;
        bool inFrame = false;
        std::set<int> dropped;
    };
    End ends[2];
};

namespace {

class PipeEnd : public Transport {
public:
    PipeEnd(std::shared_ptr<MemoryPipe::State> state, int index)
        : state_(std::move(state))
        , index_(index)
    {
    }
    void setEvents(Events events) override { end().events = std::move(events); }
    bool connected() const override
    {
        // As a socket, an end stays connected until the other end's close has arrived.
        const auto& self = state_->ends[index_];
        const auto& peer = state_->ends[1 - index_];
        return self.open && !self.closing && peer.open;
    }
    void write(const QByteArray& bytes) override
    {
        if (!connected())
            return;
        auto& self = end();
        for (char c : bytes) {
            if (!self.inFrame) {
                self.inFrame = true;
                ++self.framesStarted;
            }
            if (!self.dropped.count(self.framesStarted))
                self.outgoing.append(c);
            if (c == '\n')
                self.inFrame = false;
        }
        self.written += bytes.size();
    }
    // The events stay set: close() may be called from inside one of them.
    void close() override { end().closing = true; }
    QString peerAddress() const override { return QStringLiteral("127.0.0.1"); }
    // What the other end wrote arrives now (completions wait for the pump).
    void takeWaiting() override
    {
        auto& self = end();
        auto& peer = state_->ends[1 - index_];
        if (!connected())
            return;
        if (self.events.received && !peer.outgoing.isEmpty())
            self.events.received(std::exchange(peer.outgoing, {}));
    }

private:
    MemoryPipe::State::End& end() { return state_->ends[index_]; }

    std::shared_ptr<MemoryPipe::State> state_;
    int index_;
};

} // namespace

MemoryPipe::MemoryPipe()
    : state_(std::make_shared<State>())
{
}

MemoryPipe::~MemoryPipe()
{
    for (auto& end : state_->ends) {
        end.open = false;
        end.events = {};
    }
}

std::unique_ptr<Transport> MemoryPipe::takeEnd(int end)
{
    return std::make_unique<PipeEnd>(state_, end);
}

void MemoryPipe::dropFrame(int end, int frame)
{
    state_->ends[end].dropped.insert(frame);
}

int MemoryPipe::framesWritten(int end) const
{
    return state_->ends[end].framesStarted;
}

bool MemoryPipe::pump()
{
    bool happened = false;
    for (int i = 0; i < 2; ++i) {
        State::End& from = state_->ends[i];
        State::End& to = state_->ends[1 - i];
        if (!from.open || !to.open || to.closing) {
            from.outgoing.clear();
            continue;
        }
        // As in a socket, bytes wait until the other end has someone to take them.
        const QByteArray bytes = to.events.received ? std::exchange(from.outgoing, {}) : QByteArray();
        const qsizetype step = chunkSize > 0 ? chunkSize : std::max<qsizetype>(bytes.size(), 1);
        for (qsizetype at = 0; at < bytes.size() && !to.closing; at += step) {
            happened = true;
            if (to.events.received)
                to.events.received(bytes.mid(at, step));
        }
        if (!holdCompletions && from.reported != from.written && !from.closing) {
            happened = true;
            from.reported = from.written;
            if (from.events.written)
                from.events.written(from.written);
        }
        if (from.closing) {
            from.open = false;
            // As a socket tells of the other end's close, once what it sent has arrived.
            if (to.open && !to.closing && to.events.closed) {
                happened = true;
                to.events.closed();
            }
        }
    }
    return happened;
}

void MemoryPipe::breakConnection()
{
    for (auto& end : state_->ends)
        end.open = false;
}
