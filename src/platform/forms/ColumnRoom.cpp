// Sharing a grid's width among its columns.
#include "platform/forms/ColumnRoom.h"

#include <algorithm>
#include <cstddef>

void shareColumnRoom(std::vector<int>& widths, const std::vector<int>& needed)
{
    const std::size_t count = std::min(widths.size(), needed.size());
    const auto spare = [&](std::size_t col) { return widths[col] - needed[col]; };
    for (std::size_t col = 0; col < count; ++col) {
        int missing = needed[col] - widths[col];
        while (missing > 0) {
            std::size_t donor = count;
            for (std::size_t other = 0; other < count; ++other)
                if (other != col && spare(other) > 0 && (donor == count || spare(other) > spare(donor)))
                    donor = other;
            if (donor == count)
                break;
            const int taken = std::min(missing, spare(donor));
            widths[donor] -= taken;
            widths[col] += taken;
            missing -= taken;
        }
    }
}
