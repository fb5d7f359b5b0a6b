// The four grids of the sound preferences: the program's own sounds, the between-innings play
// list, and the visitors' and the home team's game-event sounds. The row of each sound is fixed
// here; the build, the drops, the removals, the preview and the save all go by these rows.
#pragma once

#include "platform/ui/GridModel.h"

#include <QString>

#include <optional>
#include <vector>

struct GameSettings;
struct GameSounds;
struct Program;
class DbError;

enum class SoundGrid { Sounds, BetweenInnings, VisitorSounds, HomeSounds };

// Column 1 holds the file name; in the first two grids column 2 (one twip wide) holds the full
// path, in the event grids the file name is all there is.
inline constexpr int SoundNameCol = 1;
inline constexpr int SoundPathCol = 2;

// One row of the program-sound grid.
struct ProgramSoundRow {
    const char* caption;
    const char* field; // of GameSettings
    QString GameSettings::*member;
};
const std::vector<ProgramSoundRow>& programSoundRows();

// One row of the two event grids.
struct EventSoundRow {
    const char* caption;
    QString GameSounds::*visitor;
    QString GameSounds::*home;
};
const std::vector<EventSoundRow>& eventSoundRows();

struct SoundGrids {
    GridModel sounds; // grdSounds
    GridModel betweenInnings; // grdBetweenInnings
    GridModel visitorSounds; // grdVisitorSounds
    GridModel homeSounds; // grdHomeSounds

    GridModel& grid(SoundGrid which);
    const GridModel& grid(SoundGrid which) const;
};

// The part of a stored or held sound after its last folder separator; the whole value when it
// has none, empty when it ends in one.
QString soundFileName(const QString& value);

// BuildSoundGrids: empties the four grids and fills them, the program sounds and the play list
// from program.settings, the event sounds from the GamePlaySounds row read again into
// program.gameData. When that read fails the event grids show what program.gameData held and
// the error is returned.
[[nodiscard]] std::optional<DbError> BuildSoundGrids(Program& program, SoundGrids& grids);

// A file name dropped on a row: column 1 takes the name and, in the first two grids, column 2
// the full path. The header row counts as row 1; a row outside the grid takes nothing (false).
bool dropSoundFile(SoundGrids& grids, SoundGrid which, int row, const QString& fileName, const QString& dataPath);
// Empties the row's sound; false for a row outside the grid's sound rows.
bool removeSoundFile(SoundGrids& grids, SoundGrid which, int row);
// The file a row plays: column 2 of the first two grids, the sound folder and column 1 of the
// event grids; empty when the row has no sound.
QString soundFileOfRow(const SoundGrids& grids, SoundGrid which, int row, const QString& dataPath);
