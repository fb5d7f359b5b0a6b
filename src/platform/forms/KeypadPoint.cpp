// Number boxes that read a decimal point, typed on the keypad.
#include "platform/forms/KeypadPoint.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Typed in place of the comma, as the box types any character: over the selection, within its
// length. The press itself goes no further, so no other watcher takes it for a second key.
class KeypadCommaAsPoint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || !(key->modifiers() & Qt::KeypadModifier) || key->text() != QLatin1String(","))
            return false;
        if (!box->isReadOnly())
            box->insert(QStringLiteral("."));
        return true;
    }
};

} // namespace

void typeKeypadDecimalAsPoint(QLineEdit& box)
{
    box.installEventFilter(new KeypadCommaAsPoint(&box));
}
