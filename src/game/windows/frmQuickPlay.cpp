// The quick play window: its options, and Play handing the choice to the game screen.
#include "game/windows/frmQuickPlay.h"

#include "game/play/QuickPlay.h"
#include "game/windows/PopupLook.h"
#include "game/windows/frmGame.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

// Lists the stop innings that QuickPlayOptions gives for the current inning and hands the chosen
// one, with the spectator tick, to the game screen. Play without a choice shows a refusal and
// leaves the window open; a valid Play or Cancel closes it, which also deletes it. The game screen
// stays alive throughout, as the window keeps a reference to it.
frmQuickPlay::frmQuickPlay(Program& program, frmGame& screen)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , lblBanner(popupLabel("lblBanner", QString(), QRect(240, 240, 6765, 450), this))
    , cmbGamePlayOptions(new QComboBox(this))
    , chkSpectatorMode(new QCheckBox(this))
    , lblSpectatorMode(
          popupLabel("lblSpectatorMode", QStringLiteral("Spectator Mode"), QRect(1740, 1650, 1800, 240), this))
    , cmdPlay(faceButton("cmdPlay", QStringLiteral("&Play"), QRect(1500, 2100, 1500, 600), this))
    , cmdCancel(faceButton("cmdCancel", QStringLiteral("Cancel"), QRect(3600, 2100, 1500, 600), this))
    , program_(program)
    , screen_(screen)
{
    setObjectName(QStringLiteral("frmQuickPlay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Quick Play Options"));
    setFixedSize(twipsSize(7260, 2955));
    setAutoFillBackground(true);
    setBackColor(*this, PopupOrange);
    lblBanner->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    lblSpectatorMode->setFont(windowsFont(QStringLiteral("Calibri"), 9.75));
    cmbGamePlayOptions->setObjectName(QStringLiteral("cmbGamePlayOptions"));
    cmbGamePlayOptions->setGeometry(twipsRect(1500, 1020, 3255, 345));
    cmbGamePlayOptions->setFont(windowsFont(QStringLiteral("Calibri"), 9.75));
    chkSpectatorMode->setObjectName(QStringLiteral("chkSpectatorMode"));
    chkSpectatorMode->setGeometry(twipsRect(1500, 1620, 180, 255));
    cmdPlay->setDefaultRole();
    cmdCancel->setCancelRole();
    connect(cmdPlay, &QPushButton::clicked, this, &frmQuickPlay::cmdPlay_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmQuickPlay::cmdCancel_Click);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    lblBanner->setText(QStringLiteral("Select a quick play option and click Play, otherwise click Cancel."));
    setWindowPicture(*this, QStringLiteral("bright_orange_background.jpg"));
    FillQuickPlayOptions();
}

void frmQuickPlay::FillQuickPlayOptions()
{
    cmbGamePlayOptions->clear();
    // The stop inning travels as the item's data, so cmdPlay_Click reads it back without parsing
    // the text.
    for (const QuickPlayOption& option : QuickPlayOptions(program_.game.Inning))
        cmbGamePlayOptions->addItem(option.text, int(option.stopInning));
    // A combo box selects the first item added to it when empty. Going back to -1 makes the user
    // choose, and cmdPlay_Click relies on it to tell that nothing was chosen.
    cmbGamePlayOptions->setCurrentIndex(-1);
}

void frmQuickPlay::cmdPlay_Click()
{
    if (cmbGamePlayOptions->currentIndex() < 0) {
        // Nothing chosen: the refusal, and nothing changes.
        if (auto refusal = StartQuickPlay(screen_.engine(), std::nullopt, false))
            screen_.engine().seams().prompter->inform(*refusal);
        return;
    }
    // The value narrows to one byte, so a stop inning above 255 would not survive.
    const auto stopInning = std::uint8_t(cmbGamePlayOptions->currentData().toInt());
    const bool spectator = chkSpectatorMode->isChecked();
    // Both choices are read before closing. Qt deletes the window later, from the event loop, so
    // screen_ can still be used on the next line.
    close();
    screen_.startQuickPlay(stopInning, spectator);
}

void frmQuickPlay::cmdCancel_Click()
{
    close();
    // Enabled before it is activated, since a disabled window takes no input.
    screen_.setEnabled(true);
    screen_.activateWindow();
}
