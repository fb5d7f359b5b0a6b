// A one-line label that cuts a text wider than itself with an ellipsis, the whole in its tooltip.
#include "platform/forms/ElidingLabel.h"

#include <QEvent>

ElidingLabel::ElidingLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ElidingLabel::setWholeText(const QString& text)
{
    whole_ = text;
    showFitted();
}

void ElidingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showFitted();
}

void ElidingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showFitted();
}

void ElidingLabel::showFitted()
{
    const int room = contentsRect().width() - 2 * margin() - 2 * std::max(indent(), 0);
    const QString shown = fontMetrics().elidedText(whole_, Qt::ElideRight, std::max(room, 0));
    setToolTip(shown == whole_ ? QString() : whole_);
    setText(shown);
}
