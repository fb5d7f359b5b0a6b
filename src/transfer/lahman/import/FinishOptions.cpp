// The finish page's checks, as a table: each row says when it applies, what fails it, its
// message and the control at fault, and what it stores when it passes.
#include "transfer/lahman/import/FinishOptions.h"

#include "transfer/lahman/LahmanValues.h"

namespace {

using Fault = std::optional<QString>;

// The number a box holds; nothing when its text is no plain number.
std::optional<double> numberIn(const QString& text)
{
    // Keeps "no number" apart from 0, which is a number that the range checks judge for
    // themselves.
    const Value value = plainNumber(QStringView(text));
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

// Both limits are excluded, and text that is no number fails: for 0 to 1, "0.065" passes while "0"
// and "1" do not.
bool between(const QString& text, double above, double below)
{
    const auto value = numberIn(text);
    return value && *value > above && *value < below;
}

// The first shown year-effect list without a choice.
Fault missingYearEffect(const FinishOptions& o)
{
    // A hidden list is skipped even when nothing is chosen for it. The slots count from 0 but the
    // controls from 1, so an empty second slot gives "cmbEra2".
    for (int slot = 0; slot < 3; ++slot)
        if (o.eraListVisible[size_t(slot)] && o.LeagueEraID[size_t(slot)] == 0)
            return QStringLiteral("cmbEra%1").arg(slot + 1);
    return std::nullopt;
}

// A Fault carries the name of the control that takes the focus; an empty one means that the check
// has passed.
Fault faultIf(bool failed, const char* field)
{
    return failed ? Fault(QString::fromLatin1(field)) : std::nullopt;
}

// The last two rows of the table use this in opposite directions: together they accept a lineup
// type with the computer managers, or neither of them.
bool anyLineupType(const FinishOptions& o)
{
    return o.chkNoDH || o.chkIncludeDH || o.chkDHAndNoDH;
}

// One row of the table. The members are plain function pointers, so the lambdas in the rows cannot
// capture anything and work only on their arguments. fault returns the control's name, message is
// the text shown with it.
struct FinishCheck {
    bool (*applies)(const FinishOptions&);
    Fault (*fault)(const FinishOptions&);
    const char* message;
    // Called only after the same row's fault has found nothing, which is why the rows may
    // dereference numberIn here without testing it again.
    void (*store)(const FinishOptions&, GenerationInputs&);
};

// Fills the store of rows that only test: validateFinishOptions calls the pointer without checking
// it for null.
void storeNothing(const FinishOptions&, GenerationInputs&) { }

// CheckYearEffectForRatings, CheckLeftyAdjustments, CheckCellOptions, CheckCellsForImages,
// CheckManagerPrerequisites, CheckUsageOption, CheckLineupTypes: rows top to bottom.
const FinishCheck finishChecks[] = {
    {[](const FinishOptions& o) { return o.chkGenRatings; }, missingYearEffect,
        "Please select Year Effect to Generate Player Ratings", storeNothing},
    {[](const FinishOptions& o) { return o.chkGenLRSplits; },
        [](const FinishOptions& o) { return faultIf(!between(o.txtLHBvsLHP, -1, 0), "txtLHBvsLHP"); },
        "Invalid LH Batter vs Lefty Pitcher Adjustment.", storeNothing},
    {[](const FinishOptions& o) { return o.chkGenLRSplits; },
        [](const FinishOptions& o) { return faultIf(!between(o.txtRHBvsLHP, 0, 1), "txtRHBvsLHP"); },
        "Invalid RH Batter vs Lefty Pitcher Adjustment.",
        [](const FinishOptions& o, GenerationInputs& inputs) {
            // Both adjustments are stored here, after the right-handed one has passed too, so a
            // fault in either leaves both unchanged. The left-handed text is known to be a number
            // because the row above, under the same box, would have ended the run otherwise.
            // Moving or separating these rows breaks that.
            inputs.SplitLHBvsLHP = *numberIn(o.txtLHBvsLHP);
            inputs.SplitRHBvsLHP = *numberIn(o.txtRHBvsLHP);
        }},
    {[](const FinishOptions& o) { return o.chkGenBatterPitcherCells; },
        [](const FinishOptions& o) { return faultIf(!o.chkGenLRSplits, "chkGenLRSplits"); },
        "Must Generate L/R Splits to Generate Batter/Pitcher Cells", storeNothing},
    {[](const FinishOptions& o) { return o.chkGenBatterPitcherCells; }, missingYearEffect,
        "Please select Year Effect to Generate Batter/Pitcher Cells", storeNothing},
    {[](const FinishOptions& o) { return o.chkGenBatterPitcherCells; },
        [](const FinishOptions& o) { return faultIf(!between(o.txtPAFactor, 0, 1), "txtPAFactor"); },
        "Invalid PA Percentage to Generate Batter Cells.",
        [](const FinishOptions& o, GenerationInputs& inputs) { inputs.GenPAFactor = *numberIn(o.txtPAFactor); }},
    {[](const FinishOptions& o) { return o.chkGenBatterPitcherCells; },
        [](const FinishOptions& o) {
            // Unlike the PA factor this one has no upper limit: 1 and more pass, while 0, a
            // negative number or text that is no number fails.
            const auto value = numberIn(o.txtPitcherOut);
            return faultIf(!value || *value <= 0, "txtPitcherOut");
        },
        "Invalid Pitcher Out Normalization Percentage.",
        [](const FinishOptions& o, GenerationInputs& inputs) {
            inputs.GenPitcherOutFactor = *numberIn(o.txtPitcherOut);
        }},
    {[](const FinishOptions& o) { return o.chkAssignImages; },
        [](const FinishOptions& o) { return faultIf(!o.chkGenBatterPitcherCells, "chkAssignImages"); },
        "Must Generate Batter and Pitcher Cells to Assign Player Images", storeNothing},
    {[](const FinishOptions& o) { return o.chkGenComputerMgr; },
        [](const FinishOptions& o) { return faultIf(!o.chkGenRatings, "chkGenRatings"); },
        "Must Generate Player Ratings to Generate Computer Manager", storeNothing},
    {[](const FinishOptions& o) { return o.chkGenComputerMgr; },
        [](const FinishOptions& o) {
            // The row above has the same box and ends the run when the ratings are off, so what
            // fails here is a cleared cells box.
            return faultIf(o.chkGenRatings && !o.chkGenBatterPitcherCells, "chkGenComputerMgr");
        },
        "Must Generate Batter and Pitcher Cells to Generate Computer Manager", storeNothing},
    {[](const FinishOptions& o) { return o.chkGenBasedOnUsage; },
        [](const FinishOptions& o) { return faultIf(!o.chkGenComputerMgr, "chkGenComputerMgr"); },
        "Must Generate Computer Managers if Generate Based on Actual Usage box is specified", storeNothing},
    {[](const FinishOptions&) { return true; },
        [](const FinishOptions& o) { return faultIf(anyLineupType(o) && !o.chkGenComputerMgr, "chkGenComputerMgr"); },
        "Must Generate Computer Managers if Lineup Types box is specified", storeNothing},
    {[](const FinishOptions&) { return true; },
        [](const FinishOptions& o) { return faultIf(!anyLineupType(o) && o.chkGenComputerMgr, "chkGenComputerMgr"); },
        "Please specify a Lineup Type box to Generate Computer Managers", storeNothing},
};

} // namespace

std::optional<FinishProblem> validateFinishOptions(const FinishOptions& options, GenerationInputs& inputs)
{
    // The order of the rows decides which problem is told when there are several, and later rows
    // rely on what earlier ones have accepted. With the year effects chosen, the default
    // adjustments and a PA factor of "1", the run stops at txtPAFactor: inputs then holds -0.125
    // and 0.065 already, while GenPAFactor keeps the value it came with.
    for (const FinishCheck& check : finishChecks) {
        // A skipped row leaves its values in inputs as the caller passed them in.
        if (!check.applies(options))
            continue;
        if (const Fault field = check.fault(options))
            return FinishProblem{QString::fromLatin1(check.message), *field};
        check.store(options, inputs);
    }
    return std::nullopt;
}
