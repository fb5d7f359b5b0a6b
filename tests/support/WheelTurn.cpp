#include "support/WheelTurn.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

void turnWheelOver(QWidget& control, int notches)
{
    QWidget* window = control.window();
    const QPoint middle = control.mapTo(window, control.rect().center());
    QWidget* under = window->childAt(middle);
    if (!under)
        under = window;
    const QPointF at = under->mapFrom(window, middle);
    QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    // A window system's wheel travels up from the widget under the mouse until one takes it; one
    // sent by the program itself stops at its receiver.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(under, &wheel);
}
