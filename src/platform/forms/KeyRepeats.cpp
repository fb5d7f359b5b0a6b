// Key repeats that stay in the window their key went down in.
#include "platform/forms/KeyRepeats.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// A modifier pressed while another key is held does not stop that key's repeats (Shift put down
// during a held arrow goes on to select), so it never becomes the held key.
bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

// Whether a repeat comes from the key last put down. The keyboard's own key is compared where the
// platform names it: Shift or AltGr put down while a key is held changes what it types ("1" to
// "!", "&" to "1" on a French keyboard, "q" to "@" on a German one), not which key repeats.
bool fromHeldKey(const QKeyEvent& repeat, quint32 heldScanCode, int heldKey)
{
    if (heldScanCode != 0)
        return repeat.nativeScanCode() == heldScanCode;
    return repeat.key() == heldKey;
}

class RepeatsStayInTheirWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::InputMethod) {
            // A key the input method took (the letter after a dead key) reaches the box only as
            // the text it made: it is the key last put down there, whichever key it was.
            if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
                hold(widget->window(), nullptr);
            return false;
        }
        // A shortcut (Enter on a default button, an access key) is tried on its override first.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isModifier(key->key()))
            return false;
        QWidget* window = widget->window();
        if (!key->isAutoRepeat()) {
            hold(window, key);
            return false;
        }
        if (pressedIn_ == window && !keyKnown_) {
            hold(window, key);
            return false;
        }
        if (pressedIn_ == window && fromHeldKey(*key, scanCode_, key_))
            return false;
        // Taken here: an override taken keeps the key from the shortcuts, and the press is dropped.
        event->accept();
        return true;
    }

private:
    // The key put down in the window; none when the input method took it, and then the first
    // repeat there tells which.
    void hold(QWidget* window, const QKeyEvent* key)
    {
        pressedIn_ = window;
        keyKnown_ = key != nullptr;
        key_ = key ? key->key() : 0;
        scanCode_ = key ? key->nativeScanCode() : 0;
    }

    QPointer<QWidget> pressedIn_;
    bool keyKnown_ = true;
    int key_ = 0;
    quint32 scanCode_ = 0;
};

} // namespace

void keepKeyRepeatsToTheirWindow(QApplication& application)
{
    application.installEventFilter(new RepeatsStayInTheirWindow(&application));
}
