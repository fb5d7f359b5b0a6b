// A club's saved lineups as a game side holds them: taking the run's kept lineups shares them, and
// they are copied only when the side changes one (edit), so that what the run keeps stays as read.
#pragma once

#include "state/roster/LineupRecord.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

class LineupList {
public:
    LineupList() = default;
    LineupList(std::vector<LineupRecord> lineups);
    LineupList(std::initializer_list<LineupRecord> lineups)
        : LineupList(std::vector<LineupRecord>(lineups))
    {
    }

    std::size_t size() const { return records_ ? records_->size() : 0; }
    bool empty() const { return size() == 0; }
    const LineupRecord& operator[](std::size_t i) const { return (*records_)[i]; }
    const LineupRecord& front() const { return records_->front(); }
    const LineupRecord& back() const { return records_->back(); }
    std::vector<LineupRecord>::const_iterator begin() const { return records().begin(); }
    std::vector<LineupRecord>::const_iterator end() const { return records().end(); }
    const std::vector<LineupRecord>& records() const;
    operator const std::vector<LineupRecord>&() const { return records(); }

    // The side's own records, copied first while they are shared.
    std::vector<LineupRecord>& edit();
    LineupRecord& edit(std::size_t i) { return edit()[i]; }
    void clear() { records_.reset(); }

private:
    std::shared_ptr<std::vector<LineupRecord>> records_;
};
