// What a copy of the two-process internet test leaves for the test to compare: its game record,
// and the rows its posting of the game wrote.
#pragma once

#include <QString>

struct Program;

void writeText(const QString& path, const QString& text);
// The game as both copies must hold it (line score, box score lines, score sheet), into
// prefix + "-record.txt".
void writeGameRecord(Program& program, const QString& prefix);
// The open season database as text.
QString seasonDump(Program& program);
// The lines only in `after` ("+ ") and only in `before` ("- "), sorted.
QString dumpDifference(const QString& before, const QString& after);
// The guest posts nothing to its own season; the rows that posting the game it holds would write
// into a copy of its season (the same first-start season as the host's), made in `folder`.
QString postingInScratchCopy(Program& program, const QString& folder);
