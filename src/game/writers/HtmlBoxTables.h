// The tables of the HTML box score: batting, notes and pitching, for one team or for both side
// by side, and the cells they are made of.
#pragma once

#include "game/writers/HtmlPage.h"
#include "state/game/Side.h"

#include <QString>

class ResultLines;
struct ResultGame;

// How a table's cells are drawn.
struct HtmlBoxCells {
    const ResultGame& result;
    HtmlColours colours;

    // A team's name heading (10% wide); a figure's heading; the spacer between two halves.
    void nameHeading(ResultLines& out, const QString& shortName) const;
    void figureHeading(ResultLines& out, const char* figure) const;
    void spacerHeading(ResultLines& out) const;
    // A coloured cell's opening ("<td ... bgcolor=#"), its colours and its font.
    void colouredOpening(ResultLines& out, const char* opening) const;
};

// The plain spacer between the halves of a condensed row.
extern const QString HtmlSpacerCell;

enum class BoxLayout { Full, Condensed };

// One team's full batting table, from its table tag to its last row.
void writeTeamBatting(ResultLines& lines, const HtmlBoxCells& cells, Side side);
// Both teams' batting side by side.
void writeCondensedBatting(ResultLines& lines, const HtmlBoxCells& cells);
// The notes of the visitors', the home team's (full layout) or both teams' (condensed) lines.
enum class NotesOf { Visitors, Home, Both };
void writeNotes(ResultLines& lines, const ResultGame& result, NotesOf whose);

// One team's full pitching table, then "</table>" and "<BR>".
void writeTeamPitching(ResultLines& lines, const HtmlBoxCells& cells, Side side);
// Both teams' pitching side by side, then "</table>" and "<BR>".
void writeCondensedPitching(ResultLines& lines, const HtmlBoxCells& cells);
