// Reading a club's changing fields again into the players a run holds.
#pragma once

#include "platform/db/Database.h"

#include <vector>

// Reads each row of `rs` into the player held at its place; false, reading nothing, when the rows
// are no longer the same players in the same order (the caller then reads the club whole).
template <class Player, class Read> bool rereadRows(Recordset& rs, std::vector<Player>& players, Read read)
{
    if (size_t(rs.recordCount()) != players.size())
        return false;
    for (size_t i = 0; i < players.size(); ++i) {
        rs.moveTo(int(i));
        if (rs["playerID"].toLong() != players[i].playerID)
            return false;
    }
    for (size_t i = 0; i < players.size(); ++i) {
        rs.moveTo(int(i));
        read(rs, players[i]);
    }
    return true;
}
