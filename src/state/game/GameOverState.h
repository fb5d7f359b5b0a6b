// What the end of a game decides and records: the result options chosen, the playing time, and
// each side's posting guard.
#pragma once

#include "state/game/PostedLines.h"
#include "state/game/Side.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// What the game-over choices ask for.
struct GameOverOptions {
    bool SaveScoreSheet = false;
    bool SaveBoxScore = false;
    bool SaveStats = false;
    bool CondensedBoxScore = false;
    bool UseReportColors = false;
    bool IncludeLogosResults = false;
    QString Format; // the result files' format
};

// A roster record (an index into the side's Batters or Pitchers) whose season row the posting
// wrote: its statistics (with a pitcher's rest) and injury, or its injury alone.
struct WrittenPlayerRow {
    std::size_t index = 0;
    bool statistics = false;
};

// One side's posting of the finished game: its team, the lines it posted (the batting lines of
// pitchers before the pitching lines), and the guard against a second posting.
struct SidePosting {
    QString PostingTeamID;
    std::vector<PostedBatterLine> PostedBatterLines;
    std::vector<PostedPitcherLine> PostedPitcherLines;
    // The rows written, which the side's records now hold as written.
    std::vector<WrittenPlayerRow> WrittenBatterRows;
    std::vector<WrittenPlayerRow> WrittenPitcherRows;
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

    SidePosting& side(Side s) { return s == Side::Visitor ? Visitor : Home; }
    const SidePosting& side(Side s) const { return s == Side::Visitor ? Visitor : Home; }
};
