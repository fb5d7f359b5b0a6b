// The game screen: the field with its players, the line score, the batting order, the player
// panels, the chart in force and the play controls. A thin window over the game engine: it shows
// what the engine reports and turns every press into an engine call; it never decides a play.
#pragma once

#include "game/engine/GameEngine.h"
#include "game/seams/GameView.h"
#include "game/windows/FieldLabels.h"
#include "game/windows/GameScreenLinks.h"
#include "game/windows/PlayPrompt.h"
#include "platform/forms/DeletionHold.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class CommandButton;
class GridModel;
class GridTableModel;
class GridView;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTimer;
class ScrollingPage;
class frmReminder;
class frmScoreSheet;
struct PlayerPanel;
struct ResultLabel;
struct Program;

class frmGame : public QWidget, public GameView {
    Q_OBJECT
public:
    explicit frmGame(Program& program, GameScreenLinks links = {}, QWidget* parent = nullptr);
    ~frmGame() override;

    // The program's own seams for a game on this screen, with the screen's pauses (which repaint
    // but take no click or key) and the game's throws from `seed`.
    static GameSeams windowSeams(Program& program, std::uint64_t seed);

    // Opens a new game whose lineups and box score the lineup window (or the unattended set-up)
    // has set: loads the game data, lays the screen out, fills every panel and puts the first
    // sheet in force. The seams' view becomes this screen. When the park or the year effect
    // cannot be read the message is shown, the game is left and the answer is false.
    [[nodiscard]] bool startGame(GameSeams seams);
    // Opens the saved game that ResumeSavedGame has just put into the program: lays the screen
    // out around it (the park and line score, both batting orders with the side at bat shown,
    // the field's labels, the greeting in the play-by-play) and puts the game's chart in force
    // again (`chartInForce`: the saved one as it was; otherwise the sheet is put in force anew).
    // The seams' view becomes this screen; their throws are the game's stream where it stood.
    void resumeGame(GameSeams seams, bool chartInForce);
    // Shows the screen in the window state the settings keep (maximised on a small screen).
    void showForPlay();
    GameEngine& engine() { return *engine_; }

    // Leaves the game without saving it (Esc on the chart; the quit button's path after its
    // questions): the roles that quick play forced are given back, the internet link is told
    // and closed, the game's windows and this screen close, and the main menu shows again. While
    // a play is being settled the leave waits for it.
    void leaveGame();
    // The same, with `first` run once the game is at rest, just before it is left.
    void leaveGameAfter(std::function<void()> first);

    // Quits at the press of Quit Game: asks whether to save (or, on an internet guest, whether to
    // give up the connection), saves the game (SaveGame) or deletes its saved file, and leaves the
    // game. Cancel, or a save that fails (its message shown), leaves the game going on.
    void cmdQuit_Click();
    // Starts quick play as chosen on the quick play window, and enables the screen again.
    void startQuickPlay(std::uint8_t stopInning, bool spectator);
    // After a report window opened from a link closes: ReportFromGame cleared and the screen
    // back in the state it had when the link was clicked, enabled unless a window the game opened
    // meanwhile (the lineup window for a change it demands, a reminder) holds it.
    void returnFromReport();
    // The Game Play Settings window opened from this screen is closed without saving or asking
    // (the other copy's play has arrived), and the screen is enabled again.
    void closeGameSettings();
    // The game's reminder and score sheet windows (loaded with the game, hidden until needed).
    frmReminder* reminderWindow() const;
    frmScoreSheet* scoreSheetWindow() const;

    // Redraws every panel from the game state (after a lineup change, for instance).
    void refreshAll();
    // After the lineup window handed a change back or cancelled it: every panel and the play
    // controls brought up to date, and a game that ended meanwhile handed over.
    void afterLineupWindow();
    // The other copy's messages have been applied (an internet game): the commands held while
    // its play was shown come back, and a game that ended there without a press here (its last
    // play) is handed over, or after a walk-off the Game Over button waits.
    void gameEndedElsewhere();

    // The panels, which other windows call as the game changes.
    void BuildScoreBoard();
    void BuildTeamLineup(Side side); // the batting order of a side in grdPlayers
    void BuildTeamPlayer(Side side);
    void SetFielderLabels();
    void SetPlayerLabels();
    void PositionFieldMarkers();
    void SetBallparkImage();
    // The field and the panels of a game opened (started or resumed): the markers at their
    // places, the visitors' batting order, the fielders' and players' labels, the score board
    // and both sides' players.
    void buildFieldAndPanels();
    void SetDefaultMarkerPositions();
    void SetGamePlayScreen();
    void SetGameCaption();
    // The series standing a tournament game's caption ends with; empty for any other game.
    QString seriesCaptionText();
    void BuildColWidths();
    void RefreshGameScreen();
    bool gridShowsVisitor() const { return GridShowsVisitor; }
    QLabel* fieldLabel(FieldLabel label) const { return fieldLabels_[std::size_t(label)]; }
    // The picture of the player a field label names, for the hover photo.
    const QString& fieldLabelImageFile(FieldLabel label) const { return FieldLabelImageFile[std::size_t(label)]; }
    // The run rating a batter's or runner's label shows: the batter up's, the runner's on that
    // base (-1 for an empty base); -1 for any other label.
    int shownRunRating(FieldLabel label) const;
    double fieldScaleX() const { return FieldScaleX; }
    double fieldScaleY() const { return FieldScaleY; }

    // The controls, named as the game names them.
    CommandButton* const cmdPlay;
    CommandButton* const cmdManualRoll;
    QComboBox* const cmbManualDice;
    CommandButton* const cmdQuit;
    CommandButton* const chkInternetControl;
    CommandButton* const chkOpp;
    CommandButton* const chkLineup;
    CommandButton* const chkIntBB;
    CommandButton* const chkScore;
    CommandButton* const chkSettings;
    CommandButton* const chkQuickPlay;
    CommandButton* const chkcurrPrev;
    CommandButton* const chkSteal;
    CommandButton* const chkBunt;
    GridView* const grdPlayers;
    GridView* const grdVisitorPlayer;
    GridView* const grdHomePlayer;
    GridView* const grdScoreBoard;
    GridView* const grdActiveChart;
    QGroupBox* const framPlayByPlay;
    QPlainTextEdit* const txtPlayByPlay;
    QGroupBox* const framInternetChat;
    QPlainTextEdit* const txtChatMsg;
    QLabel* const aicPark;
    QLabel* const aicPlayer;
    QLabel* const aicVisitorPlayer;
    QLabel* const aicHomePlayer;
    QLabel* const aicTeam;
    QLabel* const imgBall;
    QLabel* const imgBaseball1;
    QLabel* const imgBaseball2;
    QLabel* const imgBaseball3;
    QLabel* const lblP;
    QLabel* const lblC;
    QLabel* const lbl1B;
    QLabel* const lbl2B;
    QLabel* const lbl3B;
    QLabel* const lblSS;
    QLabel* const lblLF;
    QLabel* const lblCF;
    QLabel* const lblRF;
    QLabel* const lblLH;
    QLabel* const lblRH;
    QLabel* const lblBR1;
    QLabel* const lblBR2;
    QLabel* const lblBR3;
    QLabel* const lblReports;
    QLabel* const lblLeagueStats;
    QLabel* const lblTeamStats;
    QLabel* const lblLeadersPitching;
    QLabel* const lblLeadersBatting;
    QLabel* const lblStandings;
    QLabel* const lblDiceRoll;
    QLabel* const lbl10Dice;
    QLabel* const lblDice1;
    QLabel* const lblDice2;
    QLabel* const lblPlay;
    QLabel* const lblResult;
    QLabel* const lblPark;
    QLabel* const lblParkResult;
    QLabel* const lblYear;
    QLabel* const lblYearResult;
    QLabel* const lblErrorRating;
    QLabel* const lblErrorResult;
    QLabel* const lblErrorFielder;
    QLabel* const lblWebPlayResult;
    QLabel* const lblPleaseWait;
    QLabel* const lblInputDiceRoll;
    QLabel* const Label1;
    QLabel* const lblInning;
    QLabel* const lblOuts;
    QLabel* const lblDefAdj;
    QLabel* const lblAutoOuts;
    QLabel* const lblBanner;
    QLabel* const lblBallPark;
    QLabel* const lblVisitorTeamName;
    QLabel* const lblHomeTeamName;
    QLabel* const lblLineupTeamName;
    QLabel* const lblVisitorPlayerName;
    QLabel* const lblHomePlayerName;
    QLabel* const lblInternetControl;
    QFrame* const shapInternetControl;
    QLabel* const lblInternetWait;

    // What the game engine reports.
    void sheetChanged(ChartSheet sheet) override;
    void rolled(int chartRoll, int facesThrow) override;
    void resultShown(const QString& resultCode) override;
    void narrative(const QString& textAppended) override;
    void labelsChanged() override;
    void panelsChanged() override;
    void scoreboardChanged() override;
    void reminder(const QString& title, const QString& text) override;
    void errorFielder(const QString& position) override;
    void animate(const AnimationRequest& request) override;
    void quickPlayProgress(const QString& text) override;
    void openLineupScreen(Side side, LineupChangeReason reason) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // frmGameLayout.cpp
    void layOut();
    void place(QWidget* widget, int left, int top, int width, int height);
    void placeScaled(QWidget* widget, const QRect& designTwips);
    void applyScale();
    // Each field label as wide as its text needs, at its marker's place or, where it would cover
    // another label, just beside it.
    void ArrangeFieldLabels();
    void RescaleFieldOnResize();
    void Form_Resize();
    QRect designRect(QWidget* widget) const;
    // The page the controls stand on no smaller than they reach at scale 1.
    void fitPageToControls();
    // The chart grid tall enough for this many rows (it never shrinks below its design).
    void fitChartRows(int rows);
    // The chart's column widths and row heights, and the grid fitted to its rows.
    void setChartSizes(GridModel& chart);

    // frmGame.cpp
    void makeEngine(GameSeams seams);
    // The screen is smaller than the window's normal layout needs: the window is maximised there.
    bool onSmallScreen() const;

    // frmGamePanels.cpp
    // The defence line under the line score, its clubs' names cut where the whole line is wider.
    void fitAutoOutsLine();
    void showPanel(Side side, const PlayerPanel& panel);
    void showPlayerTip(int row, int xTwips);
    void showFieldLabelPicture(FieldLabel label);
    void showPicture(QLabel* picture, const QString& path, const QString& fallback);

    // frmGamePlay.cpp
    void connectControls();
    void cmdPlay_Click();
    void cmdManualRoll_Click();
    void grdActiveChart_Click(int row, int col);
    void chkcurrPrev_Click();
    void chkOpp_Click();
    void chkLineup_Click();

    // frmGamePopups.cpp
    void loadPopups();
    void connectPopups();
    void chkQuickPlay_Click();
    void chkScore_Click();
    void reportLinkClicked(ReportLink link);
    std::array<std::pair<QLabel*, ReportLink>, 5> reportLinks() const;
    bool reportLinkAvailable(ReportLink link) const;
    void reportLinkHovered(QLabel* link);
    void reminderAcknowledged();
    bool heldBesideTheScreen() const;
    bool popupEvent(QObject* watched, QEvent* event);
    void pressPlayControl(const PlayControl& control);
    void afterPress();
    void applySheetPrompt();
    void applyGameOverPending();
    void showChartInForce();
    void BuildManualDiceList();
    void showResultLabel(QLabel* label, const ResultLabel& result);
    PlayStanding standing() const;
    bool managedHere(Side side) const;
    // Holds the commands, runs the engine, then lets the clicks made meanwhile go and sets the
    // commands as the game allows (a watched game goes on with its next play from the window).
    void runEngine(const std::function<void()>& call);
    void handOverFinishedGame();
    // Asks the quit question and acts on the answer; true when the game was left.
    bool quitGame();
    void showReportLink(QLabel* link, bool available);
    void fitReportLinks();

    // frmGameCommandHold.cpp
    void makeCommandHold(GameSeams& seams);
    bool gameEnded() const;
    // A spectator's Quit Game acts between plays; in a game managed here it waits for the play.
    bool quitActsNow() const;
    // A game the computer plays watched here, back at the window before its next plate appearance.
    bool watchingBetweenPlays() const;
    void holdCommands();
    void disableHeldCommands();
    // After the screen has set its commands: those held for a play stay disabled.
    void keepHeld();
    void dropInputMadeDuringPlay();
    // The engine at rest: the held commands as the game allows.
    void endHold();
    void restoreCommands();
    void settleAfterRun();
    void watchNextPlay();

    Program& program_;
    GameScreenLinks links_;
    std::unique_ptr<GameEngine> engine_;
    GridTableModel* chartShown_ = nullptr; // what grdActiveChart shows: the chart in force or the kept one
    std::array<QLabel*, FieldLabelCount> fieldLabels_{};
    std::map<QWidget*, QRect> design_; // each control's place at scale 1, in twips
    ScrollingPage* page_ = nullptr; // holds every control of the design
    QPointer<frmReminder> reminder_;
    QPointer<frmScoreSheet> scoreSheet_;
    QPointer<QWidget> gameSettings_; // opened from this screen
    // Held by a report link's click, whose box runs the event loop (an internet game may end in it).
    DeletionHold deletionHold_{*this};
    Qt::WindowStates GameWindowState; // the state the screen had when a report link was clicked
    bool reportUp_ = false; // a report opened from a link holds the screen until it goes back
    bool scoreSheetUp_ = false; // and so does the score sheet opened with its button

    // The screen's own state, as the game names it.
    bool GridShowsVisitor = true;
    bool GameLoading = false;
    bool CurrentPlayRestored = false;
    bool ResizeInProgress = false;
    bool previousShown_ = false;
    bool leaveRequested_ = false;
    bool commandsHeld_ = false; // a play is being shown: the commands that cannot act are disabled
    bool quitAsked_ = false; // Quit Game pressed during a watched play: asked once it has been settled
    bool quitAsking_ = false;
    QTimer* releaseCheck_ = nullptr;
    QTimer* nextPlay_ = nullptr; // a watched game's next plate appearance
    std::function<void()> beforeLeaving_;
    bool left_ = false;
    bool gameOverHandedOver_ = false;
    double FieldScaleX = 1;
    double FieldScaleY = 1;
    int FieldOriginTop = 0;
    int FieldOriginLeft = 0;
    // Where PositionFieldMarkers put each label (its marker's place), in pixels.
    std::array<QPoint, FieldLabelCount> fieldLabelHomes_{};
    std::array<QString, FieldLabelCount> FieldLabelImageFile;
    int BatterRunRating = 0;
    std::array<int, 3> RunnerRunRating{-1, -1, -1};
    QString PlayerTipText;
};
