// Whose injuries and rest a man keeps when a game of another copy is merged: this copy's or the
// imported game's, by the later game each is known to come from.
#pragma once

#include "transfer/games/GameExportFiles.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

struct PostingContext;

// One team of an imported game, read before the game is merged. A man's entry here is of his
// latest line in this copy's log; the game's entry for him is of the game itself when he has a line
// in it, otherwise (the state the other copy left him at its last game) of his latest line in the
// archive, or the day of his injury or his last outing there, whichever is later.
//
// A team with a game posted here after the imported one keeps its players' entries when such a
// game came from an import (its states carried the other copy's word); when all of them were played
// here, a man takes the game's entry only if it is later than his own. A team without a later game
// takes the game's entries, except a man whose own entry is later: one of his lines here, after the
// team's first game in the archive, that the archive knows nothing as late of, or an earlier one
// whose injury or outing the state does not know.
class LaterPlayerEntries {
public:
    LaterPlayerEntries(
        const PostingContext& ctx, std::int32_t teamIdx, const QString& teamId, const ImportedGameFiles& files);

    bool takesLine(bool pitcher, std::int32_t playerId) const;
    bool takesState(const PlayerStateExportRecord& state) const;

private:
    using GameKey = std::pair<QDate, std::int32_t>; // a game's date, then its number
    using Latest = QHash<std::int32_t, GameKey>;

    std::optional<GameKey> latestOf(const Latest& latest, std::int32_t playerId) const;

    GameKey game_;
    bool laterHere_ = false;
    bool laterImported_ = false;
    std::optional<GameKey> firstInArchive_;
    QSet<std::int32_t> archiveGames_; // the archive's games of the team
    Latest batterHere_, pitcherHere_, batterInArchive_, pitcherInArchive_;
    Latest batterEntryHere_, pitcherEntryHere_; // the days the entries of the latest lines here name
};
