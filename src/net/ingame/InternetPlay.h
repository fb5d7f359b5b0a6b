// The link of an internet game between the engine and the session: what the engine sends goes
// out through the session, what arrives is handed to the engine's entry points between its steps,
// and each sheet put in force decides which copy holds game control.
#pragma once

#include "game/seams/NetLink.h"
#include "net/ingame/ControlRule.h"
#include "net/ingame/PlayMessages.h"

#include <array>
#include <functional>
#include <memory>

class GameEngine;
class NetSession;
struct Program;

class InternetPlay : public NetLink {
public:
    InternetPlay(Program& program, NetSession& session);
    ~InternetPlay() override;

    // Plugs the link into the engine that owns it: the remote handler, and the session's hooks
    // that hand it messages and ask it for the pitcher's sheet and the state.
    void attach(GameEngine& engine);
    // The engine has gone: the session's hooks and the screen's callbacks let go of it.
    void detach();

    bool live() const override;
    bool holdsControl() const override;
    bool manages(Side side) const override;
    void send(const QString& message) override;
    void close() override;
    std::optional<QString> receive() override;
    void sheetPut(ChartSheet sheet) override;
    bool aboutToSettle(const Play& play) override;
    // The copy that manages the side takes game control for the change; the other gives it up
    // and waits until the side's lineup arrives (lineupChangeMade).
    void lineupChangeDemanded(Side side) override;
    // This copy's change of `side` went out, or the other copy's lineup of `side` arrived: a
    // change the game demanded of the side is over, and control goes by the sheet again.
    void lineupChangeMade(Side side);
    bool changeDemanded(Side side) const { return demanded_[side == Side::Home ? 1 : 0]; }

    // GSR, unless a bunt or manager-decision sheet is in force.
    void sendSanityResult();
    // SPS, then GSR, then control decided again.
    void sendPitcherSheet();
    // GPS: the batting side declined another bunt with two strikes.
    void requestPitcherSheet();
    // "Synchronize Internet Play": the sheet in force again, the state sent, control decided.
    void synchronize();
    // The menu's question first; Yes synchronises. Nothing is handed on while it is open.
    void askToSynchronize();
    // The control button: "Request Game Con&trol" asks for control (RCG) and waits for the answer;
    // "Return Game Con&trol" gives the granted control back (GCY) and keeps the button offered.
    void pressControlButton();
    QString controlButtonCaption() const;
    // "RCG," arrived: the holder's person is asked; Yes grants control (GCY), No refuses it.
    void controlRequested();
    // "GCY," arrived: this copy holds game control, granted on its request or handed back.
    void controlGranted();
    // The opponent's lineup of the side at bat was applied: control stays with the opponent's
    // copy until its GCY hands it back.
    void awaitControlBack();

    // The last control decision, for the game screen.
    const ControlDecision& control() const { return decision_; }
    // Told after every control decision.
    std::function<void(const ControlDecision&)> controlChanged;
    // The other copy asks for control and this copy's person is about to be asked.
    std::function<void()> requestArrived;
    // The opponent's notice (CG) arrived; the wait it calls for is already set.
    std::function<void(const QString& notice)> noticeArrived;
    // The game screen's part of the decision: the grid shows the visitors, the roll button reads
    // "Play Result Pitcher".
    std::function<bool()> gridShowsVisitor;
    std::function<bool()> playCaptionIsPitcher;

    // What the game screen shows of the play messages: a play result or the state on its way to
    // the other copy (true until its send has ended), the other copy's play being replayed here,
    // a defensive decision sent, and the last message sent ("S:" and the text) or applied ("R:",
    // the text and, for a play, the result it gave).
    std::function<void(bool sending)> resultSending;
    std::function<void(bool replaying)> replayChanged;
    // The other copy's play or intentional walk is about to be settled here.
    std::function<void()> opponentPlayArrived;
    std::function<void()> decisionSent;
    std::function<void(const QString& line)> messageShown;
    // A message of the other copy has been handed to the game and the game has run on from it.
    std::function<void()> messageApplied;

    bool replayingOpponentPlay() const { return replaying_; }

    // This copy asked for game control with the control button; cleared when it gives control
    // back, throws with it, or is refused.
    bool ControlRequested = false;
    // Control was granted on request: the button reads "Return Game Con&trol".
    bool ReturnControlOffered = false;
    // This copy gave game control away, or waits for the batting copy to hand it back after a
    // lineup change; cleared by its next throw and by an arriving GCY.
    bool ControlHandedOver = false;
    // The opponent's lineup message was just applied here; cleared by this copy's next throw.
    bool LineupChangesSent = false;
    // The last play result whose send completed: one equal to it is not sent again.
    QString LastPlayResultSent;

private:
    void handle(GameEngine& engine, const QString& wire);
    void decide();
    void pollEngine();
    void protocolMismatch(const QString& wire, const char* what);
    void showControl();
    void refuseControlRequest();
    void sendResult(const Message& message, const QString& text, std::function<void(bool completed)> completed = {});
    void replayEnded();

    Program& program_;
    NetSession& session_;
    GameEngine* engine_ = nullptr;
    ControlDecision decision_;
    LastSentPlay lastSentPlay_;
    bool replaying_ = false;
    // The other copy's request for control: its person is being asked or the grant is on its way
    // (Asking), or it was granted and the other copy has neither thrown nor given it back.
    enum class RequestAnswer { None, Asking, Granted };
    RequestAnswer requestAnswer_ = RequestAnswer::None;
    int refusalsOwed_ = 0; // refusals still to come of this copy's requests made before its throw
    QString replayedWire_;
    std::array<bool, 2> demanded_{}; // a change demanded of the visitors, of the home side
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
