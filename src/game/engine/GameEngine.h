// The driver of a game: turns play controls into throws, hands each throw to the sheet in force,
// and makes the automatic throws that sheets ask for one after another, without nesting.
#pragma once

#include "game/cm/ReliefSearchMemo.h"
#include "game/engine/PlayControl.h"
#include "game/engine/Sheet.h"
#include "game/seams/GameSeams.h"
#include "state/game/ChartSheet.h"

#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct Program;
struct GameState;

class GameEngine {
public:
    GameEngine(Program& program, GameSeams seams);
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    // The sheet of a code; a later registration of the same code replaces it.
    void registerSheet(ChartSheet code, std::unique_ptr<Sheet> sheet);
    bool hasSheet(ChartSheet code) const { return sheets_.count(code) != 0; }
    // What every throw does before the sheet in force settles it (the play dice, the resets of a
    // throw). It answers false when it settled the throw itself, or when nothing is to be settled.
    void setThrowFrame(std::function<bool(GameEngine&)> frame);

    // A new game: the state at the first pitch (visitors at bat, both batters up at slot 1,
    // inning 1, no outs, no playing time carried from an earlier game), the first sheet put in
    // force while the game is being laid out, then any automatic throws.
    void start(ChartSheet firstSheet = ChartSheet::Pitcher);
    // A resumed game, its state restored: the saved sheet in force again, then the loop. When
    // the chart in force was restored with the game, the sheet is not put in force again (the
    // decisions made when it was are not made twice); the view is told which sheet it is.
    void resume(bool chartInForce = false);

    // A play control. While a step runs (a pause, an animation) it is queued and handled once the
    // step has returned and the game waits for a throw again; after the game it is dropped.
    void playControl(const PlayControl& control);
    // The lineup window's Play during a game, for `side` with the batting slots changed in the
    // order they were changed: the lineup-change step applies the change (play resolution
    // registers ApplyLineupChange). When it accepts, the wait for the window ends and play goes
    // on; false means the window stays open (a position to fill, a pitcher to replace).
    bool lineupChangeDone(Side side, const std::vector<int>& changedSlots);
    void setLineupChangeStep(std::function<bool(GameEngine&, Side, const std::vector<int>&)> step);
    // What the Bunt and Steal buttons do: the batting side's decision, made by a person (play
    // resolution registers PressBuntOrSteal).
    void setDecisionStep(std::function<void(GameEngine&, PlayControl::Kind)> step);
    // The decisions made before a pitch, once the pitcher's chart is in force: the computer
    // managers' moves, then the offence's steal and bunt (play resolution registers them). Each
    // answers whether it put another sheet in force.
    void addPrePitchDecision(std::function<bool(GameEngine&)> decision);
    // Makes the pre-pitch decisions in the order they were added, until one puts another sheet
    // in force; answers whether one did.
    bool makePrePitchDecisions();
    // The lineup window closed without a change: the wait for it ends and play goes on.
    void lineupChangeCancelled();
    // Makes the throws a sheet asked for after it was put in force from outside a step (quick
    // play started from its window); nothing while a step runs.
    void runPending();
    // Asked before each automatic throw on the pitcher's chart that follows a throw of the same
    // run (the next plate appearance, made by nobody's press): true ends the run there with the
    // throw still due, which runPending makes. A window watching the game comes back between plays.
    void setBetweenPlays(std::function<bool()> stopHere);
    // Hands the messages the other machine sent to the handler, between steps only.
    void pollNetwork();
    void setRemoteHandler(std::function<void(GameEngine&, const QString&)> handler);

    // What the game waits for.
    NextInput nextInput() const;

    // For sheets. Puts a sheet in force: SheetCode, then the sheet's putInForce, then the view
    // (unless putInForce put another sheet in force, which told the view itself).
    void putSheet(ChartSheet code);
    // Keeps the active chart and the narrative as the previous play (nothing while laying out).
    void keepPreviousChart();
    // The sheet's automatic throw, made once the current step has returned; asked twice in one
    // step it is still one throw.
    void requestAutoThrow();
    // Whether this machine throws the dice of the sheet it puts in force at once: with one click
    // on while it holds control of an internet game; outside one with one click on or in quick play.
    bool throwsAtOnce() const;
    // A step that closes the throw being settled, run when the sheet's settle has returned and
    // before an automatic throw the throw asked for.
    void afterThrow(std::function<void()> step);
    // Stops the loop for the lineup window; lineupChangeDone goes on.
    void requestLineupChange(Side side, LineupChangeReason reason);
    // Stops the loop until the other machine's decision arrives (the remote handler clears it).
    void awaitRemoteDecision(bool awaiting);
    // A play whose wait for the other machine's decision ended with the chart that decision put
    // up: the play stays open until a throw on `sheet` settles it (None: none open).
    void holdRemotePlayOpen(ChartSheet sheet) { openRemotePlaySheet_ = sheet; }
    ChartSheet openRemotePlaySheet() const { return openRemotePlaySheet_; }
    void endGame();

    Program& program() { return program_; }
    GameState& game() { return game_; }
    const GameState& game() const { return game_; }
    GameSeams& seams() { return seams_; }
    // Whether what is shown and heard is played at all (not while quick play runs hidden).
    bool presentationShown() const;
    // Throws made in this game, by a person or automatically.
    long throwsMade() const { return throwsMade_; }
    // The throw being settled is the other machine's: its play dice are in place already.
    bool throwFromPeer() const { return throwFromPeer_; }
    // What the computer manager's relief searches of the game keep about the side's pitchers.
    ReliefSearchMemo& reliefSearchMemo(Side side) { return reliefSearchMemos_[side == Side::Home ? 1 : 0]; }

private:
    void run(std::optional<PlayControl> input);
    // The sheet a start or a resume opens on, put in force as part of the engine's work.
    void putFirstSheet(ChartSheet sheet);
    void makeThrow(const PlayControl& control, bool automatic);
    // Settles the throw on the sheet in force; it is never entered twice.
    void determineResult();
    Sheet& sheet(ChartSheet code);

    Program& program_;
    GameState& game_; // program_.game, asked for on every step of play
    GameSeams seams_;
    std::map<ChartSheet, std::unique_ptr<Sheet>> sheets_;
    std::deque<PlayControl> queued_;
    std::deque<std::function<void()>> trailingSteps_;
    std::function<void(GameEngine&, const QString&)> remoteHandler_;
    std::function<bool(GameEngine&)> throwFrame_;
    std::function<bool()> betweenPlays_;
    std::function<bool(GameEngine&, Side, const std::vector<int>&)> lineupChangeStep_;
    std::function<void(GameEngine&, PlayControl::Kind)> decisionStep_;
    std::vector<std::function<bool(GameEngine&)>> prePitchDecisions_;
    std::optional<NextInput> waiting_; // a lineup change or a remote decision
    ChartSheet openRemotePlaySheet_ = ChartSheet::None;
    int settleDepth_ = 0;
    long throwsMade_ = 0;
    bool throwFromPeer_ = false;
    std::array<ReliefSearchMemo, 2> reliefSearchMemos_;
};
