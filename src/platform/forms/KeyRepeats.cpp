// Key repeats that stay in the window their key went down in.
#include "platform/forms/KeyRepeats.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

class RepeatsStayInTheirWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A shortcut (Enter on a default button, an access key) is tried on its override first.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* window = widget->window();
        if (!key->isAutoRepeat()) {
            pressedIn_ = window;
            key_ = key->key();
            return false;
        }
        if (pressedIn_ == window && key_ == key->key())
            return false;
        // Taken here: an override taken keeps the key from the shortcuts, and the press is dropped.
        event->accept();
        return true;
    }

private:
    QPointer<QWidget> pressedIn_;
    int key_ = 0;
};

} // namespace

void keepKeyRepeatsToTheirWindow(QApplication& application)
{
    application.installEventFilter(new RepeatsStayInTheirWindow(&application));
}
