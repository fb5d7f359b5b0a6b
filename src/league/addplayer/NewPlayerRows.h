// A new player's row (two for a pitcher who both starts and relieves) with a blank chart, for a
// player made by hand or before an imported player's statistics are attached.
#pragma once

#include "league/seasons/PlayerRef.h"
#include "platform/ui/Palette.h"

#include <QString>

#include <cstdint>
#include <optional>

class Database;

// Handedness as the player rows store it, a colour number.
inline constexpr qint32 HandLeft = Palette::Red;
inline constexpr qint32 HandRight = Palette::Green;
inline constexpr qint32 HandBoth = Palette::Yellow; // a switch hitter

// "S" starter, "R" reliever, or "B": by hand, two rows, "S" then "R".
enum class NewPitcherType { Starter, Reliever, Both };

struct NewPlayer {
    PlayerKind kind = PlayerKind::Batter;
    QString teamID;
    qint16 lgIdx = 1;
    QString playerName;
    QString LahmanPlayerID; // empty for a player made by hand
    std::optional<qint32> bats; // written only when 255, 65280 or 65535
    std::optional<qint32> throws; // pitchers: written only when 255 or 65280
    NewPitcherType pitcherType = NewPitcherType::Starter;
};

struct NewPlayerIds {
    qint32 playerID = 0; // the batter row or the first pitcher row
    qint32 secondPitcherID = 0; // the reliever row of a "Both" pitcher; 0 when none
};

// Adds the row (or the starter and reliever rows) in the caller's transaction: empty chart cells
// on white, a pitcher's cells 10 to 15 "D" and all his pitching cells green, every rating and
// chance blank or 0, every other field the table's default. Raises DbError.
NewPlayerIds AddNewPlayerRows(Database& season, const NewPlayer& player);

// The first check a player made by hand fails, with the control to focus ("" for none).
struct NewPlayerProblem {
    QString message;
    QString focus;
};
struct NewPlayerChoices {
    QString name;
    std::optional<PlayerKind> kind;
    std::optional<qint32> bats;
    std::optional<qint32> throws; // read for pitchers only
    std::optional<NewPitcherType> pitcherType; // read for pitchers only
};
std::optional<NewPlayerProblem> checkNewPlayer(const NewPlayerChoices& choices);

// The add command's unit of work: the checks, then the rows in one transaction. The player made by
// hand carries no outside ID.
struct [[nodiscard]] AddPlayerResult {
    std::optional<NewPlayerProblem> problem; // a check failed: nothing written
    NewPlayerIds ids;
};
AddPlayerResult addPlayerByHand(Database& season, const QString& teamID, qint16 lgIdx, const NewPlayerChoices& choices);
