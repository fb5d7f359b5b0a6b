// Chat lines and notices between the two copies of an internet game.
#include "net/ingame/InternetChat.h"

#include "game/sounds/BuiltInSounds.h"
#include "net/protocol/MessageCodec.h"
#include "net/session/NetSession.h"
#include "program/Program.h"

#include <QDir>

namespace {

const QString IntentionalWalkNotice = QStringLiteral("Opponent has issued intentional walk");
const QString ControlRefusedNotice = QStringLiteral("Game Control Request Denied");
const QString MgrDecisionNotice = QStringLiteral("Opponent pending Mgr Decision");
const QString SecondBuntNotice = QStringLiteral("Opponent pending second Bunt attempt");
const QString ViewingLineupsNotice = QStringLiteral("Opponent is viewing the Game Play Lineups screen.");

// The line as it goes: no longer than a line may be, and without the first half of a character
// that the cut (or the chat box's own) split in two, which the peer would read as "?".
QString sentLine(const QString& line)
{
    // The cut counts UTF-16 units, so it can fall inside a surrogate pair. A line that is only
    // such a half becomes empty, and the senders then send nothing.
    QString sent = line.left(kMaxChatChars);
    if (!sent.isEmpty() && sent.back().isHighSurrogate())
        sent.chop(1);
    return sent;
}

} // namespace

bool ChatConversation::removeIf(const std::function<bool(const QString&)>& over)
{
    return lines_.removeIf(over) > 0;
}

void ChatConversation::add(const QString& line)
{
    if (newestFirst_)
        lines_.prepend(line);
    else
        lines_.append(line);
}

InternetChat::InternetChat(Program& program, NetSession& session)
    : program_(program)
    , session_(session)
{
    // The handlers capture this and read the callback members when a message comes, so callbacks
    // assigned after construction are used; the destructor takes the handlers back before those
    // members go.
    session_.setHandler(MessageCode::CW, [this](const Message& m, const QByteArray&) {
        lineArrived(chatWindow_, std::get<TextMessageFields>(m).text, chatWindowLineArrived, BuiltInSound::ChatBeep);
    });
    session_.setHandler(MessageCode::CL, [this](const Message& m, const QByteArray&) {
        lineArrived(lineupScreen_, std::get<TextMessageFields>(m).text, lineupLineArrived, BuiltInSound::ChatBeep);
    });
    session_.hooks.messageDelivered = [this](MessageCode code) {
        const bool makesWay = code == MessageCode::RCG || code == MessageCode::GPR || code == MessageCode::LVL
            || code == MessageCode::LHL;
        if (makesWay && chatWindowPutAside)
            chatWindowPutAside();
        opponentMessageArrived(code);
    };
}

InternetChat::~InternetChat()
{
    session_.setHandler(MessageCode::CW, nullptr);
    session_.setHandler(MessageCode::CL, nullptr);
    session_.hooks.messageDelivered = nullptr;
}

bool InternetChat::sendChatWindowLine(const QString& line)
{
    const QString sent = sentLine(line);
    if (sent.isEmpty())
        return false;
    // Read before the send, because a failing send can end the session and change the state; the
    // line is added only if the channel stood at the call.
    const bool connected = session_.channel(NetChannel::Side).connected();
    // Without the side channel the send's socket test shows the connection-error box.
    session_.send(TextMessageFields{MessageCode::CW, sent});
    if (!connected)
        return false;
    chatWindow_.add(sent);
    return true;
}

bool InternetChat::sendLineupLine(const QString& line)
{
    const QString sent = sentLine(line);
    if (sent.isEmpty())
        return false;
    // This line travels on the main channel, so that is the one tested here.
    const bool connected = session_.channel(NetChannel::Main).connected();
    session_.send(TextMessageFields{MessageCode::CL, sent});
    if (!connected)
        return false;
    lineupScreen_.add(sent);
    return true;
}

bool InternetChat::noticeWaits(const QString& notice)
{
    // Any text other than these two counts as a wait, an unknown one included.
    return notice != IntentionalWalkNotice && notice != ControlRefusedNotice;
}

bool InternetChat::noticeOver(const QString& notice, MessageCode code)
{
    // A notice that makes nobody wait has nothing to end, so it stays whatever the code. For the
    // others the general codes are tried first, then those of the notice's own matter: GBT, for
    // instance, removes the second-bunt notice.
    if (!noticeWaits(notice))
        return false;
    if (endsOpponentWait(code))
        return true;
    if (notice == MgrDecisionNotice)
        return code == MessageCode::GMD || code == MessageCode::GBR;
    if (notice == SecondBuntNotice)
        return code == MessageCode::GBT || code == MessageCode::GPS;
    // The lineup screen opened with the Lineup button and left with Cancel by the batting side.
    if (notice == ViewingLineupsNotice)
        return code == MessageCode::GCY;
    return false;
}

void InternetChat::opponentMessageArrived(MessageCode code)
{
    // removeIf stands first in the condition, so finished notices go even when no listener is set;
    // the listener hears of it once, however many went.
    if (opponentActions_.removeIf([code](const QString& notice) { return noticeOver(notice, code); }) && noticesCleared)
        noticesCleared();
}

void InternetChat::showNotice(const QString& notice)
{
    sound(BuiltInSound::GameBeep);
    // Added before the callback, so a screen that redraws from opponentActions() finds the notice
    // there.
    opponentActions_.add(notice);
    if (noticeShown)
        noticeShown(notice, noticeWaits(notice));
}

void InternetChat::clear()
{
    chatWindow_.clear();
    lineupScreen_.clear();
    opponentActions_.clear();
}

// Shared by both conversations: sound, then store, then tell, so the listener finds the line
// already in the conversation. `told` may be unset and is then skipped.
void InternetChat::lineArrived(ChatConversation& conversation, const QString& line,
    const std::function<void(const QString&)>& told, const char* file)
{
    sound(file);
    conversation.add(line);
    if (told)
        told(line);
}

void InternetChat::sound(const char* file)
{
    // A setting of 0 or an unset player means silence.
    if (program_.settings.SoundWhenMsgReceived != 0 && playSound)
        playSound(QDir(program_.app.DataPath).filePath(QStringLiteral("Sound Files/") + QLatin1String(file)));
}
