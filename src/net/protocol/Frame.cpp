/*
 * Ends each outgoing message with an LF and cuts the incoming stream at each LF, keeping an
 * unfinished tail in buffer_ between calls.
 */
#include "net/protocol/Frame.h"

QByteArray encodeFrame(const QByteArray& messageText)
{
    QByteArray frame = messageText;
    frame.append('\n');
    return frame;
}

std::vector<QByteArray> FrameSplitter::take(const QByteArray& bytes)
{
    std::vector<QByteArray> frames;
    if (overflowed_)
        return frames;
    buffer_.append(bytes);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = buffer_.indexOf('\n', start);
        if (end < 0)
            break;
        // One delivery can bring an overlong frame together with its LF, so complete frames are
        // measured too. Frames cut before it are still returned.
        if (end - start > kMaxFrameBytes) {
            overflowed_ = true;
            buffer_.clear();
            return frames;
        }
        frames.push_back(buffer_.mid(start, end - start));
        start = end + 1;
    }
    buffer_.remove(0, start);
    if (buffer_.size() > kMaxFrameBytes) {
        overflowed_ = true;
        buffer_.clear();
    }
    return frames;
}
