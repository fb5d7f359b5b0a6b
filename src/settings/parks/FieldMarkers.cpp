/*
 * Ties each marker label to its pair of place fields through member pointers, so one loop over the
 * table can read or write the places of any park.
 */
#include "settings/parks/FieldMarkers.h"

const std::array<FieldMarker, 14>& fieldMarkers()
{
    using B = BallparkData;
    // Built on the first call and kept, so the returned reference stays valid. Top comes before
    // left in each row; both have the same type, so the compiler would not notice a swap.
    static const std::array<FieldMarker, 14> markers{{
        {"lblP", "P", "Pos1", &B::ParkPos1Top, &B::ParkPos1Left},
        {"lblC", "C", "Pos2", &B::ParkPos2Top, &B::ParkPos2Left},
        {"lbl1B", "1B", "Pos3", &B::ParkPos3Top, &B::ParkPos3Left},
        {"lbl2B", "2B", "Pos4", &B::ParkPos4Top, &B::ParkPos4Left},
        {"lbl3B", "3B", "Pos5", &B::ParkPos5Top, &B::ParkPos5Left},
        {"lblSS", "SS", "Pos6", &B::ParkPos6Top, &B::ParkPos6Left},
        {"lblLF", "LF", "Pos7", &B::ParkPos7Top, &B::ParkPos7Left},
        {"lblCF", "CF", "Pos8", &B::ParkPos8Top, &B::ParkPos8Left},
        {"lblRF", "RF", "Pos9", &B::ParkPos9Top, &B::ParkPos9Left},
        {"lblLH", "LH", "PosBatterL", &B::ParkPosBatterLTop, &B::ParkPosBatterLLeft},
        {"lblRH", "RH", "PosBatterR", &B::ParkPosBatterRTop, &B::ParkPosBatterRLeft},
        {"lblBR1", "BR1", "PosRunner1B", &B::ParkPosRunner1BTop, &B::ParkPosRunner1BLeft},
        {"lblBR2", "BR2", "PosRunner2B", &B::ParkPosRunner2BTop, &B::ParkPosRunner2BLeft},
        {"lblBR3", "BR3", "PosRunner3B", &B::ParkPosRunner3BTop, &B::ParkPosRunner3BLeft},
    }};
    return markers;
}

bool markerInUse(const BallparkData& park, const FieldMarker& marker)
{
    return park.*marker.top > 0 && park.*marker.left > 0;
}

DroppedMarkerPlace droppedMarkerPlace(std::int32_t x, std::int32_t y)
{
    // Top is first, so y leads: a drop at (700, 350) gives top 250, left 200.
    return {y - 100, x - 500};
}
