// The Baseball Reference player list and seasons grid.
#include "league/addplayer/BBRefPlayers.h"

#include "platform/db/Database.h"
#include "platform/ui/Palette.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Reads a team's player list and one player's seasons from three tables, turning cells that may be
// blank, text or numbers into bounded counts. loadBBRefPlayerSeasons reads batting first, fielding
// only when batting rows were found, and pitching only for a listed "P", each under its own form
// of the player's name. Blank fields may take estimates from other fields, so the order of
// assignments within a season matters. A fielding row is split into shares by position. At the end
// the seasons become display lines whose index points back into the season vector.
const QString Batting = QStringLiteral("BaseballReferenceBatting");
const QString Pitching = QStringLiteral("BaseballReferencePitching");
const QString Fielding = QStringLiteral("BaseballReferenceFielding");

constexpr qint32 LeftColor = Palette::Red;
constexpr qint32 RightColor = Palette::Green;
constexpr qint32 BothColor = Palette::Yellow;

// Counts are rounded half to even, as the default rounding mode does.
qint16 rounded(double value)
{
    const double whole = std::nearbyint(value);
    // Clamping comes before the cast because converting a double outside the target's range is
    // undefined; 40000 ends as 32767.
    return qint16(std::clamp(whole, -32768.0, 32767.0));
}

// Removes blanks at the end only, as RTRIM does in playerRows, so a name taken from the list finds
// its rows again.
QString trimmedEnd(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

// Takes off one closing mark at most; a name without a mark comes back unchanged.
QString withoutMark(const QString& name)
{
    if (name.endsWith(u'*') || name.endsWith(u'#'))
        return name.chopped(1);
    return name;
}

// An empty result means blank or unusable, which lets callers tell it from a recorded 0 and put an
// estimate in its place.
std::optional<double> numberOf(const Recordset& rs, const char* field)
{
    const Value& value = rs.field(field);
    if (value.isNull())
        return std::nullopt;
    bool ok = value.isNumber();
    const double number = ok ? value.toDouble() : value.toText().trimmed().toDouble(&ok);
    // "nan" and "inf" (or a number too large, which the database keeps as infinite) count
    // nothing: they are taken as a field left empty.
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// A number that does not fit where it goes is taken as a field left empty, as "nan" is.
std::optional<double> fittingNumberOf(const Recordset& rs, const char* field, double lowest, double highest)
{
    const std::optional<double> number = numberOf(rs, field);
    // The range is tested on the rounded value but the unrounded number is returned: 32767.4
    // passes and later rounds to 32767, while 32767.6 counts as blank.
    if (!number || std::nearbyint(*number) < lowest || std::nearbyint(*number) > highest)
        return std::nullopt;
    return number;
}

// The limits are those of qint16, so rounding a count from here never has to clamp it.
std::optional<double> countNumberOf(const Recordset& rs, const char* field)
{
    return fittingNumberOf(rs, field, -32768.0, 32767.0);
}

// Blank and recorded 0 both give 0 here; use countOr where a blank needs an estimate.
qint16 countOf(const Recordset& rs, const char* field)
{
    return rounded(countNumberOf(rs, field).value_or(0));
}

// The field's count, or the estimate a field left empty takes.
qint16 countOr(const Recordset& rs, const char* field, qint16 estimate)
{
    const std::optional<double> count = countNumberOf(rs, field);
    return count ? rounded(*count) : estimate;
}

// The cast cuts off a fraction instead of rounding it, and a blank year becomes 0.
qint32 yearOf(const Recordset& rs)
{
    return qint32(fittingNumberOf(rs, "YearID", -2147483648.0, 2147483647.0).value_or(0));
}

// Innings whose outs a count cannot hold are taken as left empty.
double inningsOf(const Recordset& rs)
{
    // Dividing by 3 keeps the outs within a qint16: 10922 innings are 32766 outs.
    const std::optional<double> innings = fittingNumberOf(rs, "IP", -32768.0 / 3, 32767.0 / 3);
    return innings.value_or(0);
}

QString textOf(const Recordset& rs, const char* field)
{
    const Value& value = rs.field(field);
    return value.isNull() ? QString() : value.toText();
}

// The rows of a team's player in one table, by year; none when the season lacks the table.
Recordset playerRows(Database& db, const QString& table, const QString& teamID, const QString& name)
{
    // A query without rows lets callers loop over a missing table just as over an empty one.
    if (!db.tableExists(table))
        return db.openRecordset(QStringLiteral("SELECT NULL WHERE 0"));
    // A table name cannot be a bound parameter, so it goes into the text, while team and name are
    // bound. The name must match with its mark, only trailing blanks being ignored.
    return db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE TeamID = ? AND RTRIM(PlayerName) = ? ORDER BY YearID").arg(table),
        {teamID, name});
}

BBRefBattingSeason battingSeason(const Recordset& rs, const QString& listedPos)
{
    BBRefBattingSeason season;
    season.teamID = textOf(rs, "TeamID");
    season.yearID = yearOf(rs);
    season.lgID = textOf(rs, "LgID");
    season.POS = listedPos;
    season.G = countOf(rs, "G");
    season.AB = countOf(rs, "AB");
    season.R = countOf(rs, "R");
    season.H = countOf(rs, "H");
    season.Doubles = countOf(rs, "2B");
    season.Triples = countOf(rs, "3B");
    season.HR = countOf(rs, "HR");
    season.RBI = countOf(rs, "RBI");
    season.SB = countOf(rs, "SB");
    const std::optional<double> sb = countNumberOf(rs, "SB");
    // A blank CS is estimated as 0.4 of the steals: SB 12 gives 4.8, rounded to 5. Without SB the
    // estimate is 0.
    season.CS = countOr(rs, "CS", sb ? rounded(0.4 * *sb) : qint16(0));
    season.BB = countOf(rs, "BB");
    season.IBB = countOf(rs, "IBB");
    const std::optional<double> ab = countNumberOf(rs, "AB");
    // A blank SO is taken as a fifth of the at-bats, so AB 250 gives 50; a recorded 0 stays 0.
    season.SO = countOr(rs, "SO", ab ? rounded(0.2 * *ab) : qint16(0));
    season.HBP = countOf(rs, "HBP");
    season.SH = countOf(rs, "SH");
    season.SF = countOf(rs, "SF");
    season.GIDP = countOf(rs, "GDP");
    // The test keeps a season without at-bats from dividing by zero; its average stays 0.
    if (season.H != 0 && season.AB != 0)
        season.Avg = double(season.H) / season.AB;
    // Sacrifice flies are left out of the chances. With H 50, BB 20, HBP 5 and AB 200 this is 75 /
    // 225, or .333.
    const int onBase = season.BB + season.H + season.HBP;
    const int chances = season.AB + season.BB + season.HBP;
    if (onBase != 0 && chances != 0)
        season.OBP = double(onBase) / chances;
    return season;
}

BBRefPitchingSeason pitchingSeason(const Recordset& rs)
{
    BBRefPitchingSeason season;
    season.teamID = textOf(rs, "TeamID");
    season.yearID = yearOf(rs);
    season.lgID = textOf(rs, "LgID");
    season.W = countOf(rs, "W");
    season.L = countOf(rs, "L");
    season.Games = countOf(rs, "G");
    season.GS = countOf(rs, "GS");
    season.CG = countOf(rs, "CG");
    season.SHO = countOf(rs, "SHO");
    season.SV = countOf(rs, "SV");
    season.IPOuts = bbRefInningsOuts(inningsOf(rs));
    season.OppHits = countOf(rs, "H");
    season.ER = countOf(rs, "ER");
    season.OppHR = countOf(rs, "HR");
    season.OppBB = countOf(rs, "BB");
    season.OppSO = countOf(rs, "SO");
    season.OppRuns = countOf(rs, "R");
    // A recorded 0 is replaced as well as a blank: ER 50 gives 54 runs. ER must already be set.
    if (season.OppRuns == 0)
        season.OppRuns = rounded(1.08 * season.ER);
    // Only a blank or unreadable ERA takes 4.44; a recorded 0 is kept.
    season.ERA = numberOf(rs, "ERA").value_or(4.44);
    // Blank wild pitches and hit batsmen are each estimated from the games, so Games must be read
    // first: 30 games give 22.5, which rounds to the even 22.
    season.WP = countOr(rs, "WP", rounded(0.75 * season.Games));
    season.OppHBP = countOr(rs, "HBP", rounded(0.75 * season.Games));
    // This follows the outs, hits, walks and hit batsmen because the estimate below adds them up,
    // including an estimated HBP.
    season.BF = countOf(rs, "BF");
    // Without batters faced, every out, hit, walk and hit batsman is one.
    if (season.BF <= 0)
        season.BF = rounded(double(season.IPOuts) + season.OppHits + season.OppBB + season.OppHBP);
    return season;
}

// The first share of a fielding row for the listed position: its own position's part.
float primaryShare(int n, bool found, bool hasDH, const QString& listedPos)
{
    // n counts the positions without DH, and found tells whether the listed position is among
    // them. The share shrinks as positions increase, and a DH entry lowers the single-position
    // share from 1 to 0.95.
    float share = 0;
    bool given = true;
    if (n >= 3 && found)
        share = 0.6f;
    else if (n == 2 && found)
        share = 0.75f;
    else if (n == 1 && found)
        share = hasDH ? 0.95f : 1.0f;
    else
        given = false;
    // For a listed "OF" these shares replace the ones above, found or not. They apply to LF and RF
    // each, so "LF-RF" gives half to both.
    if (listedPos == u"OF") {
        if (n == 2)
            return hasDH ? 0.4f : 0.5f;
        if (n >= 3)
            return hasDH ? 0.25f : 0.35f;
    }
    // An outfielder with a single outfield position played there alone.
    if (!given && n == 1)
        share = hasDH ? 0.95f : 1.0f;
    return share;
}

// For example, 0.75 of 10 games is 7.5, which rounds to 8.
qint16 ownShare(float share, double count)
{
    return rounded(double(share * float(count)));
}

// The name is looked up for the season's own year, and a team without a row for that year is shown
// by its ID. Ordering by TeamIdx makes the choice fixed if several rows match.
QString teamName(Database& db, const QString& teamID, qint32 yearID)
{
    const Value name = db.scalar(
        QStringLiteral("SELECT fullName FROM ZOLTTeams WHERE teamID = ? AND yearID = ? ORDER BY TeamIdx LIMIT 1"),
        {teamID, yearID});
    return name.isNull() ? teamID : trimmedEnd(name.toText());
}

// "#.000": no leading zero.
QString rateText(double rate)
{
    QString text = QString::number(rate, 'f', 3);
    // A rate of 0.2857 becomes ".286", while 1 stays "1.000" because only a leading "0." is
    // shortened.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text;
}

// The reverse of bbRefInningsOuts for display: 370 outs give "123.1", and 369 give "123" without a
// decimal.
QString inningsText(qint16 outs)
{
    if (outs <= 0)
        return QStringLiteral("0");
    QString text = QString::number(outs / 3);
    if (outs % 3 > 0)
        text += QLatin1Char('.') + QString::number(outs % 3);
    return text;
}

QString battingLine(const BBRefBattingSeason& s, const QString& team)
{
    // The second arg call fills the lowest placeholders left by the first, %10 and %11, so the
    // strings must stay in placeholder order.
    return QStringLiteral("%1 %2, POS: %3, AB: %4, R: %5, H: %6, HR: %7, RBI: %8, AVG: %9, OBP: %10, SB: %11")
        .arg(QString::number(s.yearID), team, s.POS, QString::number(s.AB), QString::number(s.R), QString::number(s.H),
            QString::number(s.HR), QString::number(s.RBI), rateText(s.Avg))
        .arg(rateText(s.OBP), QString::number(s.SB));
}

QString pitchingLine(const BBRefPitchingSeason& s, const QString& team)
{
    return QStringLiteral("%1 %2, W: %3, L: %4, ERA: %5, G: %6, CG: %7, SHO: %8, SV: %9, IP: %10, BB: %11, SO: %12")
        .arg(QString::number(s.yearID), team, QString::number(s.W), QString::number(s.L),
            QString::number(s.ERA, 'f', 2), QString::number(s.Games), QString::number(s.CG), QString::number(s.SHO),
            QString::number(s.SV))
        .arg(inningsText(s.IPOuts), QString::number(s.OppBB), QString::number(s.OppSO));
}

// The pitching rows under the listed name, or else under the name with its mark changed: a
// pitching name carries "*" when the pitcher throws left.
Recordset pitchingRows(Database& db, const QString& teamID, QString& name)
{
    // name is also a result: it is left at the last spelling tried, even when no rows were found,
    // and the caller imports the player under it.
    Recordset rows = playerRows(db, Pitching, teamID, name);
    for (int retry = 0; retry < 2 && rows.empty(); ++retry) {
        // "Smith" is retried as "Smith*" and then "Smith" again, "Smith*" as "Smith" and "Smith*",
        // and "Smith#" as "Smith" and then "Smith*". The second retry tests only "*", since by
        // then a "#" has been dropped.
        const bool dropMark = retry == 0 ? (name.endsWith(u'*') || name.endsWith(u'#')) : name.endsWith(u'*');
        name = dropMark ? name.chopped(1) : name + QLatin1Char('*');
        rows = playerRows(db, Pitching, teamID, name);
    }
    return rows;
}

} // namespace

std::vector<BBRefListedPlayer> bbRefPlayerList(Database& db, const QString& teamID)
{
    std::vector<BBRefListedPlayer> players;
    if (!db.tableExists(Batting))
        return players;
    // The rowid gives rows that share a PlayerID a fixed order.
    Recordset rs = db.openRecordset(
        QStringLiteral("SELECT PlayerID, PlayerName, POS FROM %1 WHERE TeamID = ? ORDER BY PlayerID, rowid")
            .arg(Batting),
        {teamID});
    for (; !rs.eof(); rs.moveNext()) {
        BBRefListedPlayer player;
        player.PlayerID = textOf(rs, "PlayerID");
        // Blanks must go before the mark is tested, or a name stored as "Smith* " would be listed
        // as batting right.
        player.name = trimmedEnd(textOf(rs, "PlayerName"));
        player.bats = player.name.endsWith(u'*') ? QStringLiteral("L")
            : player.name.endsWith(u'#')         ? QStringLiteral("B")
                                                 : QStringLiteral("R");
        player.POS = textOf(rs, "POS");
        players.push_back(std::move(player));
    }
    return players;
}

qint32 bbRefBatsColor(const QString& bats)
{
    if (bats == u"L")
        return LeftColor;
    if (bats == u"B")
        return BothColor;
    return RightColor;
}

qint16 bbRefInningsOuts(double innings)
{
    const double whole = std::floor(innings);
    // Rounding absorbs the binary error of the fraction: 123.1 leaves slightly less or more than 1
    // tenth and still gives one out.
    const double outs = std::nearbyint((innings - whole) * 10);
    if (outs <= 2)
        return rounded(3 * whole + outs);
    // For 6.7 the fraction gives 7, more than two outs, so the result is 3 * 6.7 = 20.1, rounded
    // to 20.
    return rounded(3 * innings);
}

std::vector<BBRefPositionLine> bbRefPositionLines(const QString& posSummary, const QString& listedPos, qint32 yearID,
    double G, double PO, double A, double E, double DP, double PB)
{
    QStringList codes;
    // Empty pieces are dropped, so doubled or closing hyphens do not raise the number of
    // positions.
    for (const QString& token : posSummary.split(u'-'))
        if (!token.trimmed().isEmpty())
            codes << token.trimmed();
    const bool hasDH = codes.contains(QStringLiteral("DH"));
    const int n = int(codes.size()) - (hasDH ? 1 : 0);
    const bool found = codes.contains(listedPos);
    const float share = primaryShare(n, found, hasDH, listedPos);
    const bool outfielder = listedPos == u"OF";

    std::vector<BBRefPositionLine> lines;
    // Only the first n codes are visited. In "1B-3B-DH" n is 2, so the loop ends before the DH,
    // which therefore has to stand last.
    for (int j = 0; j < n; ++j) {
        const QString& code = codes.at(j);
        // A listed outfielder's LF and RF count as his own position, while CF does not.
        const bool own = code == listedPos || (outfielder && (code == u"LF" || code == u"RF"));
        // With listed SS and "SS-2B", 100 games become 75 at SS and 25 at 2B. If the listed
        // position is missing, an infielder's row is divided evenly, so 90 games at two positions
        // give 45 each; an outfielder's other positions get 15 percent.
        const auto part = [&](double count) -> qint16 {
            if (own)
                return ownShare(share, count);
            if (found)
                return ownShare(1.0f - share, count);
            if (!outfielder)
                return rounded(count / n);
            return rounded(0.15 * count);
        };
        // The struct holds DP before E, whereas the parameters come with E first; the order here
        // follows the struct.
        lines.push_back({yearID, code, part(G), part(PO), part(A), part(DP), part(E), part(PB)});
    }
    return lines;
}

BBRefPlayerSeasons loadBBRefPlayerSeasons(
    Database& db, const QString& teamID, const QString& listedName, const QString& listedPos)
{
    BBRefPlayerSeasons seasons;
    seasons.ImportPlayerName = listedName;
    seasons.CurrentPlayerType = listedPos == u"P" ? QStringLiteral("P") : QStringLiteral("B");

    Recordset batting = playerRows(db, Batting, teamID, listedName);
    for (; !batting.eof(); batting.moveNext())
        seasons.batting.push_back(battingSeason(batting, listedPos));
    if (!seasons.batting.empty()) {
        // Fielding rows are searched under the name without its batting mark, so the mark has to
        // go before this query.
        seasons.ImportPlayerName = withoutMark(listedName);
        Recordset fielding = playerRows(db, Fielding, teamID, seasons.ImportPlayerName);
        for (; !fielding.eof(); fielding.moveNext()) {
            // The counts stay unrounded doubles so that rounding happens only after the share is
            // taken.
            const auto count = [&](const char* field) { return countNumberOf(fielding, field).value_or(0); };
            const std::vector<BBRefPositionLine> lines = bbRefPositionLines(textOf(fielding, "POSSummary"), listedPos,
                yearOf(fielding), count("G"), count("PO"), count("A"), count("E"), count("DP"), count("PB"));
            seasons.fielding.insert(seasons.fielding.end(), lines.begin(), lines.end());
        }
    }

    if (seasons.CurrentPlayerType == u"P") {
        // A copy is needed because pitchingRows changes the name it is given, and the search
        // starts again from the listed spelling with its mark.
        QString name = listedName;
        Recordset pitching = pitchingRows(db, teamID, name);
        seasons.ImportPlayerName = name;
        for (; !pitching.eof(); pitching.moveNext()) {
            seasons.pitching.push_back(pitchingSeason(pitching));
            const QString stored = trimmedEnd(textOf(pitching, "PlayerName"));
            const bool left = stored.endsWith(u'*');
            // Each row overwrites name and throwing colour, so the latest year's row decides both.
            seasons.ImportPlayerName = left ? stored.chopped(1) : stored;
            seasons.ImportThrowsColor = left ? LeftColor : RightColor;
        }
    }

    if (seasons.CurrentPlayerType == u"B") {
        for (size_t i = 0; i < seasons.batting.size(); ++i) {
            const BBRefBattingSeason& s = seasons.batting[i];
            seasons.lines.push_back({battingLine(s, teamName(db, s.teamID, s.yearID)), int(i)});
            // Rows come in year order, so the last assignment leaves the latest year; without
            // seasons the year stays empty.
            seasons.ImportSeasonYear = s.yearID;
        }
    } else {
        // A pitcher's batting seasons stay in `batting` but get no display line, so here the index
        // refers to `pitching`.
        for (size_t i = 0; i < seasons.pitching.size(); ++i) {
            const BBRefPitchingSeason& s = seasons.pitching[i];
            seasons.lines.push_back({pitchingLine(s, teamName(db, s.teamID, s.yearID)), int(i)});
            seasons.ImportSeasonYear = s.yearID;
        }
    }
    return seasons;
}
