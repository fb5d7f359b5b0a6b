// The lineup window: both lineups and starting pitchers chosen before a game, and a side's
// lineup changed during one. A thin window over the lineup logic (game/lineup): it shows one
// side's roster views, its saved lineups and its lineup in use, turns drags, keys and choices
// into editing calls, and starts the game or hands the change back to the game screen.
#pragma once

#include "game/lineup/LineupEditing.h"
#include "game/lineup/LineupWindowState.h"
#include "game/lineup/SavedLineupList.h"
#include "game/rostergrids/RosterViewState.h"
#include "game/seams/GameSeams.h"
#include "game/seams/GameView.h"
#include "game/windows/GameScreenLinks.h"
#include "platform/forms/DeletionHold.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CommandButton;
class GameRandom;
class GridTableModel;
class NetLink;
class GridView;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabBar;
class frmGame;
struct Program;

class frmGameLineups;

// The windows and seams around the lineup window.
struct LineupWindowLinks {
    // The game screen's windows other than this one (its openLineupScreen is this window).
    GameScreenLinks screen;
    // The seams of the game the window starts; none: the program's own, thrown from the clock.
    std::function<GameSeams(Program&)> gameSeams;
    // The throws of the computer's lineup choices; 0: from the clock.
    std::uint64_t lineupSeed = 0;
    // The lineup details window for the side shown; without it View Lineup Details is disabled.
    std::function<void(frmGameLineups& window, Side side)> viewLineupDetails;
};

// What an internet game adds to the window's commands, plugged in by the internet play's windows
// through plugInternet. Outside an internet game none is set.
struct LineupWindowInternet {
    // Before the game, the side whose lineup this copy only sends (the guest's): Play checks that
    // side alone and hands it to `sendLineup`. None: Play starts the game.
    std::optional<Side> sendsOnly;
    std::function<void(Side side)> sendLineup;
    // Before the game on the copy that starts it: both lineups passed, the box score is set up and
    // the window hidden; `done(true)` opens the game screen, `done(false)` shows the window again.
    std::function<void(std::function<void(bool started)> done)> startGame;
    // The link of the game the window starts, put into the game's seams.
    std::function<std::unique_ptr<NetLink>()> gameLink;
    // The game screen has started (or taken up) its game.
    std::function<void(frmGame& screen)> gameOpened;
    // The side's lineup may not be edited here now.
    std::function<bool(Side side)> editingLocked;
    // During play, the change of `side` passed its checks and the window is hidden: `done(true)`
    // applies it here, `done(false)` shows the window again.
    std::function<void(Side side, const std::vector<int>& changedSlots, std::function<void(bool sent)> done)>
        sendChange;
    // During play, Cancel of the change of `side`: `done(true)` takes it back and closes the window.
    std::function<void(Side side, std::function<void(bool sent)> done)> cancelChange;
    // The side's resting pitchers were released for the rest of the game.
    std::function<void(Side side)> pitchersReleased;
    // Cancel before the game.
    std::function<void()> leave;
    // The resume face has ended: the game screen shows and play goes on.
    std::function<void()> resumed;
};

class frmGameLineups : public QWidget {
    Q_OBJECT
public:
    frmGameLineups(Program& program, LineupWindowLinks links, QWidget* parent = nullptr);
    ~frmGameLineups() override;

    // Before a new game: loads both teams and the computer's starters, shows the visitors (or
    // only Cancel when a team cannot be played), and hides the main window.
    void loadForNewGame();
    // An internet game whose start-up has ended: the game it settled, `front` (the side this copy
    // manages) shown, the main window hidden.
    void loadForInternetGame(Side front);
    // A saved game just read back: opens the game screen on it (its throws from `seams`), this
    // window kept hidden for its changes in play.
    void openResumedGameScreen(GameSeams seams, bool chartInForce);
    // A saved internet game once the start-up has ended: the game screen is made on it as above
    // but kept hidden, and this window shows `own` (the side this copy manages) in the pitchers'
    // default view, with Play reading "Resume Play", before play goes on. The side may be changed
    // only after resumeEditing(true); Resume Play (or Cancel, the changes taken back) sends it
    // and shows the game screen.
    void openResumeFace(GameSeams seams, bool chartInForce, Side own);
    bool resumeFace() const { return resumeFace_; }
    // In the resume face: this copy may change its side from now on, or may no longer (the
    // changes made so far are taken back).
    void resumeEditing(bool editing);
    // In the resume face: the other copy resumed the game first; this copy's changes not sent
    // are taken back and its game screen shows.
    void leaveResumeFace();
    // During play: the game screen hands over `side` for a change, with Cancel for the user's
    // own change and Undo for one the game demands. The screen is disabled until Play or Cancel.
    void openForChange(frmGame& screen, Side side, LineupChangeReason reason);

    // The game screen of the game this window started (null before Play or after it closed).
    frmGame* gameScreen() const;
    Side sideShown() const { return state_.shown; }

    // An internet game's part in the window's commands.
    void plugInternet(LineupWindowInternet hooks);
    // Shows the side, its lineup and whether it may be edited, as the side's button does.
    void showSide(Side side);
    // The other copy started the game, both lineups in use and the box score set up: the game
    // screen opens as after Play.
    void openStartedGame();

    // The controls, named as the game names them.
    QLabel* const lblTeamColors;
    QLabel* const aicTeam;
    QLabel* const lblOppPitcher;
    CommandButton* const chkOpponent;
    QTabBar* const tabRoster;
    GridView* const grdPlayers;
    GridView* const grdProb;
    GridView* const grdResults;
    QLabel* const lblInjuries;
    QLabel* const lblPitcherRest;
    QLabel* const lblShowByPos;
    QComboBox* const cmbShowByPos;
    QCheckBox* const chkShowPitcherBat;
    QLabel* const lblShowPitcherBat;
    CommandButton* const chkToggleStats;
    CommandButton* const chkToggleActual;
    QLabel* const lblDrop;
    GridView* const grdLineups;
    QLabel* const lblPos;
    QComboBox* const cmbPos;
    QRadioButton* const optvsLeft;
    QRadioButton* const optvsRight;
    QLabel* const lblTeamLineups;
    QComboBox* const cmbTeamLineups;
    CommandButton* const cmdPlay;
    CommandButton* const cmdCancel;
    CommandButton* const cmdViewDetails;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The roster grid and its tabs follow the window's width (a maximised window on a small
    // screen is narrower than the design).
    void resizeEvent(QResizeEvent* event) override;

private:
    // frmGameLineups.cpp
    void layOut();
    void connectControls();
    // How a side shown before a game takes its lineup: its list entry chosen again, as the side
    // button shows it, or the lineup in use as the person left it.
    enum class SideLineup { ChosenAgain, AsItStands };
    void SetScreenForTeam(Side side, SideLineup lineup = SideLineup::ChosenAgain);
    void showLineup();
    void FillLineupCombo(Side side, bool choose = true);
    // The list entry and the hand of the lineup in use, chosen for nothing.
    void markLineupInUse(Side side);
    void chooseLineupEntry(int index);
    void showHand(LineupHand hand);
    void clearHand();
    void BuildPosComboBox();
    void BuildShowByPosComboBox();
    void prepareLoad();
    // The window as every load starts it: a fresh state, centred, without Close, the screen's
    // size taken and the caption set.
    void resetForLoad();
    void showLoadedGame(Side front);
    void applyWindowState();
    void closeWindow();

    // frmGameLineupsRoster.cpp
    void buildView(RosterViewKind kind);
    void SizeRosterGrids(GridView* shown, int gridWidthTwips);
    void fitLineupGrid();
    void rebuildView(RosterViewKind kind);
    void tabRoster_Click(int tab);
    void cmbShowByPos_Click(int index);
    void chkShowPitcherBat_Click();
    void chkToggleActual_Click();
    void chkToggleStats_Click();
    void chkOpponent_Click();
    void reloadSide(Side side);
    bool ownTourneyInForce() const;
    void rosterGridPressed(GridView* grid, int row, int col);
    void rosterGridClicked(GridView* grid, int row, int col);
    void sortGrid(GridView* grid, int col);
    GridView* gridOf(RosterViewKind kind) const;
    void selectTab(RosterViewKind kind);

    // frmGameLineupsEditing.cpp
    void lineupGridPressed(int row, int col);
    void dragMoved(const QPoint& globalPos);
    void dragReleased(const QPoint& globalPos);
    void endDrag();
    // After an edit: the side being changed during play keeps, where the build rates no position,
    // the ratings and letters as the change began.
    void rebuildDetails(Side side);
    void dropOn(int row, const DraggedPlayer& player);
    void deletePressed();
    void cmbPos_Click(int index);
    bool rosterShowsBatters() const;

    // frmGameLineupsCommands.cpp
    void cmdPlay_Click();
    void cmdCancel_Click();
    void cmdViewDetails_Click();
    void sendOwnLineup(Side side);
    // A lineup the checks refused: its side shown, and the position list where the fault lies.
    void showRefusedLineup(std::optional<Side> side, int showByPosIndex);
    void startGame();
    frmGame* openGameScreen();
    void finishChange();
    void applyChange(frmGame& screen, Side side);
    void cancelChange(frmGame& screen, Side side, bool closes);
    // frmGameLineupsResume.cpp
    void endResumeFace(frmGame& screen);

    Program& program_;
    LineupWindowLinks links_;
    LineupWindowInternet internet_;
    std::unique_ptr<GameRandom> random_;
    // Held by Play's clicks and the window's boxes, which run the event loop.
    DeletionHold deletionHold_{*this};
    std::unique_ptr<Prompter> prompter_;
    LineupWindowState state_;
    RosterViewState rosterState_;
    // The roster grid shown and the width its view asked for, in twips.
    GridView* rosterShown_ = nullptr;
    int rosterGridWidth_ = 0;
    std::vector<SavedLineupEntry> lineupEntries_;
    std::optional<DraggedPlayer> drag_; // the player a press in a grid picked up
    int highlightedRow_ = 0;
    int changesOpened_ = 0; // changes during play this window was opened for
    GridTableModel* playersTable_;
    GridTableModel* probTable_;
    GridTableModel* resultsTable_;
    QPointer<frmGame> screen_;
    bool settingUpSide_ = false;
    bool SortAscending = false;
    bool closing_ = false;
    bool resumeFace_ = false;
    bool resumeChangeBegun_ = false;
    int ScreenWidthPixels = 0;
    int ScreenHeightPixels = 0;
};

// Opens the lineup window for the game the pre-game windows have set up (the teams, date, park
// and roles in program.pregame and program.game, both sides' rosters cleared): the entry of the
// pre-game windows. Play starts the game on a game screen with `links.screen` and this window as
// its lineup window for changes in play; Cancel closes it and shows the main menu. A play-to run
// never shows it (its games are set up with SetupUnattendedLineups): with PlayToActive set nothing
// opens and the answer is null. The window deletes itself when it closes.
frmGameLineups* openPreGameLineups(Program& program, LineupWindowLinks links = {});

// Opens the game screen on the saved game the pre-game windows have found (ResumingSavedGame
// set, the game's rosters and lineups cleared), with a lineup window for its changes in play
// and `links` as for a new game. A file that cannot be read is shown and nothing opens (the
// answer is null); the main menu shows again.
frmGameLineups* openResumedGame(Program& program, LineupWindowLinks links = {});

// Opens the lineup window of an internet game on either copy once the start-up has ended, with
// `front` shown and `links` as for a new game. The window deletes itself when it closes.
frmGameLineups* openInternetGameLineups(Program& program, Side front, LineupWindowLinks links = {});
