// The reminder window.
#include "game/windows/frmReminder.h"

#include "game/windows/PopupLook.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QLabel>

// Shows a title and a text with a single OK button and tells the owner of the press through the
// callback. OK hides the window and does not destroy it, so showReminder can fill and show the
// same one again.
frmReminder::frmReminder(std::function<void()> acknowledged)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , lblReminder(popupLabel("lblReminder", QString(), QRect(180, 240, 5100, 615), this))
    , cmdOK(faceButton("cmdOK", QStringLiteral("OK"), QRect(2100, 1080, 1500, 600), this))
    , acknowledged_(std::move(acknowledged))
{
    setObjectName(QStringLiteral("frmReminder"));
    setWindowTitle(QStringLiteral("Reminder"));
    setFixedSize(twipsSize(5460, 1815));
    setAutoFillBackground(true);
    setBackColor(*this, PopupOrange);
    lblReminder->setFont(windowsFont(QStringLiteral("Verdana"), 9, true));
    cmdOK->setDefaultRole();
    // The one button takes both roles, as there is nothing to refuse.
    cmdOK->setCancelRole();
    connect(cmdOK, &QPushButton::clicked, this, &frmReminder::cmdOK_Click);
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    setWindowPicture(*this, QStringLiteral("bright_orange_background.jpg"));
}

void frmReminder::showReminder(const QString& title, const QString& text)
{
    setWindowTitle(title);
    lblReminder->setText(text);
    show();
    raise();
    activateWindow();
    // Draws the new text at once, even if the caller does not return to the event loop soon.
    repaint();
}

void frmReminder::cmdOK_Click()
{
    // Hidden first, so the callback finds the reminder gone when it brings another window forward.
    // An empty callback is skipped, because calling it would throw.
    hide();
    if (acknowledged_)
        acknowledged_();
}
