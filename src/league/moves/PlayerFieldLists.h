// The fields of the rows that the moves of a player and the team import write, each list in the
// order the rows were always written in. That order has no effect on what is stored; it only
// keeps a list easy to compare with the rows it describes.
#pragma once

#include <QString>

#include <vector>

using FieldList = std::vector<QString>;

// The combined-statistics row ("998") of a release or a trade: team, identity, the real team and
// league, and the season statistics (62 fields for a batter, 54 for a pitcher, rest state
// included).
const FieldList& batterCombinedRowFields();
const FieldList& pitcherCombinedRowFields();

// The row that carries a moved player on, in the free-agent pool ("999") or on the destination
// team: team, link to the combined row, identity, league, charts with colours and chances,
// positions, ratings and picture, and no statistics (169 fields for a batter; 163 for a pitcher,
// rest state included).
const FieldList& batterMovedRowFields();
const FieldList& pitcherMovedRowFields();

// A player copied from another season by the team import: the new team, what is copied, and the
// rest and injury fields set to 0 (174 fields for a batter, 171 for a pitcher).
const FieldList& batterImportRowFields();
const FieldList& pitcherImportRowFields();
// The fields the import sets to 0 in a copied batter or pitcher.
const FieldList& batterImportZeroFields();
const FieldList& pitcherImportZeroFields();

// A real-life statistics row copied by the team import: the new team's ID, the keys (and the
// league index of a batting line), and the statistics (42 for batting, 23 for pitching, 6 for
// fielding).
const FieldList& actualBattingCopyFields();
const FieldList& actualPitchingCopyFields();
const FieldList& actualFieldingCopyFields();
