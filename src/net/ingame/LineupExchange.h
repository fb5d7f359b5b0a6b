// The lineups between the two copies of an internet game: each copy's own side's lineup sent
// before the game (the guest's first, then the host's with the game start) and after each change
// during it, and the other copy's applied here.
#pragma once

#include "game/remote/RemoteLineup.h"
#include "net/protocol/Messages.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GameEngine;
class InternetPlay;
class NetSession;
struct Program;

// A side's saved lineup in use as LVL or LHL, and the message read back as the game's lineup.
LineupMessage lineupMessageOf(const Program& program, Side side);
RemoteLineup remoteLineupOf(const LineupMessage& message);

class LineupExchange {
public:
    // Told whether every message went out and was answered.
    using Done = std::function<void(bool completed)>;

    LineupExchange(Program& program, NetSession& session);
    ~LineupExchange();
    LineupExchange(const LineupExchange&) = delete;
    LineupExchange& operator=(const LineupExchange&) = delete;

    // The game has started on this copy: lineups that arrive now are changes in play, applied
    // through `engine` between its steps; `play` learns that one was applied.
    void attach(GameEngine& engine, InternetPlay& play);
    // The game has gone (its screen closed): nothing more is applied to it.
    void detach();

    // The guest before the game: its lineup, then lineup control handed to the host (LCY).
    void sendGuestLineup(Done done);
    // The host before the game, both lineups checked: its own lineup, then the game start (GGS).
    void sendLineupsAndStart(Done done);
    // During the game, the change of this copy's `side`, before it is applied here: the changed
    // slots (LCC), the stamina message (PSV/PSH) when a stamina throw is due and the side's
    // defence changed or its stamina check waits, the lineup; then, when this copy manages the
    // side at bat, game control handed back (GCY). Once the lineup has gone out on a connection
    // still up, the change counts as sent even when its answer comes too late.
    void sendLineupChange(Side side, const std::vector<int>& changedSlots, Done done);
    // Game control handed back (GCY) by the copy that manages the side at bat, after its lineup
    // window closed with or without a change.
    void returnGameControl(Done done);
    // This copy's `side` ran out of rested pitchers (VPR/HPR).
    void sendOutOfPitchers(Side side);

    // The other copy's lineup of `side` was applied here.
    std::function<void(Side side)> lineupArrived;
    // GGS on the guest: the box score is set up and the game screen is to open.
    std::function<void()> gameStarted;

private:
    void install();
    void lineupChanges(const LineupChangesMessage& message);
    void staminaDue(Side side);
    void lineupReceived(const LineupMessage& message);
    void gameStart();
    void outOfPitchers(Side side);
    void mismatch(const QByteArray& wire, const char* what);
    bool manages(Side side) const;
    template <typename Handler> void guarded(const QByteArray& wire, Handler handler);

    Program& program_;
    NetSession& session_;
    GameEngine* engine_ = nullptr;
    InternetPlay* play_ = nullptr;
    std::optional<std::vector<int>> pendingSlots_;
    std::optional<Side> pendingStamina_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
