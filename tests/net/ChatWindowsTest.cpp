// The chat windows of two copies in one process, joined by the in-memory pipes: the chat window's
// lines both ways with Enter and "Send &Message", the lineup screen's box where only
// "Send &Msg" sends, and the game screen's "Opponent Actions"; every line shown as plain text.
#include "SessionPair.h"

#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/InternetPlay.h"
#include "net/windows/GameScreenChat.h"
#include "net/windows/InternetLinks.h"
#include "net/windows/LineupScreenChat.h"
#include "net/windows/frmOnlineChat.h"
#include "platform/forms/CommandButton.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Two joined copies with one InternetChat for each, built on that copy's program and session.
struct ChatCopies {
    ChatCopies()
        : hostChat(pair.host->program, pair.host->session)
        , guestChat(pair.guest->program, pair.guest->session)
    {
    }
    // Declared before the chats because members are built in order of declaration: the chats'
    // constructors need the pair's programs and sessions, and the pair is destroyed after them.
    SessionPair pair;
    InternetChat hostChat, guestChat;
};

// Replaces the whole text of the box without key events; Enter or a button click must follow to
// try sending it.
void type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->setText(text);
}

// Holds tags, an entity and a comma. Read as rich text, the tags would vanish and the entity would
// turn into a bare ampersand, so toPlainText would no longer equal this string; the comma must not
// split the line either.
const QString MarkupName = QStringLiteral("<b>Big</b> <img src=\"x.png\"> &amp; Co, Ltd");

TEST(ChatWindows, TheChatWindowCarriesLinesBothWaysAsPlainText)
{
    ChatCopies copies;
    frmOnlineChat hostWindow(copies.hostChat);
    frmOnlineChat guestWindow(copies.guestChat);
    hostWindow.show();
    // Starts minimised so that the arriving line has something to undo.
    guestWindow.showMinimized();

    type(hostWindow.txtChat, MarkupName);
    QTest::keyClick(hostWindow.txtChat, Qt::Key_Return);
    copies.pair.settle();
    EXPECT_TRUE(hostWindow.txtChat->text().isEmpty());
    EXPECT_EQ(hostWindow.txtChatMsg->toPlainText(), MarkupName);
    EXPECT_EQ(guestWindow.txtChatMsg->toPlainText(), MarkupName) << "shown as typed, not as markup";
    EXPECT_FALSE(guestWindow.isMinimized()) << "a line arriving brings the window back";

    type(guestWindow.txtChat, QStringLiteral("Back at you"));
    // The guest answers with the button where the host used Enter, so both ways of sending are
    // covered as well as both directions.
    guestWindow.chkSendChat->click();
    copies.pair.settle();
    EXPECT_EQ(hostWindow.txtChatMsg->toPlainText(), MarkupName + QStringLiteral("\nBack at you"))
        << "the newest line at the bottom";
    EXPECT_EQ(guestWindow.txtChatMsg->toPlainText(), MarkupName + QStringLiteral("\nBack at you"));

    // The opponent's request for game control puts the open window aside.
    guestWindow.showNormal();
    // Sent straight through the session, with no window of the host involved. The guest window was
    // restored just before, so only this message can account for its being minimised afterwards.
    copies.pair.host->session.send(BareMessage{MessageCode::RCG});
    copies.pair.settle();
    EXPECT_TRUE(guestWindow.isMinimized());

    // An empty line sends nothing.
    hostWindow.txtChat->clear();
    hostWindow.chkSendChat->click();
    QTest::keyClick(hostWindow.txtChat, Qt::Key_Return);
    copies.pair.settle();
    // Still the markup line and the reply: a copy's list holds the lines it sent as well as those
    // it received, and neither the click nor Enter added a third.
    EXPECT_EQ(copies.guestChat.chatWindow().lines().size(), 2);
}

TEST(ChatWindows, TheChatWindowCannotBeClosedByItsPersonAndFitsTheSmallScreen)
{
    ChatCopies copies;
    frmOnlineChat window(copies.hostChat);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Tarquel PC Baseball - Online Chat");
    EXPECT_EQ(window.framInternetChat->title(), "Online Chat");
    EXPECT_EQ(window.lblInfo->text(), "Type chat message and press Enter or click Send Message");
    EXPECT_EQ(window.chkSendChat->text(), "Send &Message");
    // The person has no close entry in the window's menu and no close button in its frame; the two
    // are checked separately.
    EXPECT_TRUE(closeMenuRemoved(&window));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The frame is measured, not just the contents, since title bar and borders also take up
    // screen space.
    EXPECT_LE(window.frameGeometry().width(), 1024);
    EXPECT_LE(window.frameGeometry().height(), 768);
}

TEST(ChatWindows, OnTheLineupScreenOnlySendMsgSendsAndTheNewestLineIsOnTop)
{
    ChatCopies copies;
    frmGameLineups hostWindow(copies.pair.host->program, {});
    frmGameLineups guestWindow(copies.pair.guest->program, {});
    // Taken before the chat box is plugged in, to show that the window grows to make room for it.
    const int height = hostWindow.height();
    LineupChatBox* hostBox = plugLineupChat(hostWindow, copies.hostChat);
    LineupChatBox* guestBox = plugLineupChat(guestWindow, copies.guestChat);
    EXPECT_EQ(hostWindow.findChild<QGroupBox*>(QStringLiteral("framInternetChat")), hostBox);
    EXPECT_GT(hostWindow.height(), height);
    EXPECT_LE(hostWindow.frameGeometry().height(), 768) << "the window still fits the small screen";
    EXPECT_LE(hostWindow.frameGeometry().width(), 1024);
    EXPECT_GE(hostWindow.rect().bottom(), hostBox->geometry().bottom());
    // In a Qt dialog, Enter in a line edit can press the default button, and here that could start
    // play in the middle of a chat line; the clicks are counted to rule it out.
    int playPressed = 0;
    QObject::connect(hostWindow.cmdPlay, &QPushButton::clicked, [&] { ++playPressed; });
    hostWindow.show();
    hostWindow.activateWindow();
    // Keyboard focus only takes effect in an active window, so typing waits for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hostWindow));

    type(hostBox->txtChat, QStringLiteral("first, with a comma"));
    QTest::keyClick(hostBox->txtChat, Qt::Key_Return);
    // Two different controls: a click on cmdSendChat leaves the line unsent, while chkSendChat
    // below sends it.
    hostBox->cmdSendChat->click();
    copies.pair.settle();
    EXPECT_TRUE(copies.guestChat.lineupScreen().lines().isEmpty()) << "Enter and Send Msg send nothing";
    EXPECT_EQ(playPressed, 0) << "Enter in the typed line does not press Play";
    // The unsent line stays in the box, and the next click sends this same text without retyping.
    EXPECT_EQ(hostBox->txtChat->text(), "first, with a comma");

    hostBox->chkSendChat->click();
    copies.pair.settle();
    EXPECT_TRUE(hostBox->txtChat->text().isEmpty());
    EXPECT_EQ(guestBox->txtChatMsg->toPlainText(), "first, with a comma");
    type(guestBox->txtChat, MarkupName);
    guestBox->chkSendChat->click();
    copies.pair.settle();
    // The guest's line was sent second and so stands first, in the sender's own box as well as the
    // receiver's; the chat window orders its lines the other way round.
    const QString both = MarkupName + QStringLiteral("\nfirst, with a comma");
    EXPECT_EQ(hostBox->txtChatMsg->toPlainText(), both);
    EXPECT_EQ(guestBox->txtChatMsg->toPlainText(), both);
    hostWindow.close();
}

TEST(ChatWindows, TheGameScreenShowsTheOpponentsNoticesNewestOnTop)
{
    ChatCopies copies;
    Program& program = copies.pair.guest->program;
    frmGame screen(program);
    InternetPlay play(program, copies.pair.guest->session);
    plugGameScreenChat(screen, play, copies.guestChat);
    // The screen starts disabled and never shown, so being enabled and visible later is the
    // notice's doing.
    screen.setEnabled(false);
    // A child of a disabled widget reports itself disabled whatever its own flag. Setting the
    // flags here makes the three controls usable once the screen is enabled, so the checks below
    // can tell which notice turns them off.
    for (CommandButton* control : {screen.cmdPlay, screen.chkIntBB, screen.chkInternetControl})
        control->setEnabled(true);

    // Plugging in the chat must have set this handler; calling an empty std::function would throw.
    // The test calls it directly, with no message sent from the host.
    ASSERT_TRUE(play.noticeArrived);
    play.noticeArrived(QStringLiteral("Opponent has issued intentional walk"));
    EXPECT_TRUE(screen.isEnabled() && screen.isVisible()) << "a notice shows the screen";
    EXPECT_TRUE(screen.cmdPlay->isEnabled()) << "the walk's notice leaves the controls alone";
    play.noticeArrived(MarkupName);
    EXPECT_EQ(screen.txtChatMsg->toPlainText(), MarkupName + QStringLiteral("\nOpponent has issued intentional walk"));
    // Unlike the walk's notice, this other text switches the three controls off.
    for (CommandButton* control : {screen.cmdPlay, screen.chkIntBB, screen.chkInternetControl})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    screen.close();
}

TEST(ChatWindows, TheChatWindowOpensMinimisedAndGoesWithTheSessionButNotAfterTheTimeOutBox)
{
    ChatCopies copies;
    QWidget owner;
    InternetHome home(copies.pair.host->program, &owner);
    // A QPointer turns null when its widget is deleted, which lets the test tell a closed window
    // from a destroyed one.
    QPointer<frmOnlineChat> window = home.showOnlineChat();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isMinimized());
    EXPECT_EQ(home.showOnlineChat(), window.data()) << "one chat window";
    InternetLinks links = home.links();
    ASSERT_TRUE(links.chat && links.openChatWindow);
    links.session->startHosting(QStringLiteral("Release 13.4"));
    links.session->endInternetSession(SessionEnd::TimeoutBox);
    EXPECT_TRUE(window && window->isVisible()) << "the time-out box's No leaves it open";
    // The first ending finished the session, so hosting starts again to give the second ending
    // something to end.
    links.session->startHosting(QStringLiteral("Release 13.4"));
    links.session->endInternetSession(SessionEnd::UserLeft);
    // Deletion asked for with deleteLater waits for the event loop; this carries it out now, so
    // that the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

} // namespace
