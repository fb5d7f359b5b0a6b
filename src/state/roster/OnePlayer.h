// Whether two records of a club are one man's.
#pragma once

#include "state/roster/BatterRecord.h"
#include "state/roster/PitcherRecord.h"
#include "vocabulary/SameText.h"

#include <QStringView>

#include <cstdint>
#include <span>

// A pitcher who both starts and relieves has a record for each, of one name and one Lahman ID.
// Two records are one man's when their names (without the blanks around them) agree and, where
// both hold a Lahman ID, so do the IDs; a record made by hand may hold none.
bool OnePlayer(QStringView lahmanA, QStringView nameA, QStringView lahmanB, QStringView nameB);

// How a game tells a club's records one man's: as above, or by their names alone, as the other
// copy of an internet game may (the guest holds no Lahman IDs unless real-life rows travel, and an
// older copy tells them by name).
enum class RecordsTold { ByLahmanID, ByName };

// Whether two records of one name are one man's by their Lahman IDs.
bool SameLahmanIDs(const PitcherRecord& a, const PitcherRecord& b);

// Asked in the computer manager's every look at its staff: records of two names are two men's
// whatever else they hold, so only namesakes are looked at further.
inline bool OnePitcher(const PitcherRecord& a, const PitcherRecord& b, RecordsTold told = RecordsTold::ByLahmanID)
{
    if (a.playerID != 0 && a.playerID == b.playerID)
        return true;
    if (!sameTrimmedText(a.playerName, b.playerName))
        return false;
    return told == RecordsTold::ByName || SameLahmanIDs(a, b);
}

// Whether the staff's record `id`, named `name`, is `pitcher`'s or another of his. A line that
// names a record the staff does not hold (or no record: ID 0) is told by its name.
bool OneNamesakePitcher(std::span<const PitcherRecord> staff, std::int32_t id, const PitcherRecord& pitcher);

inline bool OnePitcher(std::span<const PitcherRecord> staff, std::int32_t id, QStringView name,
    const PitcherRecord& pitcher, RecordsTold told)
{
    if (id != 0 && id == pitcher.playerID)
        return true;
    if (!sameTrimmedText(name, pitcher.playerName))
        return false;
    return told == RecordsTold::ByName || OneNamesakePitcher(staff, id, pitcher);
}

// Whether any of a club's batters' records carries the name of one of its pitchers' records, so
// that OneManInBothTables may hold for them; almost no club has such a pair.
bool NamesABatterAndAPitcher(std::span<const BatterRecord> batters, std::span<const PitcherRecord> pitchers);

// Whether two of a club's batters' records carry one name, as a man traded to a club that held a
// record of his leaves them; almost no club has such a pair.
bool NamesTwoBatters(std::span<const BatterRecord> batters);

// Whether two of a club's batters' records are one man's: of one name and, unless the game tells
// men by name, of Lahman IDs that do not tell them apart (OnePlayer).
inline bool OneBatter(const BatterRecord& a, const BatterRecord& b, RecordsTold told = RecordsTold::ByLahmanID)
{
    if (!sameTrimmedText(a.playerName, b.playerName))
        return false;
    return told == RecordsTold::ByName || OnePlayer(a.LahmanPlayerID, a.playerName, b.LahmanPlayerID, b.playerName);
}

// Whether a club's batter's record and pitcher's record are one man's: a man who both pitches and
// plays the field, made by hand or imported once as each, holds one in each table.
inline bool OneManInBothTables(
    const BatterRecord& batter, const PitcherRecord& pitcher, RecordsTold told = RecordsTold::ByLahmanID)
{
    if (!sameTrimmedText(batter.playerName, pitcher.playerName))
        return false;
    return told == RecordsTold::ByName
        || OnePlayer(batter.LahmanPlayerID, batter.playerName, pitcher.LahmanPlayerID, pitcher.playerName);
}
