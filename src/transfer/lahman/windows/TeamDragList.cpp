// The drag-and-drop lists of clubs.
#include "transfer/lahman/windows/TeamDragList.h"

#include <QMouseEvent>

TeamDragList::TeamDragList(const QString& name, QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setSortingEnabled(true);
}

void TeamDragList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    emit pressed();
}

void TeamDragList::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        QListWidget::mouseMoveEvent(event);
}

void TeamDragList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    emit released(event->globalPosition().toPoint());
}
