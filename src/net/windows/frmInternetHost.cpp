/*
 * Lets the host pick the guest's team and an address to pass on, then listens for a guest and
 * waits. load() fills in the titles, teams and addresses; the external address may arrive later
 * and redraws the labels. Host opens the listener first and starts the session only if that
 * worked, after which the choices are locked. A refusal, a time-out or an ended session all close
 * the window, and closeEvent() undoes the hosting state and returns to the main menu.
 * leaveForGame() closes it with the session untouched.
 */
#include "net/windows/frmInternetHost.h"

#include "net/connect/CheckInternet.h"
#include "net/windows/InternetLogClearing.h"
#include "net/windows/InternetWindowLook.h"
#include "net/windows/StartupWindowHooks.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/LiteralCaption.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "ui/controls/ReleaseText.h"
#include "ui/controls/UrlLabel.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

namespace {

const QString HostTitle = QStringLiteral("Host Internet Game");
const QString NotAvailable = QStringLiteral("N/A");

// Radio buttons exclude one another within one parent. The frame passed as parent therefore keeps
// the team choice and the address choice independent.
QRadioButton* option(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QGroupBox* frame(const char* name, const QString& caption, QWidget* parent)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

frmInternetHost::frmInternetHost(Program& program, InternetLinks links, QWidget* parent)
    : QWidget(parent)
    , lblInfo(internetLabel("lblInfo",
          QStringLiteral("To host Internet game, choose team for your Internet opponent and determine the type of IP "
                         "address you will be using to host the game. Use Exernal if you are connecting from "
                         "Internet, use Hamachi if you are both connected to the same Hamachi network, or use Local "
                         "if you are both connected to the same local network (i.e router)"),
          this))
    , lblIPAddress(internetLabel("lblIPAddress", QString(), this))
    , lblExternalIP(internetLabel("lblExternalIP", QString(), this))
    , lblHamachiIP(internetLabel("lblHamachiIP", QString(), this))
    , framVisitorTeam(frame("framVisitorTeam", QStringLiteral("Choose team for Internet Opponent"), this))
    , optVisitorTeam(option("optVisitorTeam", QString(), framVisitorTeam))
    , optHomeTeam(option("optHomeTeam", QString(), framVisitorTeam))
    , framCopyIP(frame("framCopyIP", QStringLiteral("Copy IP to clipboard"), this))
    , optLocal(option("optLocal", QStringLiteral("Local IP"), framCopyIP))
    , optExternal(option("optExternal", QStringLiteral("External IP"), framCopyIP))
    , optHamachi(option("optHamachi", QStringLiteral("Hamachi IP"), framCopyIP))
    , chkHamachi(internetButton("chkHamachi", QStringLiteral("Start Hamachi"), this))
    , UrlLabel1(new UrlLabel(program, QStringLiteral("UrlLabel1"), this))
    , lblProgress(internetLabel("lblProgress", QString(), this))
    , chkInternetLog(internetButton("chkInternetLog", QStringLiteral("Clear Internet &Log"), this))
    , chkHost(internetButton("chkHost", QStringLiteral("&Host"), this))
    , chkCancel(internetButton("chkCancel", QStringLiteral("&Cancel"), this))
    , cmdCancel(internetButton("cmdCancel", QStringLiteral("Cancel"), this))
    , program_(program)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("frmInternetHost"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    layOut();
    // A change of choice fires toggled twice, off for one button and on for the other; only the
    // "on" writes the side, so the order of the two does not matter.
    connect(optVisitorTeam, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            program_.net.GuestTeamSide = QStringLiteral("V");
    });
    connect(optHomeTeam, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            program_.net.GuestTeamSide = QStringLiteral("H");
    });
    connect(chkHost, &QPushButton::clicked, this, [this] { chkHost_Click(); });
    connect(chkCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(chkInternetLog, &QPushButton::clicked, this, [this] {
        if (clearInternetLog(program_))
            chkInternetLog->setEnabled(false);
    });
    // Esc presses a button that is hidden but still enabled, and closes the window through it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdCancel, &QPushButton::click);
    // Comes after the connections: for a saved game load() checks a team button, and that must
    // reach the handlers above.
    load();
}

frmInternetHost::~frmInternetHost() = default;

// Places everything in twips: 8400 by 6000 is 560 by 400 pixels at 96 dots per inch.
void frmInternetHost::layOut()
{
    setFixedSize(twipsSize(8400, 6000));
    paintInternetBackground(*this);
    lblInfo->setGeometry(twipsRect(240, 120, 7920, 1080));
    lblInfo->setWordWrap(true);
    lblIPAddress->setGeometry(twipsRect(240, 1320, 4200, 285));
    lblExternalIP->setGeometry(twipsRect(240, 1640, 4200, 285));
    lblHamachiIP->setGeometry(twipsRect(240, 1960, 4200, 285));
    UrlLabel1->setGeometry(twipsRect(4560, 1640, 2400, 285));
    UrlLabel1->setCaption(QStringLiteral("  Check external IP addr"));
    chkHamachi->setGeometry(twipsRect(4560, 1920, 1800, 375));

    // Only a screen area of exactly 1024 by 768 gets the 8 point font; every other size gets 8.25.
    const bool smallScreen = screenArea(*this).size() == QSize(1024, 768);
    const QFont optionFont = windowsFont(QStringLiteral("Arial"), smallScreen ? 8 : 8.25, true);
    framVisitorTeam->setGeometry(twipsRect(240, 2460, 3900, 1200));
    // Measured from the frame and not from the window: 120, 300 inside a frame at 240, 2460 is
    // 360, 2760 in the window.
    optVisitorTeam->setGeometry(twipsRect(120, 300, 3660, 315));
    optHomeTeam->setGeometry(twipsRect(120, 720, 3660, 315));
    framCopyIP->setGeometry(twipsRect(4260, 2460, 3900, 1200));
    optLocal->setGeometry(twipsRect(120, 300, 1800, 315));
    optExternal->setGeometry(twipsRect(120, 720, 1800, 315));
    optHamachi->setGeometry(twipsRect(1980, 300, 1800, 315));
    for (QRadioButton* button : {optVisitorTeam, optHomeTeam, optLocal, optExternal, optHamachi})
        button->setFont(optionFont);

    lblProgress->setGeometry(twipsRect(240, 3840, 7920, 285));
    lblProgress->setAlignment(Qt::AlignCenter);
    lblProgress->hide();
    chkHost->setGeometry(twipsRect(600, 4440, 1500, 480));
    chkInternetLog->setGeometry(twipsRect(3450, 4440, 1500, 480));
    chkCancel->setGeometry(twipsRect(6300, 4440, 1500, 480));
    cmdCancel->setGeometry(twipsRect(6300, 5040, 1500, 480));
    cmdCancel->hide(); // Esc presses it
}

void frmInternetHost::load()
{
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    chkInternetLog->setEnabled(internetLogExists(program_));
    setWindowTitle(program_.pregame.ExhibitionGame
            ? QStringLiteral("Tarquel PC Baseball - Host Internet Exhibition Game")
            : QStringLiteral("Tarquel PC Baseball - Host Internet Scheduled Game"));
    optVisitorTeam->setText(literalCaption(program_.game.Visitor.TeamName));
    optHomeTeam->setText(literalCaption(program_.game.Home.TeamName));
    // A saved game fixes the guest's side: "V" checks the visitors, anything else the home team,
    // and both buttons are locked. For a new game the side is cleared and neither button is
    // checked, so that the host has to choose.
    if (program_.pregame.ResumingSavedGame) {
        (program_.net.GuestTeamSide == QLatin1String("V") ? optVisitorTeam : optHomeTeam)->setChecked(true);
        optVisitorTeam->setEnabled(false);
        optHomeTeam->setEnabled(false);
    } else {
        program_.net.GuestTeamSide.clear();
    }

    // The addresses of this machine are known at once; the public one when the echo page answers.
    const std::vector<InterfaceAddress> addresses
        = links_.addresses ? links_.addresses() : std::vector<InterfaceAddress>{};
    LocalIPAddress = chooseLocalAddress(addresses);
    HamachiIPAddress = chooseVpnAddress(addresses);
    // With no such address on this machine there is nothing to copy, and the choice is switched
    // off.
    optHamachi->setEnabled(!HamachiIPAddress.isEmpty());
    // No client of the virtual private network is ever installed where this program runs.
    chkHamachi->hide();
    // The stored page is opened and asked only when it is a web address.
    const QString page = isWebAddress(program_.settings.AddressEchoUrl) ? program_.settings.AddressEchoUrl : QString();
    UrlLabel1->setUrl(page);
    UrlLabel1->setVisible(!page.isEmpty());
    ExternalIPAddress.clear();
    // Without a web page to ask, or a means of asking it, the label says N/A at once. Otherwise it
    // stays blank until the answer comes.
    if (page.isEmpty() || !links_.addressEcho) {
        ExternalIPAddress = NotAvailable;
    } else {
        // Held in a member because the answer may come after load() has returned; a local object
        // would be gone by then.
        echo_ = links_.addressEcho();
        // The window may be closed while the question is out, and the answer is then dropped.
        QPointer<frmInternetHost> window(this);
        CheckInternet(*echo_, page, [window](const InternetCheck& check) {
            if (!window)
                return;
            window->ExternalIPAddress = check.externalAddress;
            window->showAddresses();
        });
    }
    showAddresses();
}

// Rewrites all three labels from the stored addresses, so it can be called again whenever one of
// them changes.
void frmInternetHost::showAddresses()
{
    lblIPAddress->setText(QStringLiteral("Local IP Address is: ") + LocalIPAddress);
    lblExternalIP->setText(QStringLiteral("External IP Address is: ") + ExternalIPAddress);
    lblHamachiIP->setText(QStringLiteral("Hamachi IP Address is: ") + HamachiIPAddress);
}

// Nothing is committed until the listener is open: a missing team or a failed listen() shows its
// message and leaves the window ready for another try.
void frmInternetHost::chkHost_Click()
{
    // A second click while hosting must not replace the listener the guest is calling.
    if (hosting_)
        return;
    if (!optVisitorTeam->isChecked() && !optHomeTeam->isChecked()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(QStringLiteral("Please choose team for Internet opponent."), MsgButtons::OKOnly,
            MsgIcon::Exclamation, HostTitle);
        return;
    }
    // Copying is optional. With none of the three chosen the address stays empty, the clipboard is
    // left alone and the wait text ends without an address.
    QString address;
    if (optLocal->isChecked())
        address = LocalIPAddress;
    else if (optExternal->isChecked())
        address = ExternalIPAddress;
    else if (optHamachi->isChecked())
        address = HamachiIPAddress;
    const bool copy = optLocal->isChecked() || optExternal->isChecked() || optHamachi->isChecked();

    NetSession& session = *links_.session;
    listener_ = std::make_unique<HostListener>(session, *links_.timers);
    // The callbacks are set before listen(), so a guest who calls at once finds them in place.
    listener_->acceptGuest = [this] { return askToAcceptGuest(); };
    listener_->declined = [this] { declined(); };
    listener_->connected = [this] {
        if (links_.guestConnected)
            links_.guestConnected(*this);
    };
    // A port given in the links goes before the one in the settings.
    const quint16 port = links_.port ? *links_.port : quint16(program_.settings.InternetLocalPort);
    // listen() answers with a message on failure and with nothing on success. On failure the
    // listener is dropped, `hosting_` is still false and the clipboard has not been touched.
    if (const auto failure = listener_->listen(links_.listenAddress, port)) {
        listener_.reset();
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(*failure, MsgButtons::OKOnly, MsgIcon::Exclamation, HostTitle);
        return;
    }
    if (copy) {
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(address);
    }
    // The chosen side is carried over startHosting() and written back, so the choice holds
    // whatever the session's start does to that field.
    const QString side = program_.net.GuestTeamSide;
    session.startHosting(QString::fromLatin1(ReleaseText));
    program_.net.GuestTeamSide = side;
    // Tells closeEvent() that there is now a session to end.
    hosting_ = true;
    program_.pregame.PlayToActive = false;
    program_.game.Modes.QuickPlayActive = false;
    // A resumed game opens its lineups as a change within a game, a new one as a first lineup.
    program_.game.InGameLineupChange = program_.pregame.ResumingSavedGame;

    // The list type is spelled out because the buttons are of different classes. Both cancel
    // buttons are left out: Cancel must go on working during the wait.
    for (QWidget* control : std::initializer_list<QWidget*>{
             optVisitorTeam, optHomeTeam, optLocal, optExternal, optHamachi, chkHost, chkInternetLog})
        control->setEnabled(false);
    lblProgress->setText(QStringLiteral("Please wait for guest connection  ") + address);
    lblProgress->show();
    armStartup();
}

// Without a start-up in the links the session runs with no hooks. Otherwise both early ends,
// stopped and ended, lead to close().
void frmInternetHost::armStartup()
{
    if (!links_.startup)
        return;
    InternetStartup::Hooks hooks = startupWindowHooks(*this, *lblProgress, links_);
    // The time-out's box has been shown and the session has ended: back to the main menu, once the
    // sender that tells it has returned.
    QPointer<frmInternetHost> window(this);
    hooks.stopped = [window] {
        // Closing at once would call back into the start-up's stop() while it is still telling
        // this hook. The window is the timer's context, so the call is dropped if the window goes
        // first.
        if (window)
            QTimer::singleShot(0, window.data(), [window] { window->close(); });
    };
    // The guest went away, or a box ended the session, before the lineups: the same way back.
    hooks.ended = [window](SessionEnd) {
        if (window)
            QTimer::singleShot(0, window.data(), [window] { window->close(); });
    };
    links_.startup->host(std::move(hooks));
}

// Asked by the listener, which waits for the result. Only Yes accepts; any other answer declines
// the guest.
bool frmInternetHost::askToAcceptGuest()
{
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::GameQuestion);
    return program_.messages().msgBox(
               QStringLiteral("A request has been received to join an Internet game hosted on your computer.\n"
                              "Click Yes to accept the request. Click No to decline the request. \n"
                              "If you click No you will be returned to the Main Menu screen."),
               MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Internet Game"))
        == MsgAnswer::Yes;
}

void frmInternetHost::declined()
{
    // Goes through closeEvent(), which ends the session and returns to the main menu as the
    // question's text promises.
    close();
}

void frmInternetHost::leaveForGame()
{
    // Must be set before close(), because closeEvent() runs within that call.
    leaving_ = true;
    close();
}

void frmInternetHost::closeEvent(QCloseEvent* event)
{
    // The game goes on with this session, so its roles, host flag, guest side and control letter
    // must not be reset below.
    if (leaving_) {
        event->accept();
        return;
    }
    // Undone from the outside in: first no guest can come in any more, then the start-up is
    // stopped, then the session is ended.
    if (listener_)
        listener_->close();
    if (hosting_ && links_.startup)
        links_.startup->stop();
    if (hosting_) {
        // Cleared before the session is ended, so that a closing brought on by that end would not
        // end it a second time.
        hosting_ = false;
        links_.session->endInternetSession(SessionEnd::UserLeft);
    }
    // Done even when hosting never began, since load() and the team buttons have already written
    // to the shared state.
    program_.game.Roles = program_.game.SavedRoles;
    program_.app.InternetHost = false;
    program_.net.GuestTeamSide.clear();
    program_.net.InternetControl.clear();
    if (program_.mainMenu) {
        // The menu's window is enabled again before it is brought back, so that it can take input.
        if (QWidget* menu = program_.mainMenu->mainWindow())
            menu->setEnabled(true);
        program_.mainMenu->returnToMainMenu();
    }
    event->accept();
}
