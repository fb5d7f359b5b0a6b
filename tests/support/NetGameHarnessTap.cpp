/*
 * Cuts the byte stream of both directions into LF-ended frames. Written bytes wait in a buffer
 * until a frame is complete, which is then sent through the inner transport or kept back. Incoming
 * bytes are handed to the session before the hooks for the frames they complete are called.
 */
#include "support/NetGameHarnessTap.h"

HarnessTap::HarnessTap(std::unique_ptr<Transport> inner, std::uint64_t splitSeed)
    : inner_(std::move(inner))
    , split_(splitSeed)
    , splits_(splitSeed != 0)
{
}

void HarnessTap::setEvents(Events events)
{
    events_ = std::move(events);
    Events mine = events_;
    mine.received = [this](const QByteArray& bytes) { received(bytes); };
    // A withheld frame never reaches the inner transport, so its size is added to the reported
    // total: 100 bytes sent and a withheld frame of 19 plus LF report 120.
    mine.written = [this](qint64 total) {
        if (events_.written)
            events_.written(total + withheldBytes_);
    };
    inner_->setEvents(std::move(mine));
}

void HarnessTap::write(const QByteArray& bytes)
{
    writing_.append(bytes);
    for (qsizetype end = writing_.indexOf('\n'); end >= 0; end = writing_.indexOf('\n')) {
        const QByteArray frame = writing_.left(end);
        writing_.remove(0, end + 1);
        if (withhold && withhold(frame)) {
            withheld.push_back(frame);
            withheldBytes_ += frame.size() + 1;
            continue;
        }
        written.push_back(frame);
        if (frameWritten)
            frameWritten(frame);
        bytesWritten += frame.size() + 1;
        inner_->write(frame + '\n');
    }
}

void HarnessTap::received(const QByteArray& bytes)
{
    bytesRead += bytes.size();
    reading_.append(bytes);
    std::vector<QByteArray> frames;
    for (qsizetype end = reading_.indexOf('\n'); end >= 0; end = reading_.indexOf('\n')) {
        frames.push_back(reading_.left(end));
        reading_.remove(0, end + 1);
    }
    // The session sees the bytes in seeded pieces: a frame cut anywhere, or several in one.
    qsizetype at = 0;
    // The handler is looked up again for each piece, since the session may replace its events
    // while handling one.
    while (at < bytes.size() && events_.received) {
        qsizetype piece = bytes.size() - at;
        if (splits_ && piece > 1)
            piece = std::uniform_int_distribution<qsizetype>(1, piece)(split_);
        events_.received(bytes.mid(at, piece));
        at += piece;
    }
    for (const QByteArray& frame : frames) {
        read.push_back(frame);
        if (frameRead)
            frameRead(frame);
    }
}
