// The ratings run: running, bunting and fielding ratings of a season's players.
#include "charts/ratings/PlayerRatings.h"

#include "charts/ratings/ErrorRatingLetter.h"
#include "charts/ratings/FieldingRatings.h"
#include "charts/ratings/RatingEraRates.h"
#include "charts/ratings/RunningRatings.h"
#include "platform/db/Database.h"
#include "platform/db/NoCaseKey.h"
#include "platform/ui/MessageBoxes.h"

#include <QHash>
#include <QSet>

#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr char NoLeaguesMessage[] = "Player Ratings Not Generated - there are no Leagues. Please Contact Tarquel.";
// This limits the rows read, not the positions rated: a row at an unrated position or without
// games uses up one of the eight.
constexpr int BatterFieldingRowsRead = 8;
constexpr int FieldingPositionsKept = 8; // the work list's length
constexpr int BatterPositionFields = 8;
// A pitcher's work list can hold up to eight entries, but only the first four reach his row.
constexpr int PitcherPositionFields = 4;

int count(const Recordset& rs, const char* field)
{
    return rs.field(QString::fromLatin1(field)).orIfNull(0).toLong();
}

double amount(const Recordset& rs, const char* field)
{
    return rs.field(QString::fromLatin1(field)).orIfNull(0).toDouble();
}

// A player's rows of a Lahman table are found as "playerID = ? AND ZOLTTeamID = ?" finds them,
// both columns compared without case, but from the table read once for the pass instead of once
// for each player. Nothing for a Null.
std::optional<QString> playerClubKey(const Value& playerId, const Value& teamId)
{
    // In SQL a comparison with Null is never true, so a Null in either column must give no key; an
    // empty text in its place could match another row.
    if (playerId.isNull() || teamId.isNull())
        return std::nullopt;
    // The zero character between the parts keeps pairs apart that would otherwise run together,
    // such as "ab" with "c" and "a" with "bc".
    return noCaseKey(playerId.toText() + QChar(0) + teamId.toText());
}

std::optional<QString> playerClubKey(const Recordset& rows, const char* playerColumn, const char* teamColumn)
{
    return playerClubKey(rows.field(QString::fromLatin1(playerColumn)), rows.field(QString::fromLatin1(teamColumn)));
}

// The run's players, its era slots, and what it could not do.
class RatingsPass {
public:
    // The run options and the season are kept by reference, so both must outlive the pass; the era
    // slots are moved in and owned here.
    RatingsPass(Database& season, const RatingsRun& run, RatingEraSlots eraSlots, QString missingEraReason)
        : season_(season)
        , run_(run)
        , slots_(std::move(eraSlots))
        , missingEraReason_(std::move(missingEraReason))
    {
    }

    void rateRunning(PlayerKind kind);
    void rateBatterFielding();
    void ratePitcherFielding();

    QStringList problems;

private:
    Recordset openPlayers(PlayerKind kind);
    const RatingEraRates* eraOf(const Recordset& player) const;
    void notRated(const Recordset& player, PlayerKind kind, const QString& why);
    std::optional<RunningLine> battingLine(const Recordset& player);
    // The reference points into the cached table or to a shared empty list. It stays good through
    // the pass because the cache is filled once and not changed afterwards.
    const std::vector<FieldingRatingLine>& fieldingRows(const Recordset& player);
    // The entries of a player's fielding rows, read up to `rowsRead`; nothing (and a problem
    // named) when the era cannot rate one of them.
    std::optional<std::vector<FieldingPositionEntry>> rateRows(const std::vector<FieldingRatingLine>& rows,
        const Recordset& player, PlayerKind kind, const RatingEraRates& era, int rowsRead, CatcherArm* arm);
    void storePositions(Recordset& player, const std::vector<FieldingPositionEntry>& entries, int fields);

    Database& season_;
    const RatingsRun& run_;
    RatingEraSlots slots_;
    QString missingEraReason_;
    QSet<QString> named_;
    // Each player's first batting line and his fielding rows in stored order, by playerClubKey;
    // read at their first use.
    std::optional<QHash<QString, RunningLine>> battingLines_;
    std::optional<QHash<QString, std::vector<FieldingRatingLine>>> fieldingLines_;
};

Recordset RatingsPass::openPlayers(PlayerKind kind)
{
    const QString table = kind == PlayerKind::Batter ? QStringLiteral("ZOLTBatters") : QStringLiteral("ZOLTPitchers");
    // A whole-season pass walks the full table; the single-player pass narrows it to the rows
    // matching both the player and the team, so the loops that use the result are the same for
    // both.
    if (!run_.SinglePlayerMode)
        return season_.openTable(table);
    return season_.openTable(table,
        {.where = QStringLiteral("playerID = ? AND teamID = ?"), .params = {run_.CurrentPlayerID, run_.CurrentTeamID}});
}

const RatingEraRates* RatingsPass::eraOf(const Recordset& player) const
{
    // In single-player mode the slots hold at most the one selected era, and the player's lgIdx is
    // not consulted. Null tells the caller that no era can be used.
    if (run_.SinglePlayerMode)
        return slots_.eras.empty() ? nullptr : &slots_.eras.front();
    return slots_.slotFor(player.field(QStringLiteral("lgIdx")).orIfNull(0).toLong());
}

void RatingsPass::notRated(const Recordset& player, PlayerKind kind, const QString& why)
{
    const QString name = player.field(QStringLiteral("playerName")).toText().trimmed();
    const QString team = player.field(QStringLiteral("teamID")).toText();
    // The same reason can come up in both the running and the fielding pass, and this key lets it
    // be listed once. The team is not part of it, so a player with rows on two teams is named with
    // the first one met. The letter in front keeps a batter and a pitcher with the same id apart.
    const QString key = (kind == PlayerKind::Batter ? QStringLiteral("B") : QStringLiteral("P"))
        + player.field(QStringLiteral("playerID")).toText() + QLatin1Char('|') + why;
    if (named_.contains(key))
        return;
    named_.insert(key);
    problems << QStringLiteral("%1 (%2): %3.").arg(name, team, why);
}

std::optional<RunningLine> RatingsPass::battingLine(const Recordset& player)
{
    // The table is created before the query runs, so a season without batting lines also counts as
    // read and is not queried again for each player.
    if (!battingLines_) {
        battingLines_.emplace();
        // The columns 2B and 3B need their quotes, since a bare SQL name cannot begin with a
        // digit.
        auto rs = season_.openRecordset(QStringLiteral("SELECT playerID, ZOLTTeamID, SB, CS, BB, SO, \"2B\", \"3B\", "
                                                       "HR, AB, H, SH FROM LahmanBatting ORDER BY _rowid_"));
        for (; !rs.eof(); rs.moveNext()) {
            const auto key = playerClubKey(rs, "playerID", "ZOLTTeamID");
            // The first row of a player and club wins, which is why the query is ordered by
            // _rowid_; later rows are neither added to it nor put in its place.
            if (!key || battingLines_->contains(*key))
                continue;
            RunningLine line;
            line.SB = count(rs, "SB");
            line.CS = count(rs, "CS");
            line.BB = count(rs, "BB");
            line.SO = count(rs, "SO");
            line.Doubles = count(rs, "2B");
            line.Triples = count(rs, "3B");
            line.HR = count(rs, "HR");
            line.AB = count(rs, "AB");
            line.H = count(rs, "H");
            line.SH = count(rs, "SH");
            battingLines_->insert(*key, line);
        }
    }
    // The names differ on the two sides: the roster's LahmanPlayerID and teamID are matched with
    // the playerID and ZOLTTeamID of the Lahman row. The roster's own playerID is not used here.
    const auto key = playerClubKey(player, "LahmanPlayerID", "teamID");
    const auto found = key ? battingLines_->constFind(*key) : battingLines_->cend();
    if (found == battingLines_->cend())
        return std::nullopt;
    return *found;
}

void RatingsPass::rateRunning(PlayerKind kind)
{
    auto players = openPlayers(kind);
    for (; !players.eof(); players.moveNext()) {
        // A player without a batting line is still written, with these defaults, and needs no era.
        // One who has a line but no era is reported and keeps his stored ratings.
        int runRating = DefaultRunRating;
        QString bunt = QLatin1String(DefaultBuntRating);
        if (const auto line = battingLine(players)) {
            const RatingEraRates* era = eraOf(players);
            if (!era) {
                notRated(players, kind, missingEraReason_);
                continue;
            }
            // The running score comes from the line and the kind of player alone; the era is
            // needed for the bunt rating.
            runRating = runRatingFromScore(runScore(*line, kind));
            bunt = buntRating(*line, kind, era->PAFactor, era->BuntThreshold);
        }
        players.edit();
        players.setField(QStringLiteral("runRating"), runRating);
        players.setField(QStringLiteral("BuntRating"), bunt);
        players.update();
    }
}

const std::vector<FieldingRatingLine>& RatingsPass::fieldingRows(const Recordset& player)
{
    // As with the batting lines, the cache exists before it is filled, so an empty table is read
    // once. A list is created with its first row, so a player found here has at least one.
    if (!fieldingLines_) {
        fieldingLines_.emplace();
        // Stored order: the import writes a player's rows from the most games down.
        auto rs = season_.openRecordset(
            QStringLiteral("SELECT playerID, ZOLTTeamID, POS, G, PO, A, DP, E FROM LahmanFielding ORDER BY _rowid_"));
        for (; !rs.eof(); rs.moveNext())
            if (const auto key = playerClubKey(rs, "playerID", "ZOLTTeamID"))
                (*fieldingLines_)[*key].push_back({rs.field(QStringLiteral("POS")).toText(), count(rs, "G"),
                    amount(rs, "PO"), amount(rs, "A"), amount(rs, "DP"), amount(rs, "E")});
    }
    // It is static because the function returns a reference; a local empty list would be gone by
    // the time the caller looked at it.
    static const std::vector<FieldingRatingLine> none;
    const auto key = playerClubKey(player, "LahmanPlayerID", "teamID");
    const auto found = key ? fieldingLines_->constFind(*key) : fieldingLines_->cend();
    return found == fieldingLines_->cend() ? none : *found;
}

std::optional<std::vector<FieldingPositionEntry>> RatingsPass::rateRows(const std::vector<FieldingRatingLine>& rows,
    const Recordset& player, PlayerKind kind, const RatingEraRates& era, int rowsRead, CatcherArm* arm)
{
    std::vector<FieldingPositionEntry> entries;
    // For a batter with ten rows, two of the first eight at "OF" and "DH", at most six entries
    // result, and rows nine and ten are not looked at.
    for (int read = 0; read < int(rows.size()) && read < rowsRead; ++read) {
        const FieldingRatingLine& line = rows[size_t(read)];
        const PositionRule* rule = positionRule(kind, line.POS);
        // A row without games says nothing per game; it is passed over like an unrated position.
        if (!rule || line.G <= 0 || int(entries.size()) == FieldingPositionsKept)
            continue;
        const PositionRates rates = positionRates(*rule, era);
        // The error index divides by this figure. The negated test also catches a NaN, which a
        // plain "<= 0" would let through. One unusable position drops the whole player, entries
        // already made included, so his row is not left partly updated.
        if (!(rates.errorsDivisor > 0)) {
            notRated(player, kind,
                QStringLiteral("the year effect %1 has no errors rate at %2, so his fielding was not rated")
                    .arg(era.EraID)
                    .arg(line.POS));
            return std::nullopt;
        }
        // A rate set is marked as a catcher's only at "C", where rates.assists is the era's
        // CARate. The flags are combined with "or", so a second catcher row can add a flag but not
        // clear one.
        if (rates.catcher && arm) {
            const CatcherArm rowArm = catcherArm(line, rates.assists);
            arm->CatcherIRating |= rowArm.CatcherIRating;
            arm->CatcherORating |= rowArm.CatcherORating;
        }
        entries.push_back(rateFieldingPosition(line, *rule, rates));
    }
    // An empty list differs from nullopt: it means that no row could be rated, and the caller goes
    // on without positions to store.
    return entries;
}

void RatingsPass::storePositions(Recordset& player, const std::vector<FieldingPositionEntry>& entries, int fields)
{
    // Positions beyond the entries keep what they held; a field that holds its value already is
    // not written again (a row none of whose fields change is not written at all).
    const auto set = [&](const QString& field, const Value& value) {
        if (!(player.field(field) == value))
            player.setField(field, value);
    };
    // Slots count from 1 and entries from 0. A pitcher with six entries and four fields fills
    // slots 1 to 4; a batter with three entries leaves slots 4 to 8 alone.
    for (int slot = 1; slot <= std::min(int(entries.size()), fields); ++slot) {
        const auto& entry = entries[size_t(slot - 1)];
        set(QStringLiteral("Pos%1").arg(slot), entry.Pos);
        set(QStringLiteral("Pos%1Rating").arg(slot), entry.Rating);
        set(QStringLiteral("Pos%1ErrorRating").arg(slot), QString(entry.ErrorRating));
    }
}

void RatingsPass::rateBatterFielding()
{
    auto batters = openPlayers(PlayerKind::Batter);
    for (; !batters.eof(); batters.moveNext()) {
        const auto& rows = fieldingRows(batters);
        if (rows.empty())
            continue; // no fielding rows: the batter keeps his positions and flags
        const RatingEraRates* era = eraOf(batters);
        if (!era) {
            notRated(batters, PlayerKind::Batter, missingEraReason_);
            continue;
        }
        // The arm starts afresh for each batter, so one catcher's flags do not carry over to the
        // next.
        CatcherArm arm;
        const auto entries = rateRows(rows, batters, PlayerKind::Batter, *era, BatterFieldingRowsRead, &arm);
        // Leaving before edit() keeps the row of a batter whose era lacks a rate wholly unchanged,
        // flags included.
        if (!entries)
            continue;
        batters.edit();
        storePositions(batters, *entries, BatterPositionFields);
        // The flags are only ever set here: one set before, by a run or by hand, stays.
        if (arm.CatcherIRating)
            batters.setField(QStringLiteral("CatcherIRating"), true);
        if (arm.CatcherORating)
            batters.setField(QStringLiteral("CatcherORating"), true);
        batters.update();
    }
}

void RatingsPass::ratePitcherFielding()
{
    auto pitchers = openPlayers(PlayerKind::Pitcher);
    for (; !pitchers.eof(); pitchers.moveNext()) {
        const auto& rows = fieldingRows(pitchers);
        std::vector<FieldingPositionEntry> entries;
        if (rows.empty()) {
            // A pitcher without fielding rows pitches, at the league's error rate.
            const RatingEraRates* era = eraOf(pitchers);
            // A missing era is not reported here: the scale falls back to 1, which gives index 27
            // and letter "V", with a rating of 0.
            const int index = leagueRateErrorIndex(era ? era->PErrorScale : 1);
            entries.push_back({QStringLiteral("P"), 0, index, GetErrorRatingLetter(index)});
        } else {
            const RatingEraRates* era = eraOf(pitchers);
            if (!era) {
                notRated(pitchers, PlayerKind::Pitcher, missingEraReason_);
                continue;
            }
            // All of a pitcher's rows are read, unlike a batter's, so a rated position far down
            // the list can still be kept. No arm is passed, since pitchers have no rule for "C".
            auto rated = rateRows(rows, pitchers, PlayerKind::Pitcher, *era, std::numeric_limits<int>::max(), nullptr);
            if (!rated)
                continue;
            entries = std::move(*rated);
        }
        pitchers.edit();
        storePositions(pitchers, entries, PitcherPositionFields);
        pitchers.update();
    }
}

} // namespace

RatingsReport GeneratePlayerRatings(Database& season, Database& common, const RatingsRun& run)
{
    RatingsReport report;
    RatingEraSlots eraSlots;
    QString missingEraReason;
    // A selected era that is not found does not end the run. The slots stay empty, eraOf returns
    // null, and the player is reported where an era is needed.
    if (run.SinglePlayerMode) {
        if (auto era = loadRatingEraRates(common, run.SelectedEraID))
            eraSlots.eras.push_back(*era);
        missingEraReason
            = QStringLiteral("the year effect %1 was not found, so he was not rated").arg(run.SelectedEraID);
    } else {
        eraSlots = loadRatingEraSlots(season, common);
        // This return comes before the transaction and the passes, so a season without leagues is
        // left unwritten. The flag lets the caller tell this case from ordinary problems.
        if (eraSlots.leagueRows == 0) {
            report.noLeagues = true;
            report.problems << QLatin1String(NoLeaguesMessage);
            return report;
        }
        report.problems << eraSlots.notes;
        missingEraReason = QStringLiteral("his league has no year effect, so he was not rated");
    }

    // The player type counts only in single-player mode. There "P" leaves out the batter passes
    // and "B" the pitcher passes; any other text runs both.
    const bool batters = !(run.SinglePlayerMode && run.CurrentPlayerType == QLatin1String("P"));
    const bool pitchers = !(run.SinglePlayerMode && run.CurrentPlayerType == QLatin1String("B"));
    // The slots are moved away here, so eraSlots must not be read below; its notes were copied
    // into the report above.
    RatingsPass pass(season, run, std::move(eraSlots), missingEraReason);
    // The passes share one transaction, so an exception in a fielding pass also undoes the running
    // and bunt ratings written before it.
    Transaction transaction(season);
    // FieldingOnly leaves out the running and bunt ratings; the fielding passes do not depend on
    // them.
    if (batters && !run.FieldingOnly)
        pass.rateRunning(PlayerKind::Batter);
    if (pitchers && !run.FieldingOnly)
        pass.rateRunning(PlayerKind::Pitcher);
    if (batters)
        pass.rateBatterFielding();
    if (pitchers)
        pass.ratePitcherFielding();
    transaction.commit();
    // The problems gathered in the passes follow the notes on the era slots already in the report.
    report.problems << pass.problems;
    return report;
}

void warnNoLeagues(MessageBoxes& messages)
{
    // The colour scheme is set before the call that shows the box, which carries the same text as
    // the entry in the report's problems.
    messages.setDialogColors(DialogScheme::Warning);
    messages.msgBox(QLatin1String(NoLeaguesMessage), MsgButtons::OKOnly, MsgIcon::Exclamation,
        QStringLiteral("Generate Player Ratings"));
}
