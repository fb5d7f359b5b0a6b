// The link to the other machine of an internet game. Messages that arrive are queued and handed
// to the engine only between its steps.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <optional>

class NetLink {
public:
    virtual ~NetLink() = default;
    // An internet game is connected.
    virtual bool live() const = 0;
    // This machine throws the dice now.
    virtual bool holdsControl() const = 0;
    // This machine manages the side.
    virtual bool manages(Side side) const = 0;
    virtual void send(const QString& message) = 0;
    // Ends the connection; nothing more is sent or received.
    virtual void close() { }
    // The next message that arrived, if any.
    virtual std::optional<QString> receive() = 0;
};

// No internet game: this machine manages both sides and always holds control.
class NullNetLink : public NetLink {
public:
    bool live() const override { return false; }
    bool holdsControl() const override { return true; }
    bool manages(Side) const override { return true; }
    void send(const QString&) override { }
    std::optional<QString> receive() override { return std::nullopt; }
};
