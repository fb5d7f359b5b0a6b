// Lineup control before the game: which copy may edit its lineup and press Play, moved by the
// lineup exchange and by request (RCL, answered with LCY or a refusal).
#pragma once

#include <QString>

#include <functional>
#include <memory>

class NetSession;
struct Program;

class LineupControl {
public:
    LineupControl(Program& program, NetSession& session);
    ~LineupControl();
    LineupControl(const LineupControl&) = delete;
    LineupControl& operator=(const LineupControl&) = delete;

    bool holds() const;
    // "Request Lineup Con&trol": asks the other copy for control.
    void request();

    // Told each time control moves: true when this copy now holds it.
    std::function<void(bool holds)> changed;
    // Plays a sound file (the grant's "Gamebeep.wav" when sounds on messages are wanted).
    std::function<void(const QString& file)> playSound;

    // "RCL," arrived: this copy's person is asked; Yes hands control over (LCY), No refuses.
    void requestArrived();
    // "LCY," arrived: this copy holds lineup control.
    void granted();

    // Play begins (the host's Play or the guest's game start; in a resumed game this copy's
    // lineup gone with Resume Play, or the other copy's come): the control letter is game
    // control's from now on. A request that arrives later crossed that start and is refused
    // without asking; a grant that crossed it changes nothing.
    void end();

private:
    void refuse();

    Program& program_;
    NetSession& session_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool ended_ = false;
};
