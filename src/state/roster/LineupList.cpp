#include "state/roster/LineupList.h"

LineupList::LineupList(std::vector<LineupRecord> lineups)
    : records_(std::make_shared<std::vector<LineupRecord>>(std::move(lineups)))
{
}

const std::vector<LineupRecord>& LineupList::records() const
{
    static const std::vector<LineupRecord> none;
    return records_ ? *records_ : none;
}

std::vector<LineupRecord>& LineupList::edit()
{
    if (!records_)
        records_ = std::make_shared<std::vector<LineupRecord>>();
    else if (records_.use_count() > 1)
        records_ = std::make_shared<std::vector<LineupRecord>>(*records_);
    return *records_;
}
