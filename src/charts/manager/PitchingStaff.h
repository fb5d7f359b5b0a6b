// The pitching staff lists: the starting rotation (up to five), the closers (up to two) and the
// relievers (up to five), each in its record of the team's lineup set.
#pragma once

struct ManagerWork;

// Each orders the pitcher grid for its role, scans it from the top and takes the first suitable
// pitchers into slots 1 to 5 of the first "S", "C" or "R" record, naming them in work.names.
// A set without the record is named in work.problems and the list is left alone.
void ChooseStarters(ManagerWork& work);
void ChooseClosers(ManagerWork& work);
void ChooseRelievers(ManagerWork& work);
