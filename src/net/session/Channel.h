// One of the two connections (main or side): frames in, frames out, and for each counted send
// its sequence number and the byte offset at which it has left the socket.
#pragma once

#include "net/protocol/Catalogue.h"
#include "net/protocol/Frame.h"
#include "platform/net/Transport.h"

#include <functional>
#include <memory>
#include <vector>

class Channel {
public:
    explicit Channel(NetChannel kind);
    ~Channel();

    NetChannel kind() const { return kind_; }
    // Takes the connection; the sequence starts again at 1.
    void attach(std::unique_ptr<Transport> transport);
    bool attached() const { return transport_ != nullptr; }
    bool connected() const;
    void close();
    // Gives the connection up without closing it: nothing more of it reaches this channel, which
    // is left without one. The connection is kept, to be closed through the pointer, until the
    // channel goes; none: nullptr.
    Transport* part();
    QString peerAddress() const;
    // What has already arrived is handed on now (Transport::takeWaiting).
    void takeWaiting();

    // The latest sequence number: 1 once attached, one more for each counted send.
    int count() const { return count_; }
    // Sends a message and returns its sequence number (counted) or 0.
    int send(const QByteArray& messageText, bool counted);
    // The send of that sequence number has left the socket; numbers below 2 are always complete.
    bool complete(int sequence) const;
    // The last counted send has left the socket.
    bool lastComplete() const { return complete(count_); }

    // Each complete received frame, in order.
    std::function<void(const QByteArray&)> frameReceived;
    // More than a frame's limit without an LF.
    std::function<void()> framingFailed;
    // The written total rose: some send may be complete now.
    std::function<void()> progressed;
    std::function<void()> closed;
    std::function<void()> connectedEvent;
    std::function<void(const QString&)> failedEvent;

private:
    void bytesArrived(const QByteArray& bytes);

    NetChannel kind_;
    std::unique_ptr<Transport> transport_;
    // Cleared when the connection is given up: its events no longer reach the channel.
    std::shared_ptr<bool> attachedNow_;
    std::vector<std::unique_ptr<Transport>> retired_;
    FrameSplitter splitter_;
    int count_ = 1;
    qint64 queued_ = 0;
    qint64 written_ = 0;
    std::vector<qint64> endOffsets_; // of sequence 2, 3, ...
};
