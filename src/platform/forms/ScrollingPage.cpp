// A window's controls on a page that scrolls when the window is smaller than they need.
#include "platform/forms/ScrollingPage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace {

// Which scroll bars a window of `room` needs to show a page of at least `least`.
struct Bars {
    bool down = false;
    bool across = false;
};

Bars barsFor(QSize room, QSize least, int bar)
{
    Bars bars;
    bars.down = room.height() < least.height();
    bars.across = room.width() - (bars.down ? bar : 0) < least.width();
    if (bars.across && !bars.down)
        bars.down = room.height() - bar < least.height();
    return bars;
}

} // namespace

ScrollingPage::ScrollingPage(QWidget& window)
    : QScrollArea(&window)
    , window_(window)
{
    setObjectName(QStringLiteral("scrollingPage"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);

    // Moving one control may delete another (a grid's stand-in scroll bars go with their grid).
    std::vector<std::pair<QPointer<QWidget>, bool>> controls;
    for (QObject* child : window.children())
        if (auto* control = qobject_cast<QWidget*>(child); control && control != this && !control->isWindow())
            controls.emplace_back(control, control->isVisibleTo(&window));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    // The window's own handlers of the mouse over its background still hear it move: a move
    // stops at the first widget on its way up that does not track the mouse.
    for (QWidget* between : {page, viewport(), static_cast<QWidget*>(this)})
        between->setMouseTracking(true);
    for (const auto& [control, shown] : controls) {
        if (!control)
            continue;
        control->setParent(page);
        control->setVisible(shown);
    }
    setWidget(page);
    // The scroll area fills a page it is given; the window's own background shows through instead.
    page->setAutoFillBackground(false);
    lower();
    window.installEventFilter(this);
    fitWindow();
}

void ScrollingPage::setLeastSize(QSize size)
{
    least_ = size;
    fitWindow();
}

QSize ScrollingPage::pageSize() const
{
    const QSize room = window_.size();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const Bars bars = barsFor(room, least_, bar);
    const QSize inside(room.width() - (bars.down ? bar : 0), room.height() - (bars.across ? bar : 0));
    return inside.expandedTo(least_);
}

bool ScrollingPage::scrolls() const
{
    return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn || horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

void ScrollingPage::keyPressEvent(QKeyEvent* event)
{
    if (scrolls())
        QScrollArea::keyPressEvent(event);
    else
        event->ignore();
}

void ScrollingPage::wheelEvent(QWheelEvent* event)
{
    if (scrolls())
        QScrollArea::wheelEvent(event);
    else
        event->ignore();
}

bool ScrollingPage::eventFilter(QObject* watched, QEvent* event)
{
    // Before the window lays its controls out for its new size.
    if (watched == &window_ && event->type() == QEvent::Resize)
        fitWindow();
    return QScrollArea::eventFilter(watched, event);
}

void ScrollingPage::fitWindow()
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const Bars bars = barsFor(window_.size(), least_, bar);
    setVerticalScrollBarPolicy(bars.down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(bars.across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setGeometry(window_.rect());
    widget()->resize(pageSize());
}
