// A window's controls brought into view on its scrolling page, one by one.
#include "support/ScrolledControls.h"
#include "support/WindowChecks.h"

#include "platform/forms/Placement.h"
#include "platform/forms/ScrollingPage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

bool screenShorterThan(int pixels)
{
    // The available height leaves out panels and taskbars; a screen of exactly `pixels` does not
    // count as shorter.
    return QGuiApplication::primaryScreen()->availableSize().height() < pixels;
}

QStringList unreachableControls(QWidget& window, std::initializer_list<QWidget*> controls)
{
    // Pending show, resize and layout events are delivered first, so that the geometry read below
    // is settled.
    QCoreApplication::processEvents();
    QStringList problems;
    const QString name = window.objectName();
    if (!workArea(window).contains(window.frameGeometry()))
        problems << QStringLiteral("%1: its frame of %2 pixels runs off a work area of %3")
                        .arg(name)
                        .arg(window.frameGeometry().height())
                        .arg(workArea(window).height());
    if (const QString problem = screenFitProblem(window); !problem.isEmpty())
        problems << name + QStringLiteral(": ") + problem;
    // Without a page or a visible scroll bar there is nothing to scroll, so the controls are not
    // tried and the problems found so far go back with this one.
    auto* page = window.findChild<ScrollingPage*>();
    if (!page || !page->verticalScrollBar()->isVisible()) {
        problems << name + QStringLiteral(": no page scrolls");
        return problems;
    }
    for (QWidget* control : controls) {
        // Margins of 0 scroll no further than the control needs.
        page->ensureWidgetVisible(control, 0, 0);
        const QRect shown(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!page->viewport()->geometry().contains(shown))
            problems << QStringLiteral("%1: %2 at %3+%4 is not whole in view")
                            .arg(name, control->objectName())
                            .arg(shown.y())
                            .arg(shown.height());
        // childAt gives the deepest child at the point, so a part inside the control counts as the
        // control itself. A widget lying over it, or no widget at all, is reported.
        QWidget* under = window.childAt(shown.center());
        if (under != control && !control->isAncestorOf(under))
            problems << QStringLiteral("%1: %2 is not under the mouse at its middle").arg(name, control->objectName());
    }
    return problems;
}
