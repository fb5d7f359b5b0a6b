// Loading the user's game sounds.
#include "state/gamedata/GameSounds.h"

#include "platform/db/Database.h"

#include <utility>
#include <vector>

namespace {

using SoundField = std::pair<QString, QString GameSounds::*>;

// The table is built once, on the first call, from the header's event list, so an event added
// there is declared and loaded alike: HR gives "VisitorHR" with SoundVisitorHR and "HomeHR" with
// SoundHomeHR.
const std::vector<SoundField>& soundFields()
{
    static const std::vector<SoundField> fields = [] {
        std::vector<SoundField> list;
// The event's spelling becomes both the field's name and the end of the member's, so it must match
// the table's field exactly.
#define TARQUEL_VISITOR_FIELD(event)                                                                                   \
    list.emplace_back(QStringLiteral("Visitor" #event), &GameSounds::SoundVisitor##event);
#define TARQUEL_HOME_FIELD(event) list.emplace_back(QStringLiteral("Home" #event), &GameSounds::SoundHome##event);
        TARQUEL_GAME_SOUND_EVENTS(TARQUEL_VISITOR_FIELD)
        TARQUEL_GAME_SOUND_EVENTS(TARQUEL_HOME_FIELD)
#undef TARQUEL_VISITOR_FIELD
#undef TARQUEL_HOME_FIELD
        return list;
    }();
    return fields;
}

} // namespace

void LoadGamePlaySounds(Database& common, GameSounds& sounds)
{
    auto rs = common.openRecordset(QStringLiteral("SELECT * FROM GamePlaySounds"));
    if (rs.empty())
        return;
    for (const auto& [field, member] : soundFields()) {
        // A missing field raises here, after the fields before it have already been set.
        const Value& value = rs[field];
        if (!value.isNull())
            sounds.*member = value.toText();
    }
}
