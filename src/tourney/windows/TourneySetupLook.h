// What the tournament window's files share of its look: the design places, drawn a little
// narrower than designed so that the window fits a 1024-pixel screen, and its labels' colours.
#pragma once

#include "platform/forms/Colors.h"
#include "platform/forms/Twips.h"

#include <QLabel>
#include <QRect>
#include <QString>

#include <cstdint>

namespace tourneysetup {

inline constexpr double Narrow = 0.96;

inline const QString SetupInstructions
    = QStringLiteral("Choose:  1) Number of Teams  2)  Number of Games for each Round  3) "
                     "Set First Round Pairings  4) Start date for First Round  5) Then "
                     "Click Finish  ");

inline int narrow(int twips)
{
    return int(twips * Narrow);
}

inline QRect designRect(int left, int top, int width, int height)
{
    return twipsRect(narrow(left), top, narrow(width), height);
}

inline void paintLabel(QLabel* label, std::uint32_t back, std::uint32_t fore)
{
    label->setAutoFillBackground(true);
    setBackColor(*label, back);
    setForeColor(*label, fore);
}

} // namespace tourneysetup
