// The decision window over its request.
#include "game/windows/frmChoice.h"

#include "game/windows/PopupLook.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QLabel>

namespace {

// Cancel leaves the switch and shares the final return with any value outside the enumeration.
// Without a default case, a compiler can warn when a new choice has no caption.
QString captionOf(Choice choice)
{
    switch (choice) {
    case Choice::Sacrifice:
        return QStringLiteral("Sacrifice");
    case Choice::Squeeze:
        return QStringLiteral("Squeeze");
    case Choice::Steal2B:
        return QStringLiteral("Steal 2B");
    case Choice::StealHome:
        return QStringLiteral("Steal Home");
    case Choice::Cancel:
        break;
    }
    return QStringLiteral("Cancel");
}

// Reads a missing entry as Cancel. With one move offered, index 0 gives that move and index 1
// gives Cancel, so the second button is both captioned and answered as Cancel.
Choice offered(const ChoiceRequest& request, std::size_t index)
{
    return index < request.offered.size() ? request.offered[index] : Choice::Cancel;
}

} // namespace

frmChoice::frmChoice(const ChoiceRequest& request, QWidget* parent)
    : QDialog(parent)
    , lblBanner(popupLabel("lblBanner", request.banner, QRect(300, 360, 6600, 900), this))
    , chkBase(faceButton("chkBase", captionOf(offered(request, 0)), QRect(300, 1350, 1500, 600), this))
    , chkHome(faceButton("chkHome", captionOf(offered(request, 1)), QRect(2100, 1350, 1500, 600), this))
    , cmdCancel(faceButton("cmdCancel", QStringLiteral("Cancel"), QRect(3900, 1350, 1500, 600), this))
{
    setObjectName(QStringLiteral("frmChoice"));
    setWindowTitle(request.title);
    // CustomizeWindowHint with the title hint alone leaves out the system menu and the close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(7110, 2130));
    setAutoFillBackground(true);
    setBackColor(*this, PopupOrange);
    setWindowPicture(*this, QStringLiteral("bright_orange_background.jpg"));
    lblBanner->setFont(windowsFont(QStringLiteral("Verdana"), 8.25, true));
    cmdCancel->setCancelRole();
    RemoveCloseMenu(this);
    // The choices are copied into the handlers, so the buttons do not depend on the request once
    // the window is built.
    const Choice base = offered(request, 0);
    const Choice home = offered(request, 1);
    connect(chkBase, &QPushButton::clicked, this, [this, base] { answerWith(base); });
    connect(chkHome, &QPushButton::clicked, this, [this, home] { answerWith(home); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { answerWith(Choice::Cancel); });
    centreOnScreen(*this);
}

// Blocks in exec() until a button ends the dialog. A dialog dismissed without a button still
// answers Cancel, since answer_ starts as that.
Choice frmChoice::choose(const ChoiceRequest& request, QWidget* parent)
{
    frmChoice window(request, parent);
    window.exec();
    return window.answer();
}

// The answer is stored before done() ends exec(), because choose() reads it straight afterwards.
void frmChoice::answerWith(Choice choice)
{
    answer_ = choice;
    done(choice == Choice::Cancel ? Rejected : Accepted);
}
