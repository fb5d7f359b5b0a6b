// What the end of a game decides and records: the result options chosen, the playing time, and
// each side's posting guard.
#pragma once

#include <QString>

#include <cstdint>

// What the game-over choices ask for; flags are -1 true, 0 false.
struct GameOverOptions {
    std::int16_t SaveScoreSheet = 0;
    std::int16_t SaveBoxScore = 0;
    std::int16_t SaveStats = 0;
    std::int16_t CondensedBoxScore = 0;
    std::int16_t UseReportColors = 0;
    std::int16_t IncludeLogosResults = 0;
    QString Format; // the result files' format
};

// One side's posting of the finished game.
struct SidePosting {
    QString PostingTeamID;
    bool Posting = false; // the posting is running
    std::int32_t PostedGameID = 0; // the game already posted, refused a second time
};

struct GameOver {
    GameOverOptions Options;
    std::int16_t PlayTimeHours = 0;
    std::int16_t PlayTimeMinutes = 0;
    std::int16_t PlayTimeSeconds = 0;
    SidePosting Visitor;
    SidePosting Home;
};
