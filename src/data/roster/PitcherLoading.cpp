// Loading a team's pitchers from ZOLTPitchers, and the tournament overlay from TourneyPitchers.
#include "data/roster/PitcherLoading.h"

#include "data/roster/ChartColumns.h"
#include "data/roster/DefenseText.h"
#include "data/roster/PlayerRows.h"
#include "data/roster/RereadRows.h"
#include "platform/db/Database.h"
#include "platform/ui/Palette.h"

#include <QStringList>

namespace {

// Builds pitcher records from the season's table and keeps them up to date after games. A full
// load reads each row through readPitcher and then, if the rules ask for it, lays the tournament
// rows over the result. The lighter paths, rereadPitcherStatistics and keepWrittenPitcherFields,
// touch just what games change. They must cover the same fields under the same rules as the full
// load, or a refreshed record would differ from a freshly loaded one.
constexpr int DefensiveEraChartID = 1;
constexpr int DefensiveEraCells = 6; // chart numbers 10 to 15
constexpr qint32 GreenCell = Palette::Green;

// The chart fields of the pitcher table, found once per query.
struct PitcherCharts {
    // The two charts share one row and are told apart by the prefix of their field names, "pitch"
    // and "Bat".
    explicit PitcherCharts(const Recordset& rs)
        : pitch(rs, QStringLiteral("pitch"))
        , bat(rs, QStringLiteral("Bat"))
    {
    }
    ChartColumns pitch;
    ChartColumns bat;
};

// The statistics that the tournament rows replace as well.
void readStatistics(const Recordset& rs, PitcherRecord& p)
{
    // Shared by the full load, the tournament overlay and the reread, so a field added here must
    // exist in both tables and be named in listChangingFields.
    p.W = rs["W"].toInteger();
    p.L = rs["L"].toInteger();
    p.Games = rs["Games"].toInteger();
    p.GS = rs["GS"].toInteger();
    p.CG = rs["CG"].toInteger();
    p.SHO = rs["SHO"].toInteger();
    p.SV = rs["SV"].toInteger();
    p.IPOuts = rs["IPOuts"].toInteger();
    p.OppHits = rs["OppHits"].toInteger();
    p.OppHR = rs["OppHR"].toInteger();
    p.ER = rs["ER"].toInteger();
    p.OppBB = rs["OppBB"].toInteger();
    p.OppSO = rs["OppSO"].toInteger();
    p.OppIBB = rs["OppIBB"].toInteger();
    p.OppHBP = rs["OppHBP"].toInteger();
    p.WP = rs["WP"].toInteger();
    p.OppRuns = rs["OppRuns"].toInteger();
    p.OppAB = rs["OppAB"].toInteger();
    p.BF = rs["BF"].toInteger();
    p.Pct = rs["Pct"].toDouble();
    p.ERA = rs["ERA"].toDouble();
    p.WHIP = rs["WHIP"].toDouble();
    // A Null here counts as 0, unlike the figures above, which are read without a default.
    p.PitcherAutoOuts = rs["PitcherAutoOuts"].orIfNull(0).toInteger();
    // Worked out from the counts just read, not taken from the row. The casts keep the fraction:
    // 50 hits in 200 at bats give 0.25. No at bats give 0 instead of a division by zero.
    p.OppAvg = (p.OppHits != 0 && p.OppAB != 0) ? double(p.OppHits) / double(p.OppAB) : 0.0;

    readBattingCounts(rs, p, ExtraBaseHitFields::Figures);
}

// The season rest of the pitcher, which a league of type "P" does not read.
void readRest(const Recordset& rs, const RosterLoadRules& rules, PitcherRecord& p)
{
    // In a league of type "P" both fields keep what the record already holds; IPOutsToday is read
    // in either case.
    if (rules.TourneyType != QLatin1String("P")) {
        p.PitcherRestDays = rs["PitcherRestDays"].toByte();
        p.PitchedOnDay = rs["PitchedOnDay"].toInteger();
    }
    p.IPOutsToday = rs["IPOutsToday"].toByte();
}

// The fields of a pitcher's row that playing and posting games change: what readStatistics,
// readRest and readInjury read.
QString listChangingFields(bool injuries)
{
    // The id is no statistic, but it must be in the query so that the rows can be matched to the
    // loaded players.
    QStringList fields{QStringLiteral("playerID")};
    // These names must keep step with the reading functions: a field they ask for that is absent
    // here would be missing from the reread's recordset. OppAvg is left out because it is
    // computed.
    for (const char* count : {"W", "L", "Games", "GS", "CG", "SHO", "SV", "IPOuts", "OppHits", "OppHR", "ER", "OppBB",
             "OppSO", "OppIBB", "OppHBP", "WP", "OppRuns", "OppAB", "BF", "Pct", "ERA", "WHIP", "PitcherAutoOuts", "AB",
             "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP", "Avg", "OBP",
             "SLG", "OPS", "RC", "PitcherRestDays", "PitchedOnDay", "IPOutsToday"})
        fields << QLatin1String(count);
    return changingFieldList(fields, injuries);
}

const QString& changingPitcherFields(const RosterLoadRules& rules)
{
    // Both texts are built on the first call and kept, so later rereads just choose between them.
    // They depend on no other rule, which is what allows them to be shared by leagues with
    // different rules.
    static const QString withInjuries = listChangingFields(true);
    static const QString withoutInjuries = listChangingFields(false);
    return rules.UseYellowXInjuryChart != 0 ? withInjuries : withoutInjuries;
}

// Fills a new record from one row. What the rules switch off is not read, so those fields stay at
// the record's defaults.
PitcherRecord readPitcher(
    const Recordset& rs, const PitcherCharts& charts, const RosterLoadRules& rules, PlayerPictureFolder& pictures)
{
    PitcherRecord p;
    readPlayerIdentity(rs, p);
    p.Throws = rs["Throws"].toLong();
    // The two flags are read just under the enhanced rest rule; without it they are not asked of
    // the row.
    if (rules.EnhancedPitcherRestRule != 0) {
        p.PitchLessRest = rs["PitchLessRest"].toFlag();
        p.PitchLessRest2 = rs["PitchLessRest2"].toFlag();
    }
    readOwnPositions(rs, p, 0, 0, rules.UseErrorRatings);

    p.pitcherType = rs["pitcherType"].toRequiredText();
    p.tiredRating = rs["tiredRating"].toByte();
    p.secondWindRating = rs["secondWindRating"].toByte();
    // Index of the first chart cell to take from the row; 0 reads the whole chart.
    int firstStoredCell = 0;
    if (rules.DefChartEraID == DefensiveEraChartID) {
        // The league's defensive era settles chart numbers 10 to 15.
        for (int i = 0; i < DefensiveEraCells; ++i) {
            p.PitchCell[size_t(i)] = QStringLiteral("tbd");
            p.PitchColor[size_t(i)] = GreenCell;
        }
        // Cells 0 to 5 stand for chart numbers 10 to 15, so stored cells are taken from index 6
        // on. Starting at 0 would overwrite the placeholders just set.
        firstStoredCell = DefensiveEraCells;
    }
    charts.pitch.read(rs, p.PitchCell.edit(), p.PitchColor, firstStoredCell);
    p.SOChance = rs["SOChance"].toDouble();
    p.OutChance = rs["OutChance"].toDouble();
    p.RunnerAdvanceChance = rs["RunnerAdvanceChance"].toDouble();
    p.BBorHBPChance = rs["BBorHBPChance"].toDouble();
    p.HRReduceChance = rs["HRReduceChance"].toDouble();
    p.HRIncreaseChance = rs["HRIncreaseChance"].toDouble();
    p.AllowHitChance = rs["AllowHitChance"].toDouble();
    p.GreenKChance = rs["GreenKChance"].toDouble();
    charts.bat.read(rs, p.BatCell.edit(), p.BatColor);
    p.BatSinglesChance = rs["BatSinglesChance"].toDouble();
    p.BatDoublesChance = rs["BatDoublesChance"].toDouble();
    p.BatTriplesChance = rs["BatTriplesChance"].toDouble();
    p.BatHRChance = rs["BatHRChance"].toDouble();
    p.BatBBorHBPChance = rs["BatBBorHBPChance"].toDouble();
    p.BatSOChance = rs["BatSOChance"].toDouble();
    // The power and stolen base ratings may be Null and then become 0.
    p.PowerRating = rs["PowerRating"].orIfNull(0).toByte();
    p.SBRating = rs["SBRating"].orIfNull(0).toByte();

    readStatistics(rs, p);
    p.Inactive = rs["Inactive"].toFlag();
    p.NoLongerWithTeam = rs["NoLongerWithTeam"].toFlag();

    readPicture(rs, pictures, p.ImageFile, p.ImagePath);

    // Rest and injury follow the rules in the same way here as in the reread, since both call the
    // same functions.
    readRest(rs, rules, p);
    readInjury(rs, p, rules.UseYellowXInjuryChart);
    return p;
}

} // namespace

std::vector<PitcherRecord> readTeamPitchers(Database& db, const QString& teamId, const RosterLoadRules& rules)
{
    // The rules and the charts reach readPitcher through this callback; readTeamPlayers supplies
    // the row, the chart columns and the picture folder.
    std::vector<PitcherRecord> pitchers = readTeamPlayers<PitcherCharts>(db, QStringLiteral("ZOLTPitchers"), teamId,
        rules, [&](const Recordset& rs, const PitcherCharts& charts, PlayerPictureFolder& pictures) {
            return readPitcher(rs, charts, rules, pictures);
        });
    // Comes after the season load because it changes records that are already there. For a pitcher
    // with a tournament row, the season's statistics in the record are replaced, not added to.
    if (rules.overlaysTournament())
        overlayByPlayerID(
            db, QStringLiteral("TourneyPitchers"), teamId, pitchers, [&](const Recordset& row, PitcherRecord& p) {
                p.playerName = trimmedRight(row["playerName"].toRequiredText());
                readStatistics(row, p);
                // Has to follow readStatistics, which has just put the tournament's games into
                // Games; before it, this would copy the season's number.
                p.TourneyGames = p.Games;
                // Tournament rest goes into fields of its own, so the season's PitcherRestDays and
                // PitchedOnDay survive the overlay. IPOutsToday has a single field and is
                // replaced.
                p.TourneyPitcherRestDays = row["PitcherRestDays"].toByte();
                p.TourneyPitchedOnDay = row["PitchedOnDay"].toInteger();
                p.IPOutsToday = row["IPOutsToday"].toByte();
                readInjury(row, p, rules.UseYellowXInjuryChart);
            });
    return pitchers;
}

bool rereadPitcherStatistics(
    Database& db, const QString& teamId, const RosterLoadRules& rules, std::vector<PitcherRecord>& pitchers)
{
    // Uses the same player order as the rules give, because the rows are compared with the loaded
    // list by position. Just the changing fields are fetched, which leaves out charts, ratings and
    // pictures.
    auto rs = db.openRecordset(QStringLiteral("SELECT %1 FROM ZOLTPitchers WHERE teamID = ? ORDER BY %2")
                                   .arg(changingPitcherFields(rules), rules.playerOrder()),
        {teamId});
    // The callback leaves out identity, ratings and charts, so those parts of a record stay as
    // loaded. A false result means that the caller needs a full load.
    return rereadRows(rs, pitchers, [&](const Recordset& row, PitcherRecord& p) {
        readStatistics(row, p);
        readRest(row, rules, p);
        readInjury(row, p, rules.UseYellowXInjuryChart);
    });
}

void keepWrittenPitcherFields(
    const PitcherRecord& written, bool statistics, const RosterLoadRules& rules, PitcherRecord& kept)
{
    if (statistics) {
        // Assigns just the BattingCounts part of the record; the pitcher's own figures follow by
        // name.
        static_cast<BattingCounts&>(kept) = written;
        // Takes a list of member pointers and assigns each from written to kept. A statistic added
        // to readStatistics has to be added to this list too.
        const auto copy = [&](auto... fields) { ((kept.*fields = written.*fields), ...); };
        copy(&PitcherRecord::W, &PitcherRecord::L, &PitcherRecord::Games, &PitcherRecord::GS, &PitcherRecord::CG,
            &PitcherRecord::SHO, &PitcherRecord::SV, &PitcherRecord::IPOuts, &PitcherRecord::OppHits,
            &PitcherRecord::OppHR, &PitcherRecord::ER, &PitcherRecord::OppBB, &PitcherRecord::OppSO,
            &PitcherRecord::OppIBB, &PitcherRecord::OppHBP, &PitcherRecord::WP, &PitcherRecord::OppRuns,
            &PitcherRecord::OppAB, &PitcherRecord::BF, &PitcherRecord::Pct, &PitcherRecord::ERA, &PitcherRecord::WHIP,
            &PitcherRecord::PitcherAutoOuts);
        // Computed again from the copied counts by the same formula as in readStatistics, so it
        // does not rely on written.OppAvg being current.
        kept.OppAvg = (kept.OppHits != 0 && kept.OppAB != 0) ? double(kept.OppHits) / double(kept.OppAB) : 0.0;
        // The same condition as in readRest: a reread would not touch these two fields in a league
        // of type "P", so neither does this.
        if (rules.TourneyType != QLatin1String("P")) {
            kept.PitcherRestDays = written.PitcherRestDays;
            kept.PitchedOnDay = written.PitchedOnDay;
        }
        kept.IPOutsToday = written.IPOutsToday;
    }
    // Stands outside the test above, so an injury is taken over even when the statistics are not.
    keepWrittenInjury(written, kept, rules.UseYellowXInjuryChart);
}
