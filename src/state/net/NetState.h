// The state of an internet game that outlives a single message: the roles, who holds control,
// the reason code of the message in flight and the flags the screens read.
#pragma once

#include <QString>

#include <array>

struct NetState {
    QString GuestTeamSide; // "V" or "H": the side the guest manages
    QString InternetControl; // "H" or "G": the copy that holds control
    QString ReasonCode; // the message whose sending failed, in the error boxes
    bool InternetErrorActive = false;
    bool OpponentQuit = false;
    bool WaitingForOpponent = false;
    bool StartupAborted = false;
    // On the guest, the host's 1-click results setting as the start-up carried it.
    bool OpponentAutoClick = false;
    // On the guest, the files of the host's report pages received at the last start-up, in the
    // order of GuestReportPage; empty for a page that has not come.
    std::array<QString, 5> GuestPages;
};
