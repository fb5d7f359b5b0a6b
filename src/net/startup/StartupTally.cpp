#include "net/startup/StartupTally.h"

#include <algorithm>

namespace {
bool listed(MessageCode code)
{
    switch (code) {
    case MessageCode::SVB:
    case MessageCode::SHB:
    case MessageCode::SVP:
    case MessageCode::SHP:
    case MessageCode::SVL:
    case MessageCode::SHL:
    case MessageCode::VLB:
    case MessageCode::VLP:
    case MessageCode::HLB:
    case MessageCode::HLP:
        return true;
    default:
        return false;
    }
}

bool once(bool& taken)
{
    if (taken)
        return false;
    taken = true;
    return true;
}
} // namespace

void StartupTally::setHeader(const StartupHeader& h)
{
    const auto sized = [](int count) { return std::vector<bool>(std::size_t(count), false); };
    lists_ = {
        {MessageCode::SVB, sized(h.visitor.batters)},
        {MessageCode::SVP, sized(h.visitor.pitchers)},
        {MessageCode::SVL, sized(h.visitor.lineups)},
        {MessageCode::VLB, sized(h.visitor.actualBatting)},
        {MessageCode::VLP, sized(h.visitor.actualPitching)},
        {MessageCode::SHB, sized(h.home.batters)},
        {MessageCode::SHP, sized(h.home.pitchers)},
        {MessageCode::SHL, sized(h.home.lineups)},
        {MessageCode::HLB, sized(h.home.actualBatting)},
        {MessageCode::HLP, sized(h.home.actualPitching)},
    };
}

int StartupTally::countOf(MessageCode code) const
{
    const auto list = lists_.find(code);
    return list == lists_.end() ? 0 : int(list->second.size());
}

std::optional<QString> StartupTally::take(MessageCode code, int index)
{
    if (done_)
        return QStringLiteral("start-up already done");
    if (code == MessageCode::S1)
        return once(headerTaken_) ? std::nullopt : std::optional(QStringLiteral("header twice"));
    if (!headerTaken_)
        return QStringLiteral("no header yet");
    switch (code) {
    case MessageCode::SLR:
        return once(rulesTaken_) ? std::nullopt : std::optional(QStringLiteral("rules twice"));
    case MessageCode::SBP:
        return once(parkTaken_) ? std::nullopt : std::optional(QStringLiteral("ballpark twice"));
    case MessageCode::SYE:
        if (!rulesTaken_ || !yearEffectsDue_)
            return QStringLiteral("year effect not in use");
        return once(yearEffectsTaken_) ? std::nullopt : std::optional(QStringLiteral("year effect twice"));
    case MessageCode::Done:
        if (!complete())
            return QStringLiteral("start-up incomplete");
        done_ = true;
        return std::nullopt;
    default:
        break;
    }
    if (!listed(code))
        return std::nullopt; // report pages: any number, or none
    auto& seen = lists_[code];
    if (index < 1 || index > int(seen.size()))
        return QStringLiteral("index outside the header's count");
    if (seen[std::size_t(index - 1)])
        return QStringLiteral("index twice");
    seen[std::size_t(index - 1)] = true;
    return std::nullopt;
}

bool StartupTally::complete() const
{
    if (!headerTaken_ || !rulesTaken_ || !parkTaken_ || yearEffectsDue_ != yearEffectsTaken_)
        return false;
    return std::all_of(lists_.begin(), lists_.end(), [](const auto& list) {
        return std::all_of(list.second.begin(), list.second.end(), [](bool seen) { return seen; });
    });
}
