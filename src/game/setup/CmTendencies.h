// The computer manager's tendencies of a side, read from the team's ComputerManager row, and the
// count of starting pitchers it may still use in this game.
#pragma once

#include "game/seams/Prompter.h"
#include "state/game/Side.h"

#include <cstdint>
#include <optional>

class Database;
class RunMemory;
struct GameState;
struct PreGame;
struct Tendencies;

// The seven tendencies of the team's ComputerManager row; nothing when there is no row, two rows,
// or a tendency that is Null or not a byte. Raises DbError.
std::optional<Tendencies> readTendencies(Database& season, const QString& teamID);

// Reads the seven tendencies of the side's team (its teamID) into side.Tendencies, from `memory`
// when a run keeps one. No row, two rows, or a tendency that is Null or not a byte: the
// tendencies stay as they were and the answer is the data error to show ("Computer Manager data
// error - contact Tarquel").
[[nodiscard]] std::optional<Prompt> GetComputerMgr(
    GameState& game, Database& season, Side side, RunMemory* memory = nullptr);

// Counts the side's starters ("S") into side.AvailableStarters and returns it: in an exhibition
// every starter; otherwise the starters none of whose namesakes on the side still owes rest
// days, less one for the second game of a doubleheader the side plays on the game's date when
// it follows the day's first game directly in the schedule list. A count of 1 or less stays.
std::int16_t CountAvailableStarters(GameState& game, const PreGame& pregame, Side side);
