/*
 * Shows the conversation kept in an InternetChat and hands it the lines typed here; the window
 * keeps no list of lines of its own. A typed line goes through sendTypedLine() to chat_, an
 * arriving one comes through a callback to lineArrived(), and both then have showConversation()
 * rebuild the text from chat_. The constructor sets the widgets up before it hangs its two
 * callbacks on chat_, which must outlive the window.
 */
#include "net/windows/frmOnlineChat.h"

#include "net/ingame/InternetChat.h"
#include "net/protocol/MessageCodec.h"
#include "net/windows/InternetWindowLook.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/MinimisedRestore.h"
#include "platform/forms/Named.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

namespace {

// The low byte is red and the high one blue, as in Windows colours: 0x003470 is red 0x70, green
// 0x34, blue 0.
constexpr std::uint32_t ChatBrown = 0x003470;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

} // namespace

// The frame must be declared before the two text fields in the class, since members are built in
// that order and both fields take it as their parent.
frmOnlineChat::frmOnlineChat(InternetChat& chat, QWidget* parent)
    : QWidget(parent)
    , lblInfo(
          named(new QLabel(QStringLiteral("Type chat message and press Enter or click Send Message"), this), "lblInfo"))
    , framInternetChat(named(new QGroupBox(QStringLiteral("Online Chat"), this), "framInternetChat"))
    , txtChatMsg(named(new QPlainTextEdit(framInternetChat), "txtChatMsg"))
    , txtChat(named(new QLineEdit(framInternetChat), "txtChat"))
    , cmdSendChat(internetButton("cmdSendChat", QStringLiteral("Send Msg"), this))
    , chkSendChat(internetButton("chkSendChat", QStringLiteral("Send &Message"), this))
    , chat_(chat)
{
    setObjectName(QStringLiteral("frmOnlineChat"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Online Chat"));
    setAttribute(Qt::WA_DeleteOnClose);
    // With CustomizeWindowHint the title bar gets just the parts named here, so leaving out the
    // close and maximise hints is what drops those buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint);
    layOut();
    // Needs the size that layOut() has just fixed.
    centreOnScreen(*this);
    // The chat goes with the internet game: its person cannot close it.
    RemoveCloseMenu(this);
    showConversation();

    connect(chkSendChat, &QPushButton::clicked, this, [this] { sendTypedLine(); });
    connect(cmdSendChat, &QPushButton::clicked, this, [this] { sendTypedLine(); });
    connect(txtChat, &QLineEdit::returnPressed, this, [this] { sendTypedLine(); });
    // A window that has gone ignores the chat; the next one takes its place.
    QPointer<frmOnlineChat> window(this);
    // The text passed in is not used: lineArrived() reads chat_ again, so the new line must
    // already be in chatWindow() when this is called.
    chat_.chatWindowLineArrived = [window](const QString&) {
        if (window)
            window->lineArrived();
    };
    chat_.chatWindowPutAside = [window] {
        if (window && window->isVisible() && window->windowState() == Qt::WindowNoState)
            minimiseWindow(*window);
    };
}

frmOnlineChat::~frmOnlineChat() = default;

// Places inside the frame count from the frame's own corner: txtChat ends at 1500 + 480 = 1980,
// within its height of 2100.
void frmOnlineChat::layOut()
{
    setFixedSize(twipsSize(5940, 3360));
    paintInternetBackground(*this);
    lblInfo->setGeometry(twipsRect(90, 0, 5805, 300));
    lblInfo->setFont(windowsFont(QStringLiteral("Calibri"), 10.5, true));
    setForeColor(*lblInfo, Black);
    const QFont verdana = windowsFont(QStringLiteral("Verdana"), 9.75);
    framInternetChat->setGeometry(twipsRect(90, 450, 5700, 2100));
    framInternetChat->setFont(verdana);
    framInternetChat->setAutoFillBackground(true);
    setBackColor(*framInternetChat, ChatBrown);
    setForeColor(*framInternetChat, White);
    txtChatMsg->setGeometry(twipsRect(0, 300, 5640, 1050));
    txtChatMsg->setReadOnly(true);
    txtChatMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtChatMsg->setFont(verdana);
    QPalette conversation = txtChatMsg->palette();
    conversation.setColor(QPalette::Base, winColor(ChatBrown));
    conversation.setColor(QPalette::Text, winColor(White));
    txtChatMsg->setPalette(conversation);
    txtChat->setGeometry(twipsRect(0, 1500, 5640, 480));
    txtChat->setFont(verdana);
    txtChat->setMaxLength(kMaxChatChars);
    // The default button lies under the one the person sees; Enter in the typed line sends.
    cmdSendChat->setGeometry(twipsRect(2250, 2640, 1500, 600));
    cmdSendChat->setDefault(true);
    // Keeps Tab from stopping at a button hidden under another.
    cmdSendChat->setFocusPolicy(Qt::NoFocus);
    chkSendChat->setGeometry(twipsRect(2250, 2640, 1500, 600));
    chkSendChat->raise();
}

// When chat_ does not take the line, the typed text stays in the field.
void frmOnlineChat::sendTypedLine()
{
    if (!chat_.sendChatWindowLine(txtChat->text()))
        return;
    showConversation();
    txtChat->clear();
    txtChat->setFocus();
}

void frmOnlineChat::showConversation()
{
    // The lines are the players' own text: shown as typed, never read as markup.
    txtChatMsg->setPlainText(chat_.chatWindow().text());
    // setPlainText() leaves the cursor at the start, so without this step the oldest lines would
    // show.
    txtChatMsg->moveCursor(QTextCursor::End);
    txtChatMsg->verticalScrollBar()->setValue(txtChatMsg->verticalScrollBar()->maximum());
}

// The text is renewed before the window comes back up, so it reappears with the new line in it.
void frmOnlineChat::lineArrived()
{
    showConversation();
    if (staysMinimised(*this))
        showRestored(*this);
    txtChat->setFocus();
}

void frmOnlineChat::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Restoring from minimised leaves neither flag set, so the typed line gets the focus;
    // minimising sets one and is passed over.
    if (event->type() == QEvent::WindowStateChange && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        txtChat->setFocus();
}
