// The league rules window's fixed lists.
#include "settings/rules/RuleLists.h"

#include <algorithm>

// Builds the window's fixed lists and converts between their positions and the stored values. Each
// list is built on first use and then shared. Apart from the letters, positions are calculated
// instead of searched for, so a change to a list's order needs the same change in its pair of
// conversions. Innings text gives whole innings and left-over outs: 7 outs reads 2.1.
QString restListInnings(int outs)
{
    if (outs <= 0)
        return QStringLiteral("0");
    if (outs >= OpenEndedPosition)
        return QStringLiteral("15+");
    return QStringLiteral("%1.%2").arg(outs / 3).arg(outs % 3);
}

const QStringList& inningsItems()
{
    static const QStringList items = [] {
        QStringList list;
        for (int outs = 0; outs < InningsItemCount; ++outs)
            list << restListInnings(outs);
        return list;
    }();
    return items;
}

const QStringList& restDaysItems()
{
    static const QStringList items = [] {
        QStringList list;
        for (int days = 0; days <= MaxRestDays; ++days)
            list << QString::number(days);
        return list;
    }();
    return items;
}

const QStringList& outOfPosRatingItems()
{
    static const QStringList items = [] {
        QStringList list;
        for (int rating = 0; rating >= LowestOutOfPosRating; --rating)
            list << QString::number(rating);
        return list;
    }();
    return items;
}

const QStringList& errorLetterItems()
{
    static const QStringList items = [] {
        QStringList list;
        // Leaving out three letters makes 23 items and shifts the later ones: H is position 7 and
        // J is 8.
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            if (letter != 'I' && letter != 'O' && letter != 'Q')
                list << QString(QLatin1Char(letter));
        return list;
    }();
    return items;
}

int inningsPosition(qint16 storedOuts, int itemCount)
{
    if (storedOuts < 0 || itemCount <= 0)
        return -1;
    // The smallest of the three wins, so a large stored value stops at the open-ended item or, in
    // a shorter list, at its last item.
    return std::min({int(storedOuts), OpenEndedPosition, itemCount - 1});
}

qint16 storedOutsOf(int position)
{
    if (position < 0)
        return -1;
    // The open-ended item is stored as a marker value of its own, which inningsPosition brings
    // back to the same item in a full list.
    return position >= OpenEndedPosition ? OpenEndedOuts : qint16(position);
}

int restDaysPosition(qint16 storedDays)
{
    // Days beyond the list show as blank, not as the nearest item.
    return storedDays >= 0 && storedDays <= MaxRestDays ? storedDays : -1;
}

qint16 storedDaysOf(int position)
{
    return position < 0 ? qint16(-1) : qint16(position);
}

int ratingPosition(qint16 storedRating)
{
    // The list runs from 0 downwards, so the position is the rating with its sign turned; a
    // positive rating shows as 0.
    return std::clamp(-int(storedRating), 0, -LowestOutOfPosRating);
}

qint16 ratingOf(int position)
{
    return qint16(-std::clamp(position, 0, -LowestOutOfPosRating));
}

int letterPosition(const QString& storedLetter)
{
    return int(errorLetterItems().indexOf(storedLetter));
}

QString letterOf(int position)
{
    const QStringList& letters = errorLetterItems();
    // A single space stands for no letter. It is not in the list, so letterPosition turns it back
    // into -1.
    return position >= 0 && position < letters.size() ? letters[position] : QStringLiteral(" ");
}
