// The days a calendar offers for a game's date.
#include "platform/forms/CalendarDays.h"

#include <QCalendarWidget>

void keepToGameDays(QCalendarWidget& calendar)
{
    calendar.setDateRange(QDate(1000, 1, 1), QDate(9999, 12, 31));
    calendar.setDateEditEnabled(false);
}
