// The game engine's link in an internet game whose parts the session keeps: it speaks through
// the session's InternetPlay while those parts last, and is a link that is not live once they
// have gone. When the engine goes first, the play lets go of it.
#pragma once

#include "game/seams/NetLink.h"

#include <QPointer>

class InternetGame;
class InternetPlay;

class SessionPlayLink : public NetLink {
public:
    explicit SessionPlayLink(InternetGame& game);
    ~SessionPlayLink() override;

    InternetPlay* play() const;

    bool live() const override;
    bool holdsControl() const override;
    bool manages(Side side) const override;
    void send(const QString& message) override;
    void close() override;
    std::optional<QString> receive() override;
    void sheetPut(ChartSheet sheet) override;
    bool aboutToSettle(const Play& play) override;
    void lineupChangeDemanded(Side side) override;

private:
    QPointer<InternetGame> game_;
};

// The InternetPlay a game's link speaks through: the link itself, or the one a SessionPlayLink
// forwards to; null for any other link.
InternetPlay* internetPlayOf(NetLink* link);
