// The days a calendar offers for a game's date.
#pragma once

class QCalendarWidget;

// Keeps the calendar to the days a game's stored date holds (two-digit month and day, four-digit
// year: 1 January 1000 to 31 December 9999), picked with the mouse, the arrow keys or the month
// and year buttons. Its pop-up for a typed date is turned off: it read "03/04/1998", or
// "04.03.1998" under a German locale, as 25 November 4714 BC, and "3/4/1998" as 19 December 2098.
void keepToGameDays(QCalendarWidget& calendar);
