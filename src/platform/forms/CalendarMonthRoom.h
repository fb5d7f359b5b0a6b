// The month button of a calendar, wide enough for every month's name clear of its menu arrow.
#pragma once

class QCalendarWidget;

// The button draws its caption centred and its menu arrow in its right-hand corner; by itself it is
// as wide as the shown month's name, so that the arrow lies over the name's last letters. It keeps
// at least the width that holds the longest name of the calendar's locale clear of the arrow.
void giveMonthNamesRoom(QCalendarWidget& calendar);
