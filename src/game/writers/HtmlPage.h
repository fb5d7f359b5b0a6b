// What the HTML score sheet and box score share: the page head, the colours, coloured cells, the
// line score and the escaping of names.
#pragma once

#include "reports/kit/HtmlText.h"
#include "state/game/Side.h"

#include <QString>

class ResultLines;
struct ResultGame;
struct ResultLook;

// The page colours of the look.
HtmlColours htmlColoursOf(const ResultLook& look);

// "<HTML>", the body line (coloured or "<BODY>"), the title "<visitors> @ <home> <kind> <date>",
// with "  " and the series standing in a tournament when asked for, and an empty line.
void writePageHead(ResultLines& lines, const ResultGame& result, const QString& kind, bool withSeries);

// The openings that differ between the score sheet's line score and the box score's.
struct LineScoreOpenings {
    QString tableTag;
    QString nameWidth; // "6%" or "10%"
    QString headingInning; // the coloured opening of an inning heading
    QString rowInning[2]; // ... of a team's inning cell, visitors then home
    QString rowLob[2]; // ... of a team's LOB cell
};

// The line score's heading row, with the table tag, and both teams' rows (the logos before the
// names when asked for; "x" in the home ninth the home team did not bat).
void writeLineScore(ResultLines& lines, const ResultGame& result, const LineScoreOpenings& openings);
