// Sharing a grid's width among its columns.
#pragma once

#include <vector>

// Widens each column narrower than it needs with room taken from the columns wider than they
// need, the most spare first, so that the columns' total stays as it is; a column gets what the
// others can spare, in order from the first.
void shareColumnRoom(std::vector<int>& widths, const std::vector<int>& needed);
