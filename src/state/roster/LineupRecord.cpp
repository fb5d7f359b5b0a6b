/*
 * Assigns a lineup field by field, passing over texts that already share their storage with the
 * source. Putting an edited lineup back from the one it was copied from thus touches few strings.
 */
#include "state/roster/LineupRecord.h"

namespace {

void assignText(QString& to, const QString& from)
{
    // Start and length must agree as well as the storage; equal texts stored apart are still
    // assigned.
    if (!(to.isSharedWith(from) && to.constData() == from.constData() && to.size() == from.size()))
        to = from;
}

template <size_t N> void assignTexts(std::array<QString, N>& to, const std::array<QString, N>& from)
{
    for (size_t k = 0; k < N; ++k)
        assignText(to[k], from[k]);
}

} // namespace

LineupRecord& LineupRecord::operator=(const LineupRecord& other)
{
    // A field added to the record is assigned here too.
    static_assert(sizeof(LineupRecord) == 1024);
    lineupID = other.lineupID;
    assignText(LineupType, other.LineupType);
    assignText(DepthType, other.DepthType);
    BattingvsL = other.BattingvsL;
    BattingvsR = other.BattingvsR;
    DH = other.DH;
    GameID = other.GameID;
    playerID = other.playerID;
    assignTexts(Position, other.Position);
    assignTexts(PlayerType, other.PlayerType);
    // The work values are copied too, so restoring a lineup also undoes what a side noted in them.
    SlotRating = other.SlotRating;
    assignTexts(SlotMark, other.SlotMark);
    assignTexts(SlotRole, other.SlotRole);
    playerIDP = other.playerIDP;
    assignText(LineupName, other.LineupName);
    return *this;
}
