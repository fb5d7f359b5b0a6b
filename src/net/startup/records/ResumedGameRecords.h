// The records of a resumed internet game: RGD (where the game stands, with the saved game's
// name=value lines of its state), RBD, RFD and RPD (the box-score lines) and RSD (one grid of the
// score sheet). Each is read whole and checked before the guest keeps anything of it.
#pragma once

#include "game/save/SavedGame.h"
#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"
#include "net/startup/records/StartupHeaderRecord.h"
#include "state/game/BoxScoreLines.h"
#include "state/game/GameState.h"

#include <QStringList>

#include <array>
#include <optional>

// The most box-score lines of one kind a side may have, as many as the start-up's rosters hold.
inline constexpr int kMaxResumedLines = 255;
inline constexpr int kResumedInnings = 30;
// The longest score-sheet grid side a record may carry.
inline constexpr int kMaxSheetSide = 255;

struct ResumedSide {
    qint32 teamIdx = 0;
    quint8 lineupIdx = 0;
    quint8 batterUp = 0, runnerOnFirst = 0, runnerOnSecond = 0, runnerOnThird = 0;
    qint16 runs = 0, hits = 0, errors = 0, lob = 0;
    int batterLines = 0, fielderLines = 0, pitcherLines = 0;
    std::array<qint16, kResumedInnings> runsByInning{};
};

struct ResumedGameMessage {
    std::array<ResumedSide, 2> sides; // visitors, home
    quint8 inning = 1;
    quint8 outs = 0;
    qint16 halfInningRuns = 0;
    Side halfInning = Side::Visitor;
    QStringList stateLines; // the saved game's name=value lines
    // Each side's pitchers still resting, as the saved game holds them (visitors first); they
    // travel as "RestingPitcher=V,<playerID>,<days left>,<name>" lines among the state lines.
    std::array<std::vector<RestingPitcherEntry>, 2> resting;
    // Whether the DH bats in the host's game, as "UseDH=-1" or "UseDH=0" among the state lines;
    // none from a host that does not send it.
    std::optional<bool> useDH;
};

StartupRecord encodeResumedGame(GameState& game, bool useDH);
// The team indexes must be the header's; the runs of an inning 0..99, every total 0..32767; a
// resting pitcher's line whole and at most kMaxResumedLines a side.
ProtocolResult<ResumedGameMessage> decodeResumedGame(const StartupRecord& record, const StartupHeader& header);

template <typename Entry> struct ResumedLine {
    Side side = Side::Visitor;
    int line = 1; // from 1
    Entry entry;
};

StartupRecord encodeResumedBatting(Side side, int line, const GameBatterEntry& entry);
ProtocolResult<ResumedLine<GameBatterEntry>> decodeResumedBatting(const StartupRecord& record);
StartupRecord encodeResumedFielding(Side side, int line, const GameFielderEntry& entry);
ProtocolResult<ResumedLine<GameFielderEntry>> decodeResumedFielding(const StartupRecord& record);
StartupRecord encodeResumedPitching(Side side, int line, const UsedPitcherSlot& entry);
ProtocolResult<ResumedLine<UsedPitcherSlot>> decodeResumedPitching(const StartupRecord& record);

// The score sheet's grids in the saved game's order: Teams, VisitorBatters, VisitorPitchers,
// HomeBatters, HomePitchers.
struct ResumedSheetSection {
    int grid = 0;
    SavedScoreGrid cells;
};
StartupRecord encodeResumedSheet(int grid, const GridModel& model);
// Every cell in order, each row and column where the loop puts it; a section cut short is
// refused whole.
ProtocolResult<ResumedSheetSection> decodeResumedSheet(const StartupRecord& record);

// The records of the resumed game in `game`, in the order they travel.
std::vector<StartupRecord> resumedGameRecords(GameState& game, bool useDH);
