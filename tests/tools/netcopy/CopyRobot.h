// The person at one copy of the two-process internet test: it looks at the copy's windows every
// few milliseconds, as a person looks at the screen, and presses their buttons by control name.
// Every message box and decision window is answered through the real dialog, after a delay. The
// host's person picks the first scheduled game of the season and hosts it; the guest's joins
// 127.0.0.1. In the game one person presses play whenever its copy may throw and takes each
// question's default answer, as the computer manager would play on by itself; the other presses
// the same buttons but answers from a fixed script. What each does goes into the journal, and at
// the end of the game the game record, the play-by-play and the posted rows go beside it.
#pragma once

#include "CopyJournal.h"
#include "state/game/Side.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>

class NetSession;
class QComboBox;
class QMessageBox;
class QWidget;
class frmGameLineups;
class frmMain;
class GridView;
struct Program;

struct CopyPlan {
    bool host = true;
    quint16 port = 0;
    QString outFolder; // the journal and the results
    QString guestSide = QStringLiteral("H"); // the side the guest manages
    bool scripted = false; // answers from the script, else each question's default
    int boxDelayMs = 200; // how long a person takes to answer a box
    int acceptDelayMs = 1500; // and the host's question whether to take the caller
    bool quickPace = false; // no animation, sounds, result delay or opponent wait
    int opponentWait = -1; // InternetPauseTime; -1: the data folder's
    double animationSpeed = 0; // GameAniSpeed2; 0: the data folder's
    int relieverLimit = 0; // the host's RelieverMaxIPOuts; 0: the data folder's
    int relieveInInning = 0; // brings in a reliever once, at a pitch from that inning on; 0: never
    // sends up a pinch hitter once, from that inning on, for the pitcher when he bats; 0: never
    int pinchInInning = 0;
    bool injuries = false; // every yellow X hurts a player
    bool reportLink = false; // looks at the standings through the game screen's link once
    QString address = QStringLiteral("127.0.0.1"); // the host's address the guest types
    int quitInInning = 0; // presses Quit Game once, at a play from that inning on (the host saves)
    int chatInInning = 0; // sends a chat line once, from that inning on
    QString chatText; // the chat line typed, in place of the usual greeting
    bool decisions = false; // steals, bunts and intentional walks whenever the screen offers them
    bool stealWithControl = false; // once, the side at bat asks for game control and sends a runner
    bool lookAtSheets = false; // the score sheet and box score windows looked at before Finished
    bool declineOnce = false; // the host's person says No to the first request to join
    QString gameDate; // the host's game: the calendar's day (MM/dd/yyyy) and the game's number,
    int gameId = 0; // else the first game the pre-game window lists
    QString lineupWord; // the saved lineup chosen: the first whose name holds it, else the first
    QString thenSeason; // after the game the person makes this season active and plays again
    bool cancelLineups = false; // Cancel in the internet game's lineup window, as soon as it is looked at
    bool exhibitionAfter = false; // out of the internet game, an exhibition from the menu at once
    bool postSeason = false; // the host's person sets up a post season of four clubs before hosting
    bool lookAtReports = false; // in the game, each report link clicked once and its window grabbed
};

// A grid's name line, then a line of its cells a row, as the robot writes grids beside its pictures.
QStringList gridTextLines(GridView& grid);

class CopyRobot : public QObject {
public:
    CopyRobot(Program& program, frmMain& menu, CopyPlan plan);

    void start();
    void tapSession(NetSession& session);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    bool answerBoxes();
    QString answerFor(QMessageBox& box);
    bool answerChoice();
    void noteWindows();
    void noteLostGame();
    void noteGame();
    bool mainMenuStep();
    bool preGameStep();
    bool hostWindowStep();
    bool joinWindowStep();
    bool lineupWindowStep();
    bool choosePitcher(frmGameLineups& window);
    // Drags the side's first rested starter onto the lineup's pitcher's row; false when there is none.
    bool dragRestedStarter(frmGameLineups& window, Side side);
    // One step of the change the game asks for during play (CopyRobotLineups.cpp); false when
    // only Play is left to press.
    bool changeStep(frmGameLineups& window);
    bool gameScreenStep();
    // At a pitch of its own side in the field, once: the Lineup button, to bring in a reliever.
    bool reliefStep(QWidget& screen);
    // At a throw with its own side at bat, once: the Lineup button, to send up a pinch hitter for
    // the pitcher (with the DH, for the batter up).
    bool pinchStep(QWidget& screen);
    // The bench batter dragged onto the batter's place in the window the Lineup button opened.
    bool pinchHitterStep(frmGameLineups& window);
    // The reliever dragged onto the mound in the window the Lineup button opened.
    bool relieverStep(frmGameLineups& window);
    // Drags the pitcher onto the mound from the roster's pitchers, noted as `why`; false without one.
    bool bringInPitcher(frmGameLineups& window, const QString& name, const QString& why);
    // The standings link clicked once, and the page window it opens closed again.
    bool reportLinkStep(QWidget& screen);
    // Quit Game pressed once from its inning on, or after the opponent has left.
    bool quitStep(QWidget& screen);
    // A chat line typed in the online chat window and sent, once.
    bool chatStep();
    // A steal of second with the runner on first, once, asking for game control to send him.
    bool stealStep(QWidget& screen);
    // A steal, bunt or intentional walk the screen offers, now and then.
    bool decisionStep(QWidget& screen);
    bool gameOverStep();
    // The post season set up on the tournament window the scheduled games' offer opened
    // (CopyRobotReports.cpp).
    bool postSeasonStep();
    // The window a report link opened grabbed and closed; the next link clicked, a few plays apart.
    bool reportsStep();
    bool reportLinksStep(QWidget& screen);
    // Cancel in the internet game's lineup window before the game (CopyRobotExhibition.cpp).
    bool leaveLineupsStep(frmGameLineups& window);
    // The exhibition played from the menu once the internet game is left, and its lineup window.
    bool exhibitionStep();
    bool localLineupStep(frmGameLineups& window);
    // Notes in the journal whenever the main menu answers while a game's window is up.
    void noteMenuBeside();
    QString sessionStateText() const;
    // The score sheet window the game-over window opens, and the box score window it opens.
    bool scoreSheetStep();
    // A window's picture and the text of its grids, beside the results.
    void writeGrids(QWidget& window, const QString& name);
    bool press(QWidget* button, const QString& what);
    // The list's item chosen as a person chooses it, journalled as `what` and the item's text.
    void choose(QComboBox& list, int item, const QString& what);
    void act(std::function<void()> action);
    void writeResults(QWidget& gameOver);
    QString prefix() const; // of the result files of this copy
    // The next season made active as the seasons window does, for another game; false when none is due.
    bool nextSeasonStep();
    void finish();
    // The window of that name, shown for long enough to be looked at.
    QWidget* shown(const char* objectName) const;
    void noteWhatIsShown();
    QWidget* screenWindow() const; // the game screen, shown or not
    bool ready(int afterMs) const { return sinceAction_.elapsed() >= afterMs; }

    Program& program_;
    frmMain& menu_;
    CopyPlan plan_;
    CopyJournal journal_;
    QTimer timer_;
    QElapsedTimer sinceAction_;
    bool acting_ = false;
    QPointer<QWidget> pendingBox_;
    QElapsedTimer boxShown_;
    QHash<QWidget*, qint64> windowsSeen_; // when each window was first seen
    qint64 lastStuckNote_ = 0;
    int scriptStep_ = 0;
    QString lastState_;
    QString narrativeShown_;
    QString noticeShown_; // the newest line of the game screen's Opponent Actions
    bool reportLinkClicked_ = false;
    bool postSeasonSet_ = false;
    int reportLooked_ = 0; // the report links clicked so far
    bool quitPressed_ = false;
    bool opponentLeft_ = false; // told that the opponent has quit
    bool chatSent_ = false;
    int decisionPlays_ = 0; // plays pressed since the last decision
    bool relieverSent_ = false; // the Lineup button was pressed for the reliever
    bool relieverIn_ = false;
    bool pinchSent_ = false; // the Lineup button was pressed for the pinch hitter
    bool pinchControlAsked_ = false; // game control asked for, to send him up
    bool pinchControlReturned_ = false;
    bool sheetOpened_ = false;
    bool boxScoreAsked_ = false;
    bool stealDone_ = false;
    bool stealAsked_ = false; // game control asked for, to send the runner
    bool stealReturned_ = false;
    int stealAskedInHalf_ = 0;
    int lineupPictures_ = 0;
    int pinchStage_ = 0; // 1: the pinch hitter dragged, 2: his place marked PH
    bool hosted_ = false;
    bool joined_ = false;
    bool gameOverSeen_ = false;
    bool gamePlayed_ = false;
    bool finished_ = false;
    // The connection went during a game: what its screen leaves behind is yet to be written.
    bool lostGameOpen_ = false;
    QString seasonBefore_; // the copy's season before the game
    int gameNumber_ = 1; // of this copy's games
    bool leftLineups_ = false; // Cancel pressed in the internet game's lineup window
    bool exhibition_ = false;
    bool exhibitionQuit_ = false;
    int localSidesReady_ = 0; // the exhibition's sides whose lineups are chosen (1 visitors, 2 home)
    QString menuBeside_; // the game windows up while the menu answered, last looked
};
