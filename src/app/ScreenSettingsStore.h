// Reading and writing the ScreenSettings row.
#pragma once

#include <QStringList>

struct Program;

// Reads the row into program.screens. A number beyond its field's range is brought to the nearer
// end; one that is no number takes its value of a new data folder, and the answer names each of
// those. Raises DbError for a missing row or field, a Null, or a Yes/No that is none.
QStringList LoadScreenSettings(Program& program);

// Writes program.screens back into the row, every field as it is held. Raises DbError.
void SaveScreenSettings(Program& program);
