// The drag-and-drop lists of clubs.
#include "transfer/lahman/windows/TeamDragList.h"

#include <QMouseEvent>

// Turns presses and releases of the mouse into signals that let a page carry lines between lists,
// with Qt's own drag and drop switched off. A plain press on one line of a larger selection is
// kept from the base class and settled at the release. Both signals go out after the selection has
// been settled, so a receiver may read it.
TeamDragList::TeamDragList(const QString& name, QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(false);
    setSortingEnabled(true);
}

void TeamDragList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex under = indexAt(event->position().toPoint());
    const bool inSelection = under.isValid() && event->button() == Qt::LeftButton
        && event->modifiers() == Qt::NoModifier && selectionModel()->isSelected(under)
        && selectionModel()->selectedIndexes().size() > 1;
    pressedInSelection_ = inSelection ? QPersistentModelIndex(under) : QPersistentModelIndex();
    if (inSelection)
        selectionModel()->setCurrentIndex(under, QItemSelectionModel::NoUpdate);
    else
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
    const QPoint globalPos = event->globalPosition().toPoint();
    if (!pressedInSelection_.isValid()) {
        QListWidget::mouseReleaseEvent(event);
        emit released(globalPos);
        return;
    }
    const QModelIndex pressed = pressedInSelection_;
    pressedInSelection_ = QPersistentModelIndex();
    // The pressed list gets the release even when the pointer is elsewhere; a point outside the
    // viewport means the lines were carried off.
    if (viewport()->rect().contains(event->position().toPoint()))
        selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::ClearAndSelect);
    emit released(globalPos);
}
