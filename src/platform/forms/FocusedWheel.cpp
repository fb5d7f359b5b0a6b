// A wheel that changes a choice only where the person has put the focus.
#include "platform/forms/FocusedWheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>

namespace {

// Whether the wheel changes the choice `widget` holds. A wheel over a part of one (an editable
// box's text) comes on to it from that part.
bool holdsAChoice(const QWidget& widget)
{
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget)
        || (qobject_cast<const QAbstractSlider*>(&widget) && !qobject_cast<const QScrollBar*>(&widget));
}

bool holdsFocus(const QWidget& control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &control || control.isAncestorOf(focus));
}

class FocusedWheel : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish && event->type() != QEvent::Wheel)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !holdsAChoice(*widget))
            return false;
        // The application gives the focus to a control that takes it by the wheel before the
        // control hears the wheel; such a control takes it by a click or Tab only.
        if (event->type() == QEvent::Polish) {
            if (widget->focusPolicy() == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (holdsFocus(*widget))
            return false;
        // Unheard here, a wheel of the window system goes on to the control's parent.
        event->ignore();
        return true;
    }
};

} // namespace

void keepWheelForFocusedControls(QApplication& application)
{
    application.installEventFilter(new FocusedWheel(&application));
}
