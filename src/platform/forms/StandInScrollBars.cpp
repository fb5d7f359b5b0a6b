/*
 * Lays enabled copies of a disabled scroll area's scroll bars on the area's parent. Events of the
 * area, its bars and their containers, and changes of range, all lead to refresh, which works out
 * anew for each orientation whether a copy is needed, then makes, updates or hides it. Values run
 * both ways through valueChanged; the exchange ends because setValue emits nothing when the value
 * stays the same.
 */
#include "platform/forms/StandInScrollBars.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

StandInScrollBars::StandInScrollBars(QAbstractScrollArea& area)
    : area_(area)
{
    area_.installEventFilter(this);
    area_.viewport()->installEventFilter(this);
    watch(*area_.horizontalScrollBar());
    watch(*area_.verticalScrollBar());
}

StandInScrollBars::~StandInScrollBars()
{
    delete horizontal_.data();
    delete vertical_.data();
}

QScrollBar* StandInScrollBars::standIn(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? horizontal_.data() : vertical_.data();
}

QScrollBar* StandInScrollBars::own(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? area_.horizontalScrollBar() : area_.verticalScrollBar();
}

void StandInScrollBars::watch(QScrollBar& bar)
{
    bar.installEventFilter(this);
    // The bar lies in a container of the area's, which is what moves as the area is resized.
    if (QWidget* container = bar.parentWidget(); container && container != &area_)
        container->installEventFilter(this);
    connect(&bar, &QAbstractSlider::rangeChanged, this, [this] { refresh(); });
    connect(&bar, &QAbstractSlider::valueChanged, this, [this, orientation = bar.orientation()](int value) {
        if (QScrollBar* shown = standIn(orientation))
            shown->setValue(value);
    });
}

bool StandInScrollBars::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_.viewport()) {
        // A disabled viewport drops the wheel: it turns the stand-in down, else the one across.
        if (event->type() != QEvent::Wheel || area_.isEnabled())
            return QObject::eventFilter(watched, event);
        for (QScrollBar* shown : {vertical_.data(), horizontal_.data()})
            if (shown && shown->isVisible())
                return QCoreApplication::sendEvent(shown, event);
        return false;
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::ZOrderChange:
        refresh();
        break;
    case QEvent::ParentChange:
        if (watched == &area_) {
            delete horizontal_.data();
            delete vertical_.data();
            refresh();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void StandInScrollBars::refresh()
{
    refresh(Qt::Horizontal);
    refresh(Qt::Vertical);
}

void StandInScrollBars::refresh(Qt::Orientation orientation)
{
    QWidget* parent = area_.parentWidget();
    const QScrollBar* bar = own(orientation);
    const bool needed
        = parent && !area_.isEnabled() && parent->isEnabled() && bar->isVisible() && bar->maximum() > bar->minimum();
    QPointer<QScrollBar>& shown = orientation == Qt::Horizontal ? horizontal_ : vertical_;
    if (!needed) {
        if (shown)
            shown->hide();
        return;
    }
    if (!shown) {
        shown = new QScrollBar(orientation, parent);
        shown->setObjectName(area_.objectName()
            + (orientation == Qt::Horizontal ? QStringLiteral("StandInHScroll") : QStringLiteral("StandInVScroll")));
        connect(shown.data(), &QAbstractSlider::valueChanged, this,
            [this, orientation](int value) { own(orientation)->setValue(value); });
    }
    // The range goes before the value, as setValue holds a value to the range in force.
    shown->setRange(bar->minimum(), bar->maximum());
    shown->setPageStep(bar->pageStep());
    shown->setSingleStep(bar->singleStep());
    shown->setValue(bar->value());
    shown->setGeometry(QRect(bar->mapTo(parent, QPoint(0, 0)), bar->size()));
    shown->show();
    shown->raise();
}
