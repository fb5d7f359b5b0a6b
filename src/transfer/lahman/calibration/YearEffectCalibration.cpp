// Calibrating a season's year effects on its generated charts.
#include "transfer/lahman/calibration/YearEffectCalibration.h"

#include "transfer/lahman/calibration/ErrorChanceShares.h"

#include "charts/effects/EffectCounts.h"
#include "charts/generation/ChartRollWeight.h"
#include "charts/generation/EraRates.h"
#include "data/UpgradeStep.h"
#include "data/schema/CommonSchema.h"
#include "platform/db/Database.h"
#include "state/game/ActiveChart.h"

#include <algorithm>
#include <map>

namespace {

constexpr int MaximumRounds = 100;
constexpr double MinimumGain = 1e-9;
// From a row already placed a change must bring the results closer by as much as a 1.6% miss of
// one of them: a cell of 216 moves a result by 1% to 2%, and a pass's small correction is not
// worth moving cells from one chart number to others for.
constexpr double WarmStartMinimumGain = 2.5e-4;
// A "G" goes only where this share of the batters faced meet a plain swing on the pitcher's
// chart: it turns every cell but a red or blue one into an out, so elsewhere it would take the
// hits the worst pitchers allow on their own cells and pull them toward the league.
constexpr double YearCellPlainSwingShare = 0.8;
// The chance that an out becomes an error chance at the rules' own scale: 4 of 216.
constexpr double OutErrorChance = 4.0 / 216;

// The code that undoes `code`: a row raises or lowers each result, never both.
YearCode opposite(YearCode code)
{
    switch (code) {
    case YearCode::HomeRun:
        return YearCode::FewerHomeRuns;
    case YearCode::FewerHomeRuns:
        return YearCode::HomeRun;
    case YearCode::Double:
        return YearCode::FewerDoubles;
    case YearCode::FewerDoubles:
        return YearCode::Double;
    case YearCode::Triple:
        return YearCode::FewerTriples;
    case YearCode::FewerTriples:
        return YearCode::Triple;
    case YearCode::Single:
        return YearCode::Ground;
    case YearCode::Ground:
        return YearCode::Single;
    default:
        return YearCode::Blank;
    }
}

double distance(const PaShares& expected, const PaShares& aims)
{
    double sum = 0;
    for (PaResult result : CalibratedResults) {
        const double aim = share(aims, result);
        if (aim <= 0)
            continue;
        const double off = (share(expected, result) - aim) / aim;
        sum += off * off;
    }
    return sum;
}

// The scales the era holds (1 for a field the common database lacks).
void readStoredScales(Database& common, EraCalibration& era)
{
    Recordset rs = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTYears WHERE EraId = ?"), {era.EraId});
    if (rs.eof())
        return;
    const auto scale = [&](const QString& field) { return positiveOr(rs, field, 1); };
    era.sfScale = scale(QStringLiteral("SFScale"));
    era.stealScale = scale(QStringLiteral("StealScale"));
    era.stealSuccessScale = scale(QStringLiteral("StealSuccessScale"));
    era.walkScale = scale(QStringLiteral("WalkScale"));
    era.hbpScale = scale(QStringLiteral("HBPScale"));
    era.outErrorScale = scale(QStringLiteral("OutErrorScale"));
    for (std::size_t k = 0; k < ErrorPositionCount; ++k)
        era.errorScales[k] = scale(QLatin1String(ErrorPositions[k]) + QStringLiteral("ErrorScale"));
}

bool chartIsBlank(Database& common, qint32 eraId)
{
    Recordset rs = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTYears WHERE EraId = ?"), {eraId});
    if (rs.eof())
        return false;
    for (int number = FirstChartNumber; number < FirstChartNumber + ChartNumbers; ++number)
        if (!rs[QStringLiteral("Roll%1").arg(number)].orIfNull(QString()).toText().trimmed().isEmpty())
            return false;
    return true;
}

// Whether the era is the year effect of the leagues' own season: a single year (no range, so no
// baseline) that is the year of all their teams. Another season's era or a span of years is
// shared with seasons these charts know nothing of.
bool isEraOfTheSeason(Database& common, Database& season, qint32 eraId, const std::vector<int>& lgIdxs)
{
    Recordset era = common.openRecordset(
        QStringLiteral("SELECT yearID, EraRangeStart, EraRangeEnd FROM ZOLTYears WHERE EraId = ?"), {eraId});
    if (era.eof() || era["EraRangeStart"].orIfNull(0).toLong() != 0 || era["EraRangeEnd"].orIfNull(0).toLong() != 0)
        return false;
    const Value year = era["yearID"];
    for (int lgIdx : lgIdxs) {
        Recordset years
            = season.openRecordset(QStringLiteral("SELECT DISTINCT yearID FROM ZOLTTeams WHERE lgIdx = ?"), {lgIdx});
        if (years.recordCount() != 1 || years["yearID"].orIfNull(0).toLong() != year.orIfNull(0).toLong())
            return false;
    }
    return true;
}

void writeRow(Database& common, const EraCalibration& calibration)
{
    auto era = common.openTable(
        QStringLiteral("ZOLTYears"), {.where = QStringLiteral("EraId = ?"), .params = {calibration.EraId}});
    if (era.eof())
        return;
    era.edit();
    if (!calibration.errorsOnly) {
        for (int k = 0; k < ChartNumbers; ++k) {
            const QString field = QStringLiteral("Roll%1").arg(FirstChartNumber + k);
            era.setField(field, yearCodeText(calibration.row[size_t(k)]));
            era.setField(field + QStringLiteral("Color"), qint64(ChartColour::Green));
        }
        era.setField(QStringLiteral("SFScale"), calibration.sfScale);
        era.setField(QStringLiteral("StealScale"), calibration.stealScale);
        era.setField(QStringLiteral("StealSuccessScale"), calibration.stealSuccessScale);
        era.setField(QStringLiteral("WalkScale"), calibration.walkScale);
        era.setField(QStringLiteral("HBPScale"), calibration.hbpScale);
    }
    era.setField(QStringLiteral("OutErrorScale"), calibration.outErrorScale);
    for (std::size_t k = 0; k < ErrorPositionCount; ++k)
        era.setField(QLatin1String(ErrorPositions[k]) + QStringLiteral("ErrorScale"), calibration.errorScales[k]);
    era.update();
}

double yellowXHitBatter(Database& common, Database& season)
{
    const Value injuryChart = season.scalar(QStringLiteral("SELECT UseYellowXInjuryChart FROM LeagueRules"));
    return yellowXHitBatterShare(common, injuryChart.isNull() || injuryChart.toBool());
}

PlateAppearanceModel modelOf(Database& common, Database& season, const std::vector<int>& lgIdxs)
{
    return PlateAppearanceModel(loadLeagueCharts(season, lgIdxs), yellowXHitBatter(common, season), ReplayTiredShare);
}

// The share of an era's chances of an error that its outs make: the outs of a plate appearance
// that the out-error throw may turn into chances, against them and the batters' "E" cells.
double outErrorShareOf(const PaShares& expected)
{
    const double outChances = share(expected, PaResult::Out) * OutErrorChance;
    const double chances = outChances + share(expected, PaResult::Error);
    return chances > 0 ? outChances / chances : 0;
}

std::vector<QString> clubLeagues(Database& season, const std::vector<int>& lgIdxs)
{
    std::vector<QString> ids;
    for (int lgIdx : lgIdxs) {
        Recordset rs = season.openRecordset(
            QStringLiteral("SELECT DISTINCT lgID FROM ZOLTTeams WHERE lgIdx = ? ORDER BY lgID"), {lgIdx});
        for (; !rs.eof(); rs.moveNext())
            ids.push_back(rs.field(0).toText().trimmed());
    }
    return ids;
}

} // namespace

ChartsToPlace& ChartsToPlace::operator|=(const ChartsToPlace& other)
{
    ratings = ratings || other.ratings;
    batters = batters || other.batters;
    pitchers = pitchers || other.pitchers;
    return *this;
}

YearRow calibrateYearRow(const PlateAppearanceModel& model, const PaShares& aims, const YearRow* start)
{
    std::vector<int> numbers;
    for (int number = FirstChartNumber; number < FirstChartNumber + ChartNumbers; ++number)
        if (holdsYearEffect(number))
            numbers.push_back(number - FirstChartNumber);
    const auto allowed = [&](const YearRow& row) {
        for (int k = 0; k < ChartNumbers; ++k) {
            const YearCode code = row[size_t(k)];
            const YearCode undoing = opposite(code);
            if (undoing != YearCode::Blank && std::find(row.begin(), row.end(), undoing) != row.end())
                return false;
            if (code == YearCode::Ground && model.plainSwingShare(FirstChartNumber + k) < YearCellPlainSwingShare)
                return false;
            if (code == YearCode::Ground && start && (*start)[size_t(k)] != YearCode::Ground)
                return false;
        }
        return true;
    };

    YearRow row;
    row.fill(YearCode::Blank);
    if (start) {
        row = *start;
        // A "G" where it may no longer go (the pitchers' charts placed anew) goes.
        for (int k = 0; k < ChartNumbers; ++k)
            if (row[size_t(k)] == YearCode::Ground
                && model.plainSwingShare(FirstChartNumber + k) < YearCellPlainSwingShare)
                row[size_t(k)] = YearCode::Blank;
    }
    // The walks are not the row's to move: the pitchers' walk cells follow the era's walk scale,
    // and a row's "G" would take back what that gives, its "K" or "1+" what the batters' charts
    // walk. The row keeps them where the charts have them.
    PaShares target = aims;
    share(target, PaResult::Walk) = share(model.expected(row), PaResult::Walk);
    const PaShares& aimed = target;
    double current = distance(model.expected(row), aimed);
    const double minimumGain = start ? WarmStartMinimumGain : MinimumGain;
    // The best single cell first, as long as one helps; then the best pair of cells changed
    // together, which moves a code to a lighter or heavier chart number.
    for (int round = 0; round < MaximumRounds; ++round) {
        YearRow best = row;
        double bestDistance = current;
        const auto consider = [&](const YearRow& tried) {
            const double d = distance(model.expected(tried), aimed);
            if (d < bestDistance - minimumGain && allowed(tried)) {
                best = tried;
                bestDistance = d;
            }
        };
        for (int k : numbers)
            for (std::size_t code = 0; code < YearCodeCount; ++code) {
                YearRow tried = row;
                tried[size_t(k)] = YearCode(code);
                consider(tried);
            }
        if (best == row)
            for (std::size_t i = 0; i < numbers.size(); ++i)
                for (std::size_t j = i + 1; j < numbers.size(); ++j)
                    for (std::size_t first = 0; first < YearCodeCount; ++first)
                        for (std::size_t second = 0; second < YearCodeCount; ++second) {
                            YearRow tried = row;
                            tried[size_t(numbers[i])] = YearCode(first);
                            tried[size_t(numbers[j])] = YearCode(second);
                            consider(tried);
                        }
        if (best == row)
            break;
        row = best;
        current = bestDistance;
    }
    return row;
}

std::optional<PaShares> eraResults(Database& common, qint32 eraId)
{
    Recordset rs = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTYears WHERE EraId = ?"), {eraId});
    if (rs.eof())
        return std::nullopt;
    const auto value = [&](const char* field) { return rs[QLatin1String(field)].orIfNull(0).toDouble(); };
    if (value("HitAvg") <= 0)
        return std::nullopt;
    // Sacrifice hits are bunts the managers call, not throws on the charts.
    const double charted = 1 - value("SHRate");
    PaShares real{};
    share(real, PaResult::Single) = value("SinglesAvg") / charted;
    share(real, PaResult::Double) = value("DoublesAvg") / charted;
    share(real, PaResult::Triple) = value("TriplesAvg") / charted;
    share(real, PaResult::HomeRun) = value("HRAvg") / charted;
    share(real, PaResult::Strikeout) = value("SOAvg") / charted;
    share(real, PaResult::Walk) = value("BBAvg") / charted;
    share(real, PaResult::HitByPitch) = value("HBPRate") / charted;
    return real;
}

std::vector<EraCalibration> calibrateSeasonYearEffects(
    Database& common, Database& season, const std::vector<LeagueTotals>& realTotals)
{
    std::map<qint32, std::vector<int>> leaguesOfEra;
    Recordset leagues = season.openRecordset(QStringLiteral("SELECT lgIdx, EraID FROM Leagues ORDER BY lgIdx"));
    for (; !leagues.eof(); leagues.moveNext()) {
        const qint32 eraId = leagues["EraID"].orIfNull(0).toLong();
        if (eraId > 0)
            leaguesOfEra[eraId].push_back(leagues["lgIdx"].toLong());
    }
    std::vector<EraCalibration> eras;
    for (const auto& [eraId, lgIdxs] : leaguesOfEra) {
        if (!isEraOfTheSeason(common, season, eraId, lgIdxs))
            continue;
        const std::optional<PaShares> real = eraResults(common, eraId);
        if (!real)
            continue;
        const PlateAppearanceModel model = modelOf(common, season, lgIdxs);
        if (model.empty())
            continue;
        EraCalibration era;
        era.EraId = eraId;
        era.EraName = common.scalar(QStringLiteral("SELECT EraName FROM ZOLTYears WHERE EraId = ?"), {eraId}).toText();
        era.lgIdxs = lgIdxs;
        era.lgIDs = clubLeagues(season, lgIdxs);
        era.real = *real;
        YearRow blank;
        blank.fill(YearCode::Blank);
        era.before = model.expected(blank);
        era.aims = *real;
        for (double& aim : era.aims)
            aim /= ReplayPlateAppearancesPerGame;
        // The computer walks nobody on purpose: it aims at the unintentional walks.
        const LeagueTotals totals = totalsOf(realTotals, era.lgIDs);
        if (totals.BB > 0)
            share(era.aims, PaResult::Walk) *= (totals.BB - totals.IBB) / totals.BB;
        era.row = calibrateYearRow(model, era.aims);
        era.after = model.expected(era.row);
        era.kept = !chartIsBlank(common, eraId);
        readStoredScales(common, era);
        // A batter's hit batters above the era are met only on the throws read on his chart.
        if (!era.kept && model.batterChartShare() > 0) {
            const double stored = era.hbpScale;
            era.hbpScale = 1 / model.batterChartShare();
            era.placeFirst.batters = std::abs(era.hbpScale - stored) > 1e-9;
        }
        era.yellowXHitBatters = std::max(0.0, yellowXHitBatterRate(season, common));
        era.outErrorShare = outErrorShareOf(era.before);
        const ErrorChanceShares chances = errorChanceShares(common, outKinds(season, lgIdxs));
        for (std::size_t k = 0; k < ErrorPositionCount; ++k)
            era.positionOutErrorShares[k] = positionOutErrorShare(chances, k, era.outErrorShare);
        era.letterResponses = errorLetterResponses(common, season, eraId, lgIdxs);
        eras.push_back(era);
    }
    return eras;
}

void refitKeptErasErrors(std::vector<EraCalibration>& eras)
{
    for (EraCalibration& era : eras)
        if (era.kept) {
            era.kept = false;
            era.errorsOnly = true;
        }
}

void recalibrateEra(Database& common, Database& season, EraCalibration& era)
{
    const PlateAppearanceModel model = modelOf(common, season, era.lgIdxs);
    if (model.empty())
        return;
    const YearRow start = era.row;
    era.row = calibrateYearRow(model, era.aims, &start);
    era.after = model.expected(era.row);
}

void writeYearEffectCells(Database& common, const std::vector<EraCalibration>& eras)
{
    if (common.tableExists(QStringLiteral("ZOLTYears"))) {
        std::vector<FieldDef> fields;
        for (const FieldDef& field : yearEffectCalibrationFields())
            fields.push_back(appendedField(field.name, field.type));
        appendStepFields(common, QStringLiteral("ZOLTYears"), fields);
    }
    for (const EraCalibration& era : eras)
        if (!era.kept)
            writeRow(common, era);
}

QStringList describeCalibration(const std::vector<EraCalibration>& eras)
{
    QStringList lines;
    const auto scale = [](double value) { return QString::number(value, 'f', 3); };
    for (const EraCalibration& era : eras) {
        if (era.kept) {
            lines << QStringLiteral("%1: its year-effect cells were kept").arg(era.EraName.trimmed());
            continue;
        }
        QStringList positions;
        for (std::size_t k = 0; k < ErrorPositionCount; ++k)
            positions << QLatin1String(ErrorPositions[k]) + QLatin1Char(' ') + scale(era.errorScales[k]);
        if (era.errorsOnly) {
            lines << QStringLiteral("%1: its year-effect cells were kept; scales: out errors %2, error indexes %3")
                         .arg(era.EraName.trimmed(), scale(era.outErrorScale), positions.join(QStringLiteral(", ")));
            continue;
        }
        EffectCells cells;
        for (int k = 0; k < ChartNumbers; ++k)
            cells[size_t(k)] = yearCodeText(era.row[size_t(k)]);
        QStringList placed;
        for (const CodeWeight& weight : effectCodeWeights(cells))
            placed << QStringLiteral("%1 on %2/216").arg(weight.code).arg(weight.weight);
        lines << QStringLiteral("%1: %2; scales: sacrifice flies %3, steal attempts %4, steal success %5, walks %6, "
                                "hit batters %7, out errors %8, error indexes %9")
                     .arg(era.EraName.trimmed(),
                         placed.isEmpty() ? QStringLiteral("no cells") : placed.join(QStringLiteral(", ")),
                         scale(era.sfScale), scale(era.stealScale), scale(era.stealSuccessScale), scale(era.walkScale),
                         scale(era.hbpScale), scale(era.outErrorScale), positions.join(QStringLiteral(", ")));
    }
    return lines;
}

bool switchOnYearEffects(Database& season)
{
    const qint64 leagues = season.scalar(QStringLiteral("SELECT count(*) FROM Leagues")).toInt64();
    const qint64 withEra
        = season.scalar(QStringLiteral("SELECT count(*) FROM Leagues WHERE EraID IS NOT NULL AND EraID > 0")).toInt64();
    if (leagues == 0 || withEra != leagues)
        return false;
    auto rules = season.openTable(QStringLiteral("LeagueRules"));
    if (rules.eof())
        rules.addNew();
    else
        rules.edit();
    rules.setField(QStringLiteral("UseYearEffects"), true);
    rules.update();
    return true;
}
