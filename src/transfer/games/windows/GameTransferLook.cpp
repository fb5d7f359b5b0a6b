// The game transfer windows' labels and buttons.
#include "transfer/games/windows/GameTransferLook.h"

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/sys/ColorContrast.h"

#include <QLabel>

// The parent owns the label and deletes it; the caller only keeps the pointer.
QLabel* transferLabel(const QString& name, const QString& text, QRect place, std::uint32_t back, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(name);
    shown->setGeometry(place);
    shown->setFont(windowsFont(QStringLiteral("Arial"), 9, true));
    // A plain label lets its parent show through, so without this the back colour would not be
    // painted.
    shown->setAutoFillBackground(true);
    setBackColor(*shown, back);
    // The text colour is worked out from the background given, so a new background needs no
    // matching text colour from the caller.
    setForeColor(*shown, readableTextColor(back, GameTransferLook::Text, GameTransferLook::MinimumContrast));
    shown->setIndent(4);
    return shown;
}

// The button belongs to its parent too, and its colours are fixed rather than passed in.
CommandButton* transferButton(const QString& name, const QString& caption, QRect place, QWidget* parent)
{
    auto* made = new CommandButton(name, caption, parent);
    made->setGeometry(place);
    made->setFont(windowsFont(QStringLiteral("Arial"), 9, true));
    made->setColors(GameTransferLook::Navy, GameTransferLook::Text);
    return made;
}
