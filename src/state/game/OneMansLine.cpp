// Whether a game's batting line is a given man's.
#include "state/game/OneMansLine.h"

#include <algorithm>

namespace {

template <typename Record> const QString* lahmanIDIn(std::span<const Record> records, std::int32_t playerID)
{
    const auto record
        = std::find_if(records.begin(), records.end(), [playerID](const Record& r) { return r.playerID == playerID; });
    return record == records.end() ? nullptr : &record->LahmanPlayerID;
}

const QString* lahmanIDOfRecord(std::span<const BatterRecord> batters, std::span<const PitcherRecord> pitchers,
    std::int32_t playerID, QStringView playerType)
{
    return playerType == QLatin1String("P") ? lahmanIDIn(pitchers, playerID) : lahmanIDIn(batters, playerID);
}

} // namespace

QString LahmanIDOfRecord(std::span<const BatterRecord> batters, std::span<const PitcherRecord> pitchers,
    std::int32_t playerID, QStringView playerType)
{
    const QString* id = lahmanIDOfRecord(batters, pitchers, playerID, playerType);
    return id ? *id : QString();
}

QStringView LahmanIDViewOfRecord(std::span<const BatterRecord> batters, std::span<const PitcherRecord> pitchers,
    std::int32_t playerID, QStringView playerType)
{
    const QString* id = lahmanIDOfRecord(batters, pitchers, playerID, playerType);
    return id ? QStringView(*id) : QStringView();
}

bool LineIsPlayers(const GameBatterEntry& line, std::span<const BatterRecord> batters,
    std::span<const PitcherRecord> pitchers, QStringView lahmanID, QStringView name, RecordsTold told)
{
    if (!sameTrimmedText(line.PlayerName, name))
        return false;
    return told == RecordsTold::ByName
        || OnePlayer(
            LahmanIDViewOfRecord(batters, pitchers, line.PlayerID, line.PlayerType), line.PlayerName, lahmanID, name);
}
