// The join window: the host's address typed or pasted, and Join, which calls the host on both
// channels and says hello; the wait text stays until the start-up takes over, the call fails (the
// host unreachable or declining) or Cancel.
#pragma once

#include "net/connect/GuestJoin.h"
#include "net/windows/InternetLinks.h"

#include <QWidget>

#include <memory>

class CommandButton;
class QLabel;
class QLineEdit;
struct Program;

class frmInternetGuest : public QWidget {
    Q_OBJECT
public:
    // Opened by the main menu, which it shows again when it closes.
    frmInternetGuest(Program& program, InternetLinks links, QWidget* parent = nullptr);
    ~frmInternetGuest() override;

    // The start-up has taken over: the window closes and leaves the session as it is.
    void leaveForGame();

    QLabel* const lblInfo;
    QLabel* const lblIPAddress;
    QLineEdit* const txtIPAddress;
    CommandButton* const chkPasteIPAddr;
    CommandButton* const chkHamachi;
    QLabel* const lblProgress;
    CommandButton* const chkJoin;
    CommandButton* const chkCancel;
    CommandButton* const cmdCancel;
    CommandButton* const chkInternetLog;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    void chkPasteIPAddr_Click();
    void chkJoin_Click();
    void cmdCancel_Click();
    void joinFailed(const QString& message);
    void armStartup();
    void stopStartup();
    // The session ended before the lineups: Join starts a new one.
    void sessionEnded();
    void warn(const QString& text);

    Program& program_;
    InternetLinks links_;
    std::unique_ptr<GuestJoin> join_;
    bool sessionStarted_ = false;
    bool leaving_ = false;
};
