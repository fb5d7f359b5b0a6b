// Whether two records of a club are one man's.
#pragma once

#include "state/roster/PitcherRecord.h"

#include <QStringView>

#include <cstdint>
#include <span>

// A pitcher who both starts and relieves has a record for each, of one name and one Lahman ID.
// Two records that both hold a Lahman ID are one man's when the IDs agree; a record made by hand
// may hold none, and then the names (without the blanks around them) tell.
bool OnePlayer(QStringView lahmanA, QStringView nameA, QStringView lahmanB, QStringView nameB);

// How a game tells a club's records one man's: as above, or by their names alone, as the other
// copy of an internet game may (the guest holds no Lahman IDs unless real-life rows travel, and an
// older copy tells them by name).
enum class RecordsTold { ByLahmanID, ByName };

bool OnePitcher(const PitcherRecord& a, const PitcherRecord& b, RecordsTold told = RecordsTold::ByLahmanID);

// Whether the staff's record `id`, named `name`, is `pitcher`'s or another of his. A line that
// names a record the staff does not hold (or no record: ID 0) is told by its name.
bool OnePitcher(std::span<const PitcherRecord> staff, std::int32_t id, QStringView name, const PitcherRecord& pitcher,
    RecordsTold told);
