// Reading and writing the ScreenSettings row.
#pragma once

struct Program;

// Reads the row into program.screens. Raises DbError for a missing row or field, a Null, or a
// value that does not fit (no field has a default).
void LoadScreenSettings(Program& program);

// Writes program.screens back into the row, every field as it is held. Raises DbError.
void SaveScreenSettings(Program& program);
