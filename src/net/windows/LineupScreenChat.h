// The lineup screen's chat box in an internet game: the conversation, newest line on top, the
// line being typed and "Send &Msg", the only way to send it (Enter in the typed line does nothing).
#pragma once

#include <QGroupBox>

class CommandButton;
class InternetChat;
class QLineEdit;
class QPlainTextEdit;

class LineupChatBox : public QGroupBox {
    Q_OBJECT
public:
    LineupChatBox(InternetChat& chat, QWidget* parent);
    ~LineupChatBox() override;

    QPlainTextEdit* const txtChatMsg;
    QLineEdit* const txtChat;
    CommandButton* const cmdSendChat;
    CommandButton* const chkSendChat;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chkSendChat_Click();
    void showConversation();

    InternetChat& chat_;
};

// Puts the chat box under the lineup window's controls (the window grows to hold it) and feeds
// it from the chat; returns the box, the window's child "framInternetChat".
LineupChatBox* plugLineupChat(QWidget& lineupWindow, InternetChat& chat);
