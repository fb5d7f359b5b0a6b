// The game screen's internet controls.
#include "net/windows/GameScreenInternet.h"

#include "game/windows/GameScreenLinks.h"
#include "game/windows/PlayPrompt.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmReminder.h"
#include "net/ingame/InternetPlay.h"
#include "net/ingame/SessionPlayLink.h"
#include "net/session/NetSession.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/MinimisedRestore.h"
#include "platform/forms/Named.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>

namespace {

const QString OpponentResultWait = QStringLiteral("Please wait for opponent result ...");

// The online chat window, when it is open in its normal state, makes way for the game screen.
void minimiseChatWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmOnlineChat") && window->isVisible()
            && !(window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
            minimiseWindow(*window);
}

Program& programOf(frmGame& screen)
{
    return screen.engine().program();
}

} // namespace

// Links one game screen to its internet play. The play reports through the callbacks set here;
// those for decisions, sending and replay go through applyControl, which works out the controls
// from the play's decision and the flags counting_, sending_ and replaying_. The screen is the
// QObject parent and so deletes this object.
GameScreenInternet::GameScreenInternet(frmGame& screen, InternetPlay& play, Timers& timers)
    : QObject(&screen)
    , screen_(screen)
    , play_(play)
    , countdown_(timers)
{
    // The function of finds this object by its name, so the two texts must stay the same.
    setObjectName(QStringLiteral("GameScreenInternet"));
    play.attach(screen.engine());
    play.controlChanged = [this](const ControlDecision& decision) { decisionMade(decision); };
    play.requestArrived = [this] { bringForward(); };
    play.gridShowsVisitor = [this] { return screen_.gridShowsVisitor(); };
    play.resultSending = [this](bool sending) { resultSending(sending); };
    play.replayChanged = [this](bool replaying) { replayChanged(replaying); };
    play.opponentPlayArrived = [this] { screen_.closeGameSettings(); };
    play.decisionSent = [this] { screen_.lblPleaseWait->show(); };
    play.messageShown = [this](const QString& line) { showMessage(line); };
    // The other copy's last play ends the game here too.
    play.messageApplied = [this] { screen_.gameEndedElsewhere(); };

    screen.shapInternetControl->setFrameShape(QFrame::Box);
    setBackColor(*screen.shapInternetControl, Palette::Red);
    screen.chkInternetControl->hide();
    connect(screen.chkInternetControl, &QPushButton::clicked, this, [this] { play_.pressControlButton(); });

    auto* menu = named(new QMenuBar(&screen), "mnuBar");
    mnuSynch_ = menu->addAction(QStringLiteral("Synchronize Internet Play"));
    mnuSynch_->setObjectName(QStringLiteral("mnuSynch"));
    connect(mnuSynch_, &QAction::triggered, this, [this] { play_.askToSynchronize(); });
    // A menu bar in the system's colours, not the screen's green, in the corner above the
    // visitors' player picture.
    keepDesktopColors(*menu);
    // Sized after the action is added, so that the size hint covers its text.
    menu->setGeometry(0, 0, menu->sizeHint().width(), menu->sizeHint().height());
    menu->show();
    menu->raise();
}

// Returns null for a screen that has no internet play attached.
GameScreenInternet* GameScreenInternet::of(frmGame& screen)
{
    return screen.findChild<GameScreenInternet*>(QStringLiteral("GameScreenInternet"), Qt::FindDirectChildrenOnly);
}

// Takes a new decision either into a countdown, which keeps the controls closed until it ends, or
// straight to the controls.
void GameScreenInternet::decisionMade(const ControlDecision& decision)
{
    screen_.lblPleaseWait->hide();
    if (decision.decided && decision.pauseSeconds > 0) {
        // A countdown already running goes on; a second decision with a pause does not restart it.
        if (!counting_)
            startCountdown(decision.pauseSeconds);
        applyControl();
        return;
    }
    // A decision without a pause cuts a running countdown short. The flag has to be cleared before
    // applyControl, or the controls would stay closed.
    if (counting_) {
        countdown_.stop();
        counting_ = false;
        screen_.lblInternetWait->hide();
    }
    applyControl();
    const ChartSheet sheet = programOf(screen_).game.play.SheetCode;
    if (decision.decided && (sheet == ChartSheet::Batter || sheet == ChartSheet::Pitcher))
        screen_.lblBanner->setText(AfterPressBanner);
    // Comes after applyControl, since focusPlay does nothing while the play button is disabled.
    if (decision.focusPlay)
        focusPlay();
}

// Reads the current decision and flags afresh, so whoever changes one of them calls this
// afterwards.
void GameScreenInternet::applyControl()
{
    const ControlDecision& decision = play_.control();
    // A countdown, a result being sent or a replay each close the controls, whatever the decision
    // allows: a green decision still shows red while the countdown runs.
    const bool open = !counting_ && !sending_ && !replaying_;
    // The other copy makes a change the game demands: this one waits for its lineup.
    if (decision.waitsForOpponentChange)
        screen_.lblPleaseWait->show();
    setBackColor(*screen_.shapInternetControl, open && decision.green ? Palette::Green : Palette::Red);
    screen_.chkInternetControl->setText(play_.controlButtonCaption());
    screen_.chkInternetControl->setVisible(open && decision.requestShown);
    screen_.chkInternetControl->setEnabled(decision.requestEnabled);
    // A countdown does not block synchronizing; only sending and replay do.
    mnuSynch_->setEnabled(!sending_ && !replaying_);
    // No manual dice between two copies (the screen's settings may show them): only the holder's
    // throws count.
    for (QWidget* manual : {static_cast<QWidget*>(screen_.lblInputDiceRoll),
             static_cast<QWidget*>(screen_.cmbManualDice), static_cast<QWidget*>(screen_.cmdManualRoll)})
        manual->hide();
    screen_.chkQuickPlay->setEnabled(false);

    const NextInput::Kind next = screen_.engine().nextInput().kind;
    // The button's caption is the sign read here that the previous play is on show, so a change of
    // that text has to be made here too.
    const bool previousShown = plainCaption(screen_.chkcurrPrev->text()) == QLatin1String("Current Play");
    // The play buttons are left as they are once the game is over or while the previous play is
    // shown; the light, the control button and the hidden dice above are set even then.
    if (next == NextInput::Kind::GameOver || next == NextInput::Kind::GameOverPending || previousShown)
        return;
    const Program& program = programOf(screen_);
    const GameState& game = program.game;
    const PlayStanding standing{true, play_.holdsControl()};
    const PlayPrompt prompt = sheetPrompt(game, program.settings, standing);
    const bool play = open && decision.playEnabled;
    screen_.cmdPlay->setEnabled(play);
    // Needs both answers: the decision from the play and the prompt for the current sheet.
    screen_.chkcurrPrev->setEnabled(play && prompt.previousPlay);
    screen_.chkIntBB->setEnabled(open && decision.intentionalWalkEnabled && prompt.intentionalWalk);
    screen_.chkBunt->setEnabled(open && decision.buntEnabled);
    screen_.chkSteal->setEnabled(open && decision.stealEnabled);
    // The lineup button goes by the side whose grid is showing, so it can change with the grid
    // although the decision has not.
    const Side shown = screen_.gridShowsVisitor() ? Side::Visitor : Side::Home;
    screen_.chkLineup->setEnabled(open && decision.lineupEnabled
        && lineupButtonEnabled(game, shown, program.settings, standing, play_.manages(shown)));
}

void GameScreenInternet::startCountdown(int seconds)
{
    // Set before the countdown starts, so that its callbacks and the applyControl that follows
    // find the controls closed.
    counting_ = true;
    countdown_.start(
        seconds,
        [this](const QString& caption) {
            screen_.lblInternetWait->setText(caption);
            screen_.lblInternetWait->show();
        },
        [this] { countdownDone(); });
}

// The natural end of a countdown. The focus follows the play's decision as it stands now, which
// may be a later one than the decision that began the count.
void GameScreenInternet::countdownDone()
{
    counting_ = false;
    screen_.lblInternetWait->hide();
    applyControl();
    if (play_.control().focusPlay)
        focusPlay();
}

void GameScreenInternet::resultSending(bool sending)
{
    sending_ = sending;
    if (sending) {
        screen_.lblPleaseWait->hide();
        screen_.lblInternetWait->setText(OpponentResultWait);
        screen_.lblInternetWait->show();
    } else if (!counting_) {
        // The label is shared with the countdown, which may still need it when sending ends.
        screen_.lblInternetWait->hide();
    }
    applyControl();
}

void GameScreenInternet::replayChanged(bool replaying)
{
    replaying_ = replaying;
    if (replaying) {
        screen_.engine().seams().sound->stop();
        if (frmReminder* reminder = screen_.reminderWindow(); reminder && reminder->isVisible()) {
            reminder->hide();
            screen_.setEnabled(true);
        }
        minimiseChatWindow();
        screen_.lblPleaseWait->show();
    } else {
        screen_.lblPleaseWait->hide();
        if (!counting_)
            screen_.lblInternetWait->hide();
    }
    applyControl();
}

void GameScreenInternet::showMessage(const QString& line)
{
    // With the mode off, a line shown earlier is hidden as well and the new one dropped.
    if (!programOf(screen_).app.VQMFunctionsMode) {
        screen_.lblWebPlayResult->hide();
        return;
    }
    screen_.lblWebPlayResult->setText(line);
    screen_.lblWebPlayResult->show();
}

void GameScreenInternet::bringForward()
{
    minimiseChatWindow();
    screen_.activateWindow();
}

void GameScreenInternet::focusPlay()
{
    if (screen_.cmdPlay->isEnabled())
        screen_.cmdPlay->setFocus();
}

void plugGameScreenInternet(GameScreenLinks& links, NetSession& session, Timers& timers, std::function<void()> beep)
{
    // An empty beep falls back to the application's own.
    session.hooks.beep = beep ? std::move(beep) : std::function<void()>([] { QApplication::beep(); });
    links.engineMade = [previous = std::move(links.engineMade), &timers](frmGame& screen) {
        if (previous)
            previous(screen);
        InternetPlay* play = internetPlayOf(screen.engine().seams().net.get());
        // Made only for a live link. The pointer is not stored, because the screen owns the object
        // and GameScreenInternet::of finds it again.
        if (play && play->live())
            new GameScreenInternet(screen, *play, timers);
    };
    // The earlier handler runs first and the internet rules are laid over its result; the other
    // way round it could enable buttons the decision closes.
    links.playControlsSet = [previous = std::move(links.playControlsSet)](frmGame& screen) {
        if (previous)
            previous(screen);
        if (GameScreenInternet* internet = GameScreenInternet::of(screen))
            internet->applyControl();
    };
}
