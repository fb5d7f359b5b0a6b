// Schedule dates: the stored "mm/dd/yyyy" text, the date it stands for, and the order of dates.
#pragma once

#include <QDate>
#include <QString>

// Orders Schedule and TourneySchedule rows by the date their GameDate text stands for (year,
// month, day), not by the text, whose month-first order puts January before December. Use it in
// ORDER BY, followed by GameID where games of one day need an order.
inline constexpr char ScheduleDateOrder[]
    = "substr(GameDate, 7, 4) || substr(GameDate, 1, 2) || substr(GameDate, 4, 2)";

// The same date as a number, yyyymmdd, in the same order.
inline constexpr char ScheduleDayNumber[]
    = "CAST(substr(GameDate, 7, 4) || substr(GameDate, 1, 2) || substr(GameDate, 4, 2) AS INTEGER)";

// The stored text of a date: two-digit month, two-digit day and four-digit year with slashes.
QString scheduleDateText(QDate date);

// The last day a stored date holds, 12/31/9999: a game after it would have a five-digit year,
// which no date text is read back as.
QDate lastScheduleDay();

// The date a stored text stands for, read as month/day/year; an invalid date for a text that is
// no such date.
QDate scheduleDate(const QString& text);
