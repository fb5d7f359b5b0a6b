// The host window: the side the guest will manage, the address to hand out (local, external or
// on the virtual private network), and Host, which listens on the two ports and waits for the
// guest; the guest's call is taken only after the person hosting says Yes.
#pragma once

#include "net/connect/HostListener.h"
#include "net/windows/InternetLinks.h"

#include <QWidget>

#include <memory>

class CommandButton;
class QGroupBox;
class QLabel;
class QRadioButton;
class UrlLabel;
struct Program;

class frmInternetHost : public QWidget {
    Q_OBJECT
public:
    // Opened by the pre-game windows once a game with both teams and a park is chosen; shows the
    // main menu again when it is cancelled.
    frmInternetHost(Program& program, InternetLinks links, QWidget* parent = nullptr);
    ~frmInternetHost() override;

    // The start-up has taken over: the window closes and leaves the session as it is.
    void leaveForGame();
    // The main channel's port while hosting; 0 before.
    quint16 listeningPort() const { return listener_ ? listener_->mainPort() : 0; }

    QLabel* const lblInfo;
    QLabel* const lblIPAddress;
    QLabel* const lblExternalIP;
    QLabel* const lblHamachiIP;
    QGroupBox* const framVisitorTeam;
    QRadioButton* const optVisitorTeam;
    QRadioButton* const optHomeTeam;
    QGroupBox* const framCopyIP;
    QRadioButton* const optLocal;
    QRadioButton* const optExternal;
    QRadioButton* const optHamachi;
    CommandButton* const chkHamachi;
    UrlLabel* const UrlLabel1;
    QLabel* const lblProgress;
    CommandButton* const chkInternetLog;
    CommandButton* const chkHost;
    CommandButton* const chkCancel;
    CommandButton* const cmdCancel;

    QString LocalIPAddress;
    QString ExternalIPAddress;
    QString HamachiIPAddress;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    void load();
    void showAddresses();
    void chkHost_Click();
    bool askToAcceptGuest();
    void declined();
    void armStartup();

    Program& program_;
    InternetLinks links_;
    std::unique_ptr<AddressEcho> echo_;
    std::unique_ptr<HostListener> listener_;
    bool hosting_ = false;
    bool leaving_ = false;
};
