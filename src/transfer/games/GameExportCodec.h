// The line format of the game export files, written and read back: items separated by commas,
// each line ended by CR LF; whole numbers in decimal, flags #TRUE# or #FALSE#, texts between
// double quotes with a double quote inside doubled. Files are written in UTF-8 and read as
// UTF-8, or as Windows-1252 when they are not valid UTF-8.
#pragma once

#include "transfer/games/GameExportRecords.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// One record as a line of its file, CR LF included. Raises std::invalid_argument when a text
// holds a control character (a line break would split the line).
QString exportLine(const ScheduleExportRecord& record);
QString exportLine(const BatterExportRecord& record);
QString exportLine(const PitcherExportRecord& record);
QString exportLine(const PlayerStateExportRecord& record);

// Why a file cannot be read: the file, the line (from 1; 0 for the file as a whole) and, when one
// is to blame, the item (from 1) with its name.
struct ExportFileFault {
    QString file;
    int line = 0;
    int item = 0;
    QString itemName;
    QString what;
    QString subject; // the line's game, player and club as far as its items before the fault say

    // "ZOLT Batter Export.txt, line 3, item 8 (AB), game 12, player 345 of BOS: a whole number was
    // expected, found "x""
    QString describe() const;
};

// Every record of a file, or the first fault found. Nothing is taken from a file that has a
// fault anywhere: every line must have exactly its record's items, each of the right kind and
// within its range.
template <class Record> struct ExportFileRead {
    std::vector<Record> records;
    std::optional<ExportFileFault> fault;
};

ExportFileRead<ScheduleExportRecord> readScheduleExportFile(const QByteArray& bytes);
ExportFileRead<BatterExportRecord> readBatterExportFile(const QByteArray& bytes);
ExportFileRead<PitcherExportRecord> readPitcherExportFile(const QByteArray& bytes);
ExportFileRead<PlayerStateExportRecord> readPlayerStateExportFile(const QByteArray& bytes);
