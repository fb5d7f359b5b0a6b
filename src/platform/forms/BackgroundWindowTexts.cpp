#include "platform/forms/BackgroundWindowTexts.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace {

constexpr QPalette::ColorRole TextRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

} // namespace

BackgroundWindowTexts::BackgroundWindowTexts(QApplication& application)
    : QObject(&application)
{
    application.installEventFilter(this);
    apply();
}

bool BackgroundWindowTexts::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop's new colours: the background's texts take the new active ones. Setting them
    // changes the palette once more, to what it then already is.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        apply();
    return false;
}

void BackgroundWindowTexts::apply()
{
    QPalette palette = QApplication::palette();
    bool changed = false;
    for (QPalette::ColorRole role : TextRoles)
        if (palette.brush(QPalette::Inactive, role) != palette.brush(QPalette::Active, role)) {
            palette.setBrush(QPalette::Inactive, role, palette.brush(QPalette::Active, role));
            changed = true;
        }
    if (changed)
        QApplication::setPalette(palette);
}
