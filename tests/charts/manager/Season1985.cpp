// A 1985 season built from the shipped Lahman files.
#include "Season1985.h"

#include "support/SeasonBuilder.h"
#include "transfer/lahman/LahmanSource.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double LeftShare = 0.28;
constexpr int MinAtBats = 50;
constexpr int MinOuts = 90;

void insertRow(Database& db, const QString& table, const Fields& fields)
{
    QStringList names, marks;
    Params values;
    for (const auto& [name, value] : fields) {
        names << quoteIdentifier(name);
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    db.execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")), values);
}

QString stintKey(const QString& playerId, const Value& stint)
{
    return playerId + QLatin1Char('|') + stint.toText();
}

int whole(const Recordset& rs, const char* name)
{
    return int(rs[QLatin1String(name)].orIfNull(0).toInt64());
}

int handCode(const QString& hand)
{
    if (hand == QLatin1String("L"))
        return 255;
    return hand == QLatin1String("B") ? 65535 : 65280;
}

// A starter, a reliever, or both (a row of each) by the share of his games he started.
std::vector<const char*> pitcherTypes(int games, int starts)
{
    if (starts >= 0.67 * games)
        return {"S"};
    if (starts > 0.25 * games)
        return {"S", "R"};
    return {"R"};
}

struct Person {
    QString name;
    int bats = 65280;
    int throws = 65280;
};

QHash<QString, Person> readPeople(Database& lahman)
{
    QHash<QString, Person> people;
    auto rs = lahman.openRecordset("SELECT playerID, nameFirst, nameLast, bats, throws FROM Master");
    for (; !rs.eof(); rs.moveNext())
        people.insert(rs["playerID"].toText(),
            Person{rs["nameFirst"].toText() + " " + rs["nameLast"].toText(), handCode(rs["bats"].toText()),
                handCode(rs["throws"].toText())});
    return people;
}

struct FieldingLine {
    QString position;
    int games;
};

// Each player's and stint's fielding lines in source order, an outfield line replaced by its
// split into left, centre and right field.
QHash<QString, std::vector<FieldingLine>> readFielding(Database& lahman)
{
    QHash<QString, std::vector<FieldingLine>> splits;
    auto of = lahman.openRecordset("SELECT playerID, stint, POS, G FROM FieldingOFSplit ORDER BY ord");
    for (; !of.eof(); of.moveNext())
        splits[stintKey(of["playerID"].toText(), of["stint"])].push_back({of["POS"].toText(), whole(of, "G")});
    QHash<QString, std::vector<FieldingLine>> lines;
    auto rs = lahman.openRecordset("SELECT playerID, stint, Pos, G FROM Fielding ORDER BY ord");
    for (; !rs.eof(); rs.moveNext()) {
        const QString key = stintKey(rs["playerID"].toText(), rs["stint"]);
        if (rs["Pos"].toText() == QLatin1String("OF")) {
            for (const auto& split : splits.value(key))
                lines[key].push_back(split);
        } else {
            lines[key].push_back({rs["Pos"].toText(), whole(rs, "G")});
        }
    }
    return lines;
}

void addFieldingLines(SeasonBuilder& builder, const QString& playerId, const QString& teamId, const Value& stint,
    const std::vector<FieldingLine>& lines)
{
    for (const auto& line : lines)
        builder.addFielding(playerId, teamId, line.position, line.games, int(stint.toInt64()));
}

void addBattingLine(Database& season, const Recordset& rs)
{
    Fields row{{"playerID", rs["playerID"]}, {"yearID", 1985}, {"lgID", rs["lgID"]}, {"stint", rs["stint"]},
        {"teamID", rs["teamID"]}, {"ZOLTTeamID", rs["teamID"]}, {"G", rs["G"]}};
    for (const char* count :
        {"AB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"})
        row.emplace_back(count, rs[QLatin1String(count)]);
    for (const char* count : {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "HBP", "SH", "SF", "GIDP"}) {
        const int total = whole(rs, count);
        const int left = int(std::nearbyint(total * LeftShare));
        row.emplace_back(QStringLiteral("vsLeft") + count, left);
        row.emplace_back(QStringLiteral("vsRight") + count, total - left);
    }
    insertRow(season, "LahmanBatting", row);
}

// Chart chances of a batting line, per plate appearance, the same against both hands.
void addBatterChances(Fields& row, const Recordset& rs)
{
    const double pa = std::max(1, whole(rs, "AB") + whole(rs, "BB") + whole(rs, "HBP"));
    const int doubles = whole(rs, "2B"), triples = whole(rs, "3B"), homers = whole(rs, "HR");
    const double chances[] = {(whole(rs, "H") - doubles - triples - homers) / pa, doubles / pa, triples / pa,
        homers / pa, (whole(rs, "BB") + whole(rs, "HBP")) / pa, whole(rs, "SO") / pa};
    const char* const shares[] = {"Singles", "Doubles", "Triples", "HR", "BBorHBP", "SO"};
    for (const char* hand : {"vsL", "vsR"})
        for (int i = 0; i < 6; ++i)
            row.emplace_back(QLatin1String(hand) + shares[i] + QStringLiteral("Chance"), chances[i]);
}

// Up to eight fielding positions, most games first, rated by games.
void addBatterPositions(Fields& row, std::vector<FieldingLine> lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.games > b.games; });
    QSet<QString> listed;
    int slot = 0;
    for (const auto& line : lines) {
        if (slot == 8 || line.position == QLatin1String("P") || listed.contains(line.position))
            continue;
        listed.insert(line.position);
        ++slot;
        row.emplace_back(QStringLiteral("Pos%1").arg(slot), line.position);
        row.emplace_back(QStringLiteral("Pos%1Rating").arg(slot), std::min(5, line.games / 25));
    }
}

} // namespace

void build1985Season(Database& season)
{
    auto opened = openLahmanSource(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    ASSERT_EQ(opened.status, LahmanOpenStatus::Loaded) << opened.message.toStdString();
    Database& lahman = opened.source->db();
    const auto people = readPeople(lahman);
    const auto fielding = readFielding(lahman);
    SeasonBuilder builder(season);
    Transaction transaction(season);

    auto teams = lahman.openRecordset("SELECT teamID, name, W, L FROM Teams ORDER BY ord");
    for (; !teams.eof(); teams.moveNext()) {
        builder.addTeam(
            teams["teamID"].toText(), teams["name"].toText(), {{"yearID", 1985}, {"W", teams["W"]}, {"L", teams["L"]}});
        insertRow(season, "ComputerManager", {{"teamID", teams["teamID"]}});
    }

    QSet<QString> pitchingStints, importedPitchers;
    auto pitching = lahman.openRecordset("SELECT * FROM Pitching ORDER BY ord");
    for (; !pitching.eof(); pitching.moveNext()) {
        const QString playerId = pitching["playerID"].toText();
        const QString teamId = pitching["teamID"].toText();
        pitchingStints.insert(stintKey(playerId, pitching["stint"]));
        if (whole(pitching, "IPouts") <= MinOuts)
            continue;
        importedPitchers.insert(stintKey(playerId, pitching["stint"]));
        const int games = whole(pitching, "G"), starts = whole(pitching, "GS");
        const double faced = std::max(1, whole(pitching, "BFP"));
        const double walks = whole(pitching, "BB") + whole(pitching, "HBP");
        const double hits = whole(pitching, "H"), strikeouts = whole(pitching, "SO");
        Fields row{{"LahmanPlayerID", playerId}, {"Throws", people.value(playerId).throws},
            {"SOChance", strikeouts / faced}, {"BBorHBPChance", walks / faced}, {"AllowHitChance", hits / faced},
            {"HRIncreaseChance", whole(pitching, "HR") / faced},
            {"OutChance", std::max(0.0, 1 - (hits + walks + strikeouts) / faced) / 2}, {"HRReduceChance", 0.01},
            {"Pos1", "P"}, {"Games", games}, {"GS", starts}, {"IPOuts", whole(pitching, "IPouts")}};
        for (const char* type : pitcherTypes(games, starts)) {
            Fields typed = row;
            typed.emplace_back("pitcherType", type);
            builder.addPitcher(teamId, people.value(playerId).name, typed);
        }
        Fields line{{"playerID", playerId}, {"yearID", 1985}, {"stint", pitching["stint"]}, {"lgID", pitching["lgID"]},
            {"teamID", teamId}, {"ZOLTTeamID", teamId}, {"IPOuts", pitching["IPouts"]}, {"ERA", pitching["ERA"]},
            {"OppAB", pitching["BAOpp"].toDouble() > 0 ? Value(hits / pitching["BAOpp"].toDouble()) : Value()}};
        for (const char* count :
            {"W", "L", "G", "GS", "CG", "SHO", "SV", "H", "ER", "HR", "BB", "SO", "BFP", "R", "IBB", "WP", "HBP"})
            line.emplace_back(count, pitching[QLatin1String(count)]);
        insertRow(season, "LahmanPitching", line);
        addFieldingLines(
            builder, playerId, teamId, pitching["stint"], fielding.value(stintKey(playerId, pitching["stint"])));
    }

    auto batting = lahman.openRecordset("SELECT * FROM Batting ORDER BY ord");
    for (; !batting.eof(); batting.moveNext()) {
        const QString playerId = batting["playerID"].toText();
        const QString key = stintKey(playerId, batting["stint"]);
        const bool batter = whole(batting, "AB") > MinAtBats && !pitchingStints.contains(key);
        if (!batter && !importedPitchers.contains(key))
            continue;
        addBattingLine(season, batting);
        if (!batter)
            continue;
        const QString teamId = batting["teamID"].toText();
        Fields row{{"LahmanPlayerID", playerId}, {"bats", people.value(playerId).bats},
            {"runRating", std::min(5, whole(batting, "SB") / 8)}, {"BuntRating", whole(batting, "SH") >= 6 ? "A" : "C"},
            {"AB", batting["AB"]}, {"H", batting["H"]}, {"HR", batting["HR"]}};
        addBatterChances(row, batting);
        addBatterPositions(row, fielding.value(key));
        builder.addBatter(teamId, people.value(playerId).name, row);
        addFieldingLines(builder, playerId, teamId, batting["stint"], fielding.value(key));
    }
    transaction.commit();
}

QStringList seasonTeamIds(Database& season)
{
    QStringList ids;
    auto rs = season.openRecordset("SELECT teamID FROM ZOLTTeams ORDER BY teamID");
    for (; !rs.eof(); rs.moveNext())
        ids << rs["teamID"].toText();
    return ids;
}
