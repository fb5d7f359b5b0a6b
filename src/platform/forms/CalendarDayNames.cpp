// The day names over a calendar's columns, in a form each column holds whole.
#include "platform/forms/CalendarDayNames.h"

#include <QAbstractItemDelegate>
#include <QCalendarWidget>
#include <QEvent>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace {

constexpr int DaysInAWeek = 7;

// Whether every day name in the heading row reads whole in a column of `room` pixels, by the
// measure its delegate draws it with.
bool dayNamesFit(const QTableView& days, int room)
{
    const QAbstractItemModel* model = days.model();
    QStyleOptionViewItem option;
    option.initFrom(&days);
    option.font = days.font();
    option.fontMetrics = QFontMetrics(option.font);
    for (int col = 0; col < model->columnCount(); ++col) {
        const QModelIndex name = model->index(0, col);
        if (days.itemDelegateForIndex(name)->sizeHint(option, name).width() > room)
            return false;
    }
    return true;
}

class DayNamesFit : public QObject {
public:
    DayNamesFit(QCalendarWidget& calendar, QTableView& days)
        : QObject(&calendar)
        , calendar_(calendar)
        , days_(days)
        , watchedDays_(&days)
        , watchedViewport_(days.viewport())
    {
        days.installEventFilter(this);
        days.viewport()->installEventFilter(this);
    }

    // The watched objects are told apart by the addresses kept: the view's own events reach the
    // filter while it is being destroyed, when it is no longer a view to ask.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Resize && watched == watchedViewport_)
            || (event->type() == QEvent::FontChange && watched == watchedDays_))
            fit();
        return false;
    }

private:
    void fit()
    {
        if (calendar_.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader
            || calendar_.horizontalHeaderFormat() == QCalendarWidget::LongDayNames)
            return;
        // The columns share the view's width; the narrowest is the room every name must fit in.
        const int room = days_.viewport()->width() / DaysInAWeek - (days_.showGrid() ? 1 : 0);
        calendar_.setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
        if (!dayNamesFit(days_, room))
            calendar_.setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    }

    QCalendarWidget& calendar_;
    QTableView& days_;
    const QObject* watchedDays_;
    const QObject* watchedViewport_;
};

} // namespace

void fitDayNamesToColumns(QCalendarWidget& calendar)
{
    auto* days = calendar.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!days || !days->model())
        return;
    new DayNamesFit(calendar, *days);
}
