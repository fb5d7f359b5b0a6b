// The online chat window of an internet game: the conversation, newest line at the bottom, and
// the line being typed, sent with Enter or "Send &Message". It lives as long as the internet game;
// its person can minimise it but not close it.
#pragma once

#include <QWidget>

class CommandButton;
class InternetChat;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class frmOnlineChat : public QWidget {
    Q_OBJECT
public:
    explicit frmOnlineChat(InternetChat& chat, QWidget* parent = nullptr);
    ~frmOnlineChat() override;

    QLabel* const lblInfo;
    QGroupBox* const framInternetChat;
    QPlainTextEdit* const txtChatMsg;
    QLineEdit* const txtChat;
    CommandButton* const cmdSendChat;
    CommandButton* const chkSendChat;

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOut();
    void sendTypedLine();
    // The conversation shown again, scrolled to its newest line.
    void showConversation();
    void lineArrived();

    InternetChat& chat_;
};
