// A window's deletion on close held back while something of it runs the event loop.
#include "platform/forms/DeletionHold.h"

#include <QEvent>
#include <QWidget>

void DeletionHold::hold()
{
    if (holds_++ == 0)
        window_.setAttribute(Qt::WA_DeleteOnClose, false);
}

void DeletionHold::release()
{
    if (--holds_ > 0)
        return;
    window_.setAttribute(Qt::WA_DeleteOnClose);
    // Deleted once what held it has returned to the event loop.
    if (closed_)
        window_.deleteLater();
}

void DeletionHold::closeHandled(const QEvent& close)
{
    if (holds_ > 0 && close.isAccepted())
        closed_ = true;
}
