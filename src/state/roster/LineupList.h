// A club's saved lineups as a game side holds them: taking the run's kept lineups shares them, and
// they are copied only when the side changes one (edit), so that what the run keeps stays as read.
// A side that takes the same kept lineups again (take) puts back the ones it changed in its copy
// instead of copying them all again.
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
    LineupRecord& edit(std::size_t i);
    void clear();

    // Holds `kept`'s records from now on: shared, or, when this list holds its own copy of them in
    // which only single records were changed, in that copy with those records put back.
    void take(const LineupList& kept);
    // Whether this list holds its own copy of `kept`'s records, changed in single records only.
    bool ownCopyOf(const LineupList& kept) const;

private:
    // Copies the records while they are shared, remembering what the copy was made of.
    void own();

    std::shared_ptr<std::vector<LineupRecord>> records_;
    // The records the side's own copy was made of, and those it changed since; none when the copy
    // may differ in more than those (edited whole).
    std::shared_ptr<const std::vector<LineupRecord>> origin_;
    std::vector<std::size_t> edited_;
};
