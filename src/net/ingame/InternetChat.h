// The talk between the two players of an internet game: the chat window's lines (CW, side
// channel), the lineup screen's lines (CL, main channel) and the opponent's notices shown in the
// game screen's "Opponent Actions" (CG). Each conversation keeps every line of the game; the
// windows show them as plain text.
#pragma once

#include "net/protocol/Catalogue.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class NetSession;
struct Program;

// One conversation box: its lines, the newest at the bottom or at the top.
class ChatConversation {
public:
    explicit ChatConversation(bool newestFirst)
        : newestFirst_(newestFirst)
    {
    }
    void add(const QString& line);
    void clear() { lines_.clear(); }
    // Takes out every line `over` says is done with; true when one went.
    bool removeIf(const std::function<bool(const QString&)>& over);
    // In the order the box shows them.
    const QStringList& lines() const { return lines_; }
    // The box's whole text, one line after the other.
    QString text() const { return lines_.join(QLatin1Char('\n')); }

private:
    bool newestFirst_;
    QStringList lines_;
};

class InternetChat {
public:
    // Takes CW and CL from the session for as long as it lives.
    InternetChat(Program& program, NetSession& session);
    ~InternetChat();
    InternetChat(const InternetChat&) = delete;
    InternetChat& operator=(const InternetChat&) = delete;

    // Sends the chat window's line (CW) and adds it at the bottom of its conversation. An empty
    // line sends nothing; without the side channel the connection-error box ends the game and
    // nothing is added. True when the line went.
    bool sendChatWindowLine(const QString& line);
    // Sends the lineup screen's line (CL) and puts it on top of its conversation, as above.
    bool sendLineupLine(const QString& line);
    // The opponent's notice (CG), handed on by the game: put on top of "Opponent Actions". It
    // makes this copy wait for the opponent unless it is the intentional walk or the refusal of
    // game control (the game has already set the wait; `waits` tells the screen to disable its
    // play controls).
    void showNotice(const QString& notice);
    static bool noticeWaits(const QString& notice);
    // Whether the opponent's message `code` ends what the waiting notice announced: its answer to
    // the decision or change, or any play, state or lineup of the opponent. Those notices then
    // leave "Opponent Actions"; the walk's and the refusal's stay.
    static bool noticeOver(const QString& notice, MessageCode code);

    const ChatConversation& chatWindow() const { return chatWindow_; }
    const ChatConversation& lineupScreen() const { return lineupScreen_; }
    const ChatConversation& opponentActions() const { return opponentActions_; }
    // A new internet game starts with empty boxes.
    void clear();

    // Plays a sound file; "chatbeep.mp3" for a chat line, "Gamebeep.wav" for a notice, only when
    // the settings ask for a sound on each message.
    std::function<void(const QString& file)> playSound;
    // A line of the opponent arrived in the chat window's conversation.
    std::function<void(const QString& line)> chatWindowLineArrived;
    // A line of the opponent arrived in the lineup screen's conversation.
    std::function<void(const QString& line)> lineupLineArrived;
    // A notice was put on top of "Opponent Actions".
    std::function<void(const QString& notice, bool waits)> noticeShown;
    // Notices whose matter is over left "Opponent Actions".
    std::function<void()> noticesCleared;
    // The opponent asked for game control, or its play or lineup arrived: the chat window, when
    // it stands open, makes way for the game.
    std::function<void()> chatWindowPutAside;

private:
    void lineArrived(ChatConversation& conversation, const QString& line,
        const std::function<void(const QString&)>& told, const char* sound);
    void sound(const char* file);
    void opponentMessageArrived(MessageCode code);

    Program& program_;
    NetSession& session_;
    ChatConversation chatWindow_{false};
    ChatConversation lineupScreen_{true};
    ChatConversation opponentActions_{true};
};
