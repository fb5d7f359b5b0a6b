// The series text the host's header carries: the standing of the tournament or post-season
// series the scheduled game belongs to, or "NADA" for any other game.
#pragma once

#include <QString>

struct Program;

// "NADA" unless the active season is in tournament mode and the game is a scheduled one whose
// row in TourneySchedule is found with its visitors' tournament row. Raises DbError when the
// season's database fails.
QString hostSeriesText(Program& program);
