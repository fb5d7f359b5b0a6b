// The day names over a calendar's columns, in a form each column holds whole.
#pragma once

class QCalendarWidget;

// The calendar heads its columns with the locale's short day names while every one of them fits
// its column, and with the locale's single-letter names when one would be cut (the short names of
// Arabic and Persian are whole words). Each time the calendar's days change size or font the form
// is chosen again.
void fitDayNamesToColumns(QCalendarWidget& calendar);
