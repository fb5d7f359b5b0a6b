/*
 * Shares one vector of lineups between lists until a list changes it, then gives that list a copy.
 * The copy remembers its source and the indexes changed, so a later take of the same source
 * restores just those records; a whole edit drops this memory.
 */
#include "state/roster/LineupList.h"

#include <algorithm>

LineupList::LineupList(std::vector<LineupRecord> lineups)
    : records_(std::make_shared<std::vector<LineupRecord>>(std::move(lineups)))
{
}

const std::vector<LineupRecord>& LineupList::records() const
{
    static const std::vector<LineupRecord> none;
    return records_ ? *records_ : none;
}

void LineupList::own()
{
    if (!records_) {
        records_ = std::make_shared<std::vector<LineupRecord>>();
    } else if (records_.use_count() > 1) {
        // A copy made of a copy keeps the first source, since edited_ still counts its changes
        // from there.
        if (!origin_)
            origin_ = records_;
        records_ = std::make_shared<std::vector<LineupRecord>>(*records_);
    }
}

std::vector<LineupRecord>& LineupList::edit()
{
    own();
    origin_.reset();
    edited_.clear();
    return *records_;
}

LineupRecord& LineupList::edit(std::size_t i)
{
    own();
    if (origin_ && std::find(edited_.begin(), edited_.end(), i) == edited_.end())
        edited_.push_back(i);
    return (*records_)[i];
}

void LineupList::clear()
{
    records_.reset();
    origin_.reset();
    edited_.clear();
}

bool LineupList::ownCopyOf(const LineupList& kept) const
{
    // Another list sharing the copy rules it out, because take writes into it in place.
    return origin_ && origin_ == kept.records_ && records_.use_count() == 1;
}

void LineupList::take(const LineupList& kept)
{
    if (!ownCopyOf(kept)) {
        *this = kept;
        return;
    }
    for (std::size_t i : edited_)
        (*records_)[i] = (*origin_)[i];
    edited_.clear();
}
