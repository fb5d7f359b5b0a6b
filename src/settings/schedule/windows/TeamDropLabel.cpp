// The drop target of a dragged team.
#include "settings/schedule/windows/TeamDropLabel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

// The one test all three handlers share, so they agree on which drags are taken; null data is
// refused.
bool carriesListItems(const QMimeData* data)
{
    return data && data->hasFormat(QLatin1String(ListItemsMimeType));
}

} // namespace

TeamDropLabel::TeamDropLabel(const QString& name, const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    setObjectName(name);
    setAcceptDrops(true);
}

void TeamDropLabel::dragEnterEvent(QDragEnterEvent* event)
{
    // Unless the enter event is accepted, Qt sends the label no move or drop events for this drag.
    if (carriesListItems(event->mimeData()))
        event->acceptProposedAction();
}

void TeamDropLabel::dragMoveEvent(QDragMoveEvent* event)
{
    if (carriesListItems(event->mimeData()))
        event->acceptProposedAction();
}

void TeamDropLabel::dropEvent(QDropEvent* event)
{
    if (!carriesListItems(event->mimeData()))
        return;
    // A copy: the list keeps its item.
    event->setDropAction(Qt::CopyAction);
    // Plain accept keeps the copy action just set; acceptProposedAction would put the proposed one
    // back.
    event->accept();
    emit dropped();
}
