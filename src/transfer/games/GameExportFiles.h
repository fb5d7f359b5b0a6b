// Reading the three export files of an unpacked game archive into the records the game import
// works on, with the checks that span the files.
#pragma once

#include "transfer/games/GameExportCodec.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct ImportedGameFiles {
    std::vector<ScheduleExportRecord> ImportedGames;
    std::vector<BatterExportRecord> ImportedBatterLines;
    std::vector<PitcherExportRecord> ImportedPitcherLines;
    // The players' injuries and rest after the games, when the archive carries them (older
    // copies write none); each applies after the merge of its game.
    std::vector<PlayerStateExportRecord> ImportedPlayerStates;
    // A batter or pitcher line of a tournament game while the season is not in tournament
    // mode, or one of a scheduled game while it is; at most one is set.
    bool TourneyGameOutsideTourneyMode = false;
    bool ScheduledGameInTourneyMode = false;
    // Why the files cannot be read; then the lists are empty and neither flag is set. The
    // import shows "Import file is not valid." followed by fault->describe().
    std::optional<ExportFileFault> fault;
};

// The files' contents read strictly (GameExportCodec.h), then checked together: no game twice in
// the schedule file, and every batter, pitcher and player state line of a game of that file, on
// its date; a player state line for a batter ("B") or a pitcher ("P"). `playerStates` is the
// added file's, when the archive has one.
ImportedGameFiles readGameExportFiles(const QByteArray& schedule, const QByteArray& batters, const QByteArray& pitchers,
    bool tourneyMode, const std::optional<QByteArray>& playerStates = std::nullopt);

// The same from "ZOLT Schedule Export.txt", "ZOLT Batter Export.txt" and "ZOLT Pitcher
// Export.txt" of the folder, and "ZOLT Player State Export.txt" when it is there, found without
// regard to case; a missing or unreadable file is a fault (the player states' only when present).
ImportedGameFiles ReadGameExportFiles(const QString& folder, bool tourneyMode);
