/*
 * Keeps one flag for each single record and a row of flags for each list, and answers an arrival
 * either with a reason for refusal or with nothing, which also marks it as taken. The header's
 * counts size the lists, and a resumed game's counts size its box-score lines in the same way. The
 * closing message passes only when the expected flags are all set, and after it every further
 * record is refused.
 */
#include "net/startup/StartupTally.h"

#include <algorithm>

namespace {
// Separates the codes ticked off by index from the rest. A code left out here passes take()
// without being checked against its list.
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

// Indexes count from 1 and slots from 0: with three entries, index 3 marks the last slot, while 0
// and 4 are refused. An empty list refuses every index.
std::optional<QString> takeIndex(std::vector<bool>& seen, int index)
{
    if (index < 1 || index > int(seen.size()))
        return QStringLiteral("index outside the header's count");
    if (seen[std::size_t(index - 1)])
        return QStringLiteral("index twice");
    seen[std::size_t(index - 1)] = true;
    return std::nullopt;
}

// True for an empty list too, so a count of 0 never holds up completion.
bool allSeen(const std::vector<bool>& seen)
{
    return std::all_of(seen.begin(), seen.end(), [](bool taken) { return taken; });
}
} // namespace

void StartupTally::setHeader(const StartupHeader& h)
{
    const auto sized = [](int count) { return std::vector<bool>(std::size_t(count), false); };
    // When the actual rows do not travel, the factor 0 turns a count such as 25 into an empty
    // list: none are awaited, and one that comes is refused.
    const int actual = h.actualRowsTravel() ? 1 : 0;
    // Replaces the flags as well as the sizes, so a later call would forget entries already taken.
    // Counts must not be negative, because the cast would make them huge.
    lists_ = {
        {MessageCode::SVB, sized(h.visitor.batters)},
        {MessageCode::SVP, sized(h.visitor.pitchers)},
        {MessageCode::SVL, sized(h.visitor.lineups)},
        {MessageCode::VLB, sized(actual * h.visitor.actualBatting)},
        {MessageCode::VLP, sized(actual * h.visitor.actualPitching)},
        {MessageCode::SHB, sized(h.home.batters)},
        {MessageCode::SHP, sized(h.home.pitchers)},
        {MessageCode::SHL, sized(h.home.lineups)},
        {MessageCode::HLB, sized(actual * h.home.actualBatting)},
        {MessageCode::HLP, sized(actual * h.home.actualPitching)},
    };
    resumeDue_ = h.resume;
}

// Each list is keyed by code and side, as both teams' lines share the same codes.
void StartupTally::setResumedCounts(const std::array<std::array<int, 3>, 2>& counts)
{
    lines_.clear();
    for (int side = 0; side < 2; ++side) {
        const bool visitors = side == 0;
        const auto& c = counts[std::size_t(side)];
        lines_[{MessageCode::RBD, visitors}] = std::vector<bool>(std::size_t(c[0]), false);
        lines_[{MessageCode::RFD, visitors}] = std::vector<bool>(std::size_t(c[1]), false);
        lines_[{MessageCode::RPD, visitors}] = std::vector<bool>(std::size_t(c[2]), false);
    }
}

std::optional<QString> StartupTally::takeLine(MessageCode code, bool visitors, int line)
{
    if (done_)
        return QStringLiteral("start-up already done");
    if (!resumeTaken_)
        return QStringLiteral("no resumed game yet");
    // Until the counts are set, the lookup yields an empty list and every line is refused.
    return takeIndex(lines_[{code, visitors}], line);
}

// Grids count from 0 to 4, unlike lines, and the caller must keep to that range, as the array
// access does not check it.
std::optional<QString> StartupTally::takeSheet(int grid)
{
    if (done_)
        return QStringLiteral("start-up already done");
    if (!resumeTaken_)
        return QStringLiteral("no resumed game yet");
    return once(sheets_[std::size_t(grid)]) ? std::nullopt : std::optional(QStringLiteral("score-sheet grid twice"));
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
        // Whether the effect is due is known only from the rules, so they must come first.
        if (!rulesTaken_ || !yearEffectsDue_)
            return QStringLiteral("year effect not in use");
        return once(yearEffectsTaken_) ? std::nullopt : std::optional(QStringLiteral("year effect twice"));
    case MessageCode::RGD:
        if (!resumeDue_)
            return QStringLiteral("no resumed game announced");
        return once(resumeTaken_) ? std::nullopt : std::optional(QStringLiteral("resumed game twice"));
    case MessageCode::Done:
        // A refusal here leaves the tally open, so missing entries can still be taken.
        if (!complete())
            return QStringLiteral("start-up incomplete");
        done_ = true;
        return std::nullopt;
    default:
        break;
    }
    if (!listed(code))
        return std::nullopt; // report pages: any number, or none
    return takeIndex(lists_[code], index);
}

bool StartupTally::complete() const
{
    if (!headerTaken_ || !rulesTaken_ || !parkTaken_ || yearEffectsDue_ != yearEffectsTaken_)
        return false;
    // With no counts set, the line lists are empty and pass this test, so the counts must be set
    // as soon as the RGD record is taken.
    if (resumeDue_
        && (!resumeTaken_ || !allSeen(std::vector<bool>(sheets_.begin(), sheets_.end()))
            || !std::all_of(lines_.begin(), lines_.end(), [](const auto& list) { return allSeen(list.second); })))
        return false;
    return std::all_of(lists_.begin(), lists_.end(), [](const auto& list) { return allSeen(list.second); });
}
