/*
 * Moves a ballpark between its stored values and the texts of the editor's boxes. A command's
 * entries first run through its list of checks, which stops at the first refusal; only then are
 * the texts meant to be taken into the park. The taking functions report no failure themselves: a
 * number they cannot read becomes 0, so the checks have to come first.
 */
#include "settings/parks/ParkEntries.h"

#include "settings/parks/EntryNumbers.h"

#include <limits>
#include <vector>

namespace {

// A year the editor refuses for a park, as it does year 0.
constexpr std::int16_t AverageParkYear = 9999;

enum class Rule { Present, Year, Number, Short, Long };

// One box's check. The member pointer finds the text to test and `field` names the box that gets
// the focus, so both must mean the same box.
struct ParkCheck {
    QString ParkEntries::*box;
    const char* field;
    Rule rule;
    const char* message;
};

const ParkCheck Name{&ParkEntries::txtName, "txtName", Rule::Present, "Please specify a name for the ballpark."};
// Has no message of its own, since the Year rule chooses among three.
const ParkCheck Year{&ParkEntries::txtYear, "txtYear", Rule::Year, nullptr};
const ParkCheck Location{&ParkEntries::txtLoc, "txtLoc", Rule::Present, "Please specify a location for the ballpark."};
const ParkCheck Capacity{&ParkEntries::txtCap, "txtCap", Rule::Long, "Ballpark capacity must be numeric."};
const ParkCheck LFFence{&ParkEntries::txtLFFence, "txtLFFence", Rule::Short, "Left field fence must be numeric."};
const ParkCheck CFFence{&ParkEntries::txtCFFence, "txtCFFence", Rule::Short, "Center field fence must be numeric."};
const ParkCheck RFFence{&ParkEntries::txtRFFence, "txtRFFence", Rule::Short, "Right field fence must be numeric."};
const ParkCheck LFGap{&ParkEntries::txtLFGap, "txtLFGap", Rule::Short, "Left field gap must be numeric."};
const ParkCheck RFGap{&ParkEntries::txtRFGap, "txtRFGap", Rule::Short, "Right field gap must be numeric."};
const ParkCheck Factor1B{&ParkEntries::txt1BRate, "txt1BRate", Rule::Number, "Invalid 1B Factor."};
const ParkCheck Factor2B{&ParkEntries::txt2BRate, "txt2BRate", Rule::Number, "Invalid 2B Factor."};
const ParkCheck Factor3B{&ParkEntries::txt3BRate, "txt3BRate", Rule::Number, "Invalid 3B Factor."};
const ParkCheck FactorHR{&ParkEntries::txtHRRate, "txtHRRate", Rule::Number, "Invalid HR Factor."};
const ParkCheck FactorHit{&ParkEntries::txtHitRate, "txtHitRate", Rule::Number, "Invalid Hit Factor."};
const ParkCheck DefAdj{&ParkEntries::txtDefAdj, "txtDefAdj", Rule::Short, "Invalid Defensive Adjustment."};
const ParkCheck TiredAdj{
    &ParkEntries::txtPitcherTiredAdj, "txtPitcherTiredAdj", Rule::Short, "Invalid Pitcher Tired Adjustment."};
const ParkCheck SecondWindAdj{
    &ParkEntries::txt2ndWindAdj, "txt2ndWindAdj", Rule::Short, "Invalid Second Wind Adjustment."};

// The order of a list decides which refusal the user sees when several entries are wrong. Saving
// tests the factors before the location and the fences; the original factors command does not test
// the hit factor.
std::vector<ParkCheck> checksOf(EntryCommand command)
{
    switch (command) {
    case EntryCommand::Save:
        return {Name, Year, Factor1B, Factor2B, Factor3B, FactorHR, FactorHit, DefAdj, TiredAdj, SecondWindAdj,
            Location, Capacity, LFFence, CFFence, RFFence, LFGap, RFGap};
    case EntryCommand::Refresh:
        return {Factor1B, Factor2B, Factor3B, FactorHR, FactorHit, DefAdj};
    case EntryCommand::OriginalFactors:
        return {Factor1B, Factor2B, Factor3B, FactorHR, DefAdj};
    }
    // Reached only by a value outside the three commands; an empty list refuses nothing.
    return {};
}

std::optional<QString> refusal(const ParkCheck& check, const QString& text)
{
    // The message is read only when this is called, so the null one of the Year check is not
    // touched.
    const auto refuse = [&]() { return std::optional<QString>(QString::fromLatin1(check.message)); };
    switch (check.rule) {
    case Rule::Present:
        return text.isEmpty() ? refuse() : std::nullopt;
    case Rule::Number:
        // Digit groups are refused here: "1,100" is no number for a factor.
        return entryNumber(text) ? std::nullopt : refuse();
    case Rule::Short:
        return entryShort(text) ? std::nullopt : refuse();
    case Rule::Long:
        // Digit groups are accepted here: a capacity of "41,500" passes as 41500.
        return entryWholeNumber(
                   text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())
            ? std::nullopt
            : refuse();
    // Goes from the general to the particular, so that each failure gets its own message. "abc"
    // and "1,927" are not numeric, as entryNumber takes no commas; "40000" is numeric but does not
    // fit 16 bits, and "0.4" rounds to 0, so both are invalid years.
    case Rule::Year: {
        if (text.isEmpty())
            return QStringLiteral("Please specify a year for the ballpark.");
        if (!entryNumber(text))
            return QStringLiteral("Ballpark year must be numeric.");
        const std::optional<std::int16_t> year = entryShort(text);
        if (!year || *year == 0 || *year == AverageParkYear)
            return QStringLiteral("Invalid ballpark year specified.");
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// The 0 for an unreadable text keeps the function total; after a passed check of the same box it
// is not used.
double factor(const QString& text)
{
    return entryNumber(text).value_or(0);
}

std::int16_t whole(const QString& text)
{
    return entryShort(text).value_or(0);
}

} // namespace

ParkEntries parkEntries(const BallparkData& park)
{
    // Takes 64 bits so that the 16-bit fields and the 32-bit capacity share one conversion.
    const auto digits = [](qint64 n) { return QString::number(n); };
    // Filled by position in the order ParkEntries declares its boxes, where the capacity stands
    // before the year and the singles factor before the hit factor. All are QStrings, so a swapped
    // pair would still compile.
    return {park.ParkStadium, park.ParkLocation, digits(park.ParkCapacity), digits(park.ParkYearID),
        digits(park.ParkLFFence), digits(park.ParkCFFence), digits(park.ParkRFFence), digits(park.ParkAlleyLF),
        digits(park.ParkAlleyRF), factorText(park.ParkSinglesRate), factorText(park.ParkDoublesRate),
        factorText(park.ParkTriplesRate), factorText(park.ParkHRRate), factorText(park.ParkHitRate),
        digits(park.ParkDefAdjustment), digits(park.ParkPitcherTiredAdjustment), digits(park.ParkSecondWindAdjustment)};
}

std::optional<EntryRefusal> checkParkEntries(const ParkEntries& entries, EntryCommand command)
{
    // Stops at the first refusal, which leaves selectAll false: a ballpark box only takes the
    // focus.
    for (const ParkCheck& check : checksOf(command))
        if (const std::optional<QString> message = refusal(check, entries.*check.box))
            return EntryRefusal{*message, QString::fromLatin1(check.field)};
    return std::nullopt;
}

// Changes only the fields that have a box; the averages, the marker places and the chart stay as
// `park` brought them.
void takeParkEntries(const ParkEntries& entries, BallparkData& park)
{
    park.ParkStadium = entries.txtName;
    park.ParkLocation = entries.txtLoc;
    // Uses the same limits as the Long rule, so a capacity that passed the check is not turned
    // into 0 here.
    park.ParkCapacity = entryWholeNumber(
        entries.txtCap, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())
                            .value_or(0);
    park.ParkLFFence = whole(entries.txtLFFence);
    park.ParkCFFence = whole(entries.txtCFFence);
    park.ParkRFFence = whole(entries.txtRFFence);
    park.ParkAlleyLF = whole(entries.txtLFGap);
    park.ParkAlleyRF = whole(entries.txtRFGap);
    park.ParkYearID = whole(entries.txtYear);
    park.ParkPitcherTiredAdjustment = whole(entries.txtPitcherTiredAdj);
    park.ParkSecondWindAdjustment = whole(entries.txt2ndWindAdj);
    // Shared with the refresh, so both commands read the factors and the defensive adjustment
    // alike.
    takeParkFactorEntries(entries, park);
}

void takeParkFactorEntries(const ParkEntries& entries, BallparkData& park)
{
    park.ParkSinglesRate = factor(entries.txt1BRate);
    park.ParkDoublesRate = factor(entries.txt2BRate);
    park.ParkTriplesRate = factor(entries.txt3BRate);
    park.ParkHRRate = factor(entries.txtHRRate);
    park.ParkHitRate = factor(entries.txtHitRate);
    park.ParkDefAdjustment = whole(entries.txtDefAdj);
}
