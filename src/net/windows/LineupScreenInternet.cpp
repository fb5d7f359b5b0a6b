// The lineup window's internet controls and commands.
#include "net/windows/LineupScreenInternet.h"

#include "game/engine/GameEngine.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "net/ingame/InternetPlay.h"
#include "net/ingame/LineupControl.h"
#include "net/ingame/LineupExchange.h"
#include "net/ingame/SessionPlayLink.h"
#include "net/session/NetSession.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Named.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>

namespace {

// Beside Show by Position, in twips.
constexpr int ControlTop = 6600;

// Brings the differing control types to one pointer type: a braced list in a range-for needs a
// single element type, and QFrame*, QLabel* and CommandButton* together would not deduce one.
QWidget* widget(QWidget* control)
{
    return control;
}

} // namespace

// Sets up in a fixed order: the controls are placed, the hooks go to the window, the callbacks of
// the exchange and of lineup control are chained, and only then is the opening state shown. The
// controls and this object are children of the window, so they are deleted with it.
LineupScreenInternet::LineupScreenInternet(frmGameLineups& window, Program& program, NetSession& session,
    LineupExchange& exchange, LineupControl& control, std::function<std::unique_ptr<NetLink>()> gameLink)
    : QObject(&window)
    , shapInternetControl(named(new QFrame(&window), "shapInternetControl"))
    , lblInternetControl(named(new QLabel(QStringLiteral("Internet Control"), &window), "lblInternetControl"))
    , chkInternetControl(
          new CommandButton(QStringLiteral("chkInternetControl"), QStringLiteral("Request Lineup Con&trol"), &window))
    , window_(window)
    , program_(program)
    , session_(session)
    , exchange_(exchange)
    , control_(control)
{
    setObjectName(QStringLiteral("LineupScreenInternet"));
    // Set right against its light, with room to its left for wider fonts.
    lblInternetControl->setGeometry(twipsRect(8820, ControlTop + 45, 1740, 240));
    lblInternetControl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shapInternetControl->setGeometry(twipsRect(10680, ControlTop, 375, 375));
    shapInternetControl->setFrameShape(QFrame::Box);
    shapInternetControl->setAutoFillBackground(true);
    chkInternetControl->setGeometry(twipsRect(11160, ControlTop - 20, 2400, 420));
    connect(chkInternetControl, &QPushButton::clicked, this, [this] {
        if (!partsGone())
            control_.request();
    });
    // Read before the first applyControl(), which overwrites the enabled state of Play. Read
    // later, it would tell who holds lineup control and not whether the window's load left Play
    // possible.
    playAllowed_ = window.cmdPlay->isEnabled();

    LineupWindowInternet hooks;
    // A guest's hooks name its own side in sendsOnly and carry no startGame; a host's carry
    // startGame and leave sendsOnly unset.
    if (program_.app.InternetGuest)
        hooks.sendsOnly = ownSide();
    hooks.sendLineup = [this](Side) { sendOwnLineup(); };
    if (program_.app.InternetHost)
        hooks.startGame = [this](std::function<void(bool)> done) {
            if (partsGone())
                return done(false);
            // The game starts: the control letter is game control's from now on.
            control_.end();
            exchange_.sendLineupsAndStart(std::move(done));
        };
    // A factory given by the caller is used as it is; an empty one is replaced by a default that
    // makes a new InternetPlay at each call.
    hooks.gameLink = gameLink ? std::move(gameLink) : std::function<std::unique_ptr<NetLink>()>([this] {
        return std::make_unique<InternetPlay>(program_, session_);
    });
    hooks.gameOpened = [this](frmGame& screen) { gameOpened(screen); };
    hooks.editingLocked = [this](Side side) { return editingLocked(side); };
    // The answer comes through `done`, possibly long after this returns: false at once when the
    // exchange has gone, otherwise whatever the exchange reports.
    hooks.sendChange = [this](Side side, const std::vector<int>& changedSlots, std::function<void(bool)> done) {
        if (partsGone())
            return done(false);
        // Resume Play (or Cancel) of a saved game: play goes on, and lineup control ends.
        if (window_.resumeFace())
            control_.end();
        // In a game the wait label and the red light go up before the change is sent. The callback
        // takes the label down only when the send failed; after a successful one it leaves the
        // label alone.
        if (frmGame* screen = window_.gameScreen()) {
            screen->lblPleaseWait->show();
            setBackColor(*screen->shapInternetControl, Palette::Red);
        }
        // The callback may run after the window has closed, so it holds a guarded pointer and not
        // `this`.
        QPointer<frmGameLineups> lineups(&window_);
        exchange_.sendLineupChange(side, changedSlots, [lineups, done = std::move(done)](bool sent) {
            if (!sent && lineups && lineups->gameScreen())
                lineups->gameScreen()->lblPleaseWait->hide();
            done(sent);
        });
    };
    // Game control is handed back only when the side at bat is this copy's own, and the exchange
    // then answers `done`. With the other side at bat there is nothing to hand back, and
    // `done(true)` runs at once.
    hooks.cancelChange = [this](Side, std::function<void(bool)> done) {
        if (partsGone())
            done(false);
        else if (manages(program_.game.battingSide()))
            exchange_.returnGameControl(std::move(done));
        else
            done(true);
    };
    // Told to the other copy only during a game and only for the side managed here.
    hooks.pitchersReleased = [this](Side side) {
        if (!partsGone() && gameStarted() && manages(side))
            exchange_.sendOutOfPitchers(side);
    };
    hooks.leave = [this] { session_.quit(); };
    hooks.resumed = [this] {
        for (QWidget* hidden : {widget(shapInternetControl), widget(lblInternetControl), widget(chkInternetControl)})
            hidden->hide();
    };
    window.plugInternet(std::move(hooks));

    // The exchange and lineup control outlive the window: a window that has gone is left out.
    QPointer<LineupScreenInternet> self(this);
    // The handler already installed is moved into the new one before the assignment replaces it,
    // so earlier listeners go on being called, and first. `self` is tested after `previous` has
    // run, because that call may have closed the window.
    control_.changed = [self, previous = std::move(control_.changed)](bool holds) {
        if (previous)
            previous(holds);
        if (self)
            self->controlChanged(holds);
    };
    exchange_.lineupArrived = [self, previous = std::move(exchange_.lineupArrived)](Side side) {
        if (previous)
            previous(side);
        if (self)
            self->lineupArrived(side);
    };
    // Lineup control ends before the game's screen is opened. `self` is tested again for the
    // second step, since end() runs other code in between.
    exchange_.gameStarted = [self, previous = std::move(exchange_.gameStarted)] {
        if (previous)
            previous();
        if (self && !self->partsGone())
            self->control_.end();
        if (self)
            self->window_.openStartedGame();
    };

    if (window_.resumeFace()) {
        // A saved game: its screen waits behind the window, which the side holding lineup
        // control may change before play goes on.
        playAllowed_ = true;
        gameOpened(*window_.gameScreen());
        for (QWidget* shown : {widget(shapInternetControl), widget(lblInternetControl)})
            shown->show();
        window_.resumeEditing(holdsControl());
        // Comes after resumeEditing(), so that the enabled states set by lineup control are the
        // ones that stand.
        applyControl();
    } else if (!gameStarted()) {
        for (QWidget* shown : {widget(shapInternetControl), widget(lblInternetControl)})
            shown->show();
        window_.cmdPlay->setText(program_.app.InternetGuest ? QStringLiteral("Send Lineup") : QStringLiteral("Play"));
        // A window whose teams could not be loaded offers only Cancel.
        if (playAllowed_)
            window_.showSide(ownSide());
        applyControl();
    }
}

void LineupScreenInternet::followParts(QObject& owner)
{
    // The flag is kept beside the pointer because a null QPointer alone could not tell an owner
    // that has gone from one that was never named.
    parts_ = &owner;
    partsFollowed_ = true;
}

// Without followParts() this stays false and the parts are taken to outlive the window. After it,
// the answer is false while the owner lives and true once it is destroyed, when the QPointer turns
// null.
bool LineupScreenInternet::partsGone() const
{
    return partsFollowed_ && !parts_;
}

// partsGone() is asked first: control_ is a plain reference and must not be touched once its owner
// has gone.
bool LineupScreenInternet::holdsControl() const
{
    return !partsGone() && control_.holds();
}

// Finds the object by the name its constructor sets, among the window's direct children only; the
// two strings must stay the same.
LineupScreenInternet* LineupScreenInternet::of(frmGameLineups& window)
{
    return window.findChild<LineupScreenInternet*>(QStringLiteral("LineupScreenInternet"), Qt::FindDirectChildrenOnly);
}

// Visitor is tried first and Home is the answer for everything else, so the result is meaningful
// only once GuestTeamSide holds its letter.
Side LineupScreenInternet::ownSide() const
{
    return manages(Side::Visitor) ? Side::Visitor : Side::Home;
}

// True when "this is the guest's side" and "this is the guest's copy" agree. With GuestTeamSide
// "V", the guest manages Visitor (true == true) and not Home (false == true); the host manages
// Home (false == false) and not Visitor.
bool LineupScreenInternet::manages(Side side) const
{
    const bool guestSide
        = program_.net.GuestTeamSide == (side == Side::Visitor ? QLatin1String("V") : QLatin1String("H"));
    return guestSide == (program_.app.InternetGuest);
}

bool LineupScreenInternet::gameStarted() const
{
    return window_.gameScreen() != nullptr;
}

// The resume face counts as before play although its game screen already exists and gameStarted()
// is true.
bool LineupScreenInternet::beforePlay() const
{
    return !gameStarted() || window_.resumeFace();
}

bool LineupScreenInternet::editingLocked(Side side) const
{
    // The other copy's side is its own to change; before play this copy's only with control.
    return !manages(side) || (beforePlay() && !holdsControl());
}

// Does nothing once play is on. The editing controls depend on the side shown as well as on lineup
// control, so this must run again after each showSide().
void LineupScreenInternet::applyControl()
{
    if (!beforePlay())
        return;
    const bool holds = holdsControl();
    setBackColor(*shapInternetControl, holds ? Palette::Green : Palette::Red);
    chkInternetControl->setVisible(!holds);
    chkInternetControl->setEnabled(!holds);
    const bool editable = !editingLocked(window_.sideShown());
    for (QWidget* control : {widget(window_.cmbTeamLineups), widget(window_.grdPlayers), widget(window_.grdProb),
             widget(window_.grdResults), widget(window_.cmbPos), widget(window_.cmbShowByPos),
             widget(window_.grdLineups)})
        control->setEnabled(editable);
    // Play needs three things together: a load that allowed it, lineup control held here, and no
    // lineup still on its way.
    window_.cmdPlay->setEnabled(playAllowed_ && holds && !sending_);
    // Cancel of the resume face resumes the game too: only the copy that may change its side.
    if (window_.resumeFace())
        window_.cmdCancel->setEnabled(holds);
}

void LineupScreenInternet::sendOwnLineup()
{
    if (partsGone())
        return;
    // Set before the send, so that Play is off while the lineup travels and a callback that ran at
    // once would still clear the flag. It is cleared whether the send succeeded or not, which lets
    // a failed one be tried again.
    sending_ = true;
    applyControl();
    QPointer<LineupScreenInternet> self(this);
    exchange_.sendGuestLineup([self](bool) {
        if (!self)
            return;
        self->sending_ = false;
        self->applyControl();
    });
}

// Runs when a game screen opens, and from the constructor for a saved game. In the resume face the
// controls stay visible, because lineup control still decides there.
void LineupScreenInternet::gameOpened(frmGame& screen)
{
    if (!window_.resumeFace())
        for (QWidget* hidden : {widget(shapInternetControl), widget(lblInternetControl), widget(chkInternetControl)})
            hidden->hide();
    // Null when the game does not run over an InternetPlay link; the exchange is then left
    // unattached.
    InternetPlay* play = internetPlayOf(screen.engine().seams().net.get());
    if (!play || partsGone())
        return;
    exchange_.attach(screen.engine(), *play);
    // The exchange belongs to the session's owner and outlives the game.
    connect(&screen, &QObject::destroyed, this, [this] {
        if (!partsGone())
            exchange_.detach();
    });
}

// In the resume face the window's editing follows each change of control; in a running game the
// change is ignored; before the game the light, button and controls are redrawn.
void LineupScreenInternet::controlChanged(bool holds)
{
    if (window_.resumeFace()) {
        window_.resumeEditing(holds);
        applyControl();
        return;
    }
    if (gameStarted())
        return;
    // Control gained shows this copy's own side, ready to edit.
    if (holds)
        window_.showSide(ownSide());
    applyControl();
}

// The side passed in is not used: the window is refreshed only when it shows the side the other
// copy manages, so a side being edited here is not redrawn under the user.
void LineupScreenInternet::lineupArrived(Side)
{
    // The other copy resumed its saved game: this copy's game goes on too.
    if (window_.resumeFace()) {
        if (!partsGone())
            control_.end();
        window_.leaveResumeFace();
        return;
    }
    if (gameStarted())
        return;
    // The other copy's side as it now stands, when it is the one shown.
    if (!manages(window_.sideShown()))
        window_.showSide(window_.sideShown());
    applyControl();
}

// One internet part for each window: a second call returns the first part and ignores its other
// arguments, so the callbacks are not chained twice. The window owns the new object, and the
// caller must not delete it.
LineupScreenInternet* plugLineupInternet(frmGameLineups& window, Program& program, NetSession& session,
    LineupExchange& exchange, LineupControl& control, std::function<std::unique_ptr<NetLink>()> gameLink)
{
    if (LineupScreenInternet* plugged = LineupScreenInternet::of(window))
        return plugged;
    return new LineupScreenInternet(window, program, session, exchange, control, std::move(gameLink));
}
