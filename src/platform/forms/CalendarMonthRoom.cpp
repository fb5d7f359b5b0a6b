// The calendar's month button, as wide as its longest month's name and its arrow need.
#include "platform/forms/CalendarMonthRoom.h"

#include <QCalendarWidget>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <algorithm>

void giveMonthNamesRoom(QCalendarWidget& calendar)
{
    auto* button = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    if (!button)
        return;
    int longest = 0;
    for (int month = 1; month <= 12; ++month)
        longest = std::max(longest,
            button->fontMetrics().horizontalAdvance(calendar.locale().standaloneMonthName(month, QLocale::LongFormat)));
    QStyleOptionToolButton option;
    option.initFrom(button);
    const int arrow = button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    // Centred, the name needs the arrow's room on either side.
    button->setMinimumWidth(longest + 2 * arrow + 2);
}
