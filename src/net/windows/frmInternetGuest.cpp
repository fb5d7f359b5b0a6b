/*
 * Takes the host's address, starts a joining session and calls the host, then waits for one of
 * several ends. Join checks the address, resets the pregame state, starts the session, arms the
 * start-up and only then makes the call. A failed call or an ended session brings the window back
 * to a state where Join can be pressed again. Closing ends the session and returns to the main
 * menu, unless leaveForGame() has marked the session as handed on. `sessionStarted_` tells whether
 * there is a session for this window to end.
 */
#include "net/windows/frmInternetGuest.h"

#include "game/data/GameRosters.h"
#include "net/connect/Ipv4Check.h"
#include "net/windows/InternetLogClearing.h"
#include "net/windows/InternetWindowLook.h"
#include "net/windows/StartupWindowHooks.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/KeypadPoint.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "ui/controls/ReleaseText.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace {

const QString JoinTitle = QStringLiteral("Join Internet Game");
const QString WaitText = QStringLiteral("Please wait for connection to host");

} // namespace

frmInternetGuest::frmInternetGuest(Program& program, InternetLinks links, QWidget* parent)
    : QWidget(parent)
    , lblInfo(internetLabel("lblInfo",
          QStringLiteral("To join Internet game, enter IP address of Host computer and click the Join button. "), this))
    , lblIPAddress(internetLabel("lblIPAddress", QStringLiteral("Host IP Address:  "), this))
    , txtIPAddress(new QLineEdit(this))
    , chkPasteIPAddr(internetButton("chkPasteIPAddr", QStringLiteral("Paste IP Address from Clipboard"), this))
    , chkHamachi(internetButton("chkHamachi", QStringLiteral("Start Hamachi"), this))
    , lblProgress(internetLabel("lblProgress", WaitText, this))
    , chkJoin(internetButton("chkJoin", QStringLiteral("&Join"), this))
    , chkCancel(internetButton("chkCancel", QStringLiteral("&Cancel"), this))
    , cmdCancel(internetButton("cmdCancel", QStringLiteral("Cancel"), this))
    , chkInternetLog(internetButton("chkInternetLog", QStringLiteral("Clear Internet &Log"), this))
    , program_(program)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("frmInternetGuest"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Join Internet Game"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    txtIPAddress->setObjectName(QStringLiteral("txtIPAddress"));
    txtIPAddress->setMaxLength(64);
    typeKeypadDecimalAsPoint(*txtIPAddress);
    layOut();
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    // No client of the virtual private network is ever installed where this program runs.
    chkHamachi->hide();
    lblProgress->hide();
    chkInternetLog->setEnabled(internetLogExists(program_));

    connect(chkPasteIPAddr, &QPushButton::clicked, this, [this] { chkPasteIPAddr_Click(); });
    connect(chkJoin, &QPushButton::clicked, this, [this] { chkJoin_Click(); });
    connect(chkCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(chkInternetLog, &QPushButton::clicked, this, [this] {
        if (clearInternetLog(program_))
            chkInternetLog->setEnabled(false);
    });
    // Esc works through a button that is hidden but enabled: click() acts on it all the same.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdCancel, &QPushButton::click);
}

frmInternetGuest::~frmInternetGuest() = default;

// Measures are in twips, 1440 to the inch: 6600 by 3600 is 440 by 240 pixels at 96 dots per inch.
void frmInternetGuest::layOut()
{
    setFixedSize(twipsSize(6600, 3600));
    paintInternetBackground(*this);
    lblInfo->setGeometry(twipsRect(240, 120, 6120, 480));
    lblInfo->setWordWrap(true);
    lblIPAddress->setGeometry(twipsRect(240, 780, 1500, 315));
    txtIPAddress->setGeometry(twipsRect(1800, 780, 2400, 315));
    chkPasteIPAddr->setGeometry(twipsRect(4320, 690, 2040, 480));
    chkHamachi->setGeometry(twipsRect(4320, 1260, 2040, 375));
    lblProgress->setGeometry(twipsRect(240, 1740, 6120, 315));
    lblProgress->setAlignment(Qt::AlignCenter);
    chkJoin->setGeometry(twipsRect(480, 2400, 1500, 480));
    chkInternetLog->setGeometry(twipsRect(2550, 2400, 1500, 480));
    chkCancel->setGeometry(twipsRect(4620, 2400, 1500, 480));
    cmdCancel->setGeometry(twipsRect(4620, 2940, 1500, 480));
    cmdCancel->hide(); // Esc presses it
}

void frmInternetGuest::chkPasteIPAddr_Click()
{
    // Goes through the same hostAddressText() as Join does, so the field shows the address that
    // will be checked.
    txtIPAddress->setText(hostAddressText(QGuiApplication::clipboard()->text()));
    txtIPAddress->setFocus();
}

void frmInternetGuest::warn(const QString& text)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, JoinTitle);
}

// Both checks come before anything is changed: an empty or malformed address leaves the game, the
// session and the wait text as they were.
void frmInternetGuest::chkJoin_Click()
{
    const QString address = hostAddressText(txtIPAddress->text());
    if (address.isEmpty()) {
        warn(QStringLiteral("Please enter Host IP Address"));
        txtIPAddress->setFocus();
        return;
    }
    if (!Ipv4Check(address)) {
        warn(QStringLiteral("Invalid Host IP Address format - must be entered as nnn.nnn.nnn.nnn."));
        txtIPAddress->selectAll();
        txtIPAddress->setFocus();
        return;
    }
    ClearGameLineups(program_.game);
    ClearGameRosters(program_.game);
    program_.pregame.PlayToActive = false;
    program_.game.Modes.QuickPlayActive = false;
    program_.game.Visitor.LineupIdx = program_.game.Home.LineupIdx = 0;
    NetSession& session = *links_.session;
    session.startJoining(QString::fromLatin1(ReleaseText));
    // From here on joinFailed(), sessionEnded() and closeEvent() know there is a session to wind
    // up.
    sessionStarted_ = true;
    // Armed before the call goes out, so that the hooks are in place when the host answers.
    armStartup();
    // Replaces a join left over from an earlier attempt. Its callbacks may capture `this`, because
    // the window owns the join.
    join_ = std::make_unique<GuestJoin>(session, *links_.timers);
    join_->failed = [this](const QString& message) { joinFailed(message); };
    join_->connected = [this] {
        if (links_.joinedHost)
            links_.joinedHost(*this);
    };
    chkJoin->setEnabled(false);
    lblProgress->setText(WaitText);
    lblProgress->show();
    // Comes last: a failure reported during the call itself then finds its handlers set, and its
    // message is not overwritten by the wait text.
    join_->join(address, quint16(program_.settings.InternetLocalPort));
}

void frmInternetGuest::armStartup()
{
    if (!links_.startup)
        return;
    InternetStartup::Hooks hooks = startupWindowHooks(*this, *lblProgress, links_);
    // The host went away, or a box ended the session, before the lineups: a new Join may follow.
    QPointer<frmInternetGuest> window(this);
    // Added to the shared hooks for this window alone; the guarded pointer makes it do nothing
    // after the window has gone.
    hooks.ended = [window](SessionEnd) {
        if (window)
            window->sessionEnded();
    };
    links_.startup->join(std::move(hooks));
}

void frmInternetGuest::sessionEnded()
{
    // An end that this window brought about has cleared `sessionStarted_` first, so it stops here;
    // after leaveForGame() the session is no longer this window's concern.
    if (leaving_ || !sessionStarted_)
        return;
    sessionStarted_ = false;
    if (join_)
        join_->cancel();
    // The join in hand is dropped once the session's end has returned to the event loop.
    QTimer::singleShot(0, this, [this] {
        // If Join was pressed again before the timer fired, `sessionStarted_` is true and `join_`
        // is the new attempt, which must be kept.
        if (!sessionStarted_)
            join_.reset();
    });
    lblProgress->setText(QString());
    chkJoin->setEnabled(true);
    chkInternetLog->setEnabled(internetLogExists(program_));
}

void frmInternetGuest::stopStartup()
{
    if (links_.startup)
        links_.startup->stop();
}

// Runs inside a callback of `join_`, so the join is not destroyed here; the next Join replaces it
// or closing drops it. The warning comes last, when the label and the buttons are already in
// order.
void frmInternetGuest::joinFailed(const QString& message)
{
    // Not reached: the session ends, so the next Join starts afresh with its log line.
    if (sessionStarted_) {
        stopStartup();
        // Cleared before the session is ended, so that word of that end reaching sessionEnded()
        // would not blank the message.
        sessionStarted_ = false;
        links_.session->endInternetSession(SessionEnd::UserLeft);
    }
    lblProgress->setText(message);
    chkJoin->setEnabled(true);
    chkInternetLog->setEnabled(internetLogExists(program_));
    warn(message);
}

void frmInternetGuest::cmdCancel_Click()
{
    close();
}

void frmInternetGuest::leaveForGame()
{
    // Set before close(), which calls closeEvent() before it returns.
    leaving_ = true;
    close();
}

// Two ways out: after leaveForGame() only the window goes, while any other closing cancels the
// call, stops the start-up, ends a session still running and shows the main menu.
void frmInternetGuest::closeEvent(QCloseEvent* event)
{
    if (leaving_) {
        event->accept();
        return;
    }
    if (join_)
        join_->cancel();
    join_.reset();
    if (sessionStarted_) {
        stopStartup();
        sessionStarted_ = false;
        links_.session->endInternetSession(SessionEnd::UserLeft);
    }
    if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
    event->accept();
}
