#include "net/windows/LineupScreenChat.h"

#include "net/ingame/InternetChat.h"
#include "net/protocol/MessageCodec.h"
#include "net/windows/InternetWindowLook.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Named.h"
#include "platform/forms/Twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// The box's place under the window's own controls, in twips, and what the window grows by.
constexpr int BoxLeft = 120;
constexpr int BoxWidth = 15120;
constexpr int BoxHeight = 1200;
constexpr int BoxGap = 120;

bool isEnter(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

LineupChatBox::LineupChatBox(InternetChat& chat, QWidget* parent)
    : QGroupBox(QStringLiteral("Chat"), parent)
    , txtChatMsg(named(new QPlainTextEdit(this), "txtChatMsg"))
    , txtChat(named(new QLineEdit(this), "txtChat"))
    , cmdSendChat(internetButton("cmdSendChat", QStringLiteral("Send Msg"), this))
    , chkSendChat(internetButton("chkSendChat", QStringLiteral("Send &Msg"), this))
    , chat_(chat)
{
    setObjectName(QStringLiteral("framInternetChat"));
    txtChatMsg->setGeometry(twipsRect(120, 240, 9600, 840));
    txtChatMsg->setReadOnly(true);
    txtChat->setGeometry(twipsRect(9840, 240, 3600, 375));
    txtChat->setMaxLength(kMaxChatChars);
    txtChat->installEventFilter(this);
    // "Send Msg" lies under "Send &Msg" and does nothing.
    cmdSendChat->setGeometry(twipsRect(13560, 240, 1440, 375));
    cmdSendChat->setFocusPolicy(Qt::NoFocus);
    chkSendChat->setGeometry(twipsRect(13560, 240, 1440, 375));
    chkSendChat->raise();
    connect(chkSendChat, &QPushButton::clicked, this, [this] { chkSendChat_Click(); });
    // A box that has gone ignores the chat; the next one takes its place.
    QPointer<LineupChatBox> box(this);
    chat_.lineupLineArrived = [box](const QString&) {
        if (!box)
            return;
        box->showConversation();
        box->txtChat->setFocus();
    };
    showConversation();
}

LineupChatBox::~LineupChatBox() = default;

bool LineupChatBox::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the typed line sends nothing, and presses no button of the window either.
    if (watched == txtChat && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && isEnter(event)) {
        event->accept();
        return event->type() == QEvent::KeyPress;
    }
    return QGroupBox::eventFilter(watched, event);
}

void LineupChatBox::chkSendChat_Click()
{
    if (!chat_.sendLineupLine(txtChat->text()))
        return;
    showConversation();
    txtChat->clear();
    txtChat->setFocus();
}

void LineupChatBox::showConversation()
{
    // The lines are the players' own text: shown as typed, never read as markup.
    txtChatMsg->setPlainText(chat_.lineupScreen().text());
}

LineupChatBox* plugLineupChat(QWidget& lineupWindow, InternetChat& chat)
{
    if (auto* box = lineupWindow.findChild<LineupChatBox*>(QStringLiteral("framInternetChat")))
        return box;
    const int top = pixelsToTwips(lineupWindow.height()) + BoxGap;
    auto* box = new LineupChatBox(chat, &lineupWindow);
    box->setGeometry(twipsRect(BoxLeft, top, BoxWidth, BoxHeight));
    lineupWindow.resize(lineupWindow.width(), lineupWindow.height() + twipsToPixels(BoxHeight + 2 * BoxGap));
    box->show();
    return box;
}
