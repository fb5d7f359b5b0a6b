// The report windows' link labels.
#include "reports/windows/ReportLinkLabel.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Fonts.h"

#include <QMouseEvent>

ReportLinkLabel::ReportLinkLabel(const QString& name, const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    setObjectName(name);
    QFont font = windowsFont(QStringLiteral("Arial"), 9.75, true);
    font.setUnderline(true);
    setFont(font);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, Qt sends move events only while a button is held, and a plain hover would
    // go unnoticed.
    setMouseTracking(true);
    setForeColor(*this, Blue);
}

void ReportLinkLabel::setAvailable(bool available)
{
    setEnabled(available);
    setForeColor(*this, available ? Blue : Unavailable);
}

void ReportLinkLabel::resetColour()
{
    if (isEnabled())
        setForeColor(*this, Blue);
}

void ReportLinkLabel::showHovered()
{
    setForeColor(*this, Hovered);
}

// The label only reports the hover. Its own colour stays as it is until the listener, having reset
// the other links, calls showHovered.
void ReportLinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (isEnabled())
        emit hovered();
}

// A click counts on release, and only for the left button inside the label, so dragging off before
// letting go cancels it.
void ReportLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
