// Writing a pitcher's charts into his ZOLTPitchers row.
#pragma once

class Recordset;
struct PitcherRecord;

// Writes, in one edit of the current row of a recordset opened for editing over ZOLTPitchers:
// pitch10..pitch15 "D" in green and pitch38 "X" in yellow whatever the record holds; the other
// pitching cells from the record, a cell without a colour as " " in green; BBRating, SORating;
// the eight pitching chances; tiredRating, secondwindRating; Bat10..Bat39 with colours; the six
// batting chances. Raises DbError on failure, leaving the row as it was.
void storePitcherChart(Recordset& row, const PitcherRecord& work);
