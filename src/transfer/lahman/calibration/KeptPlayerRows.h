// The season's player rows as a calibration pass measured them: kept before a correction places
// charts and letters again, and put back when the pass before was the better one.
#pragma once

#include <vector>

class Database;

class KeptPlayerRows {
public:
    explicit KeptPlayerRows(Database& season)
        : season_(season)
    {
    }
    // Lets go of the kept rows.
    ~KeptPlayerRows();
    KeptPlayerRows(const KeptPlayerRows&) = delete;
    KeptPlayerRows& operator=(const KeptPlayerRows&) = delete;

    // Keeps ZOLTBatters and ZOLTPitchers, every column and row number, in temporary tables of
    // the connection (a copy of the database does not carry them); a second keep replaces the
    // first. Raises DbError.
    void keep();
    // Puts the kept rows of the players of the leagues `lgIdxs` back in place of theirs, in one
    // transaction; nothing when nothing was kept. Raises DbError.
    void restore(const std::vector<int>& lgIdxs);

private:
    Database& season_;
    bool kept_ = false;
};
