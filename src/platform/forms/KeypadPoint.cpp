// Number boxes that read a decimal point, typed on the keypad.
#include "platform/forms/KeypadPoint.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class KeypadCommaAsPoint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::KeypadModifier) || key->text() != QLatin1String(","))
            return false;
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, key->modifiers(), key->nativeScanCode(),
            key->nativeVirtualKey(), key->nativeModifiers(), QStringLiteral("."), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(watched, &point);
        return true;
    }
};

} // namespace

void typeKeypadDecimalAsPoint(QLineEdit& box)
{
    box.installEventFilter(new KeypadCommaAsPoint(&box));
}
