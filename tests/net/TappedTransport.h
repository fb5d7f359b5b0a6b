// A transport that keeps a copy of every byte written through it, for recording what one copy
// sent.
#pragma once

#include "platform/net/Transport.h"

#include <memory>

class TappedTransport : public Transport {
public:
    TappedTransport(std::unique_ptr<Transport> inner, QByteArray& written)
        : inner_(std::move(inner))
        , written_(written)
    {
    }
    void setEvents(Events events) override { inner_->setEvents(std::move(events)); }
    bool connected() const override { return inner_->connected(); }
    void write(const QByteArray& bytes) override
    {
        written_ += bytes;
        inner_->write(bytes);
    }
    void close() override { inner_->close(); }
    QString peerAddress() const override { return inner_->peerAddress(); }

private:
    std::unique_ptr<Transport> inner_;
    QByteArray& written_;
};
