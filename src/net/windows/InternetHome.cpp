/*
 * Builds one internet session with its start-up, chat and game parts, and hands them out as the
 * links the internet windows work with. The links hold plain pointers and callbacks into the home,
 * so they must not be used after it has gone. The session's end reaches the chat through a hook
 * set in the constructor.
 */
#include "net/windows/InternetLinks.h"

#include "net/windows/InternetGameStart.h"
#include "net/windows/frmOnlineChat.h"
#include "platform/forms/MinimisedRestore.h"
#include "ui/services/SoundPlayback.h"

InternetHome::InternetHome(Program& program, QObject* owner)
    : QObject(owner)
    , program_(program)
    , session_(program, timers_)
    , startup_(program, session_)
    , chat_(program, session_)
    , game_(program, session_)
{
    // internetHomeOf finds the home by this name; if the two differed, each call would make
    // another session.
    setObjectName(QStringLiteral("InternetHome"));
    chat_.playSound = [&program](const QString& file) { PlaySoundFile(program, file, 0); };
    // Copies the callback, so it must follow the chat's assignment.
    game_.playSound = chat_.playSound;
    // The chat window and its conversation go with the session; after the time-out box's No the
    // window stays open with the conversation.
    session_.hooks.sessionEnded = [this, told = session_.hooks.sessionEnded](SessionEnd how) {
        if (how != SessionEnd::TimeoutBox) {
            if (chatWindow_)
                chatWindow_->close();
            chat_.clear();
        }
        // The hook that was there before still runs, after the chat has been cleared.
        if (told)
            told(how);
    };
}

InternetHome::~InternetHome()
{
    // The window refers to chat_, which is destroyed only after this body.
    delete chatWindow_;
}

frmOnlineChat* InternetHome::showOnlineChat()
{
    if (!chatWindow_) {
        chatWindow_ = new frmOnlineChat(chat_);
        minimiseWindow(*chatWindow_);
    }
    return chatWindow_;
}

InternetLinks InternetHome::links()
{
    InternetLinks links;
    links.session = &session_;
    links.timers = &timers_;
    links.addressEcho = [] { return std::make_unique<HttpAddressEcho>(); };
    links.addresses = [] { return interfaceAddresses(); };
    links.startup = &startup_;
    links.chat = &chat_;
    links.openChatWindow = [this] { showOnlineChat(); };
    links.game = &game_;
    links.lineupWindowOpened = [this](frmGameLineups& window, InternetGame& game) {
        plugInternetGameLineups(window, program_, session_, game);
    };
    return links;
}

InternetHome& internetHomeOf(QObject& owner, Program& program)
{
    if (auto* home = owner.findChild<InternetHome*>(QStringLiteral("InternetHome"), Qt::FindDirectChildrenOnly))
        return *home;
    return *new InternetHome(program, &owner);
}
