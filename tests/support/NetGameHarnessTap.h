// A transport between a session and its real transport that notes every frame written and read,
// cuts what it receives at seeded points before the session sees it, and can keep one written
// frame from ever leaving (as if the other copy never answered).
#pragma once

#include "platform/net/Transport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class HarnessTap : public Transport {
public:
    // `splitSeed` 0: what arrives is handed on as it came.
    HarnessTap(std::unique_ptr<Transport> inner, std::uint64_t splitSeed);

    void setEvents(Events events) override;
    bool connected() const override { return inner_->connected(); }
    void write(const QByteArray& bytes) override;
    void close() override { inner_->close(); }
    QString peerAddress() const override { return inner_->peerAddress(); }

    // Every frame, without its LF, in order.
    std::vector<QByteArray> written;
    std::vector<QByteArray> read;
    qint64 bytesWritten = 0; // what left for the other copy
    qint64 bytesRead = 0;
    // Asked for each frame about to be written: true keeps it back (it counts as written).
    std::function<bool(const QByteArray& frame)> withhold;
    std::vector<QByteArray> withheld;
    // Told of each frame as it leaves.
    std::function<void(const QByteArray& frame)> frameWritten;
    // Told after each whole frame read.
    std::function<void(const QByteArray& frame)> frameRead;

private:
    void received(const QByteArray& bytes);

    std::unique_ptr<Transport> inner_;
    Events events_;
    std::mt19937_64 split_;
    bool splits_;
    QByteArray writing_;
    QByteArray reading_;
    qint64 withheldBytes_ = 0;
};
