// Frames on a channel: each message is its text followed by one LF. The splitter takes the bytes
// a socket delivers, in whatever pieces, and gives back every complete frame in order.
#pragma once

#include <QByteArray>

#include <vector>

// The longest frame accepted; a peer that sends more without an LF is refused.
inline constexpr qsizetype kMaxFrameBytes = 1024 * 1024;

// The bytes that carry one message.
QByteArray encodeFrame(const QByteArray& messageText);

class FrameSplitter {
public:
    // Adds received bytes and returns the frames they complete, without their LF. After an
    // overflow (more than kMaxFrameBytes without an LF) nothing more is taken.
    std::vector<QByteArray> take(const QByteArray& bytes);
    bool overflowed() const { return overflowed_; }
    // Bytes of a frame not complete yet.
    qsizetype pendingBytes() const { return buffer_.size(); }

private:
    QByteArray buffer_;
    bool overflowed_ = false;
};
