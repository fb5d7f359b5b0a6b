// The home team's relievers ranked by their out shares, and the moments of a game the relief
// tests start from.
#pragma once

#include "game/cm/CmFixture.h"

namespace cm_tests {

class ReliefChoice : public CmFixture {
protected:
    void SetUp() override
    {
        CmFixture::SetUp();
        // The home team fields in the top half; its relievers ranked 4, 3, 2, 1 by their out shares.
        for (std::size_t k = 0; k < home.relievers.size(); ++k)
            for (PitcherRecord& p : game().Home.Pitchers)
                if (p.playerID == home.relievers[k])
                    p.OutChance = 0.5 + 0.01 * double(k);
        pitcher(Side::Home, 12, 4);
    }
    void rest(std::int32_t id)
    {
        for (PitcherRecord& p : game().Home.Pitchers)
            if (p.playerID == id)
                p.PitcherRestDays = 1;
    }
    // The 6th with two starters left and the relief list empty (it is tried first), so that the
    // ranking decides.
    GameSide& rankingDecidesInTheSixth()
    {
        game().Inning = 6;
        GameSide& side = game().Home;
        side.AvailableStarters = 2;
        for (LineupRecord& lineup : side.Lineups.edit())
            if (lineup.LineupType == "R")
                lineup.playerID.fill(0);
        return side;
    }
    // The bottom of the 7th, the visitors in the field after a pinch hitter batted for their
    // pitcher: the lineup in use, for the caller's further changes before GetLineupDetails.
    LineupRecord& pitcherPinchHitForInTheSeventh()
    {
        game().Inning = 7;
        game().HalfInning = Side::Home;
        GameSide& side = game().Visitor;
        side.AvailableStarters = 4;
        LineupRecord& inUse = side.Lineups.edit()[std::size_t(side.LineupIdx - 1)];
        inUse.playerID[8] = visitors.batters["1B2"];
        inUse.Position[8] = QStringLiteral("PH");
        inUse.PlayerType[8] = QStringLiteral("B");
        return inUse;
    }
};

} // namespace cm_tests
