// A new player's rows with blank charts, and the add command's checks.
#include "league/addplayer/NewPlayerRows.h"

#include "platform/db/Database.h"
#include "platform/ui/Palette.h"
#include "vocabulary/ChartNumbers.h"

namespace {

constexpr qint64 WhiteCell = Palette::White;
constexpr qint64 GreenCell = Palette::Green;

// The filter for bats: writeHeading leaves the field alone for a colour that is none of the three.
bool isBatsColour(qint32 colour)
{
    return colour == HandLeft || colour == HandRight || colour == HandBoth;
}

// A switch-hitter colour is no throwing hand, so HandBoth is refused here although isBatsColour
// takes it.
bool isThrowsColour(qint32 colour)
{
    return colour == HandLeft || colour == HandRight;
}

// Fills one chart's cells, such as "pitch10" and "pitch10Color". The default bounds 0 to -1 form
// an empty range, so without them every cell is a blank; with 10 and 15, cells 10 to 15 hold "D",
// both ends included.
void writeChart(Recordset& row, const QString& prefix, qint64 colour, int firstD = 0, int lastD = -1)
{
    for (int chart = FirstChartNumber; chart <= LastChartNumber; ++chart)
        row.setField(prefix + QString::number(chart),
            chart >= firstD && chart <= lastD ? QStringLiteral("D") : QStringLiteral(" "));
    for (int chart = FirstChartNumber; chart <= LastChartNumber; ++chart)
        row.setField(prefix + QString::number(chart) + QStringLiteral("Color"), colour);
}

void writeZeros(Recordset& row, std::initializer_list<const char*> fields)
{
    for (const char* field : fields)
        row.setField(QString::fromLatin1(field), 0.0);
}

// Fields common to batters and pitchers. An absent or unknown bats colour is not an error: the
// field is not set and keeps the table's default.
void writeHeading(Recordset& row, const NewPlayer& player, bool withOutsideId)
{
    row.setField(QStringLiteral("teamID"), player.teamID);
    row.setField(QStringLiteral("playerName"), player.playerName);
    if (withOutsideId)
        row.setField(QStringLiteral("LahmanPlayerID"), player.LahmanPlayerID);
    if (player.bats && isBatsColour(*player.bats))
        row.setField(QStringLiteral("bats"), *player.bats);
}

qint32 addBatter(Database& season, const NewPlayer& player)
{
    Recordset rows = season.openTable(QStringLiteral("ZOLTBatters"), {QStringLiteral("0"), {}, {}});
    rows.addNew();
    // The key is read between addNew() and update(), so it has to be assigned by addNew() already;
    // callers use it to find the row again.
    const qint32 id = rows.field("playerID").toLong();
    writeHeading(rows, player, true);
    rows.setField(QStringLiteral("lgIdx"), player.lgIdx);
    rows.setField(QStringLiteral("BuntRating"), QStringLiteral(" "));
    rows.setField(QStringLiteral("runRating"), 0);
    writeChart(rows, QStringLiteral("vsL"), WhiteCell);
    writeZeros(rows,
        {"vsLSinglesChance", "vsLDoublesChance", "vsLTriplesChance", "vsLHRChance", "vsLBBorHBPChance", "vsLSOChance"});
    writeChart(rows, QStringLiteral("vsR"), WhiteCell);
    writeZeros(rows,
        {"vsRSinglesChance", "vsRDoublesChance", "vsRTriplesChance", "vsRHRChance", "vsRBBorHBPChance", "vsRSOChance"});
    rows.update();
    return id;
}

// `first` decides only whether the outside ID is written: the reliever row of a pair goes in
// without it.
qint32 addPitcher(Database& season, const NewPlayer& player, const QString& pitcherType, bool first)
{
    Recordset rows = season.openTable(QStringLiteral("ZOLTPitchers"), {QStringLiteral("0"), {}, {}});
    rows.addNew();
    const qint32 id = rows.field("playerID").toLong();
    writeHeading(rows, player, first);
    if (player.throws && isThrowsColour(*player.throws))
        rows.setField(QStringLiteral("throws"), *player.throws);
    rows.setField(QStringLiteral("pitcherType"), pitcherType);
    rows.setField(QStringLiteral("lgIdx"), player.lgIdx);
    rows.setField(QStringLiteral("BuntRating"), QStringLiteral(" "));
    rows.setField(QStringLiteral("runRating"), 0);
    // The pitching chart is the one with "D" cells and green; the pitcher's own batting chart is
    // blank on white like a batter's.
    writeChart(rows, QStringLiteral("pitch"), GreenCell, 10, 15);
    writeChart(rows, QStringLiteral("Bat"), WhiteCell);
    writeZeros(rows,
        {"SOChance", "OutChance", "BBorHBPChance", "HRReduceChance", "HRIncreaseChance", "AllowHitChance",
            "BatSinglesChance", "BatDoublesChance", "BatTriplesChance", "BatHRChance", "BatBBorHBPChance",
            "BatSOChance"});
    rows.update();
    return id;
}

} // namespace

// Opens no transaction itself. If the second pitcher row fails, the first has already been added,
// so the caller must not commit after an error.
NewPlayerIds AddNewPlayerRows(Database& season, const NewPlayer& player)
{
    NewPlayerIds ids;
    if (player.kind == PlayerKind::Batter) {
        ids.playerID = addBatter(season, player);
        return ids;
    }
    const bool reliever = player.pitcherType == NewPitcherType::Reliever;
    // "Both" counts as a starter here, giving the "S" row that playerID names; the "R" row follows
    // and goes to secondPitcherID.
    ids.playerID = addPitcher(season, player, reliever ? QStringLiteral("R") : QStringLiteral("S"), true);
    if (player.pitcherType == NewPitcherType::Both)
        ids.secondPitcherID = addPitcher(season, player, QStringLiteral("R"), false);
    return ids;
}

// The order of the tests is the order in which the user meets the messages. Passing them also
// guarantees that kind and bats are set and, for a pitcher, throws and pitcherType, which
// addPlayerByHand relies on.
std::optional<NewPlayerProblem> checkNewPlayer(const NewPlayerChoices& choices)
{
    if (choices.name.isEmpty())
        return NewPlayerProblem{QStringLiteral("Please specify Player Name."), QStringLiteral("txtPlayerName")};
    if (choices.name.contains(u','))
        return NewPlayerProblem{
            QStringLiteral("Comma character cannot be used for player name."), QStringLiteral("txtPlayerName")};
    if (!choices.kind)
        return NewPlayerProblem{QStringLiteral("Please specify Player Type."), {}};
    if (!choices.bats)
        return NewPlayerProblem{QStringLiteral("Please select Bats button."), {}};
    // Hand and type are demanded of pitchers only; a batter passes without them.
    if (*choices.kind == PlayerKind::Pitcher) {
        if (!choices.throws)
            return NewPlayerProblem{QStringLiteral("Please select Throws button."), {}};
        if (!choices.pitcherType)
            return NewPlayerProblem{QStringLiteral("Please specify Pitcher Type."), {}};
    }
    return std::nullopt;
}

AddPlayerResult addPlayerByHand(Database& season, const QString& teamID, qint16 lgIdx, const NewPlayerChoices& choices)
{
    AddPlayerResult result;
    // Checked before the transaction opens, so a refused player touches no table. The dereferences
    // of kind and pitcherType below depend on this early return.
    result.problem = checkNewPlayer(choices);
    if (result.problem)
        return result;
    NewPlayer player;
    player.kind = *choices.kind;
    player.teamID = teamID;
    player.lgIdx = lgIdx;
    player.playerName = choices.name;
    player.bats = choices.bats;
    // For a batter the throws choice is dropped even if one was made, and the pitcher type keeps
    // its default.
    if (player.kind == PlayerKind::Pitcher) {
        player.throws = choices.throws;
        player.pitcherType = *choices.pitcherType;
    }
    // The commit comes after all rows are added, so a starter row is never committed without the
    // reliever row that belongs to it.
    Transaction transaction(season);
    result.ids = AddNewPlayerRows(season, player);
    transaction.commit();
    return result;
}
