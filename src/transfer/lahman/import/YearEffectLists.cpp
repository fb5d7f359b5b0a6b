// Year-effect lists of the finish page.
#include "transfer/lahman/import/YearEffectLists.h"

#include "charts/generation/EraRates.h"
#include "platform/db/Database.h"

namespace {

// Fills the finish page's year-effect lists from ZOLTYears and turns the chosen effects into a
// suggested plate-appearance factor. The leagues present set the number and captions of the lists.
// LoadPAFactor then handles one choice at a time, keeping each slot's factor in the caller's array
// so that earlier choices count in the next average.
const QString unchosenCaption = QStringLiteral("Select Year Effect");

} // namespace

// Absent leagues leave no gap: with only NL and FL present, NL takes slot 1 and FL slot 2.
QStringList leagueSlots(const LahmanImportResults& results)
{
    QStringList present;
    if (results.ImportHasAL)
        present << QStringLiteral("AL");
    if (results.ImportHasNL)
        present << QStringLiteral("NL");
    if (results.ImportHasFL)
        present << QStringLiteral("FL");
    return present;
}

YearEffectLists LoadYearEffectLists(Database& common, const LahmanImportResults& results)
{
    YearEffectLists lists;
    lists.captions = {unchosenCaption, unchosenCaption, unchosenCaption};
    auto rows = common.openRecordset(
        QStringLiteral("SELECT EraName, EraId FROM ZOLTYears WHERE HitAvg <> 0 OR SinglesAvg <> 0 OR DoublesAvg <> 0 "
                       "OR TriplesAvg <> 0 OR HRAvg <> 0 ORDER BY yearID, EraName"));
    for (; !rows.eof(); rows.moveNext())
        lists.items.push_back({rows.field(0).toText(), rows.field(1).toLong()});
    if (lists.items.empty())
        return lists;
    // Clubs of different years give no league slots, which leads to the single list below with its
    // unchosen caption.
    const QStringList present = results.ImportSameYear ? leagueSlots(results) : QStringList();
    lists.filledLists = std::max(1, int(present.size()));
    for (int list = 0; list < 3; ++list)
        lists.visible[size_t(list)] = list < lists.filledLists;
    for (int list = 0; list < present.size(); ++list)
        lists.captions[size_t(list)] = QStringLiteral("Set %1 Year Effect").arg(present[list]);
    return lists;
}

std::optional<QString> LoadPAFactor(Database& common, std::array<double, 3>& slotFactors, int slot, qint32 eraId)
{
    // A slot outside 1..3 makes at() throw std::out_of_range.
    double& factor = slotFactors.at(size_t(slot - 1));
    auto rows = common.openRecordset(QStringLiteral("SELECT PAFactor FROM ZOLTYears WHERE EraId = ?"), {eraId});
    if (rows.recordCount() != 1) {
        factor = 0;
        return std::nullopt;
    }
    factor = rows.field(0).orIfNull(0.0).toDouble();
    // Copied after the new factor is stored, so the current choice is part of the average.
    const auto [s1, s2, s3] = slotFactors;
    double suggested = 0;
    // Factors 0.9, 0.96 and 0 suggest 0.93; 0, 0.96 and 0 match no case and give "0.95".
    if (s1 > 0 && s2 > 0 && s3 > 0)
        suggested = (s1 + s2 + s3) / 3;
    else if (s1 > 0 && s2 > 0 && s3 == 0)
        suggested = (s1 + s2) / 2;
    else if (s1 > 0 && s2 == 0 && s3 == 0)
        suggested = s1;
    else
        return QStringLiteral("0.95");
    return paFactorText(suggested);
}
