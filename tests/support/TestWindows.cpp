/*
 * Remembers the top-level windows open at construction through guarded pointers. Later it closes
 * the others in two steps: a close with the deferred deletions run at once, then an outright
 * delete of the parentless delete-on-close windows still standing.
 */
#include "support/TestWindows.h"

#include <QApplication>

TestWindows::TestWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        before_ << widget;
}

bool TestWindows::before(const QWidget* widget) const
{
    // A QPointer turns null when its widget dies, so a new window at a reused address does not
    // pass for an old one.
    for (const QPointer<QWidget>& open : before_)
        if (open.data() == widget)
            return true;
    return false;
}

void TestWindows::closeAndDelete(const QWidget* kept)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != kept && !before(widget))
            widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> refused;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != kept && !before(widget) && !widget->parentWidget() && widget->testAttribute(Qt::WA_DeleteOnClose))
            refused << widget;
    for (const QPointer<QWidget>& widget : refused)
        delete widget.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
