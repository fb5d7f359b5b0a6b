// The items of each export record in the order of its file's lines: the stored name, what the
// item may hold, and the record's field it is read into.
#pragma once

#include "transfer/games/GameExportRecords.h"

#include <cstdint>
#include <span>
#include <variant>

// What an item may hold; the reader refuses anything else.
enum class ExportItemKind {
    GameNumber, // a whole number 1 to 2147483647
    Index, // a team's index or a player's number, 0 to 2147483647
    Count, // a statistic, 0 to 32767
    DayNumber, // an injury's or rest's day number or days, -32768 to 32767
    InjuryDays, // the days of a player's injury: 0 to LongestInjuryDays
    // the days of it still to serve, below 0 once served with days to spare (the posting leaves a
    // pitcher's so): -LongestInjuryDays to LongestInjuryDays
    InjuryDaysLeft,
    Byte, // 0 to 255
    OneOrZero, // 0 or 1
    Boolean, // #TRUE# or #FALSE#
    Date, // "mm/dd/yyyy", a real date
    TeamCode, // 1 to 3 characters
    Position, // up to 2 characters
    InjuryDate, // up to 10 characters
    ResultFile, // empty, or a bare file name of up to 255 bytes
};

// No injury outlasts a season, and no season a year.
inline constexpr std::int64_t LongestInjuryDays = 366;

struct ExportItemRange {
    std::int64_t min;
    std::int64_t max;
};
// The range of a number kind.
ExportItemRange exportItemRange(ExportItemKind kind);
bool isTextKind(ExportItemKind kind);

template <class Record>
using ExportMember = std::variant<std::int32_t Record::*, std::int16_t Record::*, std::uint8_t Record::*,
    bool Record::*, QString Record::*>;

template <class Record> struct ExportField {
    const char* name; // the stored name, also the column of the season's table it comes from
    ExportItemKind kind;
    ExportMember<Record> member;
};

inline constexpr int ScheduleExportItems = 100;
inline constexpr int BatterExportItems = 57;
inline constexpr int PitcherExportItems = 56;
inline constexpr int PlayerStateExportItems = 12;

std::span<const ExportField<ScheduleExportRecord>> exportFields(const ScheduleExportRecord*);
std::span<const ExportField<BatterExportRecord>> exportFields(const BatterExportRecord*);
std::span<const ExportField<PitcherExportRecord>> exportFields(const PitcherExportRecord*);
std::span<const ExportField<PlayerStateExportRecord>> exportFields(const PlayerStateExportRecord*);

// The fields of a record type: exportFieldsOf<BatterExportRecord>().
template <class Record> std::span<const ExportField<Record>> exportFieldsOf()
{
    return exportFields(static_cast<const Record*>(nullptr));
}
