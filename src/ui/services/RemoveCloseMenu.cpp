// Refusing the window system's close.
#include "ui/services/RemoveCloseMenu.h"

#include <QCloseEvent>
#include <QWidget>

namespace {

// Ignores spontaneous close events, the ones the window system sends.
class CloseRefusal : public QObject {
public:
    explicit CloseRefusal(QWidget* window)
        : QObject(window)
    {
        setObjectName(QStringLiteral("CloseRefusal"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

CloseRefusal* refusalOf(const QWidget* window)
{
    return window->findChild<CloseRefusal*>(QStringLiteral("CloseRefusal"), Qt::FindDirectChildrenOnly);
}

} // namespace

void RemoveCloseMenu(QWidget* window)
{
    if (!window || refusalOf(window))
        return;
    window->installEventFilter(new CloseRefusal(window));
    // Changing the flags of a shown window would hide it; a shown window keeps its box, which
    // then does nothing.
    if (window->isVisible())
        return;
    Qt::WindowFlags flags = window->windowFlags();
    if (!(flags & Qt::CustomizeWindowHint)) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (window->windowType() == Qt::Window)
            flags |= Qt::WindowMinMaxButtonsHint;
    }
    window->setWindowFlags(flags & ~Qt::WindowCloseButtonHint);
}

bool closeMenuRemoved(const QWidget* window)
{
    return window && refusalOf(window);
}
