/*
 * Connects the internet chat to a game screen. The play hands its notices to the chat, and the
 * chat's callbacks redraw the screen's text from its whole list of actions instead of adding a
 * line.
 */
#include "net/windows/GameScreenChat.h"

#include "game/windows/GameScreenLinks.h"
#include "game/windows/frmGame.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/InternetPlay.h"
#include "net/ingame/SessionPlayLink.h"
#include "platform/forms/CommandButton.h"

#include <QPlainTextEdit>
#include <QPointer>

void plugGameScreenChat(frmGame& screen, InternetPlay& play, InternetChat& chat)
{
    play.noticeArrived = [&chat](const QString& notice) { chat.showNotice(notice); };
    // The callbacks stay in the chat and may run after the screen is gone; the QPointer then reads
    // as null.
    QPointer<frmGame> shown(&screen);
    // The notices are the other copy's text: shown as plain text, never as markup.
    screen.txtChatMsg->setReadOnly(true);
    screen.txtChatMsg->setPlainText(chat.opponentActions().text());
    chat.noticeShown = [shown, &chat](const QString&, bool waits) {
        if (!shown)
            return;
        shown->txtChatMsg->setPlainText(chat.opponentActions().text());
        if (waits)
            for (CommandButton* control :
                {shown->chkInternetControl, shown->chkBunt, shown->chkSteal, shown->cmdPlay, shown->chkIntBB})
                control->setEnabled(false);
        // Enabling the screen does not undo the disabling above, as Qt keeps a child disabled that
        // was disabled by itself.
        shown->setEnabled(true);
        shown->show();
    };
    chat.noticesCleared = [shown, &chat] {
        if (shown)
            shown->txtChatMsg->setPlainText(chat.opponentActions().text());
    };
}

void plugGameScreenChat(GameScreenLinks& links, InternetChat& chat)
{
    // The earlier handler is moved into the new one and runs first, so several plugs can be
    // stacked.
    links.engineMade = [previous = std::move(links.engineMade), &chat](frmGame& screen) {
        if (previous)
            previous(screen);
        InternetPlay* play = internetPlayOf(screen.engine().seams().net.get());
        if (play && play->live())
            plugGameScreenChat(screen, *play, chat);
    };
}
