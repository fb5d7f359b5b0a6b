// Writing a batter's charts into his ZOLTBatters row: the fields that generation and the chart
// editor's save share.
#pragma once

class Recordset;
struct BatterRecord;

// Writes, in one edit of the current row of a recordset opened for editing over ZOLTBatters,
// exactly 134 fields from the record: BBRating, SORating, vsL10..vsL39 each with its colour,
// the six vsL chances, and the same for vsR. Raises DbError on failure, leaving the row as it
// was.
void storeBatterChart(Recordset& row, const BatterRecord& work);
