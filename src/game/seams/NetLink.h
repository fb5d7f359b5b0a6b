// The link to the other machine of an internet game. Messages that arrive are queued and handed
// to the engine only between its steps.
#pragma once

#include "state/game/Play.h"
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
    // A sheet is being put in force: its code is set and its putInForce has not run yet, so who
    // holds control is known to the sheet.
    virtual void sheetPut(ChartSheet sheet) { (void)sheet; }
    // This machine has thrown every die of the play and is about to settle it. False: the throw
    // is not settled (the link put a sheet in force again instead).
    virtual bool aboutToSettle(const Play& play)
    {
        (void)play;
        return true;
    }
    // The game demands a change of the side's lineup before play goes on (a pitcher who must come
    // out, a player hurt, a position left open); both machines are told after the same play. The
    // machine that manages the side holds control until its change is made; the other throws
    // nothing until that change has arrived.
    virtual void lineupChangeDemanded(Side side) { (void)side; }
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
