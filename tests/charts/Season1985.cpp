// The 1985 season for the chart generators, from the Lahman files.
#include "charts/Season1985.h"

#include "platform/sys/Rounding.h"
#include "transfer/lahman/LahmanSource.h"

#include <QHash>

#include <stdexcept>

namespace {

// Reads the Lahman files into a staging database and copies the 1985 rows from there into a
// ChartSeason, inside one transaction. The people come first, in a hash by player id, because both
// later passes look up names and hands there. The pitching pass has to run before the batting
// pass: it collects the stints that count as pitchers and the left-handers' share of the outs. The
// batting pass uses the first to tell batters from pitchers and the second to split a batter's
// counts into a left and a right part.
constexpr double LeftBatterAdjustment = -0.125;
constexpr double RightBatterAdjustment = 0.065;
constexpr qint64 LeftHand = 255;
constexpr qint64 RightHand = 65280;
constexpr qint64 BothHands = 65535;

// The defaults also serve a player id with no row in Master: QHash::value then returns a Person
// with an empty name who bats and throws right.
struct Person {
    QString name;
    qint64 bats = RightHand;
    qint64 throws = RightHand;
};

QHash<QString, Person> readPeople(Database& staging)
{
    QHash<QString, Person> people;
    auto cursor = staging.openCursor(QStringLiteral("SELECT playerID, nameFirst, nameLast, bats, throws FROM Master"));
    for (; !cursor.eof(); cursor.moveNext()) {
        Person person;
        person.name = (cursor.field(1).toText() + QLatin1Char(' ') + cursor.field(2).toText()).left(25);
        const QString bats = cursor.field(3).toText();
        // Only L and B are told apart here; a blank or any other text falls to RightHand, as does
        // everything but L for the throwing hand below.
        person.bats = bats == u"L" ? LeftHand : bats == u"B" ? BothHands : RightHand;
        person.throws = cursor.field(4).toText() == u"L" ? LeftHand : RightHand;
        people.insert(cursor.field(0).toText(), person);
    }
    return people;
}

// A player can have several rows in one year, so team and stint are part of the key, as in
// aasedo01/BAL/1.
QString stintKey(const QString& player, const QString& team, qint64 stint)
{
    return player + QLatin1Char('/') + team + QLatin1Char('/') + QString::number(stint);
}

Value countOrZero(const Value& value)
{
    return value.isNull() ? Value(0) : value;
}

// Each name both reads the staging column and names the stored field, so its spelling has to suit
// both sides.
const char* const PitchingCounts[]
    = {"W", "L", "G", "GS", "CG", "SHO", "SV", "IPouts", "H", "ER", "HR", "BB", "SO", "IBB", "WP", "HBP", "BK", "GF"};
const char* const BattingCounts[]
    = {"G", "AB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"};
// The split statistics, and whether the batter's hand adjusts the left part.
const std::pair<const char*, bool> SplitCounts[] = {{"AB", false}, {"GIDP", false}, {"SH", false}, {"SF", false},
    {"H", true}, {"2B", true}, {"3B", true}, {"HR", true}, {"RBI", true}, {"BB", true}, {"HBP", true}, {"SO", false}};

} // namespace

void load1985Season(ChartSeason& season, const QString& lahmanFolder, const Season1985Filters& filters)
{
    auto opened = openLahmanSource(lahmanFolder + QStringLiteral("/Teams.csv"));
    if (opened.status != LahmanOpenStatus::Loaded)
        throw std::runtime_error(opened.message.toStdString());
    Database& staging = opened.source->db();
    const QHash<QString, Person> people = readPeople(staging);
    // Must agree with the indexes given to addLeague below: AL is 1, and any other league text,
    // even a blank, becomes 2.
    const auto leagueIndex = [](const QString& lgId) { return lgId == u"AL" ? 1 : 2; };

    Transaction transaction(season.season());
    season.addLeague(1, QStringLiteral("AL"), season.eraId(QStringLiteral("1985 AL")));
    season.addLeague(2, QStringLiteral("NL"), season.eraId(QStringLiteral("1985 NL")));

    QHash<QString, bool> pitchers;
    double leftOuts = 0;
    double allOuts = 0;
    auto pitching = staging.openRecordset(QStringLiteral("SELECT * FROM Pitching WHERE yearID = 1985 ORDER BY ord"));
    for (; !pitching.eof(); pitching.moveNext()) {
        const QString player = pitching.field(QStringLiteral("playerID")).toText();
        const QString team = pitching.field(QStringLiteral("teamID")).toText();
        const qint64 outs = countOrZero(pitching.field(QStringLiteral("IPouts"))).toInt64();
        // Skipped before the sums, so under the default filter a pitcher with 90 outs or fewer is
        // left out of leftShare too, and his batting line is judged like a batter's.
        if (outs <= filters.minOuts)
            continue;
        // BFP and R are passed on as read, nulls included, while a null ERA or a null in
        // PitchingCounts becomes 0.
        Fields line{{"stint", pitching.field(QStringLiteral("stint"))},
            {"lgID", pitching.field(QStringLiteral("lgID"))}, {"BFP", pitching.field(QStringLiteral("BFP"))},
            {"R", pitching.field(QStringLiteral("R"))}, {"ERA", countOrZero(pitching.field(QStringLiteral("ERA")))}};
        for (const char* count : PitchingCounts)
            line.push_back({QLatin1String(count), countOrZero(pitching.field(QLatin1String(count)))});
        season.addPitching(player, team, line);
        const Person person = people.value(player);
        const int lgIdx = leagueIndex(pitching.field(QStringLiteral("lgID")).toText());
        season.addPitcher(team, person.name, player, lgIdx, {{"Throws", person.throws}, {"bats", person.bats}});
        pitchers.insert(stintKey(player, team, pitching.field(QStringLiteral("stint")).toInt64()), true);
        allOuts += outs;
        if (person.throws == LeftHand)
            leftOuts += outs;
    }
    const double leftShare = leftOuts / allOuts;

    auto batting = staging.openRecordset(QStringLiteral("SELECT * FROM Batting WHERE yearID = 1985 ORDER BY ord"));
    for (; !batting.eof(); batting.moveNext()) {
        const QString player = batting.field(QStringLiteral("playerID")).toText();
        const QString team = batting.field(QStringLiteral("teamID")).toText();
        const bool pitcher
            = pitchers.contains(stintKey(player, team, batting.field(QStringLiteral("stint")).toInt64()));
        const qint64 atBats = countOrZero(batting.field(QStringLiteral("AB"))).toInt64();
        // A kept pitcher's line passes whatever his at-bats; anyone else needs at least 51 under
        // the default filter.
        if (!pitcher && atBats <= filters.minAtBats)
            continue;
        const int lgIdx = leagueIndex(batting.field(QStringLiteral("lgID")).toText());
        const Person person = people.value(player);
        Fields line{{"stint", batting.field(QStringLiteral("stint"))}, {"lgID", batting.field(QStringLiteral("lgID"))},
            {"lgIdx", lgIdx}};
        for (const char* count : BattingCounts)
            line.push_back({QLatin1String(count), countOrZero(batting.field(QLatin1String(count)))});
        if (!pitcher) {
            const double adjustment = person.bats == LeftHand ? LeftBatterAdjustment
                : person.bats == RightHand                    ? RightBatterAdjustment
                                                              : 0;
            for (const auto& [count, adjusted] : SplitCounts) {
                const qint64 total = countOrZero(batting.field(QLatin1String(count))).toInt64();
                // With a left share of 0.3, 100 hits of a left-handed batter give 100 x 0.3 x
                // 0.875 = 26.25, so 26 left and 74 right. Taking the right part as the remainder
                // keeps the two adding up to the total despite the rounding.
                const auto left = qint64(roundHalfEven(total * leftShare * (adjusted ? 1 + adjustment : 1)));
                line.push_back({QStringLiteral("vsLeft") + QLatin1String(count), left});
                line.push_back({QStringLiteral("vsRight") + QLatin1String(count), total - left});
            }
            season.addBatter(team, person.name, player, lgIdx, {{"bats", person.bats}});
        }
        season.addBatting(player, team, line);
    }
    transaction.commit();
}
