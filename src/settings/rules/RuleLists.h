// The fixed item lists of the league rules window and how a list position stands for a stored
// value: innings in outs, days of rest, out-of-position ratings and error letters.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// "15+", the last item of an innings list: 46 outs or more, stored in a rest row as 999.
inline constexpr int OpenEndedPosition = 46;
inline constexpr qint16 OpenEndedOuts = 999;
inline constexpr int InningsItemCount = OpenEndedPosition + 1;
inline constexpr int MaxRestDays = 5;
inline constexpr int LowestOutOfPosRating = -25;

// Outs as the lists show them: "0", "0.1", "0.2", "1.0" ... "15.0", and "15+" from 46 outs on.
QString restListInnings(int outs);

// The innings list, 47 items: position p stands for p outs, "15+" last.
const QStringList& inningsItems();
// The rest-days list: "0" to "5".
const QStringList& restDaysItems();
// The out-of-position rating list: "0", "-1" ... "-25"; position p is the rating -p.
const QStringList& outOfPosRatingItems();
// The 23 error-rating letters, "A" to "Z" without "I", "O" and "Q".
const QStringList& errorLetterItems();

// The position that a stored number of outs selects in an innings list of itemCount items: -1
// (nothing) for a blank (negative) value, 46 for 46 outs or more, and never past the list's
// last item.
int inningsPosition(qint16 storedOuts, int itemCount = InningsItemCount);
// The outs that a position stands for once stored: -1 for none, 999 for "15+".
qint16 storedOutsOf(int position);

// A days list's position for stored days, -1 for a blank or a value the list lacks; and back.
int restDaysPosition(qint16 storedDays);
qint16 storedDaysOf(int position);

// A rating list's position for a stored rating, brought into 0 to -25 so that every stored
// rating selects an item; and the rating a position shows.
int ratingPosition(qint16 storedRating);
qint16 ratingOf(int position);

// A letter list's position for a stored letter, -1 when the list does not offer it; and the
// letter a position stores, one blank for none.
int letterPosition(const QString& storedLetter);
QString letterOf(int position);
