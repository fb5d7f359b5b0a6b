// The starting nines of a game log counted by the opposing starter's hand.
#include "transfer/lahman/road/GameLogStarts.h"

#include "platform/db/Database.h"
#include "platform/db/NoCaseKey.h"
#include "settings/schedule/RetroGames.h"
#include "settings/schedule/ScheduledLineupImport.h"

#include <array>
#include <map>
#include <utility>

namespace {

// A game log record's items, from 0: the clubs, their starting pitchers' IDs, and each club's
// starting nine as (ID, name, position) from its first item.
constexpr int VisitorItem = 3;
constexpr int HomeItem = 6;
constexpr int VisitorStarterItem = 101;
constexpr int HomeStarterItem = 103;
constexpr int VisitorLineupItem = 105;
// The visitors' nine take 9 x 3 = 27 items, 105 to 131, so the home nine begins at 132.
constexpr int HomeLineupItem = 132;
constexpr int LineupPlaces = 9;
constexpr int ItemsPerPlace = 3;
// Pitchers who bat in the starting nine are left out of the counts.
constexpr int PitcherPosition = 1;
constexpr int DesignatedHitterPosition = 10;

struct Person {
    QString playerID;
    bool throwsLeft = false;
};

// What the staging Master table knows of the players: by Retrosheet ID, and the names.
struct People {
    // Keys are trimmed and in lower case, and a lookup must treat its ID the same way or it
    // misses. When two rows share an ID, the later one read wins.
    std::map<QString, Person> byRetroID;
    std::map<QString, QString> nameOf; // playerID -> "nameFirst nameLast"

    explicit People(Database& staging)
    {
        Recordset rs = staging.openRecordset(
            QStringLiteral("SELECT playerID, nameFirst, nameLast, throws, retroID FROM Master"));
        for (; !rs.eof(); rs.moveNext()) {
            const QString playerID = rs.field(0).toText();
            // simplified() also drops the blank left over when one of the names is empty, and
            // lineOf applies it to the log's names so that both sides compare equal.
            nameOf[playerID]
                = (rs.field(1).toText().trimmed() + QLatin1Char(' ') + rs.field(2).toText().trimmed()).simplified();
            // Players without a Retrosheet ID are kept out; otherwise they would share the empty
            // key, and a blank ID in the log would find one of them.
            const QString retroID = rs.field(4).toText().trimmed().toLower();
            if (!retroID.isEmpty())
                byRetroID[retroID]
                    = {playerID, rs.field(3).toText().trimmed().compare(QLatin1String("L"), Qt::CaseInsensitive) == 0};
        }
    }
};

using LineKey = std::pair<QString, QString>; // playerID, season team ID

// Index 0 is left and 1 is right throughout. A start as designated hitter goes into `all` and
// `dh`, one in the field into `all` and `byPosition`, so `all` is the sum of the other two.
struct Starts {
    std::array<int, 2> all{}; // against left-, right-handed starters
    std::array<int, 2> dh{};
    std::map<QString, std::array<int, 2>> byPosition; // position as LahmanFielding stores it
};

// Tallies the starts in memory, one entry for each player and club of the year's batting lines;
// the database is only read here. It keeps a reference to the People it is given, which must
// outlive it.
class StartsCounter {
public:
    StartsCounter(Database& season, const People& people, int year)
        : people_(people)
    {
        Recordset lines = season.openRecordset(
            QStringLiteral("SELECT playerID, ZOLTTeamID FROM LahmanBatting WHERE yearID = ? ORDER BY _rowid_"), {year});
        for (; !lines.eof(); lines.moveNext()) {
            const LineKey key{lines.field(0).toText(), lines.field(1).toText()};
            // A second line of the same player and club changes nothing. If two players of one
            // club share a name, the later one takes the name entry.
            if (lines_.emplace(key, Starts()).second) {
                const auto name = people.nameOf.find(key.first);
                if (name != people.nameOf.end())
                    byName_[{name->second, key.second}] = key.first;
            }
        }
    }

    // Each nine is counted by the other club's starter: the visitors against item 103, the home
    // club against item 101.
    void addGame(const QStringList& items, GameLogStartsCount& count)
    {
        addLineup(items, items.value(VisitorItem), VisitorLineupItem, items.value(HomeStarterItem), count);
        addLineup(items, items.value(HomeItem), HomeLineupItem, items.value(VisitorStarterItem), count);
    }

    const std::map<LineKey, Starts>& lines() const { return lines_; }

private:
    void addLineup(const QStringList& items, const QString& club, int first, const QString& opposingStarter,
        GameLogStartsCount& count)
    {
        const auto starter = people_.byRetroID.find(opposingStarter.trimmed().toLower());
        // A starter who is not in the Master table, or whose hand is not "L", counts as
        // right-handed.
        const int hand = starter != people_.byRetroID.end() && starter->second.throwsLeft ? 0 : 1;
        for (int place = 0; place < LineupPlaces; ++place) {
            // The visitors' third batter has place 2: 105 + 3 x 2 = 111 is his ID, 112 his name
            // and 113 his position.
            const int item = first + ItemsPerPlace * place;
            // value() gives empty text past the end of a short record, and toInt() makes 0 of text
            // that is no number, so neither raises.
            const int position = items.value(item + 2).trimmed().toInt();
            // Skipped places count neither as starts nor as unmatched.
            if (position == PitcherPosition || gameLogPositionText(position).isEmpty())
                continue;
            Starts* line = lineOf(items.value(item), items.value(item + 1), club);
            if (line == nullptr) {
                ++count.unmatched;
                continue;
            }
            ++count.starts;
            ++line->all[size_t(hand)];
            if (position == DesignatedHitterPosition)
                ++line->dh[size_t(hand)];
            else
                ++line->byPosition[gameLogPositionText(position).trimmed()][size_t(hand)];
        }
    }

    // The name is tried only when the Retrosheet ID is unknown. A player known by ID who has no
    // batting line for this club gives null, even if his name would match. The club must equal
    // ZOLTTeamID exactly, case included.
    Starts* lineOf(const QString& retroID, const QString& name, const QString& club)
    {
        QString playerID;
        if (const auto person = people_.byRetroID.find(retroID.trimmed().toLower()); person != people_.byRetroID.end())
            playerID = person->second.playerID;
        else if (const auto named = byName_.find({name.simplified(), club}); named != byName_.end())
            playerID = named->second;
        const auto line = lines_.find({playerID, club});
        return line == lines_.end() ? nullptr : &line->second;
    }

    const People& people_;
    std::map<LineKey, Starts> lines_;
    std::map<std::pair<QString, QString>, QString> byName_; // (name, club) -> playerID
};

// The first row of the year of each (player, club) of a Lahman table, and of a fielding table's
// position (trimmed as SQL trims it) where `byPosition`; the texts compared as the season's
// NOCASE columns compare them, the position exactly.
std::map<QString, qint64> firstRows(Database& season, const QString& table, int year, bool byPosition)
{
    std::map<QString, qint64> first;
    Recordset rs = season.openRecordset(QStringLiteral("SELECT _rowid_, playerID, ZOLTTeamID%1 FROM %2 WHERE "
                                                       "yearID = ? ORDER BY _rowid_")
                                            .arg(byPosition ? QStringLiteral(", trim(POS)") : QString(), table),
        {year});
    for (; !rs.eof(); rs.moveNext()) {
        // A row without player, club or wanted position can't be matched, so it is left out
        // instead of getting an empty key part.
        if (rs.field(1).isNull() || rs.field(2).isNull() || (byPosition && rs.field(3).isNull()))
            continue;
        // The zero character keeps the parts apart: without it "ab" with "c" and "a" with "bc"
        // would make the same key.
        QString key = noCaseKey(rs.field(1).toText()) + QChar(0) + noCaseKey(rs.field(2).toText());
        if (byPosition)
            key += QChar(0) + rs.field(3).toText();
        // try_emplace keeps the entry already there, and with the rows in _rowid_ order that is
        // the first one.
        first.try_emplace(key, rs.field(0).toInt64());
    }
    return first;
}

void writeStarts(Database& season, const std::map<LineKey, Starts>& lines, int year)
{
    // The whole year is cleared first, so players without a start end at 0 and a repeated run
    // leaves no old counts behind.
    season.execute(
        QStringLiteral("UPDATE LahmanBatting SET GSvsL = 0, GSvsR = 0, DHvsL = 0, DHvsR = 0 WHERE yearID = ?"), {year});
    season.execute(QStringLiteral("UPDATE LahmanFielding SET GSvsL = 0, GSvsR = 0 WHERE yearID = ?"), {year});
    const auto battingRows = firstRows(season, QStringLiteral("LahmanBatting"), year, false);
    const auto fieldingRows = firstRows(season, QStringLiteral("LahmanFielding"), year, true);
    for (const auto& [key, starts] : lines) {
        // Nothing to write: the reset above has already set these rows to 0.
        if (starts.all[0] + starts.all[1] == 0)
            continue;
        // Has to be put together just as firstRows does it, or no row is found.
        const QString player = noCaseKey(key.first) + QChar(0) + noCaseKey(key.second);
        // A player with two lines for one club (traded away and back) has his starts on the first.
        if (const auto row = battingRows.find(player); row != battingRows.end())
            season.execute(
                QStringLiteral("UPDATE LahmanBatting SET GSvsL = ?, GSvsR = ?, DHvsL = ?, DHvsR = ? WHERE _rowid_ = ?"),
                {starts.all[0], starts.all[1], starts.dh[0], starts.dh[1], row->second});
        // A position for which the player has no fielding row is passed over; the start still
        // shows in his batting counts.
        for (const auto& [position, byHand] : starts.byPosition)
            if (const auto row = fieldingRows.find(player + QChar(0) + position); row != fieldingRows.end())
                season.execute(QStringLiteral("UPDATE LahmanFielding SET GSvsL = ?, GSvsR = ? WHERE _rowid_ = ?"),
                    {byHand[0], byHand[1], row->second});
    }
}

} // namespace

// Counts all games first and opens the transaction only for the writing, so the reset and the new
// counts take effect together. `people` is declared before the counter because the counter refers
// to it.
GameLogStartsCount writeGameLogStarts(Database& season, Database& staging, const RetroGames& log, int year)
{
    const People people(staging);
    StartsCounter counter(season, people, year);
    GameLogStartsCount count;
    for (const RetroGame& game : log.games)
        counter.addGame(game.items, count);
    Transaction transaction(season);
    writeStarts(season, counter.lines(), year);
    transaction.commit();
    return count;
}
