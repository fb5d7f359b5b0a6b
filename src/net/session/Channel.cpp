/*
 * Carries framed messages over a replaceable transport and works out from byte totals which
 * counted sends have left. send() adds each frame's size to queued_ and, for a counted one, stores
 * that total; the written event raises written_, and complete() compares the two. Transports given
 * up go to retired_, so their late events are filtered by a token made anew at each attach.
 */
#include "net/session/Channel.h"

Channel::Channel(NetChannel kind)
    : kind_(kind)
{
}

Channel::~Channel()
{
    close();
}

void Channel::attach(std::unique_ptr<Transport> transport)
{
    close();
    transport_ = std::move(transport);
    splitter_ = {};
    count_ = 1;
    queued_ = written_ = 0;
    endOffsets_.clear();
    // Replacing the token expires the one held by the previous transport's handlers. close() alone
    // leaves it valid, so a closed event can still come through; part() drops it and silences them
    // all.
    attachedNow_ = std::make_shared<bool>(true);
    const std::weak_ptr<bool> now = attachedNow_;
    const auto current = [now] { return !now.expired(); };
    Transport::Events events;
    events.received = [this, current](const QByteArray& bytes) {
        if (current())
            bytesArrived(bytes);
    };
    events.written = [this, current](qint64 total) {
        if (!current())
            return;
        written_ = total;
        if (progressed)
            progressed();
    };
    events.connected = [this, current] {
        if (current() && connectedEvent)
            connectedEvent();
    };
    events.closed = [this, current] {
        if (current() && closed)
            closed();
    };
    events.failed = [this, current](const QString& why) {
        if (current() && failedEvent)
            failedEvent(why);
    };
    transport_->setEvents(std::move(events));
}

bool Channel::connected() const
{
    return transport_ && transport_->connected();
}

void Channel::close()
{
    if (transport_) {
        transport_->close();
        // Kept until the channel goes: close() may run inside one of the transport's events.
        retired_.push_back(std::move(transport_));
    }
}

Transport* Channel::part()
{
    attachedNow_.reset();
    Transport* parted = transport_.get();
    if (transport_)
        retired_.push_back(std::move(transport_));
    return parted;
}

void Channel::takeWaiting()
{
    if (transport_)
        transport_->takeWaiting();
}

QString Channel::peerAddress() const
{
    return transport_ ? transport_->peerAddress() : QString();
}

int Channel::send(const QByteArray& messageText, bool counted)
{
    const QByteArray frame = encodeFrame(messageText);
    queued_ += frame.size();
    int sequence = 0;
    if (counted) {
        sequence = ++count_;
        // Uncounted frames move the offset too: counted 10 bytes, uncounted 5, counted 20 give
        // sequence 2 the end 10 and sequence 3 the end 35.
        endOffsets_.push_back(queued_);
    }
    if (transport_)
        transport_->write(frame);
    return sequence;
}

bool Channel::complete(int sequence) const
{
    if (sequence < 2)
        return true;
    // Sequence 2 sits at index 0, as attaching takes number 1 without a send. A number not yet
    // sent falls past the end and is not complete.
    const std::size_t index = std::size_t(sequence - 2);
    return index < endOffsets_.size() && written_ >= endOffsets_[index];
}

void Channel::bytesArrived(const QByteArray& bytes)
{
    for (const QByteArray& frame : splitter_.take(bytes)) {
        if (!transport_)
            return; // closed by an earlier frame's handling
        if (frameReceived)
            frameReceived(frame);
    }
    if (transport_ && splitter_.overflowed() && framingFailed) {
        // Cleared before the call, so the fault is reported once however many bytes follow;
        // attach() does not set the callback again.
        auto failed = framingFailed;
        framingFailed = nullptr;
        failed();
    }
}
