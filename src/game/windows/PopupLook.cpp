// The shared look of the game screen's small windows.
#include "game/windows/PopupLook.h"

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"
#include "platform/sys/Paths.h"

#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

// Makes the push button and the caption of the small windows from a name, a text and a rectangle
// in twips, which twipsRect converts for the widget. Each new widget goes to the parent given,
// which by Qt's rule deletes it with itself.
CommandButton* faceButton(const char* name, const QString& caption, const QRect& twips, QWidget* parent)
{
    auto* button = new CommandButton(QLatin1String(name), caption, parent);
    button->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    button->setColors(FaceButtonNavy, ReportWhite);
    button->setFont(windowsFont(QStringLiteral("Calibri"), 8.25, true));
    return button;
}

QLabel* popupLabel(const char* name, const QString& text, const QRect& twips, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // The rectangle is fixed, so a long text has to wrap inside it rather than widen the label.
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TranslucentBackground);
    setForeColor(*label, PopupText);
    return label;
}
