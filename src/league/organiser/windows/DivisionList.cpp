// A division's list of teams.
#include "league/organiser/windows/DivisionList.h"

#include <QMouseEvent>

// Reports presses, releases and double clicks as signals carrying the division or the screen
// point, so that a receiver can move teams between lists while Qt's own dragging stays off.
DivisionList::DivisionList(int divIdx, QWidget* parent)
    : QListWidget(parent)
    , divIdx_(divIdx)
{
    setObjectName(QStringLiteral("lstDiv%1").arg(divIdx));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
}

void DivisionList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    emit pressed(divIdx_);
}

void DivisionList::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        QListWidget::mouseMoveEvent(event);
}

void DivisionList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that took the press, even over another list; the screen
    // point tells the receiver which one.
    emit released(event->globalPosition().toPoint());
}

void DivisionList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    emit doubleClicked(divIdx_);
}
