// One of the host's report pages on the guest, shown read-only: the page is the host's text, so
// nothing in it is run or fetched, and no link in it is followed.
#pragma once

#include "net/startup/GuestReportPages.h"

#include <QWidget>

#include <functional>

class CommandButton;
class QTextBrowser;
struct Program;

class frmGuestReportPage : public QWidget {
    Q_OBJECT
public:
    // Shows the page file at `path`; `closed` runs when the window closes.
    frmGuestReportPage(
        const QString& path, const QString& title, std::function<void()> closed, QWidget* parent = nullptr);
    ~frmGuestReportPage() override;

    QTextBrowser* const txtPage;
    CommandButton* const cmdClose;

private:
    std::function<void()> closed_;
};

// The guest's report link: the page of the last start-up in its window, or the warning
// "Report not available to Internet Guest - file not found" when there is none. Returns the
// window, or null after the warning (and `closed` has then run).
frmGuestReportPage* openGuestReportPage(
    Program& program, GuestReportPage page, std::function<void()> closed, QWidget* parent = nullptr);
