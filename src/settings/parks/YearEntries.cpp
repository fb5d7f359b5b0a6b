/*
 * Moves a year effect between its stored values and the texts of the editor's boxes. The command
 * picks a list of checks, the first refusal ends the run, and the texts are meant to be taken only
 * after a pass. Taking reports no failure: a number that cannot be read becomes 0.
 */
#include "settings/parks/YearEntries.h"

#include "settings/parks/EntryNumbers.h"

#include <vector>

namespace {

constexpr std::int16_t HighestListedYear = 9000;

enum class Rule { Number, Short, Strikeouts, Name, Year };

// One box's check: `box` reaches the text, `field` names the box for the focus, and the two must
// agree.
struct YearCheck {
    QString YearEntries::*box;
    const char* field;
    Rule rule;
    const char* message;
};

const YearCheck Factor1B{&YearEntries::txt1BRate, "txt1BRate", Rule::Number, "Invalid 1B Factor."};
const YearCheck Factor2B{&YearEntries::txt2BRate, "txt2BRate", Rule::Number, "Invalid 2B Factor."};
const YearCheck Factor3B{&YearEntries::txt3BRate, "txt3BRate", Rule::Number, "Invalid 3B Factor."};
const YearCheck FactorHR{&YearEntries::txtHRRate, "txtHRRate", Rule::Number, "Invalid HR Factor."};
const YearCheck FactorHit{&YearEntries::txtHitRate, "txtHitRate", Rule::Number, "Invalid Hit Factor."};
const YearCheck DefAdj{&YearEntries::txtDefAdj, "txtDefAdj", Rule::Short, "Invalid Defensive Adjustment."};
const YearCheck Strikeouts{&YearEntries::txtSOAdj, "txtSOAdj", Rule::Strikeouts, "Invalid SO Adjustment."};
// Name and Year carry no message, because their rules word each failure themselves.
const YearCheck Name{&YearEntries::txtName, "txtName", Rule::Name, nullptr};
const YearCheck Year{&YearEntries::txtYear, "txtYear", Rule::Year, nullptr};

// The order decides which of several wrong entries is reported. Saving runs the same checks as the
// refresh, in the same order, and comes to the name and the year last.
std::vector<YearCheck> checksOf(EntryCommand command)
{
    switch (command) {
    case EntryCommand::Save:
        return {Factor1B, Factor2B, Factor3B, FactorHR, FactorHit, DefAdj, Strikeouts, Name, Year};
    case EntryCommand::Refresh:
        return {Factor1B, Factor2B, Factor3B, FactorHR, FactorHit, DefAdj, Strikeouts};
    case EntryCommand::OriginalFactors:
        return {Factor1B, Factor2B, Factor3B, FactorHR, DefAdj, Strikeouts};
    }
    return {};
}

std::optional<EntryRefusal> refusal(const YearCheck& check, const QString& text)
{
    // Built before the rule is known, so a null message is turned into an empty one; the Name and
    // Year rules then use only its field.
    const EntryRefusal refused{
        QString::fromLatin1(check.message ? check.message : ""), QString::fromLatin1(check.field)};
    switch (check.rule) {
    case Rule::Number:
        return entryNumber(text) ? std::nullopt : std::optional(refused);
    case Rule::Short:
        return entryShort(text) ? std::nullopt : std::optional(refused);
    // The sign is tested on the rounded value, while takeYearFactorEntries keeps the decimals:
    // "1.25" passes as 1 and is stored as 1.25, and "-1" is refused.
    case Rule::Strikeouts: {
        const std::optional<std::int16_t> whole = entryShort(text);
        return whole && *whole >= 0 ? std::nullopt : std::optional(refused);
    }
    case Rule::Name:
        // The empty name is tested first, with a message of its own.
        if (text.isEmpty())
            return EntryRefusal{QStringLiteral("Please specify a name for the Year Effect."), refused.field};
        // The only refusal that also selects the whole text, so that typing replaces the refused
        // name.
        if (text.contains(QLatin1Char('\'')))
            return EntryRefusal{
                QStringLiteral("Cannot use  '  character with Year Effect Name. Please enter a new Year Effect Name"),
                refused.field, true};
        return std::nullopt;
    case Rule::Year: {
        // An empty box ends here too, as entryNumber gives nothing for it; there is no separate
        // message for a missing year.
        if (!entryNumber(text))
            return EntryRefusal{QStringLiteral("Year Effect year must be numeric."), refused.field};
        const std::optional<std::int16_t> year = entryShort(text);
        // 9000 still passes and 9001 does not. "40000" fails because it does not fit 16 bits, and
        // "0.4" because it rounds to 0.
        if (!year || *year > HighestListedYear || *year == 0)
            return EntryRefusal{QStringLiteral("Invalid Year Effect year."), refused.field};
        return std::nullopt;
    }
    }
    return std::nullopt;
}

double factor(const QString& text)
{
    return entryNumber(text).value_or(0);
}

} // namespace

YearEntries yearEntries(const YearEffectData& era)
{
    // Filled by position, with the hit factor after the home runs and the strikeouts after that; a
    // swapped pair of texts would still compile.
    return {era.EraName, QString::number(era.EraYearID), factorText(era.EraSinglesRate), factorText(era.EraDoublesRate),
        factorText(era.EraTriplesRate), factorText(era.EraHRRate), factorText(era.EraHitRate),
        factorText(era.EraSORate), QString::number(era.EraDefAdjustment)};
}

std::optional<EntryRefusal> checkYearEntries(const YearEntries& entries, EntryCommand command)
{
    for (const YearCheck& check : checksOf(command))
        if (std::optional<EntryRefusal> refused = refusal(check, entries.*check.box))
            return refused;
    return std::nullopt;
}

// Sets only what has a box. The baseline link, the averages and the chart keep the values `era`
// came with, and a save writes the link and the chart from there.
void takeYearEntries(const YearEntries& entries, YearEffectData& era)
{
    era.EraName = entries.txtName;
    era.EraYearID = entryShort(entries.txtYear).value_or(0);
    takeYearFactorEntries(entries, era);
}

// Also serves a refresh, which has not checked the name and the year; those two are therefore left
// untouched here.
void takeYearFactorEntries(const YearEntries& entries, YearEffectData& era)
{
    era.EraSinglesRate = factor(entries.txt1BRate);
    era.EraDoublesRate = factor(entries.txt2BRate);
    era.EraTriplesRate = factor(entries.txt3BRate);
    era.EraHRRate = factor(entries.txtHRRate);
    era.EraHitRate = factor(entries.txtHitRate);
    era.EraSORate = factor(entries.txtSOAdj);
    era.EraDefAdjustment = entryShort(entries.txtDefAdj).value_or(0);
}
