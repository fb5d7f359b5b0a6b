// What the guest has received of the start-up transfer: the header first, then every list entry
// the header announced exactly once, the year effect only under year effects, and "Done," only
// once everything has come.
#pragma once

#include "net/protocol/Catalogue.h"
#include "net/startup/records/StartupHeaderRecord.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

class StartupTally {
public:
    // Why the record may not be taken now, or nothing when it may. `index` is the entry's place
    // in its list (from 1) for the listed records, else ignored. A record taken is counted.
    [[nodiscard]] std::optional<QString> take(MessageCode code, int index = 0);
    // The header's counts size the lists; call once its record has been taken.
    void setHeader(const StartupHeader& header);
    void setUseYearEffects(bool use) { yearEffectsDue_ = use; }
    // Every list entry, the rules, the park and (when due) the year effect have come.
    bool complete() const;
    // The list count a listed record's index is checked against; 0 before the header.
    int countOf(MessageCode code) const;

    // A resumed game's box-score lines: the counts of its RGD record (batting, fielding,
    // pitching lines, visitors first); then each line of each side once, and each of the five
    // score-sheet grids once.
    void setResumedCounts(const std::array<std::array<int, 3>, 2>& counts);
    [[nodiscard]] std::optional<QString> takeLine(MessageCode code, bool visitors, int line);
    [[nodiscard]] std::optional<QString> takeSheet(int grid);

private:
    bool headerTaken_ = false;
    bool rulesTaken_ = false;
    bool parkTaken_ = false;
    bool yearEffectsDue_ = false;
    bool yearEffectsTaken_ = false;
    bool done_ = false;
    bool resumeDue_ = false;
    bool resumeTaken_ = false;
    std::map<MessageCode, std::vector<bool>> lists_;
    std::map<std::pair<MessageCode, bool>, std::vector<bool>> lines_;
    std::array<bool, 5> sheets_{};
};
