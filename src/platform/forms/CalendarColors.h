// The colours of a calendar's weekend days under the desktop's colours.
#pragma once

class QCalendarWidget;

// The calendar draws its weekend days, in the heading row and in the month, in red on the
// desktop's colours, which a dark desktop makes too close to red to read. Where red reads on the
// calendar's own colours (a light desktop) the days stay red; else they take a red lightened
// toward the calendar's text colour until they read. Chosen again whenever the calendar's colours
// change, a change of desktop theme among them.
void keepWeekendsReadable(QCalendarWidget& calendar);
