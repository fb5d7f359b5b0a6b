// What the box-score writers share: the batting lines in batting order with their fielding, the
// season figures of the players' records, the notes, the decisions and the playing time.
#pragma once

#include "state/game/BoxScoreLines.h"
#include "state/roster/BattingCounts.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class GridModel;
struct BatterRecord;
struct GameSide;
struct PitcherRecord;

// The side's batting lines slot by slot (1 to 9, or 10 under the DH rule), each slot's lines in
// the order they were made: the starter, then the players who took his place.
std::vector<const GameBatterEntry*> linesInBattingOrder(const GameSide& side, bool useDH);

// The fielding of a batting line's man in its slot (the same player and type: a batter and a
// pitcher may share an ID), his lines at every position he played there added up; nothing when
// none of them is at the line's position.
std::optional<GameFielderEntry> matchingFielder(const GameSide& side, const GameBatterEntry& line);

// The season batting record of a line's player: the first of the side's batter records of his ID
// for a batter's line ("B"), of its pitcher records for a pitcher's ("P"), or nullptr. Batters
// and pitchers are numbered apart, so the line's type says which list to search; a line of no
// type searches the batters, then the pitchers.
const BattingCounts* battingRecordOf(const GameSide& side, const GameBatterEntry& line);
// The first of the side's pitcher records of the player, or nullptr.
const PitcherRecord* pitcherRecordOf(const GameSide& side, std::int32_t playerID);

// A season batting average, ".250", "1.000"; an earned run average, "3.46", "0.00".
QString averageText(double average);
QString eraText(double era);

// The five notes of a box score, in their order: the game count that lists a player and the
// season total quoted for him (the same field of a batter's and a pitcher's record).
struct NoteCategory {
    const char* label; // "2B", "3B", "HR", "RBI", "SB"
    std::int16_t GameBatterEntry::*gameCount;
    qint16 BattingCounts::*seasonTotal;
};
const std::vector<NoteCategory>& noteCategories();

// The note entries of one category for the side's lines in stored order: each listed player's
// name, " (", his season total and ") " ("Smith (12) "); the total is left out when the player
// has no record. Names go through `nameText` when one is given.
QString noteEntries(const GameSide& side, const NoteCategory& category, QString (*nameText)(const QString&) = nullptr);

enum class Decision { None, Win, Loss, Save };
// The first decision credited, in the order win, loss, save.
Decision decisionOf(const UsedPitcherSlot& pitcher);

// The marks written after a pitcher's name for his decision; each format spaces them its own way.
struct DecisionMarks {
    const char* win;
    const char* loss;
    const char* save;
};
// The name with the mark of the pitcher's decision and, when the record is given, his season
// record after it: "W(7-3)", "SV(12)".
QString withDecision(
    QString name, const UsedPitcherSlot& pitcher, const DecisionMarks& marks, const PitcherRecord* record);

// The playing time: "Less than 1 second" under a second, else "h:mm:ss" ("1:05:03", "0:42:07").
QString playTimeText(int hours, int minutes, int seconds);

// The last row of a score-sheet grid, below its headings, that holds any text; 0 for none.
int lastUsedRow(const GridModel& grid);
// The number of a score-sheet grid's columns up to the last one with a heading (the grid may
// hold empty columns beyond its last inning).
int headedColumns(const GridModel& grid);
