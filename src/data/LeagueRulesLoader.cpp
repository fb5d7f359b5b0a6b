// League rules upgrade and loading.
#include "data/LeagueRulesLoader.h"

#include "data/SettingNumber.h"
#include "data/UpgradeStep.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/Database.h"

#include <algorithm>
#include <cstdint>

namespace {

// Brings the LeagueRules table to its current fields and copies the season's rules into memory.
// The upgrade must run first: the loader reads the appended fields by name, and the field count
// from before the upgrade tells it which of them hold no value yet. Pitcher rest rows are loaded
// separately, with the shipped table standing in for numbers that cannot be read.
constexpr qint16 ShippedRelieverMaxIPOuts = 15;

// A one-letter code: the first character of the field's text, one blank for an empty text.
QString firstLetter(const Value& value)
{
    const QString text = value.toText();
    return text.isEmpty() ? QStringLiteral(" ") : text.left(1);
}

// The shipped table's line `line` (from 0) of that pitcher type, or nullptr when it has fewer.
const SeedRow* shippedLine(const std::vector<SeedRow>& shipped, const QString& type, int line)
{
    for (const SeedRow& row : shipped)
        if (row.values.front().second.toText() == type && line-- == 0)
            return &row;
    return nullptr;
}

// Searches the row's name and value pairs; a field the shipped row does not have gives -1, the
// same number used when there is no shipped row.
qint64 shippedValue(const SeedRow& row, const QString& field)
{
    for (const auto& [name, value] : row.values)
        if (name == field)
            return value.toInt64();
    return -1;
}

} // namespace

int UpgradeLeagueRulesTable(Database& seasonDb)
{
    using T = FieldType;
    // The steps add 2, 2, 1 and 4 fields, taking 28 to 30, 32, 33 and 37. Each list repeats the
    // one before and adds the count that step reached, so a table of 30 fields is in all lists but
    // the first. A new step needs the same pattern, and LoadLeagueRules compares against these
    // counts too.
    const std::vector<UpgradeStep> steps = {
        {CountTest::oneOf({28}), {appendedField("TourneyMode", T::Boolean), appendedField("TourneyType", T::Text, 1)}},
        {CountTest::oneOf({28, 30}),
            {appendedField("FactorActualUsage", T::Boolean), appendedField("SpecialErrorRule", T::Boolean)}},
        {CountTest::oneOf({28, 30, 32}), {appendedField("IgnoreSchedLineups", T::Boolean)}},
        {CountTest::oneOf({28, 30, 32, 33}),
            {appendedField("UseSBRatings", T::Boolean), appendedField("UsePowerRatings", T::Boolean),
                appendedField("PowerRatingEraID", T::Long), appendedField("DefChartEraID", T::Long)}},
    };
    return runUpgradeChain(seasonDb, QStringLiteral("LeagueRules"), steps);
}

void LoadLeagueRules(Database& seasonDb, int fieldCountFound, LeagueRules& rules)
{
    auto rs = seasonDb.openRecordset(QStringLiteral("SELECT * FROM LeagueRules"));
    rs.moveFirst();
    const auto flag = [&](const char* name) { return rs.field(QString::fromLatin1(name)).toFlag(); };
    const auto integer = [&](const char* name) { return rs.field(QString::fromLatin1(name)).toInteger(); };

    rules.LeagueDH = flag("LeagueDH");
    rules.HometeamDH = flag("HometeamDH");
    rules.UseParkEffects = flag("UseParkEffects");
    rules.UseYearEffects = flag("UseYearEffects");
    rules.UseYellowXInjuryChart = flag("UseYellowXInjuryChart");
    rules.EnhancedInjury = flag("EnhancedInjury");
    rules.HitAndRun = flag("HitAndRun");
    rules.CatcherORating = flag("CatcherORating");
    rules.PitcherStamina = flag("PitcherStamina");
    // The games play a maximum of none as 15 outs; the window and the fatigue warning show that.
    const qint16 relieverMax = integer("RelieverMaxIPOuts");
    rules.RelieverMaxIPOuts = relieverMax > 0 ? relieverMax : ShippedRelieverMaxIPOuts;
    rules.OFOutOfPos = integer("OFOutOfPos");
    rules.CFOutOfPos = integer("CFOutOfPos");
    rules.IFOutOfPos = integer("IFOutOfPos");
    rules.FirstBaseOutOfPos = integer("FirstBaseOutOfPos");
    rules.COutOfPos = integer("COutOfPos");
    rules.BatterBBSORating = flag("BatterBBSORating");
    rules.EnhancedPitcherRestRule = flag("EnhancedPitcherRestRule");
    rules.NextResultsFile = rs.field(QStringLiteral("NextResultsFile")).toLong();

    // The count is the one from before the upgrade. At 28 none of these five fields had a stored
    // value, so they are set here without reading the row.
    if (fieldCountFound <= 28) {
        rules.IgnoreSchedLineups = 0;
        rules.TourneyType = QStringLiteral(" ");
        rules.TourneyMode = 0;
        rules.FactorActualUsage = 0;
        rules.SpecialErrorRule = 0;
    } else {
        // IgnoreSchedLineups came with the 33rd field. Tables that had 30 or 32 fields take 0 for
        // it further down instead of reading a field that was only just appended.
        if (fieldCountFound >= 33)
            rules.IgnoreSchedLineups = flag("IgnoreSchedLineups");
        const QString tourneyType = rs.field(QStringLiteral("TourneyType")).toText();
        // An empty text leaves the TourneyType that rules already holds.
        if (!tourneyType.isEmpty())
            rules.TourneyType = tourneyType.left(1);
        rules.TourneyMode = flag("TourneyMode");
        rules.FactorActualUsage = flag("FactorActualUsage");
        rules.SpecialErrorRule = flag("SpecialErrorRule");
        if (fieldCountFound < 33)
            rules.IgnoreSchedLineups = 0;
    }

    rules.UseErrorRatings = flag("UseErrorRatings");
    rules.DoNotCauseErrorsFromOuts = flag("DoNotCauseErrorsFromOuts");
    rules.PitcherStaminaSecondary = flag("PitcherStaminaSecondary");
    rules.AutoOutsForOF = flag("AutoOutsForOF");

    // Keeps one character of the rating; an empty text counts as "Z".
    const auto errorLetter = [&](const char* name) {
        const QString text = rs.field(QString::fromLatin1(name)).toText();
        return text.isEmpty() ? QStringLiteral("Z") : text.left(1);
    };
    rules.OFOutOfPosErrorRating = errorLetter("OFOutOfPosErrorRating");
    rules.CFOutOfPosErrorRating = errorLetter("CFOutOfPosErrorRating");
    rules.IFOutOfPosErrorRating = errorLetter("IFOutOfPosErrorRating");
    rules.FirstBaseOutOfPosErrorRating = errorLetter("FirstBaseOutOfPosErrorRating");
    rules.COutOfPosErrorRating = errorLetter("COutOfPosErrorRating");

    rules.UseSBRatings = flag("UseSBRatings");
    rules.UsePowerRatings = flag("UsePowerRatings");
    // The upgrade writes no value into the fields it appends, so a Null is expected here. The two
    // defaults differ: 0 for the power ratings, -1 for the defensive charts.
    rules.PowerRatingEraID = rs.field(QStringLiteral("PowerRatingEraID")).orIfNull(0).toLong();
    rules.DefChartEraID = rs.field(QStringLiteral("DefChartEraID")).orIfNull(-1).toLong();
}

QStringList LoadPitcherRestRows(Database& seasonDb, LeagueRules& rules)
{
    auto rs = seasonDb.openRecordset(QStringLiteral(
        "SELECT * FROM PitcherRestSettings ORDER BY PitcherRestSettings.pitcherType, PitcherRestSettings.RestID ASC"));
    // The limit keeps the index below within PitcherRestRows.
    const int count = std::min(rs.recordCount(), MaxPitcherRestRows);
    rules.PitcherRestSettingCount = quint8(count);
    const std::vector<SeedRow> shipped = pitcherRestSettingsTable().rows;
    QStringList unreadable;
    int lineOfType = 0;
    QString lastType;
    for (int i = 0; i < count; ++i, rs.moveNext()) {
        PitcherRestRow& row = rules.PitcherRestRows[size_t(i)];
        row.pitcherType = firstLetter(rs.field(QStringLiteral("pitcherType")));
        // Counts lines within a type: rows R, R, S get 0, 1, 0. This relies on the query sorting
        // by type first. The first row gets 0 because lastType starts empty and firstLetter never
        // returns an empty text.
        lineOfType = row.pitcherType == lastType ? lineOfType + 1 : 0;
        lastType = row.pitcherType;
        const SeedRow* shippedRow = shippedLine(shipped, row.pitcherType, lineOfType);
        // Reads one number of the current row. The fallback is the same field of the shipped line,
        // or -1 without such a line, and the text with field and RestID identifies the number in
        // the list of unreadable ones.
        const auto number = [&](const char* field) {
            const QString name = QString::fromLatin1(field);
            return qint16(
                settingNumber(rs.field(name), shippedRow ? shippedValue(*shippedRow, name) : -1, INT16_MIN, INT16_MAX,
                    QStringLiteral("PitcherRestSettings.%1 of RestID %2")
                        .arg(name, rs.field(QStringLiteral("RestID")).toText()),
                    unreadable));
        };
        row.IPOutsFrom = number("IPOutsFrom");
        row.IPOutsTo = number("IPOutsTo");
        row.RestDays = number("RestDays");
    }
    return unreadable;
}
